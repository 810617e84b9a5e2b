#pragma once
// Driving a modal dialog or popup menu from a test: the act runs once the widget shows (a
// later one of a chain too), and a dialog the act left open is closed afterwards.
#include <QDialog>
#include <QMenu>
#include <QTimer>

#include <functional>

template <class D>
void whenvisible(D* widget, std::function<void(D&)> act, int tries = 200)
{
    QTimer::singleShot(10, widget, [widget, act, tries] {
        if (!widget->isVisible()) {
            if (tries > 0)
                whenvisible(widget, act, tries - 1);
            return;
        }
        act(*widget);
        if (!widget->isVisible())
            return;
        if constexpr (std::is_base_of_v<QDialog, D>)
            widget->reject();
        else
            widget->close();
    });
}
