// The more-charts page in the main window: docked at the first showing, shown by 更多图表,
// told of changes on the bus, its later tabs following the play way; the layout designer in
// 工具; the main window's links to the indicator dialogs; a matrix file loaded on 田野走势图.
#include "f_getchoiceextend_plus.h"
#include "f_fxd.h"
#include "f_hns.h"
#include "f_jzset.h"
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
#include "u_fixedgrid.h"
#include "ziz_gridshown.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"
#include "u_shownlist.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>
#include <QBrush>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QTest>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>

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
    program->pub().workdm.editrecord(4).fields[0] = 2009004;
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

// 关联分析 with no matching draw: the headings are the grid's only row, an ordinary row the user
// can make current (no fixed row above it); with draws again they are the fixed row.
TEST_F(mainwindowmoredb, TheAssociationGridWithoutDrawsHasItsHeadingsAsItsOnlyRow)
{
    main().n_moredb->trigger();
    QApplication::processEvents();
    Tf_moredb& page = *main().f_moredb;
    ASSERT_EQ(page.pc_moredb->currentWidget(), page.ts_glfx);
    QTableView* grid = page.sg_glfx;
    ASSERT_TRUE(grid->horizontalHeader()->isVisible());
    const int columns = grid->model()->columnCount();
    const QString issueheading = grid->model()->headerData(0, Qt::Horizontal).toString();

    page.cb_glfx_qhw->setCurrentIndex(10); // no issue ends in 9
    QApplication::processEvents();
    EXPECT_EQ(page.l_glfx->text(), "本期系列共有0条;下期系列共有0条");
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->columnCount(), columns);
    EXPECT_FALSE(grid->horizontalHeader()->isVisible()) << "no fixed row";
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), issueheading);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString().toStdString(), "本期期号");
    EXPECT_EQ(grid->model()->index(0, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 203, 179));
    const QRect cell = grid->visualRect(grid->model()->index(0, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 2)) << "the heading row can be current";
    const int32_t draws = program->pub().workdm.recordcount();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    EXPECT_EQ(program->pub().workdm.recordcount(), draws) << "no series to analyse";
    savescreenshot(page, "main_moredb_glfx_no_draws");

    page.cb_glfx_qhw->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_TRUE(grid->horizontalHeader()->isVisible());
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(2, 1));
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

// A page behind another still shows: the chart's scrolling goes on under the page on top,
// 开始滚动 ticked, and is still running when the page shows again on the same tab.
TEST_F(mainwindowmoredb, ScrollingGoesOnBehindAnotherPage)
{
    Tf_main& main = this->main();
    Tf_moredb& page = fieldtrend();
    page.sb_tyzsd_v->setValue(1);
    page.mi_zsd_start->trigger();
    ASSERT_TRUE(page.t_tyzsd->isActive());

    main.n_tjq->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(page.isVisible());
    EXPECT_TRUE(page.t_tyzsd->isActive());
    EXPECT_TRUE(page.mi_zsd_start->isChecked());
    EXPECT_FALSE(page.mi_zsd_stop->isChecked());
    page.t_tyzsd->setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.sb_tyzsd_v->value() > 1; }, 20000));

    main.n_moredb->trigger();
    QApplication::processEvents();
    ASSERT_EQ(page.pc_moredb->currentWidget(), page.ts_tyzsd);
    EXPECT_TRUE(page.t_tyzsd->isActive());
    EXPECT_TRUE(page.mi_zsd_start->isChecked());
}

// The program on 120 draws, so that the charts' bars have room to move.
class mainwindowmoredbwheel : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        spreaddraws(120);
        startsized();
        main().n_moredb->trigger();
        QApplication::processEvents();
    }
    Tf_moredb& page() { return *main().f_moredb; }
    void ontab(QWidget* tab)
    {
        page().pc_moredb->setCurrentWidget(tab);
        QApplication::processEvents();
    }
    static void wheel(QWidget* target)
    {
        const QPointF at(target->width() / 2, target->height() / 2);
        QWheelEvent e(at, target->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(target, &e);
    }
};

// Every wheel notch of the page goes to the page's wheel, over the charts' own scroll bars and
// over the tab strip too: only every fifth notch scrolls, by one draw, and no tab changes.
TEST_F(mainwindowmoredbwheel, TheBarsAndTheStripTurnThePagesWheel)
{
    struct tcase {
        const char* over;
        QWidget* tab;
        QWidget* target;
        QScrollBar* v; // the bar the page's wheel moves
        QScrollBar* h;
    };
    Tf_moredb& p = page();
    const tcase cases[] = {
        {"sb_whfb_v", p.ts_whfb, p.sb_whfb_v, p.sb_whfb_v, p.sb_whfb_h},
        {"sb_whfb_h", p.ts_whfb, p.sb_whfb_h, p.sb_whfb_v, p.sb_whfb_h},
        {"the strip on 特性分布", p.ts_whfb, p.pc_moredb->tabBar(), p.sb_whfb_v, p.sb_whfb_h},
        {"sb_tyzsd_v", p.ts_tyzsd, p.sb_tyzsd_v, p.sb_tyzsd_v, p.sb_tyzsd_h},
        {"sb_tyzsd_h", p.ts_tyzsd, p.sb_tyzsd_h, p.sb_tyzsd_v, p.sb_tyzsd_h},
        {"the strip on 田野走势图", p.ts_tyzsd, p.pc_moredb->tabBar(), p.sb_tyzsd_v, p.sb_tyzsd_h},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.over);
        ontab(c.tab);
        c.v->setValue(10);
        c.h->setValue(c.h->maximum() > 1 ? 2 : 1);
        const int h = c.h->value();
        program->pub().wheelcount = 0;
        for (int i = 0; i < 4; ++i) {
            wheel(c.target);
            EXPECT_EQ(c.v->value(), 10) << "notch " << i + 1;
        }
        wheel(c.target);
        EXPECT_EQ(c.v->value(), 11);
        EXPECT_EQ(c.h->value(), h);
        EXPECT_EQ(p.pc_moredb->currentWidget(), c.tab);
    }
    EXPECT_TRUE(savescreenshot(main(), "main_moredb_wheel"));
}

// Coming back to the page shows its tab as it was left; the tab is shown afresh only when the
// draws or the play way changed while another page lay on top.
TEST_F(mainwindowmoredbwheel, TheReturnRecomputesOnlyAfterAChangeHeldBack)
{
    Tf_moredb& p = page();
    ontab(p.ts_whfb);
    ASSERT_GT(p.sb_whfb_h->maximum(), 2);
    const auto away = [this](const std::function<void()>& meanwhile) {
        main().n_tjq->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(page().isVisible());
        meanwhile();
        main().n_moredb->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(page().isVisible());
    };
    const struct {
        const char* meanwhile;
        std::function<void()> act;
        bool shownafresh; // the tab's show handler ran: the bar back at its start
    } cases[] = {
        {"nothing", [] {}, false},
        {"a hide and show of the page", [this] { page().hide(); page().show(); }, false},
        {"new draws", [this] {
             tpublic& pub = program->pub();
             pub.workdm.append();
             pub.workdm.editrecord(pub.workdm.recordcount()).fields[0] = 2009121;
             main().broadcast(1034);
         }, true},
        {"nothing again", [] {}, false},
        {"a play-way change", [this] { main().broadcast(1035); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        p.sb_whfb_h->setValue(3);
        away(c.act);
        EXPECT_EQ(p.pc_moredb->currentWidget(), p.ts_whfb);
        EXPECT_EQ(p.sb_whfb_h->value(), c.shownafresh ? 1 : 3);
    }
    EXPECT_EQ(p.sb_whfb_v->maximum(), 121) << "the new draw is in the chart";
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

// 修改 with a box that holds no number: 确定 tells it and the editor stays open with all that
// was typed, nothing written; mended there, 确定 writes it all ("" is 0, "空" 99).
TEST_F(mainwindowmoredb, TheMatrixEditorRefusesABoxThatIsNoNumberAndStaysOpen)
{
    Tf_moredb& page = fieldtrend();
    const std::string matrix = folder.read("save/mb_tyd0.jz");
    const std::string styles = folder.read("save/tyzsdstyle.txt");
    notes.messages.clear();
    bool stayed = false;
    whenvisible<Tf_jzset>(main().chartforms.f_jzset, [&](Tf_jzset& d) {
        d.e_qm->setText("新图");
        d.cb_jz_c->setCurrentText("3");
        d.cb_jz_r->setCurrentText("1");
        d.jzboxes[0]->setCurrentText("");
        d.jzboxes[10]->setCurrentText("1x");
        d.jzboxes[20]->setCurrentText("空");
        d.b_ok->click();
        stayed = d.isVisible();
        EXPECT_EQ(notes.messages, std::vector<std::string>{"矩阵第2列第1行的值有误：1x"});
        EXPECT_EQ(folder.read("save/mb_tyd0.jz"), matrix);
        EXPECT_EQ(folder.read("save/tyzsdstyle.txt"), styles);
        EXPECT_TRUE(savescreenshot(d, "main_moredb_jzset_refused"));
        d.jzboxes[10]->setCurrentText("123");
        d.b_ok->click();
    });
    page.b_tyzsd_modify->click();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(gbktoutf8(folder.read("save/mb_tyd0.jz")), "新图\r\n3\r\n1\r\n0 23 99 \r\n");
    EXPECT_EQ(page.cb_tyzsd_style->itemText(0), "新图");
    EXPECT_EQ(page.e_tyzsd_qm->text(), "新图");
    EXPECT_TRUE(savescreenshot(page, "main_moredb_jzset_mended"));
}

// 载入 and 修改 while save/tyzsdstyle.txt cannot be written (the save fails as a full disk
// makes it): the style's item keeps the line the file holds. 载入's matrix, written before the
// list, stays; 修改 ends at the list and leaves the matrix as it was.
TEST_F(mainwindowmoredb, AStyleListNotWrittenLeavesTheItemOnTheFilesLine)
{
    Tf_moredb& page = fieldtrend();
    folder.write("named.jz", utf8togbk("散列\r\n2\r\n1\r\n1 2\r\n"));
    const std::string written = utf8togbk("散列\r\n2\r\n1\r\n1 2 \r\n");
    struct tcase {
        const char* command;
        std::function<void()> act;
        bool matrixwritten;
    };
    const tcase cases[] = {
        {"载入",
         [&] {
             notes.files.push_back(folder.file("named.jz"));
             page.b_tyzsd_load->click();
         },
         true},
        {"修改",
         [&] {
             whenvisible<Tf_jzset>(main().chartforms.f_jzset, [](Tf_jzset& d) {
                 d.e_qm->setText("新图");
                 d.b_ok->click();
             });
             page.b_tyzsd_modify->click();
         },
         false},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.command);
        (void)savefileatomic(folder.file("save/mb_tyd0.jz"), utf8togbk("原图\r\n1\r\n1\r\n05 \r\n"));
        page.cb_tyzsd_style->setCurrentIndex(1);
        page.cb_tyzsd_style->setCurrentIndex(0);
        const QString item = page.cb_tyzsd_style->itemText(0);
        const std::string styles = folder.read("save/tyzsdstyle.txt");
        const std::string matrix = folder.read("save/mb_tyd0.jz");
        ASSERT_EQ(gbktoutf8(styles).substr(0, item.toStdString().size()), item.toStdString());
        notes.messages.clear();
        savefileatomic_beforerename = [](const std::string& temp) {
            if (temp.find("tyzsdstyle.txt") == std::string::npos)
                return true;
            errno = ENOSPC;
            return false;
        };
        c.act();
        savefileatomic_beforerename = nullptr;
        EXPECT_EQ(page.cb_tyzsd_style->itemText(0), item);
        EXPECT_EQ(folder.read("save/tyzsdstyle.txt"), styles);
        EXPECT_EQ(folder.read("save/mb_tyd0.jz"), c.matrixwritten ? written : matrix);
        EXPECT_EQ(page.e_tyzsd_qm->text(), c.matrixwritten ? "散列" : "原图");
        EXPECT_EQ(std::count_if(notes.messages.begin(), notes.messages.end(),
                                [](const std::string& m) { return m.find("save/tyzsdstyle.txt") != std::string::npos; }),
                  1);
        // The next write of the list writes the names the combo shows.
        page.cb_tyzsd_style->setCurrentIndex(2);
        notes.files.push_back(folder.file("named.jz"));
        page.b_tyzsd_load->click();
        EXPECT_EQ(gbktoutf8(folder.read("save/tyzsdstyle.txt")).substr(0, item.toStdString().size()),
                  item.toStdString());
    }
    EXPECT_TRUE(savescreenshot(page, "main_moredb_tyzsd_listnotwritten"));
}

// Name lists of a million short lines (3 MB, under their size cap; a pack may bring them):
// the start fills the style and order selectors with their first names only and says so,
// and the files keep every line, also when a style's name is rewritten.
class mainwindowlonglists : public tprogramtest {
protected:
    static constexpr int lines = 1000000;
    std::string list;
    void SetUp() override
    {
        tprogramtest::SetUp();
        steppeddraws();
        list.reserve(lines * 3);
        for (int i = 0; i < lines; ++i)
            list += "x\r\n";
        folder.write("save/tyzsdstyle.txt", list);
        folder.write("save/hnssort.txt", list);
        start();
    }
};

TEST_F(mainwindowlonglists, TheSelectorsListTheFirstNamesAndTheFilesKeepTheRest)
{
    Tf_main& main = this->main();
    Tf_moredb& page = *main.f_moredb;
    EXPECT_EQ(page.cb_tyzsd_style->count(), int(shownlist_maxitems));
    EXPECT_EQ(main.f_fxd->ts_hns->cb_sort->count(), int(shownlist_maxitems));
    for (const char* file : {"save/tyzsdstyle.txt", "save/hnssort.txt"})
        EXPECT_NE(std::find(notes.messages.begin(), notes.messages.end(),
                            std::string(file) + "有1000000行，只列出前1000行。"),
                  notes.messages.end())
            << file;

    main.n_moredb->trigger();
    page.pc_moredb->setCurrentWidget(page.ts_tyzsd);
    QApplication::processEvents();
    folder.write("named.jz", utf8togbk("散列\r\n2\r\n1\r\n1 2\r\n"));
    notes.files.push_back(folder.file("named.jz"));
    page.b_tyzsd_load->click();
    EXPECT_EQ(page.cb_tyzsd_style->itemText(0), "散列");
    EXPECT_EQ(gbktoutf8(folder.read("save/tyzsdstyle.txt")), "散列" + list.substr(1));
    EXPECT_EQ(folder.read("save/hnssort.txt"), list);
}

// The program on a 1..49 kind with thirty draws, the 相生相克 tab of its more-charts page in view.
class mainwindowxsxk : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        steppeddraws();
        startsized();
        main().resize(1100, 720);
        usekind(pub(), {"测试", 6, 1, 49, 0, 0, 0, 0, 1, "", ""});
        pub().zcount = 6;
        pub().fcount = 0;
        std::vector<std::vector<int32_t>> draws;
        for (int32_t i = 0; i < 30; ++i)
            draws.push_back({1 + i % 44, 2 + i % 44, 3 + i % 40, 10 + i % 30, 20 + i % 29, 49 - i % 7});
        filldraws(pub().workdm, draws, 2024001);
        main().n_moredb->trigger();
        main().broadcast(1034);
        showtab(page().ts_xsxk);
    }
    Tf_moredb& page() { return *main().f_moredb; }
    void showtab(QWidget* tab)
    {
        QTabBar* bar = page().pc_moredb->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page().pc_moredb->indexOf(tab)).center());
        QApplication::processEvents();
        ASSERT_EQ(page().pc_moredb->currentWidget(), tab);
    }
    QString nearqs() { return page().combo_xsxk_nearqs->currentText(); }
    void choosenearqs(const QString& item)
    {
        QComboBox* box = page().combo_xsxk_nearqs;
        box->setCurrentIndex(box->findText(item));
        emit box->activated(box->currentIndex());
    }
};

// With the matrix scrolled to its end, the number row and the number column are still in
// view, and each still names the row or column of the counts beside it.
TEST_F(mainwindowxsxk, TheNumbersStayInViewWhileTheMatrixScrolls)
{
    tfixedtableview& grid = *page().sg_xsxk;
    const QAbstractItemModel& m = *grid.model();
    ASSERT_EQ(m.rowCount(), 50);
    EXPECT_EQ(m.index(0, 49).data().toString(), "49") << "the numbers are cells of row 0 and column 0";
    EXPECT_EQ(m.index(49, 0).data().toString(), "49");
    ASSERT_GT(grid.horizontalScrollBar()->maximum(), 0);
    ASSERT_GT(grid.verticalScrollBar()->maximum(), 0);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QApplication::processEvents();

    const auto under = [&](QPoint p) { return grid.viewport()->mapFrom(&grid, p); };
    EXPECT_EQ(shownat(grid, cellpoint(grid, 0, 0)), "") << "the empty corner";
    const QPoint column = cellpoint(grid, 0, 1), row = cellpoint(grid, 1, 0);
    const int c = grid.columnAt(under(column).x()), r = grid.rowAt(under(row).y());
    EXPECT_GT(c, 1);
    EXPECT_GT(r, 1);
    EXPECT_EQ(shownat(grid, column), m.index(0, c).data().toString());
    EXPECT_EQ(shownat(grid, row), m.index(r, 0).data().toString());
    const QPoint last = grid.viewport()->mapTo(&grid, QPoint(3, grid.rowViewportPosition(49) + 3));
    EXPECT_EQ(shownat(grid, last), "49") << "the last number beside the last row of counts";
    const QPoint lastcolumn = grid.viewport()->mapTo(&grid, QPoint(grid.columnViewportPosition(49) + 3, 3));
    EXPECT_EQ(shownat(grid, lastcolumn), "49");
    EXPECT_TRUE(savescreenshot(main(), "main_moredb_xsxk_scrolled"));
}

// The counts are written centred across their cells, 4 pixels below the top.
TEST_F(mainwindowxsxk, TheCountsAreWrittenAtTheTopOfTheirCells)
{
    tfixedtableview& grid = *page().sg_xsxk;
    const QAbstractItemModel& m = *grid.model();
    int row = 0, col = 0;
    for (int r = 2; r < m.rowCount() && row == 0; ++r)
        for (int c = 2; c < m.columnCount() && row == 0; ++c)
            if (!m.index(r, c).data().toString().isEmpty())
                row = r, col = c;
    ASSERT_GT(row, 0) << "a count to look at";
    grid.verticalHeader()->setDefaultSectionSize(60);
    grid.scrollTo(m.index(row, col));
    QApplication::processEvents();
    ASSERT_EQ(grid.rowHeight(row), 60);
    EXPECT_TRUE(texttopcentred(grid, row, col));
    EXPECT_TRUE(savescreenshot(main(), "main_moredb_xsxk_tall"));
}

// A moved scroll bar writes its position into the window box: choosing "所有" or showing the
// tab with "所有" leaves the record count there; a bar that stays put leaves the text.
TEST_F(mainwindowxsxk, TheScrollBarWritesTheWindowIntoTheBox)
{
    QScrollBar& bar = *page().sb_xsxk;
    EXPECT_EQ(bar.maximum(), 30);
    EXPECT_EQ(bar.value(), 30) << "100 taken at the show, as far as the bar goes";
    EXPECT_EQ(nearqs(), "30");

    bar.setValue(10);
    EXPECT_EQ(nearqs(), "10");
    choosenearqs("所有");
    EXPECT_EQ(bar.value(), 30);
    EXPECT_EQ(nearqs(), "30");
    choosenearqs("所有");
    EXPECT_EQ(nearqs(), "所有") << "the bar did not move";

    bar.setValue(5);
    EXPECT_EQ(nearqs(), "5");
    showtab(page().ts_glfx);
    page().combo_xsxk_nearqs->setCurrentText("所有");
    showtab(page().ts_xsxk);
    EXPECT_EQ(bar.value(), 30);
    EXPECT_EQ(nearqs(), "30");
    EXPECT_TRUE(savescreenshot(page(), "main_moredb_xsxk_all"));
}

} // namespace
