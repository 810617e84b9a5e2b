#include "u_tabstrip.h"

#include <QAction>
#include <QEvent>
#include <QInputDevice>
#include <QKeyEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>
#include <utility>

namespace {

bool shown(const QTabBar& bar, int i)
{
    return bar.isTabVisible(i) && bar.isTabEnabled(i);
}

// The first (offset 1) or last (offset -1) shown tab, or the current one when none is shown.
int endtab(const QTabBar& bar, int offset)
{
    for (int i = offset > 0 ? 0 : bar.count() - 1; i >= 0 && i < bar.count(); i += offset)
        if (shown(bar, i))
            return i;
    return bar.currentIndex();
}

bool vertical(const QTabBar& bar)
{
    switch (bar.shape()) {
    case QTabBar::RoundedWest:
    case QTabBar::RoundedEast:
    case QTabBar::TriangularWest:
    case QTabBar::TriangularEast: return true;
    default: return false;
    }
}

// Ctrl+Tab on, Ctrl+Shift+Tab back; 0 for any other key.
int roundstep(const QKeyEvent& key)
{
    if (!(key.modifiers() & Qt::ControlModifier) || (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab))
        return 0;
    return key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier) ? -1 : 1;
}

int keytab(const QTabBar& bar, const QKeyEvent& key)
{
    if (const int step = roundstep(key))
        return steppedtab(bar, step, true);
    const bool down = vertical(bar);
    const int back = down ? Qt::Key_Up : bar.isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    const int on = down ? Qt::Key_Down : bar.isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    const int k = key.key();
    return k == back ? steppedtab(bar, -1)
           : k == on ? steppedtab(bar, 1)
           : k == Qt::Key_Home ? endtab(bar, 1)
           : k == Qt::Key_End ? endtab(bar, -1)
                              : -1;
}

int wheeltab(const QTabBar& bar, const QWheelEvent& wheel)
{
    if (!bar.style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, &bar) ||
        wheel.device()->capabilities().testFlag(QInputDevice::Capability::PixelScroll))
        return -1;
    const QPoint d = wheel.angleDelta();
    const int delta = std::abs(d.y()) > std::abs(d.x()) ? d.y() : d.x();
    return delta == 0 ? bar.currentIndex() : steppedtab(bar, delta > 0 ? -1 : 1);
}

// Watches a tab widget and its strip; owned by the widget.
class tskiphidden : public QObject {
public:
    tskiphidden(QTabWidget* tabs, std::function<void(int)> wheel)
        : QObject(tabs), tabs_(tabs), wheel_(std::move(wheel))
    {
        tabs->installEventFilter(this);
        tabs->tabBar()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only keys and the wheel concern the strip; other events also come while the tab
        // widget is being destroyed, when it is no tab widget any more.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel)
            return false;
        QTabBar* bar = tabs_->tabBar();
        int to = -1;
        if (watched == tabs_) {
            // The widget itself takes only the round steps, which reach it from any child.
            if (event->type() != QEvent::KeyPress || !roundstep(*static_cast<QKeyEvent*>(event)))
                return false;
            to = tabfor(*bar, event);
        } else if (watched == bar && event->type() == QEvent::Wheel && wheel_) {
            wheel_(static_cast<QWheelEvent*>(event)->angleDelta().y());
            event->accept();
            return true;
        } else if (watched == bar && (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel)) {
            to = tabfor(*bar, event);
        }
        if (to < 0)
            return false;
        tabs_->setCurrentIndex(to);
        event->accept();
        return true;
    }

private:
    QTabWidget* tabs_;
    std::function<void(int)> wheel_;
};

} // namespace

int steppedtab(const QTabBar& bar, int offset, bool wrap)
{
    const int n = bar.count();
    int i = bar.currentIndex();
    for (int pass = 1; pass < n; ++pass) {
        i += offset;
        if (i < 0 || i >= n) {
            if (!wrap)
                break;
            i = (i + n) % n;
        }
        if (shown(bar, i))
            return i;
    }
    return bar.currentIndex();
}

int tabfor(const QTabBar& bar, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return keytab(bar, *static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::Wheel)
        return wheeltab(bar, *static_cast<QWheelEvent*>(event));
    return -1;
}

void skiphiddentabs(QTabWidget* tabs, std::function<void(int delta)> wheel)
{
    new tskiphidden(tabs, std::move(wheel));
}

bool isactivetab(const QWidget* tab)
{
    for (const QWidget* w = tab->parentWidget(); w; w = w->parentWidget())
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w); tabs && tabs->indexOf(tab) >= 0)
            return tabs->currentWidget() == tab;
    return false;
}

bool scrolltick(QTimer* timer, const QWidget* tab, QAction* start, QAction* stop)
{
    if (isactivetab(tab))
        return true;
    timer->stop();
    stop->setChecked(true);
    start->setChecked(false);
    return false;
}
