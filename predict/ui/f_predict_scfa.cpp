#include "f_predict_scfa.h"

#include "u_formparts.h"
#include "u_issuemodel.h"
#include "u_errors.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QComboBox* countcombo(QWidget* parent, const char* name, const char* text)
{
    auto* cb = named(new QComboBox(parent), name);
    for (int i = 1; i <= 20; ++i)
        cb->addItem(QString::number(i));
    cb->setCurrentText(text);
    return cb;
}

} // namespace

Tf_predict_scfa::Tf_predict_scfa(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_predict_scfa");
    setWindowTitle("优化");
    cb_ssfw_from = named(new QComboBox(this), "cb_ssfw_from");
    cb_ssfw_to = named(new QComboBox(this), "cb_ssfw_to");
    issues_ = new tissuemodel(this);
    useissuemodel(cb_ssfw_from, issues_);
    useissuemodel(cb_ssfw_to, issues_);
    rb_randsc = named(new QRadioButton("随机生成", this), "rb_randsc");
    rb_sssc = named(new QRadioButton("搜索生成", this), "rb_sssc");
    rb_sssc->setChecked(true);
    e_mbzqlfrom = named(new QLineEdit("75", this), "e_mbzqlfrom");
    e_mbzqlto = named(new QLineEdit("100", this), "e_mbzqlto");
    cb_fags_lastlc = named(new QCheckBox("方案中公式最后连错的期数>=", this), "cb_fags_lastlc");
    combo_fags_lastlc = countcombo(this, "combo_fags_lastlc", "1");
    cb_contwrong = named(new QCheckBox("方案中公式允许最大连错<=", this), "cb_contwrong");
    combo_contwrong = countcombo(this, "combo_contwrong", "3");
    cb_fa_contwrong = named(new QCheckBox("方案允许最大连错<=", this), "cb_fa_contwrong");
    combo_fa_contwrong = countcombo(this, "combo_fa_contwrong", "3");
    cb_wronggs_per_qs = named(new QCheckBox("每一期同时发生错误的公式数<=", this), "cb_wronggs_per_qs");
    combo_wronggs_per_qs = countcombo(this, "combo_wronggs_per_qs", "1");
    cb_simple = named(new QCheckBox("精简算法", this), "cb_simple");
    cb_simple->setChecked(true);
    b_yh = named(new QPushButton("开始优化", this), "b_yh");
    b_stopyh = named(new QPushButton("停止优化", this), "b_stopyh");
    b_stopyh->setEnabled(false);
    b_ok = named(new QPushButton("确定", this), "b_ok");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");

    auto* range = new QHBoxLayout;
    range->addWidget(cb_ssfw_from);
    range->addWidget(new QLabel("=<搜索范围<=", this));
    range->addWidget(cb_ssfw_to);
    range->addWidget(new QLabel("期", this));
    auto* kind = new QHBoxLayout;
    kind->addWidget(rb_randsc);
    kind->addWidget(rb_sssc);
    kind->addWidget(cb_simple);
    auto* target = new QHBoxLayout;
    target->addWidget(e_mbzqlfrom);
    target->addWidget(new QLabel("<=方案中公式的目标准确率<=", this));
    target->addWidget(e_mbzqlto);
    target->addWidget(new QLabel("%", this));
    auto* grid = new QGridLayout;
    const std::pair<QCheckBox*, QComboBox*> rows[] = {{cb_fags_lastlc, combo_fags_lastlc},
                                                      {cb_contwrong, combo_contwrong},
                                                      {cb_fa_contwrong, combo_fa_contwrong},
                                                      {cb_wronggs_per_qs, combo_wronggs_per_qs}};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(rows[i].first, i, 0);
        grid->addWidget(rows[i].second, i, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {b_yh, b_stopyh, b_ok, b_cancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(kind);
    layout->addLayout(target);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(b_yh, &QPushButton::clicked, this, &Tf_predict_scfa::b_yhClick);
    connect(b_stopyh, &QPushButton::clicked, this, [this] { run_.stop(); });
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_predict_scfa::showEvent(QShowEvent* event)
{
    issues_->setissues(pub_.workdm.issues());
    const int count = issues_->rowCount();
    cb_ssfw_from->setCurrentIndex(std::max(0, count - 100));
    cb_ssfw_to->setCurrentIndex(count - 1);
    result = pub_.magicgs;
    QDialog::showEvent(event);
}

// The six limits, read whether ticked or not: a text that is no whole number is refused.
bool Tf_predict_scfa::limits(tscfa_limits& out)
{
    const auto number = [this](const QString& text) {
        const std::optional<int32_t> v = textint(text.toStdString());
        if (!v)
            pub_.notifier->showmessage(notintmsg(text.trimmed().toStdString()));
        return v;
    };
    const auto from = number(e_mbzqlfrom->text()), to = number(e_mbzqlto->text());
    if (!from || !to)
        return false;
    out.mbfrom = *from;
    out.mbto = *to;
    const auto optional = [](QCheckBox* on, QComboBox* value) -> std::optional<int32_t> {
        if (!on->isChecked())
            return std::nullopt;
        return value->currentText().toInt();
    };
    out.lastlc = optional(cb_fags_lastlc, combo_fags_lastlc);
    out.contwrong = optional(cb_contwrong, combo_contwrong);
    out.fa_contwrong = optional(cb_fa_contwrong, combo_fa_contwrong);
    out.wronggs_per_qs = optional(cb_wronggs_per_qs, combo_wronggs_per_qs);
    out.randsc = rb_randsc->isChecked();
    out.simple = cb_simple->isChecked();
    return true;
}

// 停止优化 stays enabled after a search: pressed then, it has nothing to stop.
void Tf_predict_scfa::setrunning(bool running)
{
    for (QPushButton* b : {b_yh, b_ok, b_cancel})
        b->setEnabled(!running);
    if (running)
        b_stopyh->setEnabled(true);
}

// Steps the search, letting the window's events run every few milliseconds so that
// 停止优化 can be pressed; closing the window stops it too.
void Tf_predict_scfa::b_yhClick()
{
    tscfa_limits lim;
    if (!limits(lim))
        return;
    setWindowTitle("正在优化中，请稍候...");
    setrunning(true);
    tscfa_search search(pub_, mode, items, lim, cb_ssfw_from->currentIndex() + 1, cb_ssfw_to->currentIndex() + 1);
    if (randgs)
        search.randgs = randgs;
    run_.start();
    while (run_.next() && search.step()) {
    }
    items = search.items;
    if (mode == 0)
        result = search.result;
    setrunning(false);
    if (!search.error.empty())
        pub_.notifier->showmessage(search.error);
    setWindowTitle(run_.stopped() || !search.error.empty() ? "停止优化" : "优化完毕!");
}
