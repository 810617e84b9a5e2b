#pragma once
// The main window's tab strip: it tells apart a change of the current tab that the user made
// (a click, a wheel step, a key) from one the program made, which stays silent. The keys and
// the wheel step over the tabs the play way hides (core/ui/u_tabstrip).
#include <QTabBar>

#include <functional>

class tpagestrip : public QTabBar {
public:
    using QTabBar::QTabBar;

    // Called with the new current tab after each change the user made.
    std::function<void(int)> userchanged;

protected:
    bool event(QEvent* event) override;
};
