#include "u_pagestrip.h"

#include <QEvent>
#include <QInputDevice>
#include <QKeyEvent>
#include <QStyle>
#include <QWheelEvent>

#include <cstdlib>

int tpagestrip::steppedtab(int offset) const
{
    for (int i = currentIndex() + offset; i >= 0 && i < count(); i += offset)
        if (isTabVisible(i) && isTabEnabled(i))
            return i;
    return currentIndex();
}

int tpagestrip::stepof(QEvent* event) const
{
    const bool vertical = shape() == RoundedWest || shape() == RoundedEast || shape() == TriangularWest ||
                          shape() == TriangularEast;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int back = vertical ? Qt::Key_Up : isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
        const int on = vertical ? Qt::Key_Down : isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
        return key == back ? -1 : key == on ? 1 : 0;
    }
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // A touch pad's pixel scroll moves the strip, not the current tab.
        if (!style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, this) ||
            wheel->device()->capabilities().testFlag(QInputDevice::Capability::PixelScroll))
            return 0;
        const QPoint d = wheel->angleDelta();
        const int delta = std::abs(d.y()) > std::abs(d.x()) ? d.y() : d.x();
        return delta == 0 ? 0 : delta > 0 ? -1 : 1;
    }
    return 0;
}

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
    if (const int step = stepof(event)) {
        setCurrentIndex(steppedtab(step));
        event->accept();
    } else {
        handled = QTabBar::event(event);
    }
    if (currentIndex() != before && userchanged)
        userchanged(currentIndex());
    return handled;
}
