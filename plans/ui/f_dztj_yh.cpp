#include "f_dztj_yh.h"

#include "f_dztj_set.h"
#include "u_errors.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_workdm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char dyt_filter[] = "单注推荐优化条件(*.dyt)|*.dyt";

} // namespace

Tf_dztj_yh::Tf_dztj_yh(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_dztj_yh");
    setWindowTitle("单注推荐方案优化");
    auto* box = new QGroupBox("条件设置", this);
    l_info = named(new QLabel(box), "l_info");
    b_add = named(new QPushButton("添加条件", box), "b_add");
    b_delete = named(new QPushButton("删除条件", box), "b_delete");
    b_clear = named(new QPushButton("清空", box), "b_clear");
    Button1 = named(new QPushButton("保存条件", box), "Button1");
    Button2 = named(new QPushButton("载入条件", box), "Button2");
    auto* tools = new QHBoxLayout(box);
    tools->addWidget(l_info);
    for (QPushButton* b : {b_add, b_delete, b_clear, Button1, Button2})
        tools->addWidget(b);
    l_tjcs = named(new QListWidget(this), "l_tjcs");
    l_tjcs->setMinimumSize(560, 200);
    nochoiceonfocus(l_tjcs); // 删除 acts on a chosen line only
    b_yh = named(new QPushButton("开始优化", this), "b_yh");
    b_stopyh = named(new QPushButton("停止优化", this), "b_stopyh");
    b_stopyh->setEnabled(false);
    b_ok = named(new QPushButton("确定", this), "b_ok");
    b_cancel = named(new QPushButton("返回", this), "b_cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {b_yh, b_stopyh, b_ok, b_cancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(l_tjcs, 1);
    layout->addLayout(buttons);
    f_dztj_set = new Tf_dztj_set(pub, this);

    connect(b_add, &QPushButton::clicked, this, &Tf_dztj_yh::addclick);
    connect(b_delete, &QPushButton::clicked, this, &Tf_dztj_yh::deleteclick);
    connect(b_clear, &QPushButton::clicked, this, [this] {
        conds_.clear();
        showlist();
    });
    connect(Button1, &QPushButton::clicked, this, &Tf_dztj_yh::saveclick);
    connect(Button2, &QPushButton::clicked, this, &Tf_dztj_yh::loadclick);
    connect(b_yh, &QPushButton::clicked, this, &Tf_dztj_yh::yhclick);
    connect(b_stopyh, &QPushButton::clicked, this, [this] { run_.stop(); });
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_dztj_yh::showEvent(QShowEvent* event)
{
    foundoffset = -1;
    forecastdropped = false;
    showlist();
    QDialog::showEvent(event);
}

void Tf_dztj_yh::showlist()
{
    l_tjcs->clear();
    for (const tdztj_cond& c : conds_)
        l_tjcs->addItem(q(condline(c, space)));
}

void Tf_dztj_yh::addclick()
{
    if (f_dztj_set->exec() != QDialog::Accepted)
        return;
    if (conds_.size() >= dztj_maxconds) {
        pub_.notifier->showmessage(erangeerror().what());
        return;
    }
    conds_.push_back(f_dztj_set->condition());
    showlist();
}

void Tf_dztj_yh::deleteclick()
{
    const int row = chosenrow(l_tjcs);
    if (row < 0 || row >= static_cast<int>(conds_.size())) {
        pub_.notifier->showmessage("请先在下面列表中选择要删除的项");
        return;
    }
    conds_.erase(conds_.begin() + row);
    showlist();
    unselectat(l_tjcs, row);
}

void Tf_dztj_yh::saveclick()
{
    const std::string path = picksavewithext(*pub_.notifier, "保存单注推荐优化条件", dyt_filter, pub_.path("save"), ".dyt");
    if (path.empty())
        return;
    (void)saveconds(pub_, path, conds_); // reported
}

void Tf_dztj_yh::loadclick()
{
    const std::string path = pub_.notifier->pickfilein("载入单注推荐方案配置文件", dyt_filter, pub_.path("save"), false);
    if (!path.empty() && loadconds(pub_, path, conds_))
        showlist();
}

void Tf_dztj_yh::setrunning(bool running)
{
    for (QPushButton* b : {b_yh, b_ok, b_cancel})
        b->setEnabled(!running);
    b_stopyh->setEnabled(running);
}

// Steps the search, letting the window's events run every few milliseconds so that
// 停止优化 can be pressed; closing the window stops it too.
void Tf_dztj_yh::yhclick()
{
    setWindowTitle("正在优化，请稍候...");
    setrunning(true);
    // The duplex is computed as its calculation computes it, over the real draws only: a
    // forecast row imported elsewhere goes for good, and the views are told by the caller.
    if (task.duplex && removeforecastrow(pub_))
        forecastdropped = true;
    tdztj_search search(pub_, space, task, conds_, presetstart ? *presetstart : dztj_start(pub_, space));
    run_.start();
    while (run_.next() && search.step()) {
    }
    // The outcome is told while the run still holds the buttons; the caption and buttons
    // come back after it.
    const bool stopped = run_.stopped();
    if (!stopped && !search.found()) {
        foundoffset = -1;
        pub_.notifier->showmessage("搜索不出符合以上条件的方案！");
    } else if (!stopped) {
        foundoffset = search.offset();
        if (pub_.notifier->ask("搜索成功，现在是否用新搜索到的结果优化当前方案？", "选择", taskbuttons::yesno) ==
            tanswer::yes)
            accept();
    }
    setrunning(false);
    setWindowTitle(stopped ? "停止优化" : "优化完毕!");
}
