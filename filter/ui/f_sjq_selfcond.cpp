#include "f_sjq_selfcond.h"

#include "u_checklist.h"
#include "u_dialogparts.h"
#include "u_filterzs.h"
#include "u_formparts.h"
#include "u_namecheck.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zhselcond.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_sjq_selfcond::Tf_sjq_selfcond(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_sjq_selfcond");
    setWindowTitle("当前数据集的出号设置");
    e_caption = named(new QLineEdit(this), "e_caption");
    auto* hm = new QGroupBox("匹配", this);
    clb_hm = newchecklist(hm, "clb_hm", 6);
    combo_ws_sel = named(new QComboBox(hm), "combo_ws_sel");
    for (const char* entry : sjq_selections)
        combo_ws_sel->addItem(QString::fromUtf8(entry));
    b_hm_all = named(new QPushButton("全选", hm), "b_hm_all");
    b_hm_clear = named(new QPushButton("全清", hm), "b_hm_clear");
    b_hm_reverse = named(new QPushButton("反选", hm), "b_hm_reverse");
    auto* hmtools = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{combo_ws_sel, b_hm_all, b_hm_clear, b_hm_reverse})
        hmtools->addWidget(w);
    auto* hmcol = new QVBoxLayout(hm);
    hmcol->addWidget(clb_hm, 1);
    hmcol->addLayout(hmtools);
    clb_gs = newchecklist(this, "clb_gs", 8);
    cb_onlyone = named(new QCheckBox("重复号码不累加", this), "cb_onlyone");
    cb_selfcondrc = named(new QCheckBox("容错", this), "cb_selfcondrc");
    b_ok = named(new QPushButton("确定", this), "b_ok");
    Button1 = named(new QPushButton("取消", this), "Button1");
    b_filterzs = named(new QPushButton("过滤助手", this), "b_filterzs");

    auto* col = new QVBoxLayout(this);
    auto* caption = new QHBoxLayout;
    caption->addWidget(new QLabel("条件名称", this));
    caption->addWidget(e_caption, 1);
    col->addLayout(caption);
    col->addWidget(hm, 2);
    col->addWidget(new QLabel("2、命中个数", this));
    col->addWidget(clb_gs, 1);
    auto* options = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cb_onlyone, cb_selfcondrc})
        options->addWidget(w);
    options->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{b_filterzs, b_ok, Button1})
        options->addWidget(w);
    col->addLayout(options);
    resize(520, 420);

    connect(combo_ws_sel, &QComboBox::activated, this, &Tf_sjq_selfcond::combo_ws_selChange);
    connect(b_hm_all, &QPushButton::clicked, this, [this] { clb_hm->checkall(true); });
    connect(b_hm_clear, &QPushButton::clicked, this, [this] { clb_hm->checkall(false); });
    connect(b_hm_reverse, &QPushButton::clicked, this, [this] { clb_hm->invert(); });
    connect(b_ok, &QPushButton::clicked, this, &Tf_sjq_selfcond::b_okClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_filterzs, &QPushButton::clicked, this, &Tf_sjq_selfcond::b_filterzsClick);
}

void Tf_sjq_selfcond::combo_ws_selChange()
{
    const int entry = combo_ws_sel->currentIndex();
    if (entry <= 0)
        return;
    for (int r = 0; r < clb_hm->count(); ++r) {
        const std::optional<int32_t> a = textint(sjqvalue(clb_hm->item(r)->text().toStdString()));
        clb_hm->setchecked(r, a && sjqselects(entry, *a));
    }
}

std::vector<std::string> Tf_sjq_selfcond::checkednumbers() const
{
    std::vector<std::string> checked;
    for (const int r : clb_hm->checkedrows())
        checked.push_back(clb_hm->item(r)->text().toStdString());
    return checked;
}

std::vector<int32_t> Tf_sjq_selfcond::counts() const
{
    std::vector<int32_t> values;
    for (const int r : clb_gs->checkedrows())
        if (const std::optional<int32_t> v = textint(clb_gs->item(r)->text().toStdString()))
            values.push_back(*v);
    return values;
}

void Tf_sjq_selfcond::build()
{
    const std::vector<std::string> checked = checkednumbers();
    condformula = sjqformula(items, checked, cb_onlyone->isChecked());
    condcaption = sjqcaption(e_caption->text().toStdString(), checked, cb_onlyone->isChecked());
}

void Tf_sjq_selfcond::b_okClick()
{
    if (clb_hm->checkedrows().empty()) {
        pub_.notifier->showmessage("请先选择号码！");
        return;
    }
    if (clb_gs->checkedrows().empty()) {
        pub_.notifier->showmessage("请对命中个数进行设置!");
        return;
    }
    // The caption heads the condition's field in the combination file.
    if (!namefits(*pub_.notifier, trim(e_caption->text().toStdString()), tnamefile::textfield, "条件名称"))
        return;
    build();
    accept();
}

void Tf_sjq_selfcond::b_filterzsClick()
{
    if (!zbpxz)
        return;
    build();
    // An error of the series is reported before the window shows.
    (void)filterzs_formula(pub_, condformula, condcaption + "(过滤助手)", condcaption, *zbpxz);
}
