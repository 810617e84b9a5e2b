#include "f_selfcond.h"

#include "u_checklist.h"
#include "u_dialogparts.h"
#include "u_filterzs.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>


Tf_selfcond::Tf_selfcond(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_selfcond");
    setWindowTitle("出号设置");
    clb_selfcond = newchecklist(this, "clb_selfcond", 6);
    clb_selfcond->setMinimumSize(420, 200);
    label_choosegs = named(new QLabel("2、命中个数", this), "label_choosegs");
    clb_gs = newchecklist(this, "clb_gs", 8);
    clb_gs->setFixedHeight(56);
    cb_selfcondrc = named(new QCheckBox("容错", this), "cb_selfcondrc");
    b_selall = named(new QPushButton("全选", this), "b_selall");
    b_reverse = named(new QPushButton("反选", this), "b_reverse");
    b_allnot = named(new QPushButton("全清", this), "b_allnot");
    b_reset = named(new QPushButton("重置", this), "b_reset");
    b_ok = named(new QPushButton("确定", this), "b_ok");
    Button1 = named(new QPushButton("取消", this), "Button1");
    b_filterzs = named(new QPushButton("过滤助手", this), "b_filterzs");
    b_filterzs->hide();
    conditionlayout(this, clb_selfcond, label_choosegs, clb_gs, {cb_selfcondrc},
        {b_selall, b_reverse, b_allnot, b_reset, b_filterzs, b_ok, Button1});

    connect(b_selall, &QPushButton::clicked, this, [this] { clb_selfcond->checkall(true); });
    connect(b_reverse, &QPushButton::clicked, this, [this] { clb_selfcond->invert(); });
    connect(b_allnot, &QPushButton::clicked, this, [this] { clb_selfcond->checkall(false); });
    connect(b_reset, &QPushButton::clicked, this, &Tf_selfcond::b_resetClick);
    connect(b_ok, &QPushButton::clicked, this, &Tf_selfcond::b_okClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_filterzs, &QPushButton::clicked, this, &Tf_selfcond::b_filterzsClick);
}

void Tf_selfcond::setzbpxz(tzbpxzview* view)
{
    zbpxz_ = view;
    b_filterzs->setVisible(view != nullptr);
}

std::vector<int32_t> Tf_selfcond::checkednumbers() const
{
    return clb_selfcond->checkedvalues(firstnumber_);
}

std::vector<int32_t> Tf_selfcond::checkedcounts() const
{
    return clb_gs->checkedvalues(0);
}

void Tf_selfcond::checknumber(int32_t n)
{
    clb_selfcond->setchecked(n - firstnumber_, true);
}

void Tf_selfcond::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreonscreen(this);
}

void Tf_selfcond::b_resetClick()
{
    // Item i is number zmin + i, so kinds numbered from 0 map their "00" to 0.
    firstnumber_ = pub_.zmin;
    std::vector<std::string> numbers;
    for (int32_t n = pub_.zmin; n <= pub_.zmax; ++n)
        numbers.push_back(inttostr2(n));
    clb_selfcond->setitems(numbers);
    clb_gs->setcounts(pub_.zcount);
    cb_selfcondrc->setChecked(false);
}

void Tf_selfcond::b_okClick()
{
    if (clb_selfcond->checkedrows().empty()) {
        pub_.notifier->showmessage("未选择号码");
        return;
    }
    if (clb_gs->checkedrows().empty()) {
        pub_.notifier->showmessage("未设置命中个数!");
        return;
    }
    accept();
}

void Tf_selfcond::b_filterzsClick()
{
    if (!zbpxz_)
        return;
    const std::vector<int32_t> numbers = checkednumbers();
    std::vector<uint8_t> chosen;
    for (int32_t n : numbers) {
        if (n < 0)
            continue;
        if (std::size_t(n) >= chosen.size())
            chosen.resize(std::size_t(n) + 1, 0);
        chosen[std::size_t(n)] = 1;
    }
    filterzs_count(
        pub_, selfcondcaption(numbers), [&](std::span<const int32_t> drawn) { return selfcondhits(drawn, chosen); },
        *zbpxz_);
}
