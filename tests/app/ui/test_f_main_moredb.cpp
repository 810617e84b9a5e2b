// The more-charts page in the main window: docked at the first showing, shown by 更多图表,
// told of changes on the bus, its later tabs following the play way; the layout designer in
// 工具; the main window's links to the indicator dialogs; a matrix file loaded on 田野走势图.
#include "f_getchoiceextend_plus.h"
#include "f_main.h"
#include "ziz_mainwindow.h"
#include "f_moredb.h"
#include "f_selfhns.h"
#include "u_checklist.h"
#include "u_codec.h"
#include "u_files.h"
#include "u_mainlinks.h"
#include "u_moredb.h"
#include "u_program.h"
#include "u_s_grid.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The program on three draws, its main window shown.
class mainwindowmoredb : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        steppeddraws();
        start();
    }
    // The page in front on 田野走势图.
    Tf_moredb& fieldtrend()
    {
        main().n_moredb->trigger();
        QApplication::processEvents();
        Tf_moredb& page = *main().f_moredb;
        page.pc_moredb->setCurrentWidget(page.ts_tyzsd);
        QApplication::processEvents();
        return page;
    }
};

TEST_F(mainwindowmoredb, ThePageIsDockedShownToldAndFollowsThePlayWay)
{
    Tf_main& main = this->main();

    ASSERT_NE(main.f_moredb, nullptr);
    EXPECT_TRUE(main.PageControl1->isTabVisible(6));
    EXPECT_TRUE(main.n_moredb->isEnabled());
    EXPECT_EQ(main.n_moredb->text(), "更多图表");
    EXPECT_TRUE(fileexists(folder.file("save/tyzsdstyle.txt")));
    main.n_moredb->trigger();
    QApplication::processEvents();
    Tf_moredb& page = *main.f_moredb;
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(main.PageControl1->currentIndex(), 6);
    EXPECT_EQ(page.l_glfx->text(), "本期系列共有3条;下期系列共有2条");

    // Data changed while the page shows: the pickers and the tab in view follow.
    program->pub().workdm.append();
    program->pub().workdm.record(4).fields[0] = 2009004;
    main.broadcast(1034);
    EXPECT_EQ(page.cb_xsxk_to->currentText(), "2009004");
    EXPECT_EQ(page.l_glfx->text(), "本期系列共有4条;下期系列共有3条");

    // The tabs from 相生相克 on are hidden with the ordinary play way.
    program->pub().curdatainfo().str_playway_name = "普通玩法";
    main.broadcast(1035);
    EXPECT_TRUE(page.pc_moredb->isTabVisible(1));
    EXPECT_FALSE(page.pc_moredb->isTabVisible(2));
    EXPECT_FALSE(page.pc_moredb->isTabVisible(3));
    program->pub().curdatainfo().str_playway_name = "其它玩法";
    main.broadcast(1035);
    EXPECT_TRUE(page.pc_moredb->isTabVisible(3));

    // 工具 → 设计行列式 opens the designer.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = main.chartforms.f_selfhns->isVisible();
        main.chartforms.f_selfhns->b_return->click();
    });
    main.n_selfhns->trigger();
    EXPECT_TRUE(opened);

    main.setWindowState(Qt::WindowNoState);
    main.resize(1024, 700);
    EXPECT_TRUE(savescreenshot(main, "main_moredb"));
}

TEST_F(mainwindowmoredb, TheValuePickerLinkHidesTheToleranceBoxWhileItShows)
{
    Tf_main& main = this->main();

    tmainchartlinks links(main);
    Tf_getchoiceextend_plus& picker = *main.indicatorforms.f_getchoiceextend_plus;
    bool hidden = false;
    int items = 0;
    QString title;
    QTimer::singleShot(0, [&] {
        hidden = !picker.cb_selfzbrc->isVisible();
        items = picker.CheckListBox1->count();
        title = picker.windowTitle();
        picker.checkvalue(7);
        picker.checkvalue(9);
        picker.b_ok->click();
    });
    std::vector<int32_t> values;
    ASSERT_TRUE(links.choosevalues("z_hz", 6, 18, values));
    EXPECT_TRUE(hidden);
    EXPECT_EQ(items, 13);
    EXPECT_EQ(title, "z_hz(取值选择)");
    EXPECT_EQ(values, (std::vector<int32_t>{7, 9}));
    EXPECT_FALSE(picker.cb_selfzbrc->isHidden());
}

// A page behind another does no work: the chart's scrolling pauses with 开始滚动 still
// ticked, and goes on as soon as the page shows again on the same tab.
TEST_F(mainwindowmoredb, ScrollingPausesBehindAnotherPageAndGoesOnWhenItShows)
{
    Tf_main& main = this->main();
    Tf_moredb& page = fieldtrend();
    page.sb_tyzsd_v->setValue(1);
    page.mi_zsd_start->trigger();
    ASSERT_TRUE(page.t_tyzsd->isActive());

    main.n_tjq->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(page.isVisible());
    EXPECT_FALSE(page.t_tyzsd->isActive());
    EXPECT_TRUE(page.mi_zsd_start->isChecked());
    EXPECT_FALSE(page.mi_zsd_stop->isChecked());

    main.n_moredb->trigger();
    QApplication::processEvents();
    ASSERT_EQ(page.pc_moredb->currentWidget(), page.ts_tyzsd);
    EXPECT_TRUE(page.t_tyzsd->isActive());
    const int shown = page.sb_tyzsd_v->value();
    ASSERT_LT(shown, page.sb_tyzsd_v->maximum());
    page.t_tyzsd->setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.sb_tyzsd_v->value() > shown; }, 20000));
    EXPECT_TRUE(page.mi_zsd_start->isChecked());
}

// 载入 reads a matrix whose values run across line ends as the values come, writes the
// style's file one row a line and shows the matrix in the chart's header rows.
TEST_F(mainwindowmoredb, AMatrixFileIsReadValueByValue)
{
    Tf_moredb& page = fieldtrend();

    folder.write("spread.jz", utf8togbk("散列\r\n3\r\n2\r\n1 2\r\n3 4\r\n5\r\n6\r\n"));
    notes.files.push_back(folder.file("spread.jz"));
    page.b_tyzsd_load->click();
    EXPECT_EQ(gbktoutf8(folder.read("save/mb_tyd0.jz")), "散列\r\n3\r\n2\r\n1 2 3 \r\n4 5 6 \r\n");
    EXPECT_EQ(page.cb_tyzsd_style->itemText(0), "散列");
    EXPECT_EQ(page.e_tyzsd_qm->text(), "散列");
    EXPECT_EQ(page.cb_tyzsd_jz_c->currentText(), "3");
    EXPECT_EQ(page.cb_tyzsd_jz_r->currentText(), "2");
    const t_s_grid& g = page.page().tyzsd.grid;
    EXPECT_EQ(g.getcelltext(1 + 2, 1), "3") << "row 0 of column 2";
    EXPECT_EQ(g.getcelltext(1 + 0, 2), "4") << "row 1 of column 0";

    folder.write("short.jz", utf8togbk("短\r\n3\r\n2\r\n1 2\r\n3 4\r\n"));
    notes.files.push_back(folder.file("short.jz"));
    page.b_tyzsd_load->click();
    EXPECT_EQ(notes.messages.back(), "矩阵文件有误：" + folder.file("short.jz"));
    EXPECT_EQ(page.cb_tyzsd_style->itemText(0), "散列");
    EXPECT_EQ(gbktoutf8(folder.read("save/mb_tyd0.jz")), "散列\r\n3\r\n2\r\n1 2 3 \r\n4 5 6 \r\n");
    EXPECT_TRUE(savescreenshot(page, "main_moredb_tyzsd_loaded"));
}

} // namespace
