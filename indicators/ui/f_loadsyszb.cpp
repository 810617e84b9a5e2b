#include "f_loadsyszb.h"

#include "u_checklist.h"
#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_public.h"
#include "u_searchcond.h"

#include <QPushButton>
#include <QVBoxLayout>

Tf_loadsyszb::Tf_loadsyszb(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_loadsyszb");
    setWindowTitle("追加系统指标");
    lb_groups = newchecklist(this, "lb_groups", 1);
    lb_groups->setMinimumSize(280, 320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lb_groups, 1);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<std::string> Tf_loadsyszb::lines() const
{
    return zbgrouplines(pub_.zbcollect, lb_groups->checkedrows());
}

void Tf_loadsyszb::showEvent(QShowEvent* event)
{
    lb_groups->setitems(zbgroupnames(pub_.zbcollect));
    QDialog::showEvent(event);
    centreonscreen(this);
}
