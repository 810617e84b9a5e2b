// What the main window lends the chart pages for their selections, and 公式搜索 under 工具:
// the pick-to-filter pop-up shows and closes, the data-set dialog hands back its condition,
// and the menu item shows the formula search.
#include "f_main.h"
#include "f_searchgs.h"
#include "f_sjq_selfcond.h"
#include "f_xhq_to_gl.h"
#include "u_checklist.h"
#include "u_mainlinks.h"
#include "u_program.h"
#include "ziz_mainwindow.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_zhrun.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class mainzhselection : public tprogramtest {
protected:
    Tf_main& open()
    {
        start();
        return main();
    }
};

TEST_F(mainzhselection, ThePopupAndTheDataSetDialogServeTheCharts)
{
    Tf_main& main = open();
    tmainchartlinks links(main);
    txhqtogl& pick = *links.xhqtogl();
    pick.zbcode = "z_hz";
    pick.zbcaption = "和值";
    pick.pickvalue = 12;
    pick.e_zb = "和值  z_hz";
    links.showxhqtogl(40, 50);
    auto* pop = main.findChild<Tf_xhq_to_gl*>("f_xhq_to_gl");
    ASSERT_TRUE(pop);
    EXPECT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->e_zb->text().toStdString(), "和值  z_hz");
    savescreenshot(*pop, "f_main_xhq_to_gl");
    links.closexhqtogl();
    EXPECT_FALSE(pop->isVisible());

    thitcountpick hit;
    hit.numbers = {"1=甲", "2=乙"};
    hit.counts = {"0", "1", "2"};
    hit.formulas = {"z_num1", "z_num2"};
    hit.caption = "位置";
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<Tf_sjq_selfcond*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->clb_hm->setchecked(1, true);
        d->clb_gs->setchecked(2, true);
        savescreenshot(*d, "f_main_sjq_selfcond");
        d->b_ok->click();
    });
    ASSERT_TRUE(links.choosehitcount(hit));
    EXPECT_EQ(hit.condformula, "combine_hmzh(0,0,2,z_num1,z_num2,2)");
    EXPECT_EQ(hit.condcaption, "位置：号码组（乙）的出号个数");
    EXPECT_EQ(hit.hits, (std::vector<int32_t>{2}));
}

// Two trend columns of 纵向走势: every pick sets the pick-to-filter window's formula, and a pick
// in another column empties its collected values while the window is hidden too.
TEST_F(mainzhselection, EveryTrendPickSetsThePopupShownOrNot)
{
    thirtydraws();
    start();
    std::vector<titem_data_info> columns(2);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i].str_caption = i == 0 ? "一位" : "二位";
        columns[i].str_zb = i == 0 ? "z_num1" : "z_num2";
        columns[i].gridtype = gt_trend;
        columns[i].i_qz_from = 1;
        columns[i].i_qz_to = 10;
    }
    Tf_ver_zsd& ver = showverchart(main(), pub(), columns);
    const t_s_grid& g = ver.chart().vergrid;
    const int32_t row = verpickrow(g);
    ASSERT_GE(row, 0);
    const auto pick = [&](std::size_t column, int32_t value) {
        clickverchart(ver, g.datainfo.items[column].firstcol + value - 1, row, Qt::LeftButton);
        QApplication::processEvents();
    };
    const auto hint = [&](bool on) {
        if (ver.n_xhq_gl_hint->isChecked() != on)
            ver.n_xhq_gl_hint->trigger();
    };

    hint(true);
    pick(0, 4);
    auto* pop = main().findChild<Tf_xhq_to_gl*>("f_xhq_to_gl");
    ASSERT_TRUE(pop);
    ASSERT_TRUE(pop->isVisible());
    pop->b_add->click();
    EXPECT_EQ(pop->e_qz->text().toStdString(), "4 ");
    hint(false);
    EXPECT_FALSE(pop->isVisible());
    pick(1, 3); // another column while the window is hidden
    hint(true);
    pick(0, 5);
    ASSERT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->e_zb->text().toStdString(), "图A之一位  z_num1");
    EXPECT_EQ(pop->e_qz->text().toStdString(), "") << "the pick in 二位 emptied the values";

    pop->b_add->click();
    hint(false);
    pick(0, 6); // the same column while hidden keeps them
    hint(true);
    pick(0, 7);
    ASSERT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->e_qz->text().toStdString(), "5 ");
    pop->b_add->click();
    EXPECT_EQ(pop->e_qz->text().toStdString(), "5 7 ");
    savescreenshot(*pop, "f_main_xhq_to_gl_follows_picks");
}

// A distribution pick taken away while its colour formula no longer compiles: the
// pick-to-filter window a trend pick showed closes, the message comes once, nothing is
// repainted and the saved pick row comes back whole at the next painting.
TEST_F(mainzhselection, AnUnpickWhoseColourFormulaFailsStillClosesThePopup)
{
    thirtydraws();
    start();
    std::vector<titem_data_info> columns(2);
    columns[0].str_caption = "一位";
    columns[0].str_zb = "z_num1";
    columns[0].gridtype = gt_trend;
    columns[1].str_caption = "分布";
    columns[1].str_zb = "z_num1";
    columns[1].gridtype = gt_distribution;
    columns[1].str_b = "z_num1\\z_num2\\z_num3\\2";
    for (titem_data_info& c : columns) {
        c.i_qz_from = 1;
        c.i_qz_to = 10;
    }
    Tf_ver_zsd& ver = showverchart(main(), pub(), columns);
    t_s_grid& g = ver.chart().vergrid;
    const int32_t row = verpickrow(g);
    ASSERT_GE(row, 0);
    const auto click = [&](std::size_t column, int32_t value) {
        clickverchart(ver, g.datainfo.items[column].firstcol + value - 1, row, Qt::LeftButton);
        QApplication::processEvents();
    };
    if (!ver.n_xhq_gl_hint->isChecked())
        ver.n_xhq_gl_hint->trigger();
    click(0, 4);
    auto* pop = main().findChild<Tf_xhq_to_gl*>("f_xhq_to_gl");
    ASSERT_TRUE(pop);
    ASSERT_TRUE(pop->isVisible());
    click(1, 3);
    ASSERT_EQ(g.getcelltext(g.datainfo.items[1].firstcol + 2, row), "3");
    ASSERT_TRUE(pop->isVisible()) << "a distribution pick shows no window";

    g.datainfo.items[1].str_b = "z_num1\\("; // its colour formula no longer compiles
    notes.messages.clear();
    const QImage before = ver.i_ver_zsd->grab().toImage();
    bool shownwithwindow = true;
    notes.onshow = [&] { shownwithwindow = pop->isVisible(); };
    click(1, 3);
    notes.onshow = nullptr;
    EXPECT_FALSE(pop->isVisible()) << "the unpick closes the window";
    EXPECT_FALSE(shownwithwindow) << "the window closes before the recolouring fails";
    EXPECT_EQ(notes.messages, std::vector<std::string>{"函数指标有误!"});
    EXPECT_EQ(ver.i_ver_zsd->grab().toImage(), before) << "nothing repainted";
    savescreenshot(ver, "f_main_ver_zsd_unpick_bad_colour");
    g.datainfo.items[1].str_b = "z_num1\\z_num2\\z_num3\\2";
    ver.paint_ver_zsd();
    EXPECT_EQ(g.getcelltext(g.datainfo.items[1].firstcol + 2, row), "3") << "the saved pick row is unchanged";
}

TEST_F(mainzhselection, TheToolsMenuShowsTheFormulaSearch)
{
    Tf_main& main = open();
    auto* item = main.N_tools->findChild<QAction*>("n_searchgs");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text().toStdString(), "公式搜索");
    item->trigger();
    EXPECT_TRUE(main.indicatorforms.f_searchgs->isVisible());
    savescreenshot(*main.indicatorforms.f_searchgs, "f_main_searchgs");
    main.indicatorforms.f_searchgs->close();
}

} // namespace
