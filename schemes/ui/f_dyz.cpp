#include "f_dyz.h"

#include "u_bh.h"
#include "u_bhsearch.h"
#include "u_formparts.h"
#include "u_issuemodel.h"
#include "u_public.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

Tf_dyz::Tf_dyz(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_dyz");
    setWindowTitle("数据变换对应原始值");
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    issues_ = new tissuemodel(this);
    useissuemodel(ComboBox1, issues_);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    b_return = named(new QPushButton("返回", this), "b_return");
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("要计算对应原始值的期数：", this));
    top->addWidget(ComboBox1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Memo1, 1);
    layout->addWidget(b_return, 0, Qt::AlignRight);
    resize(620, 200);
    connect(b_return, &QPushButton::clicked, this, &QDialog::accept);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { show(i); });
}

void Tf_dyz::fill()
{
    {
        const QSignalBlocker quiet(ComboBox1);
        issues_->setissues(pub_.workdm.issues(), bhsearch_undrawn);
        ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    }
    show(ComboBox1->currentIndex());
}

// Entry i >= 1 shows the list that transformed its draw; the first entry and 未开奖期 the last list.
void Tf_dyz::show(int index)
{
    const int32_t last = pub_.bhdm.recordcount();
    const int32_t r = index >= 1 && index <= last ? index : last;
    QStringList lines;
    for (const std::string& line : dyzlines(pub_, r))
        lines << q(line);
    Memo1->setPlainText(lines.join("\n"));
}
