#pragma once
// A hidden tab is not in its strip: the keys (Left/Right, Home/End, Ctrl+Tab, Ctrl+Shift+Tab)
// and a notched wheel step over it as over a disabled tab, so a page the play way hides never
// comes to the front by them.
#include <functional>

class QEvent;
class QTabBar;
class QTabWidget;

// The tab a step of offset (-1 back, 1 on) from the current one lands on: the nearest visible,
// enabled tab that way, going round past either end when wrap is set; the current tab when
// there is none.
int steppedtab(const QTabBar& bar, int offset, bool wrap = false);

// The tab a key press or wheel turn on bar brings to the front: Left/Right (Up/Down on a
// vertical strip) and a notched wheel step, Home/End go to the first/last shown tab, Ctrl+Tab
// and Ctrl+Shift+Tab step round. -1 for an event that asks for no tab (a touch pad's pixel
// scroll only moves the strip).
int tabfor(const QTabBar& bar, QEvent* event);

// The rule on a tab widget: its strip's keys and wheel, and Ctrl+Tab / Ctrl+Shift+Tab from
// anywhere inside it. With wheel set, a wheel turn over the strip goes there (with its angle,
// > 0 up) and changes no tab.
void skiphiddentabs(QTabWidget* tabs, std::function<void(int delta)> wheel = {});

class QAction;
class QTimer;
class QWidget;

// Whether tab is the current page of the tab widget holding it. A page of the main window
// that another page covers is still showing: its active tab stays active, and what runs
// while a tab is active (a scroll timer) goes on under the page on top.
bool isactivetab(const QWidget* tab);

// A tab's scroll timer at its tick: true while tab is active, for the tick to scroll. On
// another tab the timer stops for good, the menu shows stop ticked and start unticked, and
// false.
bool scrolltick(QTimer* timer, const QWidget* tab, QAction* start, QAction* stop);
