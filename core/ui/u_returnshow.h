#pragma once
// When a page's active tab is shown afresh: at the page's first showing, and on a later
// return only when something that recomputes it (new draws, another play way, ...) came while
// the page was covered. Otherwise the tab comes back as it was left (scroll position, selected
// row, text typed by hand).
class treturnshow {
public:
    // At each showing of the page: true when the active tab is to be shown afresh.
    bool showing()
    {
        const bool fresh = !shown_ || held_;
        shown_ = true;
        held_ = false;
        return fresh;
    }
    bool shownbefore() const { return shown_; }
    // A change the covered page did not show: the next showing shows the tab afresh.
    void hold() { held_ = true; }

private:
    bool shown_ = false;
    bool held_ = false;
};
