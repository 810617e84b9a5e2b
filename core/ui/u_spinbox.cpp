#include "u_spinbox.h"

#include <QLineEdit>

void tspinbox::focusOutEvent(QFocusEvent* event)
{
    const QString typed = lineEdit()->text();
    QString checked = typed;
    int at = 0;
    const bool whole = validate(checked, at) == QValidator::Acceptable;
    QSpinBox::focusOutEvent(event); // puts the previous value back into a text it cannot take
    if (!whole)
        lineEdit()->setText(typed);
}
