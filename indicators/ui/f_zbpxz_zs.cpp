// The line-image tabs of the analysis window: 均值走势图 (with 导出指标值) and 余数走势图.
#include "f_zbpxz.h"

#include "u_formparts.h"
#include "u_gstext.h"
#include "u_public.h"
#include "u_zbpxzpaint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QCheckBox* linebox(QWidget* parent, const char* name, const char* caption, bool checked)
{
    auto* cb = named(new QCheckBox(caption, parent), name);
    cb->setChecked(checked);
    return cb;
}

} // namespace

void Tf_zbpxz::createjzzs()
{
    QWidget* t = ts_jzzs;
    cb_cgx = linebox(t, "cb_cgx", "常规线", true);
    cb_twojz = linebox(t, "cb_twojz", "二期均值", true);
    cb_threejz = linebox(t, "cb_threejz", "三期均值", false);
    cb_fourjz = linebox(t, "cb_fourjz", "四期均值", false);
    cb_fivejz = linebox(t, "cb_fivejz", "五期均值", false);
    cb_tenjz = linebox(t, "cb_tenjz", "十期均值", false);
    Label1 = named(new QLabel("黑色:常规线    绿色：二期均值    紫色：三期均值    橙色：四期均值    红色:五期均期    "
                              "蓝色:十期均期   ",
                              t),
                   "Label1");
    cb_jzzsshowqs = zbpxzlistcombo(t, "cb_jzzsshowqs", zbpxzshowqs(), 0);
    b_dczbz = named(new QPushButton("导出指标值", t), "b_dczbz");
    i_zhzs = named(new tzbpxzimage(t), "i_zhzs");
    sb_zhzs_h = zbpxzimagebar(t, "sb_zhzs_h");

    auto* boxes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cb_cgx, cb_twojz, cb_threejz, cb_fourjz, cb_fivejz, cb_tenjz,
                                                      cb_jzzsshowqs, b_dczbz})
        boxes->addWidget(w);
    boxes->addStretch(1);
    auto* layout = new QVBoxLayout(t);
    layout->addLayout(boxes);
    layout->addWidget(Label1);
    layout->addWidget(i_zhzs, 1);
    layout->addWidget(sb_zhzs_h);

    for (QCheckBox* cb : {cb_cgx, cb_twojz, cb_threejz, cb_fourjz, cb_fivejz, cb_tenjz})
        connect(cb, &QCheckBox::clicked, this, &Tf_zbpxz::drawjzzs);
    choicebox(cb_jzzsshowqs, &Tf_zbpxz::drawjzzs);
    connect(b_dczbz, &QPushButton::clicked, this, [this] { (void)zbpxzexport(pub_, zbfield); });
    connect(sb_zhzs_h, &QScrollBar::valueChanged, this,
            [this](int position) { scrollimage(position, &Tf_zbpxz::drawjzzs); });
    connect(i_zhzs, &tzbpxzimage::mousemoved, this, [this](int x, int y) { i_zhzsMouseMove(i_zhzs, x, y); });
    connect(i_zhzs, &tzbpxzimage::resized, this, [this] {
        if (pc_zbpxz->currentWidget() == ts_jzzs)
            drawjzzs();
    });
}

void Tf_zbpxz::createyszsd()
{
    QWidget* t = ts_yszsd;
    cb_yszsd = zbpxzlistcombo(t, "cb_yszsd", zbpxzshowqs(), 0);
    QStringList styles;
    for (std::string_view s : ysstyles)
        styles << q(std::string(s));
    cb_ysstyle = zbpxzlistcombo(t, "cb_ysstyle", styles, 0);
    i_yszsd = named(new tzbpxzimage(t), "i_yszsd");
    sb_yszsd_h = zbpxzimagebar(t, "sb_yszsd_h");

    auto* settings = new QHBoxLayout;
    settings->addWidget(cb_yszsd);
    settings->addWidget(cb_ysstyle);
    settings->addStretch(1);
    auto* layout = new QVBoxLayout(t);
    layout->addLayout(settings);
    layout->addWidget(i_yszsd, 1);
    layout->addWidget(sb_yszsd_h);

    for (QComboBox* cb : {cb_yszsd, cb_ysstyle})
        choicebox(cb, &Tf_zbpxz::drawyszsd);
    connect(sb_yszsd_h, &QScrollBar::valueChanged, this,
            [this](int position) { scrollimage(position, &Tf_zbpxz::drawyszsd); });
    connect(i_yszsd, &tzbpxzimage::mousemoved, this, [this](int x, int y) { i_zhzsMouseMove(i_yszsd, x, y); });
    connect(i_yszsd, &tzbpxzimage::resized, this, [this] {
        if (pc_zbpxz->currentWidget() == ts_yszsd)
            drawyszsd();
    });
}

void Tf_zbpxz::drawjzzs()
{
    t_s_dm& dm = pub_.workdm;
    if (dm.isempty())
        return;
    const std::array<bool, jz_lines> shown{cb_cgx->isChecked(),  cb_twojz->isChecked(),  cb_threejz->isChecked(),
                                           cb_fourjz->isChecked(), cb_fivejz->isChecked(), cb_tenjz->isChecked()};
    tjzzsimage img = jzzsimage(dm, zbfield, minvalue, maxvalue, dm.recno(),
                               showncount(cb_jzzsshowqs), i_zhzs->width(), i_zhzs->height());
    i_zhzs->setpicture(paintjzzs(img, dm, shown, i_zhzs->size(), i_zhzs->font()));
    resetcross();
}

void Tf_zbpxz::drawyszsd()
{
    t_s_dm& dm = pub_.workdm;
    if (dm.isempty())
        return;
    std::vector<tyschart> charts =
        yszsdimage(dm, zbfield, choice(cb_ysstyle), dm.recno(), showncount(cb_yszsd), i_yszsd->width(),
                   i_yszsd->height());
    i_yszsd->setpicture(paintyszsd(charts, dm, i_yszsd->size(), i_yszsd->font()));
    resetcross();
}

void Tf_zbpxz::showimagetab(QScrollBar* sb, void (Tf_zbpxz::*draw)())
{
    t_s_dm& dm = pub_.workdm;
    if (dm.isempty())
        return;
    const int32_t start = zbpxzshowstart(dm);
    dm.setrecno(start);
    (this->*draw)();
    const QSignalBlocker quiet(sb);
    sb->setRange(1, dm.recordcount());
    sb->setPageStep(10);
    sb->setValue(start);
}

void Tf_zbpxz::scrollimage(int position, void (Tf_zbpxz::*draw)())
{
    pub_.workdm.setrecno(position);
    (this->*draw)();
}
