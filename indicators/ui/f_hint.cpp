#include "f_hint.h"

#include "u_formparts.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

Tf_hint::Tf_hint(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_hint");
    setWindowTitle("提示");
    m_hint = named(new QPlainTextEdit(this), "m_hint");
    m_hint->setReadOnly(true);
    m_hint->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_hint);
    setFixedSize(460, 204);
}

void Tf_hint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_hint->setFocus();
    QTextCursor c = m_hint->textCursor();
    c.movePosition(QTextCursor::Start);
    m_hint->setTextCursor(c);
}
