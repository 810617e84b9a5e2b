#pragma once
// The main window's tab strip: it tells apart a change of the current tab that the user made
// (a click, a wheel step, an arrow key) from one the program made, which stays silent. The
// arrow keys and the wheel step over the tabs the play way hides, as they step over the
// disabled ones: a hidden page never comes to the front by them.
#include <QTabBar>

#include <functional>

class tpagestrip : public QTabBar {
public:
    using QTabBar::QTabBar;

    // Called with the new current tab after each change the user made.
    std::function<void(int)> userchanged;

    // The tab a step of offset (-1 back, 1 on) from the current one lands on: the nearest
    // visible, enabled tab that way, or the current tab when there is none.
    int steppedtab(int offset) const;

protected:
    bool event(QEvent* event) override;

private:
    // The step a key press or a notched wheel turn asks for, 0 when it asks for none.
    int stepof(QEvent* event) const;
};
