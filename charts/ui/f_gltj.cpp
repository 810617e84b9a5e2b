#include "f_gltj.h"

#include "u_formparts.h"
#include "u_issuemodel.h"
#include "u_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* numbers(QWidget* parent, const char* name, int from, int to, int chosen)
{
    auto* box = named(new QComboBox(parent), name);
    for (int i = from; i <= to; ++i)
        box->addItem(QString::number(i));
    box->setCurrentIndex(chosen - from);
    return box;
}

} // namespace

Tf_gltj::Tf_gltj(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_gltj");
    setWindowTitle("关联统计");
    resize(640, 360);
    cb_qsfrom = named(new QComboBox(this), "cb_qsfrom");
    cb_qsto = named(new QComboBox(this), "cb_qsto");
    issues_ = new tissuemodel(this);
    useissuemodel(cb_qsfrom, issues_);
    useissuemodel(cb_qsto, issues_);
    cb_next = numbers(this, "cb_next", 1, 50, 1);
    cb_from = numbers(this, "cb_from", 0, 50, 1);
    cb_sort = named(new QCheckBox("按次数排序", this), "cb_sort");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Button1 = named(new QPushButton("返回", this), "Button1");

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel("分析范围：从", this));
    range->addWidget(cb_qsfrom);
    range->addWidget(new QLabel("期至", this));
    range->addWidget(cb_qsto);
    range->addStretch();
    auto* near = new QHBoxLayout;
    near->addWidget(new QLabel("统计关联邻近区域：", this));
    near->addWidget(cb_next);
    near->addWidget(new QLabel("期  （从关联期后第", this));
    near->addWidget(cb_from);
    near->addWidget(new QLabel("期计起，注：第0期代表关联期）", this));
    near->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cb_sort);
    bottom->addStretch();
    bottom->addWidget(Button1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(range);
    column->addLayout(near);
    column->addWidget(Memo1, 1);
    column->addLayout(bottom);

    for (QComboBox* box : {cb_qsfrom, cb_qsto, cb_next, cb_from})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_)
                compute();
        });
    connect(cb_sort, &QCheckBox::clicked, this, [this] { compute(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_gltj::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    filling_ = true;
    issues_->setissues(pub_.workdm.issues());
    cb_qsfrom->setCurrentIndex(0);
    cb_qsto->setCurrentIndex(cb_qsto->count() - 1);
    filling_ = false;
    compute();
}

void Tf_gltj::compute()
{
    // Every box is filled by the dialog itself, so each text is a number.
    input.from = textint(cb_qsfrom->currentText().toStdString()).value_or(0);
    input.to = textint(cb_qsto->currentText().toStdString()).value_or(0);
    input.next = textint(cb_next->currentText().toStdString()).value_or(1);
    input.d = textint(cb_from->currentText().toStdString()).value_or(1);
    input.bysort = cb_sort->isChecked();
    const std::optional<std::vector<std::string>> lines = gltjcompute(pub_, input);
    if (!lines)
        return;
    QStringList text;
    for (const std::string& line : *lines)
        text << q(line);
    Memo1->setPlainText(text.join('\n'));
}
