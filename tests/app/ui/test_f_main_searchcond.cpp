// 极限条件搜索 from the main menu: the dialog shows modally, and once it closes the
// number-group page rebuilds its self-defined indicator lists.
#include "f_main.h"
#include "f_searchcond.h"
#include "f_zh.h"
#include "u_selfcond.h"
#include "u_program.h"
#include "ziz_mainwindow.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using mainwindowsearchcond = tprogramtest;

TEST_F(mainwindowsearchcond, TheMenuOpensTheSearchAndTheListsAreRebuiltAfter)
{
    start();
    Tf_main& main = this->main();
    tpublic& pub = this->pub();
    ASSERT_TRUE(main.n_searchcond->isEnabled());
    bool shown = false;
    int linesopen = -1;
    QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget() == main.indicatorforms.f_searchcond;
        // What the search's 转过滤 does: a row in the number-group page's table.
        EXPECT_TRUE(appendcondrow(pub.selfzb_list, pub.selfzb_count, tselfzbnode{"和值", "z_hz", 0, {6, 7}}, notes));
        linesopen = main.f_zh->lb_selfzb->count();
        main.indicatorforms.f_searchcond->reject();
    });
    main.n_searchcond->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(linesopen, 0) << "not while the dialog is open";
    EXPECT_EQ(main.f_zh->lb_selfzb->count(), 1);
}

} // namespace
