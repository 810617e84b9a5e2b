#include "f_wsset.h"

#include "u_checklist.h"
#include "u_dialogparts.h"
#include "u_filterzs.h"
#include "u_formparts.h"
#include "u_public.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <array>

Tf_wsset::Tf_wsset(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_wsset");
    setWindowTitle("尾号设置");
    setbackground(this, moneygreen);
    cb1 = newchecklist(this, "cb1", 2);
    cb1->setpixelsize(16);
    cb1->setcolumns(2);
    cb1->setMinimumSize(200, 150);
    for (int t = 0; t < 10; ++t)
        cb1->additem(QString::number(t));
    clb_gs = newchecklist(this, "clb_gs", 8);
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
    conditionlayout(this, cb1, new QLabel("2、命中个数", this), clb_gs, {cb_onlyone, cb_selfcond_ws_rc},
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
    clb_gs->setcounts(zcount);
}

std::vector<int32_t> Tf_wsset::checkedtails() const
{
    return cb1->checkedvalues(0);
}

std::vector<int32_t> Tf_wsset::checkedcounts() const
{
    return clb_gs->checkedvalues(0);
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
