#pragma once
// Driving a modal dialog of the program from a test: the act runs once the dialog's own
// loop is running, and the dialog is closed afterwards in any case.
#include <QTimer>

#include <functional>

template <class D>
void whenshown(D* dialog, std::function<void(D&)> act)
{
    QTimer::singleShot(0, dialog, [dialog, act] {
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}
