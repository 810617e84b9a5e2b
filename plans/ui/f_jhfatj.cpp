#include "f_jhfatj.h"

#include "u_formparts.h"
#include "u_zhglcells.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

Tf_jhfatj::Tf_jhfatj(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_jhfatj");
    setWindowTitle("计划方案统计");
    sg_jhfatj = named(new QTableWidget(this), "sg_jhfatj");
    sg_jhfatj->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg_jhfatj->setItemDelegate(new tgridcells(true, sg_jhfatj));
    sg_jhfatj->horizontalHeader()->setStyleSheet(gridheadstyle);
    m_jhfatj = named(new QPlainTextEdit(this), "m_jhfatj");
    m_sztj = named(new QPlainTextEdit(this), "m_sztj");
    auto* memos = new QHBoxLayout;
    memos->addWidget(m_jhfatj);
    memos->addWidget(m_sztj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sg_jhfatj, 1);
    layout->addLayout(memos);
    resize(800, 500);
}

void Tf_jhfatj::prepare()
{
    sg_jhfatj->setColumnCount(21);
    sg_jhfatj->setHorizontalHeaderItem(0, new QTableWidgetItem("期号"));
}

void Tf_jhfatj::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (sg_jhfatj->rowCount() > 0)
        sg_jhfatj->scrollToBottom();
}
