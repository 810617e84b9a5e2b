#include "u_pagestrip.h"

#include "u_tabstrip.h"

#include <QEvent>

bool tpagestrip::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        break;
    default:
        return QTabBar::event(event);
    }
    const int before = currentIndex();
    bool handled = true;
    if (const int to = tabfor(*this, event); to >= 0) {
        setCurrentIndex(to);
        event->accept();
    } else {
        handled = QTabBar::event(event);
    }
    if (currentIndex() != before && userchanged)
        userchanged(currentIndex());
    return handled;
}
