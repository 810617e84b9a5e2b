#include "f_selfcond.h"

#include "u_checklist.h"
#include "u_dialogparts.h"
#include "u_filterzs.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

tchecklist* checklist(QWidget* parent, const char* name, int columns)
{
    auto* l = named(new tchecklist(parent), name);
    l->setcolumns(columns);
    return l;
}

void fillcounts(tchecklist* list, int32_t zcount)
{
    std::vector<std::string> counts;
    for (int32_t c = 0; c <= zcount; ++c)
        counts.push_back(std::to_string(c));
    list->setitems(counts);
}

std::vector<int32_t> checkedplus(const tchecklist* list, int32_t first)
{
    std::vector<int32_t> values;
    for (int row : list->checkedrows())
        values.push_back(first + row);
    return values;
}

// The two lists one above the other with their captions, the options and buttons below.
void lay(QDialog* dlg, QWidget* numbers, QLabel* gscaption, QWidget* counts, std::initializer_list<QWidget*> options,
         std::initializer_list<QPushButton*> buttons)
{
    auto* layout = new QVBoxLayout(dlg);
    layout->addWidget(new QLabel("1、选择号码", dlg));
    layout->addWidget(numbers, 1);
    layout->addWidget(gscaption);
    layout->addWidget(counts);
    auto* row = new QHBoxLayout;
    for (QWidget* o : options)
        row->addWidget(o);
    row->addStretch();
    layout->addLayout(row);
    auto* buttonrow = new QHBoxLayout;
    for (QPushButton* b : buttons)
        buttonrow->addWidget(b);
    layout->addLayout(buttonrow);
}

} // namespace

Tf_selfcond::Tf_selfcond(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_selfcond");
    setWindowTitle("出号设置");
    clb_selfcond = checklist(this, "clb_selfcond", 6);
    clb_selfcond->setMinimumSize(420, 200);
    label_choosegs = named(new QLabel("2、命中个数", this), "label_choosegs");
    clb_gs = checklist(this, "clb_gs", 8);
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
    lay(this, clb_selfcond, label_choosegs, clb_gs, {cb_selfcondrc},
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
    return checkedplus(clb_selfcond, firstnumber_);
}

std::vector<int32_t> Tf_selfcond::checkedcounts() const
{
    return checkedplus(clb_gs, 0);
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
    fillcounts(clb_gs, pub_.zcount);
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

Tf_wsset::Tf_wsset(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_wsset");
    setWindowTitle("尾号设置");
    setbackground(this, moneygreen);
    cb1 = checklist(this, "cb1", 2);
    QFont f = cb1->font();
    f.setPixelSize(16);
    cb1->setFont(f);
    cb1->setcolumns(2);
    cb1->setMinimumSize(200, 150);
    for (int t = 0; t < 10; ++t)
        cb1->additem(QString::number(t));
    clb_gs = checklist(this, "clb_gs", 8);
    clb_gs->setFixedHeight(56);
    cb_onlyone = named(new QCheckBox("重复号码不累加", this), "cb_onlyone");
    cb_selfcond_ws_rc = named(new QCheckBox("容错", this), "cb_selfcond_ws_rc");
    b_selall = named(new QPushButton("全选", this), "b_selall");
    b_allnot = named(new QPushButton("全清", this), "b_allnot");
    b_reverse = named(new QPushButton("反选", this), "b_reverse");
    b_ok = named(new QPushButton("确定", this), "b_ok");
    Button1 = named(new QPushButton("取消", this), "Button1");
    b_filterzs = named(new QPushButton("过滤助手", this), "b_filterzs");
    b_filterzs->hide();
    lay(this, cb1, new QLabel("2、命中个数", this), clb_gs, {cb_onlyone, cb_selfcond_ws_rc},
        {b_selall, b_allnot, b_reverse, b_filterzs, b_ok, Button1});

    connect(b_selall, &QPushButton::clicked, this, [this] { cb1->checkall(true); });
    connect(b_allnot, &QPushButton::clicked, this, [this] { cb1->checkall(false); });
    connect(b_reverse, &QPushButton::clicked, this, [this] { cb1->invert(); });
    connect(b_ok, &QPushButton::clicked, this, &Tf_wsset::b_okClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_filterzs, &QPushButton::clicked, this, &Tf_wsset::b_filterzsClick);
}

void Tf_wsset::setzbpxz(tzbpxzview* view)
{
    zbpxz_ = view;
    b_filterzs->setVisible(view != nullptr);
}

void Tf_wsset::setcounts(int32_t zcount)
{
    fillcounts(clb_gs, zcount);
}

std::vector<int32_t> Tf_wsset::checkedtails() const
{
    return checkedplus(cb1, 0);
}

std::vector<int32_t> Tf_wsset::checkedcounts() const
{
    return checkedplus(clb_gs, 0);
}

void Tf_wsset::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreonscreen(this);
}

void Tf_wsset::b_okClick()
{
    if (cb1->checkedrows().empty()) {
        pub_.notifier->showmessage("未选择号码!");
        return;
    }
    bool counted = false;
    for (int row : clb_gs->checkedrows())
        counted = counted || row <= pub_.zcount;
    if (!counted) {
        pub_.notifier->showmessage("未设置命中个数!");
        return;
    }
    accept();
}

void Tf_wsset::b_filterzsClick()
{
    if (!zbpxz_)
        return;
    std::array<bool, 10> tails{};
    for (int32_t t : checkedtails())
        tails[std::size_t(t)] = true;
    const bool onlyone = cb_onlyone->isChecked();
    filterzs_count(
        pub_, wssetcaption(tails, onlyone),
        [&](std::span<const int32_t> drawn) { return wssethits(drawn, tails, onlyone); }, *zbpxz_);
}
