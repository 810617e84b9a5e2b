// The main window's news lines and the colours and clicks of its status lines.
#include "f_main.h"

#include "u_formparts.h"
#include "u_hoverlink.h"
#include "u_newslabel.h"
#include "u_openlink.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace {

const QColor blue(0, 0, 255), red(255, 0, 0), maroon(128, 0, 0), fuchsia(255, 0, 255);

tnewslabel* newsline(QLabel* label)
{
    return static_cast<tnewslabel*>(label);
}

// The title of the list's current item.
const std::string& currenttitle(const tnoticeinfo& list)
{
    return list.items[static_cast<std::size_t>(list.current)].title;
}

void opencurrent(const tnoticeinfo& list)
{
    if (list.count > 0)
        // An address that is no link opens nothing.
        (void)openlink(list.items[static_cast<std::size_t>(list.current)].body);
}

} // namespace

void Tf_main::buildnews()
{
    connect(Timer1, &QTimer::timeout, this, &Tf_main::Timer1Timer);
    p_ad->installEventFilter(this);
    StatusBar2->installEventFilter(this);
}

void Tf_main::startnews()
{
    news = {};
    status2link1 = new thoverlink(l_status2_info1, blue, red, blue, look_boldunderline, nullptr);
    status2link2 = new thoverlink(l_status2_info2, maroon, fuchsia, maroon, look_boldunderline, nullptr);
    newslink1 = new thoverlink(l_status_info1, blue, red, blue, look_boldunderline,
                               [this] { opencurrent(pub_.netinfo_news1); });
    // Line 2 keeps the window's text colour until the mouse has been over it once.
    newslink2 = new thoverlink(l_status_info2, QColor(), fuchsia, maroon, look_bolditalic,
                               [this] { opencurrent(pub_.netinfo_news2); });
    fitnewspanel();
}

// The panel keeps its 19 pixels and line 2 its 13 while their fonts fit; a larger font
// (another system font, a larger size) makes them taller, so no title is cut.
void Tf_main::fitnewspanel()
{
    l_status_info1->ensurePolished();
    l_status_info2->ensurePolished();
    l_status_info2->setFixedHeight(std::max(13, l_status_info2->fontMetrics().height()));
    const QMargins m = p_ad->layout()->contentsMargins();
    const int32_t line = std::max(l_status_info1->fontMetrics().height(), l_status_info2->height());
    p_ad->setFixedHeight(std::max(19, line + m.top() + m.bottom() + 2 * p_ad->frameWidth()));
}

void Tf_main::Timer1Timer()
{
    tnoticeinfo& list1 = pub_.netinfo_news1;
    tnoticeinfo& list2 = pub_.netinfo_news2;
    ensurenewsitem(list1, news1_default);
    ensurenewsitem(list2, news2_default);

    tnewslabel* line1 = newsline(l_status_info1);
    const QString t1 = q(currenttitle(list1));
    const QFontMetrics m1 = line1->fontMetrics();
    const tnewspoint at1 =
        newstick1(list1, line1->tag, news, line1->width(), line1->height(), m1.horizontalAdvance(t1), m1.height());
    line1->drawtitle(t1, QPoint(at1.x, at1.y));

    tnewslabel* line2 = newsline(l_status_info2);
    const QString t2 = q(currenttitle(list2));
    const tnewspoint at2 = newstick2(list2, line2->tag, line2->width(), line2->fontMetrics().horizontalAdvance(t2));
    line2->drawtitle(t2, QPoint(at2.x, at2.y));
}

void Tf_main::n_ggrollClick()
{
    if (n_ggroll->isChecked())
        Timer1->start();
    else
        Timer1->stop();
}

// Line 1 comes in again from above (also when switched back on later); a line the user
// switched off stays off.
void Tf_main::p_adResize()
{
    Timer1->stop();
    newsline(l_status_info1)->tag = -l_status_info1->height();
    if (n_ggroll->isChecked())
        Timer1->start();
}

// Two panels: half the width, and the rest less the gap between them.
void Tf_main::StatusBar2Resize()
{
    const tstatuspanels panels = statuspanels(StatusBar2->width());
    l_status2_info1->setMaximumWidth(std::max(panels.panel0 - 4, 0));
    l_status2_info2->setMaximumWidth(std::max(panels.panel1 - 4, 0));
}
