#include "u_clickedit.h"

#include <QMouseEvent>

tclickedit::tclickedit(const char* name, const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setObjectName(name);
    setReadOnly(true);
}

void tclickedit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}
