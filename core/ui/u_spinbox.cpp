#include "u_spinbox.h"

#include <QKeyEvent>
#include <QLineEdit>

bool tspinbox::holdsvalue() const
{
    QString text = lineEdit()->text();
    int at = 0;
    return validate(text, at) == QValidator::Acceptable;
}

void tspinbox::focusOutEvent(QFocusEvent* event)
{
    const bool whole = holdsvalue();
    const QString typed = lineEdit()->text();
    QSpinBox::focusOutEvent(event); // puts the previous value back into a text it cannot take
    if (!whole)
        lineEdit()->setText(typed);
}

void tspinbox::keyPressEvent(QKeyEvent* event)
{
    // Enter would put the previous value back as well; the window still gets the key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !holdsvalue()) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}
