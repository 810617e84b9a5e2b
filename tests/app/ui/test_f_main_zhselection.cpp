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

#include <QAction>
#include <QApplication>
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
