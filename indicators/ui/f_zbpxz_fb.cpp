// The category images of the analysis window: 数据分布图 (an interleaved order of a value
// range) and 田野走势图 (user-defined fields kept in database/tyzsd<n>.txt).
#include "f_tyzsd_modify.h"
#include "f_zbpxz.h"

#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_gstext.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zbpxzfbpaint.h"
#include "u_zbpxzpaint.h"
#include "u_zones.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// 图一 .. 图十五, 田野走势图一 .. 田野走势图十.
QStringList numbered(const char* prefix, int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i) {
        std::string number;
        getcnnum(uint8_t(i), number);
        items << q(prefix + number);
    }
    return items;
}

} // namespace

void zbpxzimagetab(QWidget* tab, std::initializer_list<QWidget*> settings, QWidget* image, QScrollBar* bar)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : settings)
        row->addWidget(w);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(row);
    layout->addWidget(image, 1);
    layout->addWidget(bar);
}

void Tf_zbpxz::wireimage(tzbpxzimage* image, QWidget* tab, void (Tf_zbpxz::*draw)())
{
    connect(image, &tzbpxzimage::mousemoved, this, [this, image](int x, int y) { i_zhzsMouseMove(image, x, y); });
    connect(image, &tzbpxzimage::resized, this, [this, tab, draw] {
        if (pc_zbpxz->currentWidget() == tab)
            (this->*draw)();
    });
}

void Tf_zbpxz::createsjfbd()
{
    QWidget* t = ts_mlsjfbd;
    e_fbd_min = named(new QLineEdit(q(std::string(fbd_defaultmin)), t), "e_fbd_min");
    e_fbd_max = named(new QLineEdit(q(std::string(fbd_defaultmax)), t), "e_fbd_max");
    for (QLineEdit* e : {e_fbd_min, e_fbd_max})
        e->setMaximumWidth(60);
    cb_fbd_style = zbpxzlistcombo(t, "cb_fbd_style", numbered("图", fbd_styles), 1);
    b_fbd_gx = named(new QPushButton("更新", t), "b_fbd_gx");
    cb_sysjfbdqs = zbpxzlistcombo(t, "cb_sysjfbdqs", zbpxzshowqs(), 0);
    i_mlsjfbd = named(new tzbpxzimage(t), "i_mlsjfbd");
    sb_mlsjfbd_h = zbpxzimagebar(t, "sb_mlsjfbd_h");
    zbpxzimagetab(t, {new QLabel("最小值：", t), e_fbd_min, new QLabel("最大值：", t), e_fbd_max, cb_fbd_style, b_fbd_gx,
                 cb_sysjfbdqs},
             i_mlsjfbd, sb_mlsjfbd_h);

    connect(b_fbd_gx, &QPushButton::clicked, this, &Tf_zbpxz::b_fbd_gxClick);
    choicebox(cb_fbd_style, &Tf_zbpxz::b_fbd_gxClick);
    choicebox(cb_sysjfbdqs, &Tf_zbpxz::drawsjfbd);
    connect(sb_mlsjfbd_h, &QScrollBar::valueChanged, this,
            [this](int position) { scrollimage(position, &Tf_zbpxz::drawsjfbd); });
    wireimage(i_mlsjfbd, t, &Tf_zbpxz::drawsjfbd);
}

void Tf_zbpxz::createtyzsd()
{
    QWidget* t = ts_mlsjtyzsd;
    QStringList counts;
    for (int n = ty_minrows; n <= ty_maxrows; ++n)
        counts << QString::number(n);
    cb_tyd_zhs = zbpxzlistcombo(t, "cb_tyd_zhs", counts, 4 - ty_minrows);
    cb_mlsjtyzsd = zbpxzlistcombo(t, "cb_mlsjtyzsd", numbered("田野走势图", ty_charts), 0);
    cb_sysjtyzsdqs = zbpxzlistcombo(t, "cb_sysjtyzsdqs", zbpxzshowqs(), 0);
    b_tyd_modify = named(new QPushButton("修改田野图", t), "b_tyd_modify");
    i_mlsjtyzsd = named(new tzbpxzimage(t), "i_mlsjtyzsd");
    sb_mlsjtyzsd_h = zbpxzimagebar(t, "sb_mlsjtyzsd_h");
    f_tyzsd_modify = new Tf_tyzsd_modify(this);
    zbpxzimagetab(t, {new QLabel("总行数：", t), cb_tyd_zhs, cb_mlsjtyzsd, cb_sysjtyzsdqs, b_tyd_modify}, i_mlsjtyzsd,
             sb_mlsjtyzsd_h);

    // Any row count may be typed: the change converts it and refuses what the charts cannot hold.
    typedbox(cb_tyd_zhs);
    ontextchange(cb_tyd_zhs, [this] { (void)loadtyzsd(); });
    for (QComboBox* cb : {cb_mlsjtyzsd, cb_sysjtyzsdqs})
        choicebox(cb, &Tf_zbpxz::drawtyzsd);
    connect(b_tyd_modify, &QPushButton::clicked, this, &Tf_zbpxz::b_tyd_modifyClick);
    connect(sb_mlsjtyzsd_h, &QScrollBar::valueChanged, this,
            [this](int position) { scrollimage(position, &Tf_zbpxz::drawtyzsd); });
    wireimage(i_mlsjtyzsd, t, &Tf_zbpxz::drawtyzsd);
}

void Tf_zbpxz::b_fbd_gxClick()
{
    int32_t lo = 0, hi = 0;
    const std::string error =
        fbdrangeerror(e_fbd_min->text().toStdString(), e_fbd_max->text().toStdString(), lo, hi);
    if (error.empty()) {
        fbdgroups = buildfbd(lo, hi, fbdstep(choice(cb_fbd_style)));
    } else {
        pub_.notifier->showmessage(error);
        // A text that is no range ends here; a range too wide goes back to 0..35 and is drawn.
        if (!fbdtoowide(error))
            return;
        e_fbd_max->setText(q(std::string(fbd_defaultmax)));
        e_fbd_min->setText(q(std::string(fbd_defaultmin)));
    }
    drawsjfbd();
}

void Tf_zbpxz::drawsjfbd()
{
    t_s_dm& dm = pub_.workdm;
    if (dm.isempty())
        return;
    trowimage img = sjfbdimage(dm, zbfield, fbdgroups, dm.recno(), showncount(cb_sysjfbdqs),
                               i_mlsjfbd->width(), i_mlsjfbd->height(),
                               fbdeditpositions(e_fbd_min->text().toStdString(), e_fbd_max->text().toStdString()));
    i_mlsjfbd->setpicture(paintrowimage(img, dm, i_mlsjfbd->size(), i_mlsjfbd->font(), false));
    resetcross();
}

std::optional<int32_t> Tf_zbpxz::typedrowcount() const
{
    return typedint(cb_tyd_zhs, tyrowsfault);
}

bool Tf_zbpxz::loadtyzsd()
{
    const std::optional<int32_t> n = typedrowcount();
    if (!n)
        return false;
    tyrows = loadtyrows(pub_, *n, trim(cb_tyd_zhs->currentText().toStdString()));
    tyrowcount = *n;
    drawtyzsd();
    return true;
}

void Tf_zbpxz::ts_mlsjtyzsdShow()
{
    if (!loadtyzsd())
        drawtyzsd();
}

void Tf_zbpxz::drawtyzsd()
{
    t_s_dm& dm = pub_.workdm;
    if (dm.isempty())
        return;
    const auto& rows = tyrows[std::size_t(choice(cb_mlsjtyzsd))];
    const int row1width = i_mlsjtyzsd->fontMetrics().horizontalAdvance(q(rows[0]));
    trowimage img = tyzsdimage(dm, zbfield, rows, tyrowcount, dm.recno(), showncount(cb_sysjtyzsdqs), i_mlsjtyzsd->width(),
                               i_mlsjtyzsd->height(), row1width);
    i_mlsjtyzsd->setpicture(paintrowimage(img, dm, i_mlsjtyzsd->size(), i_mlsjtyzsd->font(), true));
    resetcross();
}

void Tf_zbpxz::b_tyd_modifyClick()
{
    const std::optional<int32_t> n = typedrowcount();
    if (!n)
        return;
    ttyrows edited = tyrows;
    auto& rows = edited[std::size_t(choice(cb_mlsjtyzsd))];
    for (std::size_t r = 0; r < rows.size(); ++r)
        f_tyzsd_modify->e_tyd[r]->setText(q(rows[r]));
    if (f_tyzsd_modify->exec() != QDialog::Accepted)
        return;
    for (std::size_t r = 0; r < rows.size(); ++r)
        rows[r] = f_tyzsd_modify->e_tyd[r]->text().toStdString();
    // A file that cannot be written is reported; the chart keeps the rows the file holds.
    if (!savetyrows(pub_, *n, edited, trim(cb_tyd_zhs->currentText().toStdString())))
        return;
    tyrows = std::move(edited);
    drawtyzsd();
}
