// The charts' automatic scrolling in the main window: a chart scrolls on while another page of
// the main window lies over its page, and stops for good when its tab is left.
#include "f_fbd.h"
#include "f_fxd.h"
#include "f_main.h"
#include "f_moredb.h"
#include "f_ver_zsd.h"
#include "f_zbzs.h"
#include "f_zhyltb.h"
#include "u_fixedgrid.h"
#include "ziz_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One chart that scrolls by itself: the page and tab it lives on, its timer, the menu items
// that start and stop it and the bar it moves.
struct tscrollchart {
    std::string name;
    QAction* page;
    QTabWidget* tabs;
    QWidget* tab;
    QTimer* timer;
    QAction* start;
    QAction* stop;
    QScrollBar* bar;
};

class mainwindowscrolltimers : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        spreaddraws(120);
        startsized();
        // Both pages made once, as their first showing does.
        main().n_moredb->trigger();
        main().n_fxd->trigger();
        QApplication::processEvents();
    }
    std::vector<tscrollchart> charts()
    {
        Tf_fxd& fxd = *main().f_fxd;
        Tf_moredb& more = *main().f_moredb;
        Tf_zbzs& zbzs = *fxd.ts_zbzs;
        Tf_ver_zsd& ver = *fxd.ts_ver_zsd;
        return {
            {"指标走势", main().n_fxd, fxd.pc_redfxd, &zbzs, zbzs.t_zbzs_scroll, zbzs.n_startscroll, zbzs.n_stopscroll,
             zbzs.sb_zbzs_h},
            {"纵向走势", main().n_fxd, fxd.pc_redfxd, &ver, ver.t_ver_zsd, ver.mi_ver_zsd_start, ver.mi_ver_zsd_stop,
             ver.sb_ver_zsd_v},
            {"分布图", main().n_fxd, fxd.pc_redfxd, fxd.ts_fbd, fxd.t_redfbd_scroll, fxd.pm_item_startmove,
             fxd.N_stopmove, fxd.ts_fbd->sb_fbd_v},
            {"遗漏图表", main().n_fxd, fxd.pc_redfxd, fxd.ts_zhyltb, fxd.t_zhyltb_scroll, fxd.pm_item_startmove,
             fxd.N_stopmove, fxd.ts_zhyltb->sg_zhyltb->verticalScrollBar()},
            {"田野走势图", main().n_moredb, more.pc_moredb, more.ts_tyzsd, more.t_tyzsd, more.mi_zsd_start,
             more.mi_zsd_stop, more.sb_tyzsd_v},
            {"特性分布", main().n_moredb, more.pc_moredb, more.ts_whfb, more.T_whfb, more.mi_zsd_start,
             more.mi_zsd_stop, more.sb_whfb_v},
        };
    }
    static void clicktab(QTabWidget* tabs, int index)
    {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QApplication::processEvents();
    }
    // The bar moves on from where it is now, tick by tick.
    static bool moveson(QScrollBar* bar)
    {
        const int was = bar->value();
        return QTest::qWaitFor([&] { return bar->value() > was; }, 20000);
    }
};

TEST_F(mainwindowscrolltimers, AChartScrollsOnUnderAnotherPageAndStopsWhenItsTabIsLeft)
{
    for (const tscrollchart& c : charts()) {
        SCOPED_TRACE(c.name);
        c.page->trigger();
        QApplication::processEvents();
        clicktab(c.tabs, c.tabs->indexOf(c.tab));
        ASSERT_EQ(c.tabs->currentWidget(), c.tab);
        c.bar->setValue(c.bar->minimum());
        ASSERT_GT(c.bar->maximum() - c.bar->minimum(), 10) << "room to scroll";
        c.start->trigger();
        ASSERT_TRUE(c.timer->isActive());
        c.timer->setInterval(5);

        main().n_tjq->trigger(); // the statistics page over it
        QApplication::processEvents();
        ASSERT_FALSE(c.tab->isVisible());
        EXPECT_TRUE(moveson(c.bar)) << "the chart goes on under the page on top";
        EXPECT_TRUE(c.timer->isActive());
        EXPECT_TRUE(c.start->isChecked());
        EXPECT_FALSE(c.stop->isChecked());

        c.page->trigger(); // back: the same tab, still scrolling
        QApplication::processEvents();
        EXPECT_EQ(c.tabs->currentWidget(), c.tab);
        EXPECT_TRUE(c.timer->isActive());
        EXPECT_TRUE(moveson(c.bar));
        EXPECT_TRUE(savescreenshot(main(), QString::fromStdString("scrolltimer_" + c.name)));

        // Another tab: the next tick stops the timer for good.
        clicktab(c.tabs, c.tabs->indexOf(c.tab) == 0 ? 1 : 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !c.timer->isActive(); }, 20000));
        EXPECT_TRUE(c.stop->isChecked());
        EXPECT_FALSE(c.start->isChecked());
        clicktab(c.tabs, c.tabs->indexOf(c.tab));
        QTest::qWait(50);
        EXPECT_FALSE(c.timer->isActive()) << "coming back does not start it again";
        c.timer->setInterval(1000);
    }
}

// 向下滚动 on 遗漏图表 goes on until the table's last row is the first one shown, blank below it;
// 向上滚动 then comes back until row 1 is.
TEST_F(mainwindowscrolltimers, TheOmissionTableScrollsDownUntilItsLastRowIsOnTop)
{
    main().n_fxd->trigger();
    Tf_fxd& fxd = *main().f_fxd;
    clicktab(fxd.pc_redfxd, fxd.pc_redfxd->indexOf(fxd.ts_zhyltb));
    tfixedtableview& grid = *fxd.ts_zhyltb->sg_zhyltb;
    const int last = grid.model()->rowCount() - 1;
    ASSERT_GT(last, 100);
    QScrollBar* bar = grid.verticalScrollBar();
    bar->setValue(bar->minimum());
    const auto runto = [&](QAction* direction, int toprow) {
        direction->trigger();
        fxd.pm_item_startmove->trigger();
        fxd.t_zhyltb_scroll->setInterval(1);
        const bool reached = QTest::qWaitFor([&] { return grid.toprow() == toprow; }, 20000);
        QTest::qWait(30); // and no further
        fxd.N_stopmove->trigger();
        return reached && grid.toprow() == toprow;
    };
    EXPECT_TRUE(runto(fxd.N_scroll_down, last)) << grid.toprow();
    EXPECT_TRUE(savescreenshot(main(), "scrolltimer_omission_last_on_top"));
    EXPECT_TRUE(runto(fxd.n_scroll_up, grid.frozenrows())) << grid.toprow();
    fxd.t_zhyltb_scroll->setInterval(1000);
}

} // namespace
