#include "f_history_param.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_issuemodel.h"
#include "u_public.h"
#include "u_zbpxz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int startback = 4; // the first validation issue stands this many before the last
}

Tf_history_param::Tf_history_param(tpublic& pub, QWidget* parent)
    : QDialog(parent), pub_(pub), issues_(new tissuemodel(this))
{
    setObjectName("f_history_param");
    setWindowTitle("历史验证");
    cb_startfrom = named(new QComboBox(this), "cb_startfrom");
    cb_to = named(new QComboBox(this), "cb_to");
    for (QComboBox* c : {cb_startfrom, cb_to}) {
        useissuemodel(c, issues_); // sized without measuring every issue
        c->setMinimumWidth(110);
        connect(c, &QComboBox::currentIndexChanged, this, &Tf_history_param::showcount);
    }
    l_count = named(new QLabel(this), "l_count");
    cb_yhzl = named(new QCheckBox("是否优化整理", this), "cb_yhzl");
    auto* range = new QHBoxLayout;
    range->addWidget(cb_startfrom);
    range->addWidget(new QLabel("<=历史验证期<=", this));
    range->addWidget(cb_to);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(l_count);
    layout->addWidget(cb_yhzl);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_history_param::showEvent(QShowEvent* event)
{
    std::vector<int32_t> issues = pub_.workdm.issues();
    if (!issues.empty())
        issues.pop_back(); // the last draw has nothing after it to predict
    {
        const QSignalBlocker from(cb_startfrom), to(cb_to); // counted once, below
        issues_->setissues(std::move(issues));
        const int last = issues_->rowCount() - 1;
        cb_to->setCurrentIndex(last);
        cb_startfrom->setCurrentIndex(std::max(last - startback, 0));
    }
    showcount();
    QDialog::showEvent(event);
    centreonscreen(this);
}

void Tf_history_param::showcount()
{
    l_count->setText(QString("共验证%1期").arg(cb_to->currentIndex() - cb_startfrom->currentIndex() + 1));
}
