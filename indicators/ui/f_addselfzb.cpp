#include "f_addselfzb.h"

#include "f_fzsr.h"
#include "u_formparts.h"
#include "u_gstext.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zbpx.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_addselfzb::Tf_addselfzb(tpublic& pub, Tf_fzsr& fzsr, QWidget* parent) : QDialog(parent), pub_(pub), fzsr_(fzsr)
{
    setObjectName("f_addselfzb");
    setWindowTitle("添加自定义指标");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    b_fzsr = named(new QPushButton("辅助输入", this), "b_fzsr");
    auto* rows = new QGridLayout;
    rows->addWidget(new QLabel("自定义指标公式：", this), 0, 0);
    rows->addWidget(Edit1, 0, 1);
    rows->addWidget(b_fzsr, 0, 2);
    rows->addWidget(new QLabel("自定义指标命名：", this), 1, 0);
    rows->addWidget(Edit2, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    resize(460, height());

    connect(b_fzsr, &QPushButton::clicked, this, &Tf_addselfzb::b_fzsrClick);
    connect(b_ok, &QPushButton::clicked, this, &Tf_addselfzb::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_addselfzb::b_fzsrClick()
{
    fzsr_.e_fzsr->clear();
    if (fzsr_.exec() == QDialog::Accepted)
        Edit1->setText(q(trim(fzsr_.e_fzsr->text().toStdString())));
}

void Tf_addselfzb::b_okClick()
{
    const std::string formula = trim(delspace(Edit1->text().toStdString()));
    Edit1->setText(q(formula));
    const std::string name = trim(Edit2->text().toStdString());
    Edit2->setText(q(name));
    // A name the collection file cannot hold is refused here, while it can still be corrected.
    if (checkselfgs(formula, *pub_.notifier) && zbpxentryfits(*pub_.notifier, formula, name))
        accept();
}
