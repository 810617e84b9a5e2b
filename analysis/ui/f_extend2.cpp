#include "f_extend2.h"

#include "f_fxd.h"
#include "f_selectwh.h"
#include "f_wz_replace.h"
#include "f_zbchoose.h"
#include "u_keyclick.h"
#include "u_checklist.h"
#include "u_clickedit.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_fxdchartpanel.h"
#include "u_public.h"
#include "u_text.h"
#include "u_updown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr const char* radionames[extend2_count][2] = {{"rb_c_twyc", "同位遗传相关："},
                                                      {"rb_selffq", "自定义分区："},
                                                      {"rb_hmzh", "尾号组合："},
                                                      {"rb_hmzh2", "号码组合："},
                                                      {"rb_zbfq", "指标分区："}};

} // namespace

Tf_extend2::Tf_extend2(tpublic& pub, tfxdstate& fxd, const tfxdforms& forms, QWidget* parent)
    : QWidget(parent), pub_(pub), forms_(forms)
{
    setObjectName("ts_extend2");
    build();
    panel = new tfxdchartpanel({"Chart_extend2", "cb_extend2_zsd", "cb_extend2_bar", "sb_extend2_h",
                                "bb_extend2_larger", "bb_extend2_smaller"},
                               fxd, [this] { refresh_extend2(); }, this);
    b_extend2_zbpx = addpanelbutton(panel, "b_extend2_zbpx", "指标剖析");
    b_extend2_tofilter = addpanelbutton(panel, "b_extend2_tofilter", "转至过滤");
    panel->buttons->addStretch(1);
    connect(b_extend2_zbpx, &QPushButton::clicked, this, [this] { fxd_tozbpx(forms_.f_zbpx, extend2_formula()); });
    connect(b_extend2_tofilter, &QPushButton::clicked, this, [this] { fxd_tofilter(pub_, extend2_formula()); });
    connect(panel, &tfxdchartpanel::chartsetrequested, this, &Tf_extend2::chartsetrequested);
    static_cast<QHBoxLayout*>(layout())->addWidget(panel, 1);
}

void Tf_extend2::build()
{
    const textend2 d;
    auto* box = named(new QGroupBox(this), "gb_extend2");
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(this);
    for (int k = 0; k < extend2_count; ++k) {
        radios[k] = named(new QRadioButton(radionames[k][1], box), radionames[k][0]);
        group->addButton(radios[k]);
        grid->addWidget(radios[k], 2 * k, 0);
        onclickchosen(radios[k], [this] { refresh_extend2(); });
    }
    radios[ex2_twyc]->setChecked(true);
    cb_c_twyc_3 = listcombo(box, "cb_c_twyc_3", extend_modes);
    cb_c_twyc_1 = listcombo(box, "cb_c_twyc_1", twyc_kinds);
    QWidget* twycgap = updownedit(box, "cb_c_twyc_2", "ud_twyc", q(d.twyc_gap), 0, 100, cb_c_twyc_2, ud_twyc);
    combo_selffq = listcombo(box, "combo_selffq", extend_modes);
    QWidget* selffqfrom =
        updownedit(box, "cb_selffq_from", "ud_selffq_from", q(d.selffq_from), 0, 100, cb_selffq_from, ud_selffq_from);
    QWidget* selffqto =
        updownedit(box, "cb_selffq_to", "ud_selffq_to", q(d.selffq_to), 0, 100, cb_selffq_to, ud_selffq_to);
    for (QLineEdit* e : {cb_c_twyc_2, cb_selffq_from, cb_selffq_to})
        e->setFixedWidth(42);
    combo_hmzh = listcombo(box, "combo_hmzh", whzh_kinds);
    e_hmzh = new tclickedit("e_hmzh", q(d.whzh_tails), box);
    cb_hmzh_onlyone = named(new QCheckBox("重复尾不累加", box), "cb_hmzh_onlyone");
    combo_hmzh2 = listcombo(box, "combo_hmzh2", hmzh_kinds);
    e_hmzh2 = new tclickedit("e_hmzh2", q(d.hmzh_numbers), box);
    e_zbfq_zb = new tclickedit("e_zbfq_zb", q(d.zbfq_zb), box);
    b_zbfq_choose = named(new QPushButton("选择指标", box), "b_zbfq_choose");
    combo_zbfq_style = listcombo(box, "combo_zbfq_style", zbfq_styles);
    combo_zbfq_fqgs = named(new QComboBox(box), "combo_zbfq_fqgs");
    typedbox(combo_zbfq_fqgs);
    for (int i = 2; i <= 20; ++i)
        combo_zbfq_fqgs->addItem(QString::number(i));
    combo_zbfq_fqgs->setCurrentText("4");
    b_zbfq_rand = named(new QPushButton("随机分布", box), "b_zbfq_rand");
    e_zbfq_fq = new tclickedit("e_zbfq_fq", q(d.zbfq_fq), box);

    owned_[ex2_twyc] = {cb_c_twyc_1, twycgap, cb_c_twyc_3};
    // Only the arrows of the range follow the radio; its two edits stay open.
    owned_[ex2_selffq] = {combo_selffq, ud_selffq_from, ud_selffq_to};
    owned_[ex2_whzh] = {combo_hmzh, e_hmzh, cb_hmzh_onlyone};
    owned_[ex2_hmzh] = {combo_hmzh2, e_hmzh2};
    owned_[ex2_zbfq] = {e_zbfq_zb, b_zbfq_choose, combo_zbfq_style, combo_zbfq_fqgs, b_zbfq_rand, e_zbfq_fq};
    const auto label = [box](const char* text) { return new QLabel(text, box); };
    const std::array<std::vector<QWidget*>, extend2_count> rows = {{
        {cb_c_twyc_3, cb_c_twyc_1, label("所隔期数"), twycgap},
        {combo_selffq, selffqfrom, label("<=取值范围<="), selffqto},
        {combo_hmzh, label("尾号组"), e_hmzh, cb_hmzh_onlyone},
        {combo_hmzh2, label("号码组"), e_hmzh2},
        {e_zbfq_zb, b_zbfq_choose, combo_zbfq_style, label("分区个数"), combo_zbfq_fqgs, b_zbfq_rand},
    }};
    for (int k = 0; k < extend2_count; ++k) {
        auto* row = new QHBoxLayout;
        for (QWidget* w : rows[k])
            row->addWidget(w);
        row->addStretch(1);
        grid->addLayout(row, 2 * k + 1, 0);
    }
    grid->addWidget(label("分区"), 2 * extend2_count, 0);
    grid->addWidget(e_zbfq_fq, 2 * extend2_count + 1, 0);
    grid->setRowStretch(2 * extend2_count + 2, 1);

    const auto refresh = [this] { refresh_extend2(); };
    for (QComboBox* c : {cb_c_twyc_1, cb_c_twyc_3, combo_selffq, combo_hmzh2})
        connect(c, &QComboBox::currentIndexChanged, this, refresh);
    ontextchange(combo_zbfq_fqgs, refresh);
    for (tupdown* arrows : {ud_twyc, ud_selffq_from, ud_selffq_to})
        connect(arrows, &tupdown::changed, this, refresh);
    connect(cb_hmzh_onlyone, &QCheckBox::clicked, this, refresh);
    connect(combo_hmzh, &QComboBox::currentIndexChanged, this, [this](int i) {
        cb_hmzh_onlyone->setVisible(whzh_onlyonevisible(i));
        refresh_extend2();
    });
    connect(e_hmzh, &tclickedit::clicked, this, [this] { e_hmzhClick(); });
    connect(e_hmzh2, &tclickedit::clicked, this, [this] { e_hmzh2Click(); });
    connect(e_zbfq_zb, &tclickedit::clicked, this, [this] { b_zbfq_chooseClick(); });
    connect(b_zbfq_choose, &QPushButton::clicked, this, [this] { b_zbfq_chooseClick(); });
    connect(combo_zbfq_style, &QComboBox::currentIndexChanged, this, [this] { evenpartition(); });
    connect(b_zbfq_rand, &QPushButton::clicked, this, [this] { b_zbfq_randClick(); });
    connect(e_zbfq_fq, &tclickedit::clicked, this, [this] { e_zbfq_fqClick(); });

    auto* row = new QHBoxLayout(this);
    row->addWidget(box);
}

textend2 Tf_extend2::controls() const
{
    textend2 c;
    c.kind = -1;
    for (int k = 0; k < extend2_count; ++k)
        if (radios[k]->isChecked())
            c.kind = k;
    c.twyc_mode = cb_c_twyc_3->currentIndex();
    c.twyc_kind = cb_c_twyc_1->currentIndex();
    c.twyc_gap = cb_c_twyc_2->text().toStdString();
    c.selffq_mode = combo_selffq->currentIndex();
    c.selffq_from = cb_selffq_from->text().toStdString();
    c.selffq_to = cb_selffq_to->text().toStdString();
    c.whzh_kind = combo_hmzh->currentIndex();
    c.whzh_onlyone = cb_hmzh_onlyone->isChecked();
    c.whzh_tails = e_hmzh->text().toStdString();
    c.hmzh_kind = combo_hmzh2->currentIndex();
    c.hmzh_numbers = e_hmzh2->text().toStdString();
    c.zbfq_zb = e_zbfq_zb->text().toStdString();
    c.zbfq_byvalue = combo_zbfq_style->currentIndex() == 0;
    c.zbfq_fq = e_zbfq_fq->text().toStdString();
    return c;
}

std::string Tf_extend2::extend2_formula() const
{
    return ::extend2_formula(controls());
}

void Tf_extend2::setenabled()
{
    for (int k = 0; k < extend2_count; ++k)
        for (QWidget* w : owned_[k])
            w->setEnabled(radios[k]->isChecked());
}

void Tf_extend2::refresh_extend2()
{
    setenabled();
    const std::string f = extend2_formula();
    (void)panel->show(pub_, f, q("扩展指标：" + f + "的走势图")); // a formula that does not compile is reported; the title stays
}

void Tf_extend2::pickinto(tclickedit* box, const std::vector<std::string>& items)
{
    Tf_selectwh* dialog = forms_.f_selectwh;
    if (!dialog)
        return;
    dialog->fillitems(items);
    dialog->cb1->setcheckedrows(pickeditems(box->text().toStdString(), items));
    if (dialog->exec() == QDialog::Accepted) {
        std::vector<bool> checked(items.size());
        for (int r : dialog->cb1->checkedrows())
            checked[std::size_t(r)] = true;
        box->setText(q(joinpicked(items, checked)));
    }
    refresh_extend2();
}

void Tf_extend2::e_hmzhClick()
{
    pickinto(e_hmzh, whitems());
}

void Tf_extend2::e_hmzh2Click()
{
    pickinto(e_hmzh2, hmitems(pub_.zmin, pub_.zmax));
}

void Tf_extend2::b_zbfq_chooseClick()
{
    Tf_zbchoose* chooser = forms_.f_zbchoose;
    if (!chooser)
        return;
    chooser->e_zbcode->clear();
    chooser->e_zbname->clear();
    chooser->setWindowTitle("指标选择");
    chooser->showmode = tzbshowmode::all;
    if (chooser->exec() != QDialog::Accepted)
        return;
    QString code = chooser->e_zbcode->text();
    code.remove(' ');
    e_zbfq_zb->setText((chooser->e_zbname->text() + "      " + code).trimmed());
    evenpartition();
}

bool Tf_extend2::partitionsource(int32_t& lo, int32_t& hi, int32_t& k)
{
    return zbfq_range(pub_, zbfq_code(e_zbfq_zb->text().toStdString()), combo_zbfq_style->currentIndex() == 0, lo, hi) &&
           zbfq_count(pub_, combo_zbfq_fqgs->currentText().toStdString(), k);
}

void Tf_extend2::evenpartition()
{
    int32_t lo = 0, hi = 0, k = 0;
    if (!partitionsource(lo, hi, k))
        return;
    e_zbfq_fq->setText(q(zbfq_even(lo, hi, k)));
    refresh_extend2();
}

void Tf_extend2::b_zbfq_randClick()
{
    int32_t lo = 0, hi = 0, k = 0;
    if (!partitionsource(lo, hi, k))
        return;
    e_zbfq_fq->setText(q(zbfq_random(lo, hi, k, pub_.randomgen)));
    refresh_extend2();
}

void Tf_extend2::e_zbfq_fqClick()
{
    Tf_wz_replace* dialog = forms_.f_wz_replace;
    if (!dialog)
        return;
    const QString title = dialog->windowTitle();
    const std::string file = dialog->filename;
    dialog->setWindowTitle("分区设置");
    dialog->filename = pub_.path(wz_fqfile);
    dialog->ListBox1->clear();
    dialog->Edit1->setText(e_zbfq_fq->text());
    const bool ok = dialog->exec() == QDialog::Accepted;
    dialog->setWindowTitle(title);
    dialog->filename = file;
    if (!ok)
        return;
    e_zbfq_fq->setText(dialog->Edit1->text());
    {
        const QSignalBlocker quiet(combo_zbfq_fqgs); // the refresh below is the one
        combo_zbfq_fqgs->setCurrentText(QString::number(zbfq_partcount(dialog->Edit1->text().toStdString())));
    }
    refresh_extend2();
}
