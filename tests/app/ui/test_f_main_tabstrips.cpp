// Every tab widget of the pages that hides tabs leaves them out of its strip: Left/Right,
// Home/End, Ctrl+Tab, Ctrl+Shift+Tab and the wheel reach only the tabs shown, so a hidden
// page never comes to the front (under 普通玩法, and for the kinds that hide tabs).
#include "f_fxd.h"
#include "f_main.h"
#include "f_moredb.h"
#include "f_predict.h"
#include "f_tdsh.h"
#include "f_zh.h"
#include "u_main.h"
#include "ziz_mainwindow.h"
#include "ziz_qtapp.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class tabstrips : public tthirtydrawsprogramtest {
public:
    void ordinary()
    {
        pub().curdatainfo().str_playway_name = ordinaryplayway;
        main().broadcast(wm_playwaychanged);
        QApplication::processEvents();
    }
    // A kind of its own under a play way that hides no page.
    void kind(bool lotto, int32_t zcount, int32_t fcount)
    {
        usetestkind(pub(), pub().cur_cpindex, lotto, zcount, fcount);
        pub().curdatainfo().str_playway_name = "其它玩法";
        main().broadcast(wm_playwaychanged);
        QApplication::processEvents();
    }
};

void wheel(QTabBar* bar, int delta)
{
    const QPointF at(bar->tabRect(bar->currentIndex()).center());
    QWheelEvent e(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &e);
}

std::vector<int> showntabs(const QTabWidget& tabs)
{
    std::vector<int> shown;
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.isTabVisible(i) && tabs.isTabEnabled(i))
            shown.push_back(i);
    return shown;
}

// Each way of stepping, pressed until it stops or has gone once round: the tabs it reached.
struct tstep {
    const char* how;
    std::function<void(QTabWidget&)> press;
    bool round; // goes on past the end to the other end
    int offset; // 1 on, -1 back
};

const tstep steps[] = {
    {"Right", [](QTabWidget& t) { QTest::keyClick(t.tabBar(), Qt::Key_Right); }, false, 1},
    {"Left", [](QTabWidget& t) { QTest::keyClick(t.tabBar(), Qt::Key_Left); }, false, -1},
    {"Ctrl+Tab in the page", [](QTabWidget& t) { QTest::keyClick(t.currentWidget(), Qt::Key_Tab, Qt::ControlModifier); },
     true, 1},
    {"Ctrl+Shift+Tab in the page",
     [](QTabWidget& t) { QTest::keyClick(t.currentWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); },
     true, -1},
    {"wheel down", [](QTabWidget& t) { wheel(t.tabBar(), -120); }, false, 1},
    {"wheel up", [](QTabWidget& t) { wheel(t.tabBar(), 120); }, false, -1},
};

// The strip's keys and wheel over the tabs shown, starting from Home and End.
void checkstrip(QTabWidget& tabs, bool wheelchangestabs)
{
    const std::vector<int> shown = showntabs(tabs);
    ASSERT_FALSE(shown.empty());
    ASSERT_LT(shown.size(), static_cast<std::size_t>(tabs.count())) << "no tab is hidden";
    const auto home = [&tabs] { QTest::keyClick(tabs.tabBar(), Qt::Key_Home); };
    const auto end = [&tabs] { QTest::keyClick(tabs.tabBar(), Qt::Key_End); };
    end();
    EXPECT_EQ(tabs.currentIndex(), shown.back()) << "End";
    home();
    EXPECT_EQ(tabs.currentIndex(), shown.front()) << "Home";
    for (const tstep& s : steps) {
        SCOPED_TRACE(s.how);
        if (!wheelchangestabs && std::string(s.how).rfind("wheel", 0) == 0) {
            home();
            s.press(tabs);
            EXPECT_EQ(tabs.currentIndex(), shown.front()) << "the wheel is the page's";
            continue;
        }
        s.offset > 0 ? home() : end();
        std::vector<int> reached{tabs.currentIndex()};
        for (std::size_t n = 0; n < shown.size(); ++n) {
            s.press(tabs);
            QApplication::processEvents();
            reached.push_back(tabs.currentIndex());
            EXPECT_TRUE(tabs.currentWidget()->isVisible()) << "tab " << tabs.currentIndex();
        }
        // The shown tabs in order, then the last one again (a stop) or the first (round).
        std::vector<int> expected(shown);
        if (s.offset < 0)
            std::reverse(expected.begin(), expected.end());
        expected.push_back(s.round ? expected.front() : expected.back());
        EXPECT_EQ(reached, expected);
    }
}

struct tstrip {
    const char* name;
    std::function<void(tabstrips&)> setup; // the play way or kind that hides tabs
    const char* sheet;                     // the main window's page
    std::function<QTabWidget*(Tf_main&)> tabs;
    bool wheelchangestabs;
};

TEST_F(tabstrips, KeysAndWheelReachOnlyTheTabsShown)
{
    const tstrip strips[] = {
        {"pc_redfxd under 普通玩法", [](tabstrips& t) { t.ordinary(); }, "ts_fxd",
         [](Tf_main& m) { return m.f_fxd->pc_redfxd; }, false},
        {"pc_redfxd of a one-number kind", [](tabstrips& t) { t.kind(false, 1, 0); }, "ts_fxd",
         [](Tf_main& m) { return m.f_fxd->pc_redfxd; }, false},
        {"pc_moredb under 普通玩法", [](tabstrips& t) { t.ordinary(); }, "ts_moredb",
         [](Tf_main& m) { return m.f_moredb->pc_moredb; }, false},
        {"pc_tdsh of a lotto kind without special numbers", [](tabstrips& t) { t.kind(true, 3, 0); }, "ts_tdsh",
         [](Tf_main& m) { return m.f_tdsh->pc_tdsh; }, true},
        {"pc_predict of a lotto kind", [](tabstrips& t) { t.kind(true, 3, 0); }, "ts_predict",
         [](Tf_main& m) { return m.f_predict->pc_predict; }, true},
        {"p_hmzh of a kind without special numbers", [](tabstrips& t) { t.kind(true, 3, 0); }, "ts_zh",
         [](Tf_main& m) { return m.f_zh->p_hmzh; }, true},
    };
    for (const tstrip& s : strips) {
        SCOPED_TRACE(s.name);
        s.setup(*this);
        showpage(s.sheet);
        QTabWidget* tabs = s.tabs(main());
        ASSERT_NE(tabs, nullptr);
        checkstrip(*tabs, s.wheelchangestabs);
        EXPECT_TRUE(savescreenshot(main(), QString("tabstrip_%1").arg(tabs->objectName())));
    }
}

} // namespace
