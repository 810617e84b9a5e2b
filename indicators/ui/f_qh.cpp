#include "f_qh.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_issuemodel.h"
#include "u_public.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

Tf_qh::Tf_qh(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_qh");
    setWindowTitle("选择期号");
    cb_qh = named(new QComboBox(this), "cb_qh");
    typedbox(cb_qh);
    cb_qh->setMinimumWidth(120);
    issues_ = new tissuemodel(this);
    useissuemodel(cb_qh, issues_);
    b_ok = named(new QPushButton("确定", this), "b_ok");
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel("期号", this));
    layout->addWidget(cb_qh, 1);
    layout->addWidget(b_ok);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Tf_qh::showEvent(QShowEvent* event)
{
    issues_->setissues(pub_.workdm.issues());
    setissueindex(cb_qh, cb_qh->count() - 1);
    QDialog::showEvent(event);
    centreonscreen(this);
}
