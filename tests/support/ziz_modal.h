#pragma once
// Driving a modal dialog or popup menu from a test: the act runs once the widget shows (a
// later one of a chain too), and a dialog the act left open is closed afterwards.
#include <QApplication>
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

// act on the modal dialog of class D once it is the active one.
template <class D>
void whenmodal(std::function<void(D&)> act, int tries = 500)
{
    QTimer::singleShot(10, [act, tries] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d) {
            if (tries > 0)
                whenmodal<D>(act, tries - 1);
            return;
        }
        act(*d);
    });
}
