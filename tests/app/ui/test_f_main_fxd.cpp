// The analysis page in the main window: docked at the first showing, shown by 综合分析,
// told of changes on the bus; the chart library file of the play setting.
#include "ziz_mainwindow.h"
#include "f_fbd.h"
#include "f_cgd.h"
#include "f_extend2.h"
#include "f_fxd.h"
#include "f_hns.h"
#include "f_fxd_zbpxz.h"
#include "f_grid_editor.h"
#include "f_main.h"
#include "f_regularzbzhset.h"
#include "f_wz_replace.h"
#include "f_zbpx.h"
#include "f_zbzhfx.h"
#include "f_zbzhxt.h"
#include "f_zhxtdb.h"
#include "f_ver_zsd.h"
#include "f_zhb.h"
#include "f_zhyltb.h"
#include "f_zbpxz.h"
#include "u_bus.h"
#include "u_fbd.h"
#include "u_fxd.h"
#include "u_clickedit.h"
#include "u_files.h"
#include "u_fxdchart.h"
#include "u_fxdchartpanel.h"
#include "u_gridview.h"
#include "u_main.h"
#include "u_program.h"
#include "u_vergridlib.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_sixnumbers.h"
#include "ziz_zhrun.h"
#include "ziz_teststate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QDir>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

class mainwindowfxd : public tprogramtest {
protected:
    // The program on a kind of its own (numbers from..to, six drawn, no special numbers) and
    // a play way that shows every tab, its analysis page in front on tab.
    Tf_fxd& fxdon(int32_t from, int32_t to, int tab)
    {
        risingdraws();
        start();
        main().setWindowState(Qt::WindowNoState);
        main().resize(1024, 700);
        sixnumbers(program->pub(), from, to, 2024001);
        main().broadcast(wm_playwaychanged);
        main().n_fxd->trigger();
        main().f_fxd->pc_redfxd->setCurrentIndex(tab);
        QApplication::processEvents();
        return *main().f_fxd;
    }
    // The vertical chart of one trend column of formula with feature over draws 1..12, then with
    // its range starting at the draw of index from: the messages are those of that change alone.
    Tf_ver_zsd& verchartfrom(const char* caption, const char* formula, uint8_t feature, int from)
    {
        titem_data_info column;
        column.str_caption = caption;
        column.str_zb = formula;
        column.gridtype = gt_trend;
        column.i_qz_from = 0;
        column.i_qz_to = 20;
        column.tzstyle = feature;
        Tf_ver_zsd& ver = showverchart(main(), pub(), column);
        ver.cb_ver_zsd_from->setCurrentIndex(0);
        ver.cb_ver_zsd_to->setCurrentIndex(11);
        notes.messages.clear();
        ver.cb_ver_zsd_from->setCurrentIndex(from);
        QApplication::processEvents();
        return ver;
    }
    // The chart editor opened by 添加子图 of 纵向走势 (the analysis page shown first); act runs
    // while it shows and must close it. False when it never showed.
    bool editnewchart(const std::function<void(Tf_grid_editor&)>& act)
    {
        main().n_fxd->trigger();
        QApplication::processEvents();
        main().f_fxd->showtab(tab_ver_zsd);
        QApplication::processEvents();
        bool shown = false;
        whenvisible<Tf_grid_editor>(main().chartforms.f_grid_editor, [&](Tf_grid_editor& e) {
            shown = true;
            act(e);
        });
        main().f_fxd->ts_ver_zsd->mi_addgrid->trigger();
        return shown;
    }
    // A mouse click on line row of the editor's column list.
    static void clickcolumn(Tf_grid_editor& e, int row)
    {
        QTest::mouseClick(e.lb_grid->viewport(), Qt::LeftButton, {}, e.lb_grid->visualItemRect(e.lb_grid->item(row)).center());
    }
};

// Types text key by key (keyClicks knows ASCII only).
void typetext(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The pixels of a cell that differ from its centre: none when it holds only its fill.
int markedpixels(const QImage& shot, QRect cell)
{
    cell.adjust(1, 1, -1, -1);
    const QRgb fill = shot.pixel(cell.center());
    int marked = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            marked += shot.pixel(x, y) != fill ? 1 : 0;
    return marked;
}

TEST_F(mainwindowfxd, TheAnalysisPageIsDockedShownAndTold)
{
    risingdraws();
    create();
    Tf_main& main = program->mainwindow();
    EXPECT_TRUE(fileexists(folder.file(vergridfile(program->pub())))) << "created when the window was";
    EXPECT_EQ(program->pub().grid_admin_file, "save/vergrid_p" + std::to_string(program->pub().zcount) +
                                                 std::to_string(program->pub().fcount) + ".vg");
    program->show();

    ASSERT_NE(main.f_fxd, nullptr);
    EXPECT_TRUE(main.PageControl1->isTabVisible(3));
    main.n_fxd->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(main.f_fxd->isVisible());
    EXPECT_EQ(main.PageControl1->currentIndex(), 3);
    EXPECT_GT(main.PageControl1->height(), 10) << main.PageControl1->sizeHint().height();
    // The kind tabs follow the play way; another page can bring a tab and the page forward.
    EXPECT_EQ(main.f_fxd->pc_redfxd->isTabVisible(tab_fbd), !isordinaryplayway(program->pub()));
    EXPECT_TRUE(main.f_fxd->pc_redfxd->isTabVisible(tab_ver_zsd));
    main.PageControl1->setCurrentIndex(0);
    main.f_fxd->showtab(tab_ver_zsd);
    EXPECT_EQ(main.PageControl1->currentIndex(), 3);
    EXPECT_EQ(main.f_fxd->pc_redfxd->currentIndex(), tab_ver_zsd);
    Tf_ver_zsd& tab = *main.f_fxd->ts_ver_zsd;
    EXPECT_EQ(tab.cb_ver_zsd_to->count(), 3);

    program->pub().workdm.append();
    program->pub().workdm.editrecord(4).fields[0] = 2009004;
    main.broadcast(1034);
    EXPECT_EQ(tab.cb_ver_zsd_to->currentText(), "2009004");

    main.setWindowState(Qt::WindowNoState);
    main.resize(1024, 700);
    QApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(ZIZ_SCREENSHOT_DIR));
    EXPECT_TRUE(main.grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/main_fxd.png"));
}

// The kill-value criteria dialog opens over the analysis page only: a data change while
// another page is in front waits for the analysis page to be shown.
TEST_F(mainwindowfxd, TheKillCriteriaDialogWaitsForThePage)
{
    risingdraws();
    create();
    Tf_main& main = program->mainwindow();
    program->show();
    main.n_fxd->trigger();
    QApplication::processEvents();
    main.f_fxd->pc_redfxd->setCurrentIndex(tab_zhb);
    Tf_zhb& zhb = *main.f_fxd->ts_zhb;
    zhb.pc_zhb->setCurrentIndex(1);

    std::vector<QString> opened; // the modal dialogs that opened, each closed at once
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened.push_back(d->windowTitle());
            d->reject();
        }
    });
    watch.start(5);

    main.n_zbpx->trigger(); // another page in front
    QApplication::processEvents();
    ASSERT_FALSE(zhb.isVisible());
    main.broadcast(fxd_datachanged);
    QTest::qWait(50);
    EXPECT_TRUE(opened.empty()) << "nothing opens over another page";

    main.n_fxd->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); }, 2000));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "转换法杀值标准设置");

    main.broadcast(fxd_datachanged);
    EXPECT_EQ(opened.size(), 2u) << "in front, the change opens it at once";
    watch.stop();
}

// 选号区→预测区 on the 组合遗漏 tab writes the forecast row; the change's notice goes round
// the main window's bus and refills the tab, whose issue list then ends in that row, chosen.
// 清除预测区 takes it away again.
TEST_F(mainwindowfxd, AForecastFromThePicksReachesItsTabThroughTheMainWindow)
{
    risingdraws();
    start();
    main().n_fxd->trigger();
    QApplication::processEvents();
    Tf_fxd& fxd = *main().f_fxd;
    fxd.pc_redfxd->setCurrentIndex(tab_zhyltb);
    QApplication::processEvents();
    QComboBox* to = fxd.ts_zhyltb->cb_zhyltb_to;
    ASSERT_EQ(to->count(), 3);

    for (int32_t v = 1; v <= program->pub().zcount; ++v)
        fxd.fxd.xhq_flags[static_cast<std::size_t>(v)] = 1;
    fxd.n_xhtoyc->trigger();
    const t_s_dm& dm = program->pub().workdm;
    ASSERT_EQ(dm.record(dm.recordcount()).fields[0], qh_predict);
    EXPECT_EQ(to->count(), 4);
    EXPECT_EQ(to->currentText(), QString::number(qh_predict));

    fxd.n_clearyc->trigger();
    EXPECT_EQ(dm.recordcount(), 3);
    EXPECT_EQ(to->count(), 3);
    EXPECT_EQ(to->currentText(), "2009003");
}

// 遗漏图表 in the main window: 按类型显示 takes typed text, and a text that names none of its
// items blanks every number; the number columns share the grid's width by the plain
// formula, however narrow that makes them.
TEST_F(mainwindowfxd, TheOmissionTableTakesATypedFilterAndSharesItsWidth)
{
    Tf_zhyltb& yl = *fxdon(1, 49, tab_zhyltb).ts_zhyltb;
    const tzhyltb& t = yl.table();
    ASSERT_EQ(t.n, 49);
    QTableView* grid = yl.sg_zhyltb;
    const int each = (grid->viewport()->width() - grid->columnWidth(0) - grid->columnWidth(50)) / 49 - 1;
    ASSERT_GT(each, 0);
    ASSERT_LT(each, 16) << "a width the table once raised";
    for (int c = 1; c <= 49; ++c)
        ASSERT_EQ(grid->columnWidth(c), each) << c;

    // A drawn number of the last draw row: a tile while every number is shown.
    const int row = t.rows - 1;
    int col = 1;
    while (col <= t.n && t.cell(t.rows, col) != 0)
        ++col;
    ASSERT_LE(col, t.n);
    const auto cellshot = [&] {
        grid->viewport()->repaint();
        return markedpixels(grid->viewport()->grab().toImage(), grid->visualRect(grid->model()->index(row, col)));
    };
    EXPECT_GT(cellshot(), 0);

    yl.cb_specshow->lineEdit()->clear();
    typetext(yl.cb_specshow->lineEdit(), "奇数");
    EXPECT_EQ(yl.cb_specshow->currentText(), "奇数");
    EXPECT_EQ(yl.specshowitem(), -1);
    EXPECT_EQ(cellshot(), 0) << "only the band colour";
    savescreenshot(main(), "main_fxd_zhyltb_typed");

    yl.cb_specshow->lineEdit()->clear();
    typetext(yl.cb_specshow->lineEdit(), "显示全部");
    EXPECT_GT(cellshot(), 0);
    EXPECT_EQ(yl.cb_specshow->count(), 8) << "typed texts are not added";
    EXPECT_FALSE(yl.cb_sortaccofq->isEditable()) << "a typed order would give no groups";
}

// 常规顺序分区 in the main window: a count typed after another bands the table at 刷新 and
// when the box loses the focus, without Return; the box and the bands always agree.
TEST_F(mainwindowfxd, ATypedZoneCountBandsTheTableAtRefreshAndOnLeavingTheBox)
{
    Tf_zhyltb& yl = *fxdon(1, 12, tab_zhyltb).ts_zhyltb;
    const auto zones = [&yl] {
        const tzhyltb& t = yl.table();
        return *std::max_element(t.band.begin() + 1, t.band.end());
    };
    QLineEdit* edit = yl.cb_fq->lineEdit();
    const auto type = [edit](const char* text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    type("7");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(zones(), 7);
    type("3");
    QTest::mouseClick(yl.b_zhyltb, Qt::LeftButton);
    EXPECT_EQ(zones(), 3) << "刷新 bands by the count shown";
    type("4");
    yl.sg_zhyltb->setFocus();
    EXPECT_EQ(zones(), 4) << "leaving the box takes it";
    EXPECT_EQ(yl.cb_fq->currentText(), "4");
    savescreenshot(main(), "main_fxd_zhyltb_zones");
}

// The headings of the three regular tables are flat salmon, as the omission table's: the
// platform style's gradient would shade them.
TEST_F(mainwindowfxd, TheRegularTablesHeadingsAreFlatSalmon)
{
    Tf_fxd& fxd = fxdon(1, 33, tab_cgd);
    Tf_cgd& cgd = *fxd.ts_cgd;
    const QColor salmon(255, 203, 179);
    const struct {
        QWidget* sheet;
        QTableView* grid;
    } grids[] = {{cgd.pc_sjb->widget(0), cgd.sg_cgsjb}, {cgd.pc_sjb->widget(1), cgd.sg_cgsjb2},
                 {cgd.pc_sjb->widget(2), cgd.sg_cgsjb3}};
    for (const auto& g : grids) {
        cgd.pc_sjb->setCurrentWidget(g.sheet);
        QApplication::processEvents();
        QHeaderView* header = g.grid->horizontalHeader();
        ASSERT_TRUE(header->isVisible()) << g.grid->objectName().toStdString();
        const QImage shot = header->grab().toImage();
        const int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
        // Top and bottom of the section, off its text: one colour.
        for (int y : {3, header->height() - 4})
            EXPECT_EQ(shot.pixelColor(x, y), salmon) << g.grid->objectName().toStdString() << " y " << y;
    }
    savescreenshot(main(), "main_fxd_cgd_headings");
}

// No heading or value of the three tables is cut: a column whose Part width is narrower than
// its texts in the program's font grows just enough.
TEST_F(mainwindowfxd, TheRegularTablesCutNoText)
{
    Tf_fxd& fxd = fxdon(1, 33, tab_cgd);
    Tf_cgd& cgd = *fxd.ts_cgd;
    for (int i = 0; i < 3; ++i) {
        cgd.pc_sjb->setCurrentIndex(i);
        QApplication::processEvents();
        QTableView* grid = i == 0 ? cgd.sg_cgsjb : i == 1 ? cgd.sg_cgsjb2 : cgd.sg_cgsjb3;
        const QAbstractItemModel& m = *grid->model();
        const QFontMetrics fm = grid->fontMetrics();
        ASSERT_GT(m.columnCount(), 5);
        for (int c = 0; c < m.columnCount(); ++c) {
            int widest = fm.horizontalAdvance(m.headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < m.rowCount(); ++r)
                widest = std::max(widest, fm.horizontalAdvance(m.index(r, c).data().toString()));
            EXPECT_GE(grid->columnWidth(c), widest) << "table " << i + 1 << " column " << c;
            EXPECT_GE(grid->columnWidth(c), 64) << "the default width stays where it suffices";
        }
        savescreenshot(main(), QString("main_fxd_cgd_table%1").arg(i + 1));
    }
}

// 分布图: the horizontal bar runs from 1 to the grid's overhang + 30 and starts at 1, which
// is the grid's offset; a repaint keeps the range. A digit kind's 0 is picked like any number.
TEST_F(mainwindowfxd, TheDistributionChartScrollsFromOne)
{
    Tf_fbd& fbd = *fxdon(1, 49, tab_fbd).ts_fbd;
    const t_s_grid& g = fbd.chart().grid_fbd;
    const int width = fbd.p_fbd->canvas()->width();
    ASSERT_GT(g.totalwidth, width);
    EXPECT_EQ(fbd.sb_fbd_h->minimum(), 1);
    EXPECT_EQ(fbd.sb_fbd_h->maximum(), g.totalwidth - width + 30);
    EXPECT_EQ(fbd.sb_fbd_h->value(), 1);
    EXPECT_EQ(g.hscroll, 1);
    EXPECT_EQ(fbd.sb_fbd_h->singleStep(), 10);
    EXPECT_EQ(fbd.sb_fbd_h->pageStep(), 50);
    fbd.sb_fbd_h->setValue(41);
    EXPECT_EQ(g.hscroll, 41);
    QTest::mouseClick(fbd.b_fbd_refresh, Qt::LeftButton);
    EXPECT_EQ(fbd.sb_fbd_h->maximum(), g.totalwidth - width + 30) << "a repaint keeps the range";
    EXPECT_EQ(fbd.sb_fbd_h->value(), 41);
}

TEST_F(mainwindowfxd, TheDistributionChartOfADigitKindPicksTheNumberZero)
{
    Tf_fbd& digits = *fxdon(0, 9, tab_fbd).ts_fbd;
    const t_s_grid& d = digits.chart().grid_fbd;
    EXPECT_EQ(digits.sb_fbd_h->minimum(), 1);
    EXPECT_EQ(digits.sb_fbd_h->maximum(), 1) << "the grid fits";
    EXPECT_EQ(d.hscroll, 1);
    notes.messages.clear();
    for (int32_t v : {0, 9}) {
        const trect e = d.extent(fbd_column(program->pub(), v), digits.chart().pickrow);
        QTest::mouseClick(digits.p_fbd->canvas(), Qt::LeftButton, {},
                          QPoint(d.rect.left + e.left - d.hscroll + 4, d.rect.top + e.top + 4));
    }
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_EQ(fbd_picks(program->pub(), digits.chart()), (std::vector<int32_t>{0, 9}));
    EXPECT_EQ(d.cell(fbd_column(program->pub(), 0), digits.chart().pickrow).text, "00");
    savescreenshot(main(), "main_fxd_fbd_digits");
}

// 指标剖析 compiles the tree's code as it stands: a code in capitals or behind a blank is
// refused and leaves the window and tofilter_zb as they were.
TEST_F(mainwindowfxd, TheDissectionTabTakesTheCodeAsItStands)
{
    Tf_fxd& fxd = fxdon(1, 49, tab_zbzs);
    tpublic& pub = program->pub();
    tzbcollect_node group;
    group.zb_group = "剖析";
    group.add("z_hz", "和值");
    group.add("Z_HZ", "大写");
    group.add(" z_hz", "前空");
    group.add("z_kd", "跨度");
    pub.zbcollect.sysgroups = {group};
    pub.zbcollect.syscount = 1;
    pub.zbcollect.selfcount = 0;
    Tf_fxd_zbpxz& tab = *fxd.ts_zbpxz;
    tab.fill_tv_zbpxz();
    fxd.pc_redfxd->tabBar()->setFocus(); // as a click on the tab leaves it: the tree unfocused
    fxd.pc_redfxd->setCurrentWidget(&tab);
    QApplication::processEvents();
    EXPECT_EQ(pub.tofilter_zb, "z_hz") << "the first indicator on the first showing";

    QTreeWidgetItem* top = tab.tv_zbpxz->topLevelItem(0);
    ASSERT_EQ(top->childCount(), 4);
    const auto click = [&](int leaf) {
        QTreeWidgetItem* item = top->child(leaf);
        tab.tv_zbpxz->setCurrentItem(item);
        QTest::mouseClick(tab.tv_zbpxz->viewport(), Qt::LeftButton, {}, tab.tv_zbpxz->visualItemRect(item).center());
    };
    click(3);
    EXPECT_EQ(pub.tofilter_zb, "z_kd");
    const QString status = tab.fxd_zbpxz->statuspanel->text();
    EXPECT_EQ(status, "跨度的信号图");
    for (int leaf : {1, 2}) {
        notes.messages.clear();
        click(leaf);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"无权限使用该指标，或指标有误"}) << leaf;
        EXPECT_EQ(pub.tofilter_zb, "z_kd") << leaf;
        EXPECT_EQ(tab.fxd_zbpxz->statuspanel->text(), status) << leaf;
    }
}

// The page's own copy of the analysis window opens in place and leaves the cursor on the last
// draw; 开始剖析 shows the stand-alone window 36 draws back and puts the cursor back after it.
TEST_F(mainwindowfxd, TheEmbeddedAnalysisLeavesTheCursorOnTheLastDrawAndTheModalOnePutsItBack)
{
    Tf_fxd& fxd = fxdon(1, 49, tab_zbzs);
    tpublic& pub = program->pub();
    ASSERT_EQ(pub.workdm.recordcount(), 30);
    tzbcollect_node group;
    group.zb_group = "剖析";
    group.add("z_hz", "和值");
    pub.zbcollect.sysgroups = {group};
    pub.zbcollect.syscount = 1;
    pub.zbcollect.selfcount = 0;
    Tf_fxd_zbpxz& tab = *fxd.ts_zbpxz;
    tab.fill_tv_zbpxz();
    ASSERT_EQ(tab.fxd_zbpxz->pc_zbpxz->currentWidget(), tab.fxd_zbpxz->ts_ftc) << "a tab whose show leaves the cursor";
    pub.workdm.setrecno(5);
    QTabBar* bar = fxd.pc_redfxd->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab_zbpxz).center());
    QApplication::processEvents();
    ASSERT_EQ(pub.tofilter_zb, "z_hz") << "opened";
    EXPECT_EQ(pub.workdm.recno(), 30);
    savescreenshot(main(), "main_fxd_zbpxz_embedded");

    pub.workdm.setrecno(5);
    main().n_zbpx->trigger();
    QApplication::processEvents();
    Tf_zbpx& page = *main().f_zbpx;
    page.rb_yyzb->setChecked(true);
    page.e_yyzb->setText("z_kd");
    page.e_zbmm->setText("跨度");
    Tf_zbpxz& window = *main().indicatorforms.f_zbpxz;
    int32_t shownat = 0;
    whenvisible<Tf_zbpxz>(&window, [&](Tf_zbpxz& w) {
        shownat = pub.workdm.recno();
        savescreenshot(w, "main_zbpxz_modal");
    });
    QTest::mouseClick(page.b_ok, Qt::LeftButton);
    EXPECT_EQ(pub.tofilter_zb, "z_kd");
    EXPECT_EQ(shownat, 1) << "36 draws back from the last stops at the first";
    EXPECT_EQ(pub.workdm.recno(), 5) << "put back after the window closed";
}

// A kind whose common lists are refused (over 4 MB) shows them empty, the files named, not the
// last kind's lines; 设置 then reads them again and leaves the refused files as they are.
TEST_F(mainwindowfxd, ACommonListRefusedOnAKindChangeShowsEmptyAndIsNotWrittenOver)
{
    folder.write("save/zbzhfx_6.txt", "六码组合        z_hz z_kd\r\n");
    folder.write("save/zbzhxt_6.txt", "六码形态        z_hz z_kd\r\n");
    std::string big;
    while (big.size() <= listfile_maxbytes)
        big += "很长的组合        z_hz z_kd\r\n";
    folder.write("save/zbzhfx_5.txt", big);
    folder.write("save/zbzhxt_5.txt", big);
    Tf_fxd& fxd = fxdon(1, 49, tab_zbzhfx);
    tpublic& pub = program->pub();
    ASSERT_EQ(fxd.ts_zbzhfx->lb_zbzhfx_style->count(), 1);
    ASSERT_EQ(fxd.ts_zbzhxt->cb_zbzhxt_style->count(), 1);

    notes.messages.clear();
    usekind(pub, {"五码", 5, 1, 49, 0, 0, 0, 0, 1, "", ""});
    pub.zcount = 5;
    main().broadcast(wm_playwaychanged);
    QApplication::processEvents();
    EXPECT_EQ(fxd.ts_zbzhfx->lb_zbzhfx_style->count(), 0);
    EXPECT_EQ(fxd.ts_zbzhxt->cb_zbzhxt_style->count(), 0);
    EXPECT_EQ(fxd.ts_zhxtdb->cb_zhxtdb_style->count(), 0);
    const auto named = [&](const char* file) {
        return std::ranges::count_if(notes.messages, [&](const std::string& m) { return m.find(file) != std::string::npos; });
    };
    EXPECT_EQ(named("zbzhfx_5.txt"), 1);
    EXPECT_EQ(named("zbzhxt_5.txt"), 1);

    Tf_regularzbzhset& editor = *main().chartforms.f_regularzbzhset;
    int opened = 0;
    for (const auto& [tab, set] : {std::pair{tab_zbzhfx, fxd.ts_zbzhfx->b_zbzhfx_set},
                                   std::pair{tab_zbzhxt, fxd.ts_zbzhxt->b_zbzhxt_set}}) {
        fxd.pc_redfxd->setCurrentIndex(tab);
        QApplication::processEvents();
        whenvisible<Tf_regularzbzhset>(&editor, [&opened](Tf_regularzbzhset& e) {
            ++opened;
            e.Button1->click();
        });
        QTest::mouseClick(set, Qt::LeftButton);
    }
    EXPECT_EQ(opened, 0) << "nothing to edit while the file is refused";
    EXPECT_EQ(named("zbzhfx_5.txt"), 2) << "told again";
    EXPECT_EQ(named("zbzhxt_5.txt"), 2);
    EXPECT_EQ(folder.read("save/zbzhfx_5.txt"), big);
    EXPECT_EQ(folder.read("save/zbzhxt_5.txt"), big);
    EXPECT_EQ(fxd.ts_zbzhfx->lb_zbzhfx_style->count(), 0);
}

// The chart editor opened from 纵向走势: an empty column shown again reads "空列" and keeps
// 数值指定位数 and 用文字替换数值 off, also right after a column of words was shown.
TEST_F(mainwindowfxd, AnEmptyColumnShownAgainFollowsItsKind)
{
    freshinstall();
    start();
    const bool shown = editnewchart([](Tf_grid_editor& e) {
        const auto clickcolumn = [&e](int row) { mainwindowfxd::clickcolumn(e, row); };
        ASSERT_NE(e.tv_zb->currentItem(), nullptr) << "an indicator of the installed collections";
        QTest::mouseClick(e.cb_wz_replace, Qt::LeftButton);
        e.e_wz_replace->setText("甲\\乙");
        e.b_add->click();
        e.rb_grid[gt_empty]->click();
        EXPECT_FALSE(e.cb_szws->isEnabled());
        e.b_add->click();
        ASSERT_EQ(e.lb_grid->count(), 2);
        clickcolumn(1);
        e.e_zb_mm->setText("间隔");
        e.b_modify->click();
        EXPECT_EQ(e.lb_grid->item(1)->text().toStdString(), "间隔");

        clickcolumn(0);
        EXPECT_TRUE(e.cb_wz_replace->isChecked());
        clickcolumn(1);
        EXPECT_TRUE(e.rb_grid[gt_empty]->isChecked());
        EXPECT_EQ(e.e_zb_mm->text().toStdString(), "空列") << "the kind's rule after the title";
        EXPECT_FALSE(e.cb_szws->isEnabled());
        EXPECT_FALSE(e.cb_wz_replace->isEnabled());
        EXPECT_FALSE(e.cb_tz_style->isEnabled());
        EXPECT_EQ(e.combo_szws->currentText().toStdString(), "0");
        EXPECT_TRUE(savescreenshot(e, "main_grid_editor_empty_column"));
        e.b_cancel->click();
    });
    EXPECT_TRUE(shown);
}

// A column click sets each check box as a user's click would: only a box whose state changes
// runs its rule. A feature column shown while 特征类型 is ticked keeps 数值指定位数 as 走势图's
// rule leaves it (enabled); from a column without a feature the tick takes it away; an empty
// column shown after a column of words has 用文字替换数值 cleared, whose rule enables it.
TEST_F(mainwindowfxd, AColumnClickRunsTheRuleOfABoxOnlyWhenItChanges)
{
    freshinstall();
    start();
    const bool shown = editnewchart([](Tf_grid_editor& e) {
        const auto clickcolumn = [&e](int row) { mainwindowfxd::clickcolumn(e, row); };
        ASSERT_NE(e.tv_zb->currentItem(), nullptr);
        // 0: 空列; 1: a column of words; 2: a plain 走势图; 3..: the features of 批量特征.
        e.rb_grid[gt_empty]->click();
        e.b_add->click();
        e.rb_grid[gt_trend]->click();
        QTest::mouseClick(e.cb_wz_replace, Qt::LeftButton);
        e.e_wz_replace->setText("甲\\乙");
        e.b_add->click();
        QTest::mouseClick(e.cb_wz_replace, Qt::LeftButton);
        e.b_add->click();
        e.b_pl_tz->click();
        ASSERT_EQ(e.lb_grid->count(), 14);
        ASSERT_TRUE(e.cb_tz_style->isChecked());

        clickcolumn(4); // a feature column, 特征类型 ticked already
        EXPECT_TRUE(e.cb_tz_style->isChecked());
        EXPECT_TRUE(e.cb_szws->isEnabled()) << "走势图's rule, no box changed";
        EXPECT_FALSE(e.cb_szws->isChecked());
        EXPECT_TRUE(e.combo_tz_style->isEnabled());

        clickcolumn(2); // 特征类型 cleared by the click: its rule
        EXPECT_FALSE(e.cb_tz_style->isChecked());
        EXPECT_TRUE(e.cb_szws->isEnabled());
        EXPECT_FALSE(e.combo_tz_style->isEnabled());
        clickcolumn(5); // ticked by the click: its rule clears and disables the digits
        EXPECT_TRUE(e.cb_tz_style->isChecked());
        EXPECT_FALSE(e.cb_szws->isEnabled());
        EXPECT_FALSE(e.cb_wz_replace->isEnabled());

        clickcolumn(1);
        ASSERT_TRUE(e.cb_wz_replace->isChecked());
        EXPECT_FALSE(e.cb_szws->isEnabled()) << "用文字替换数值 ticked by the click";
        clickcolumn(0); // 空列 after words: 用文字替换数值 cleared by the click
        EXPECT_TRUE(e.rb_grid[gt_empty]->isChecked());
        EXPECT_FALSE(e.cb_wz_replace->isChecked());
        EXPECT_FALSE(e.cb_wz_replace->isEnabled()) << "空列's rule";
        EXPECT_TRUE(e.cb_szws->isEnabled()) << "the cleared box's rule runs after the kind's";
        EXPECT_FALSE(e.e_wz_replace->isEnabled());
        EXPECT_TRUE(savescreenshot(e, "main_grid_editor_box_changes"));
        e.b_cancel->click();
    });
    EXPECT_TRUE(shown);
}

// The editor's tree with no node selected takes the second node in tree order: the first
// indicator of the first group, or the second group when the first has none (a group does
// nothing); a tree of one group without indicators has no second node and none is selected.
TEST_F(mainwindowfxd, TheEditorsTreeTakesItsSecondNodeWhenNoneIsSelected)
{
    thirtydraws();
    start();
    tpublic& p = pub();
    p.grid_admin.classes.classnames = {"常用"}; // a chart needs a class
    tzbcollect_node empty, filled;
    empty.zb_group = "空组";
    filled.zb_group = "位置";
    filled.add("z_num2", "二位");
    const struct {
        std::vector<tzbcollect_node> groups;
        const char* current; // nullptr: none
        const char* title;   // a group or no node leaves the title as it was
    } cases[] = {
        {{filled, empty}, "二位", "二位"},
        {{empty, filled}, "位置", "二位"},
        {{empty}, nullptr, "二位"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.groups.size());
        p.zbcollect.sysgroups = c.groups;
        p.zbcollect.syscount = static_cast<int32_t>(c.groups.size());
        p.zbcollect.selfcount = 0;
        const bool shown = editnewchart([&](Tf_grid_editor& e) {
            const QTreeWidgetItem* node = e.tv_zb->currentItem();
            if (!c.current) {
                EXPECT_EQ(node, nullptr);
            } else {
                ASSERT_NE(node, nullptr);
                EXPECT_EQ(node->text(0).toStdString(), c.current);
            }
            EXPECT_EQ(e.e_zb_mm->text().toStdString(), c.title);
            savescreenshot(e, "main_grid_editor_second_node");
            e.b_cancel->click();
        });
        EXPECT_TRUE(shown);
    }
}

// 指标分区 with a partition typed in 分区设置: the text is cut at "\" only, so a blank stays
// inside its zone and the compiler judges the formula as typed.
TEST_F(mainwindowfxd, APartitionIsCutAtBackslashesOnly)
{
    Tf_fxd& fxd = fxdon(1, 10, tab_extend2);
    Tf_extend2& t = *fxd.ts_extend2;
    t.radios[ex2_zbfq]->click();
    QApplication::processEvents();
    ASSERT_GT(t.panel->chart->line->count(), 0) << "the default partition charts";
    const std::size_t before = notes.messages.size();
    whenmodal<Tf_wz_replace>([](Tf_wz_replace& w) {
        EXPECT_EQ(w.windowTitle(), "分区设置");
        w.Edit1->setText("0,1 2\\3");
        savescreenshot(w, "main_fxd_wz_fq_blank");
        w.Button4->click();
    });
    QTest::mouseClick(t.e_zbfq_fq, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(t.e_zbfq_fq->text().toStdString(), "0,1 2\\3");
    EXPECT_EQ(t.combo_zbfq_fqgs->currentText().toStdString(), "2");
    EXPECT_EQ(t.extend2_formula(), "e_zbfq(z_num1,0,0,1 2,jgf,3)");
    EXPECT_GT(notes.messages.size(), before) << "the compiler refuses the blank";
    EXPECT_EQ(t.panel->chart->line->count(), 0);
    savescreenshot(t, "main_fxd_extend2_blank_zone");
}

// 纵向走势 over draws 10..12 of thirty (11..12 for feature 9): a column's formula that fails
// only at draw 9, before the range, ends the chart with its message whatever the feature.
TEST_F(mainwindowfxd, AFormulaThatFailsBeforeTheRangeEndsTheVerticalChart)
{
    thirtydraws(); // 一位 is 10 at draw 9 only among draws 6..12
    start();
    for (const uint8_t feature : {uint8_t(0), uint8_t(1), uint8_t(9)}) {
        Tf_ver_zsd& ver = verchartfrom("商", "100/(z_num1-10)", feature, feature == 9 ? 10 : 9);
        EXPECT_EQ(ver.cb_ver_zsd_from->currentText().toStdString(), feature == 9 ? "2009011" : "2009010");
        EXPECT_EQ(notes.messages, std::vector<std::string>{"被零除"}) << int(feature);
        EXPECT_EQ(ver.chart().vergrid.datainfo.count, 0) << int(feature);
        if (feature == 1) {
            savescreenshot(ver, "main_ver_zsd_fails_before_range");
        }
    }
}

// The draw itself is evaluated before the draws before it: 100/(z_num1-10)*1000000000
// divides by zero at draw 9 and overflows at draws 10 and 11.
TEST_F(mainwindowfxd, TheVerticalChartShowsTheFirstFaultInTheDrawsOrder)
{
    thirtydraws();
    start();
    for (const uint8_t feature : {uint8_t(0), uint8_t(5), uint8_t(9)}) {
        Tf_ver_zsd& ver = verchartfrom("积", "100/(z_num1-10)*1000000000", feature, feature == 9 ? 10 : 9);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"整数溢出"}) << int(feature);
        EXPECT_EQ(ver.chart().vergrid.datainfo.count, 0) << int(feature);
    }
}

// 保存图表系统 and 保存当前分类图表 onto a chosen file that is no well-formed XML: the reader's
// error with the file named; the file and the library stay as they were.
TEST_F(mainwindowfxd, TheChartSavesRefuseAChosenFileThatIsNoXml)
{
    thirtydraws();
    start();
    titem_data_info column;
    column.str_caption = "一位";
    column.str_zb = "z_num1";
    Tf_ver_zsd& ver = showverchart(main(), pub(), column);
    const std::string broken = "<ver_grid><grid_class0>";
    const std::pair<QAction*, std::string> commands[] = {{ver.n_savetbsys, "save/mine.tbx"},
                                                         {ver.n_savecurclass, "save/mine.ltb"}};
    for (const auto& [command, chosen] : commands) {
        SCOPED_TRACE(command->text().toStdString());
        folder.write(chosen, broken);
        notes.messages.clear();
        notes.files = {folder.file(chosen)};
        command->trigger();
        QApplication::processEvents();
        EXPECT_EQ(notes.messages, std::vector<std::string>{"图表文件“" + folder.file(chosen) +
                                                           "”无法读取：XML格式不正确（第1行第23列）。未保存，该文件未改变。"});
        EXPECT_EQ(folder.read(chosen), broken);
        ASSERT_EQ(pub().grid_admin.setting.gridcount(), 1);
        EXPECT_EQ(pub().grid_admin.setting.grids[0].str_grid_mm, "图A");
        EXPECT_EQ(pub().grid_admin.classes.classnames, std::vector<std::string>{"常用"});
    }
    savescreenshot(ver, "main_ver_zsd_save_refused");
}

// 形态图表 with its start picker after its end one, chosen with the keys: as many rows as the
// pickers' items span, |to − from + 1|, filled from the start issue on until the draws end;
// rows past the last draw stay empty.
TEST_F(mainwindowfxd, AReversedShapeTableRangeCountsItsRowsFromTheStartIssue)
{
    Tf_fxd& fxd = fxdon(1, 33, tab_zhxtdb);
    Tf_zhxtdb& t = *fxd.ts_zhxtdb;
    for (std::size_t i = 0; i < 3; ++i)
        t.e_zhxtdb_zb[i]->setText(QString("z_num%1").arg(i + 1));
    ASSERT_EQ(t.cb_zhxtdb_to->count(), 30);
    t.cb_zhxtdb_to->setCurrentIndex(25); // 2024026
    notes.messages.clear();
    const auto issues = [&t] {
        std::vector<QString> shown;
        for (int r = 1; r < t.sg_zhxtdb->model()->rowCount(); ++r)
            shown.push_back(t.sg_zhxtdb->model()->index(r, 0).data().toString());
        return shown;
    };
    t.cb_zhxtdb_startfrom->setFocus();
    QTest::keyClick(t.cb_zhxtdb_startfrom, Qt::Key_End); // 2024030: |25 − 29 + 1| = 3 rows, one draw left
    EXPECT_EQ(issues(), (std::vector<QString>{"2024030", "", ""}));
    EXPECT_EQ(t.sg_zhxtdb->currentIndex(), t.sg_zhxtdb->model()->index(3, 5)) << "the last row's first shape column";
    savescreenshot(main(), "main_zhxtdb_reversed");
    QTest::keyClick(t.cb_zhxtdb_startfrom, Qt::Key_Up); // 2024029: 2 rows
    EXPECT_EQ(issues(), (std::vector<QString>{"2024029", "2024030"}));
    QTest::keyClick(t.cb_zhxtdb_startfrom, Qt::Key_Up); // 2024028: 1 row
    EXPECT_EQ(issues(), (std::vector<QString>{"2024028"}));
    QTest::keyClick(t.cb_zhxtdb_startfrom, Qt::Key_Up); // 2024027: |25 − 26 + 1| = 0 rows
    EXPECT_TRUE(issues().empty());
    QTest::keyClick(t.cb_zhxtdb_startfrom, Qt::Key_Up); // 2024026: in order again
    EXPECT_EQ(issues(), (std::vector<QString>{"2024026"}));
    t.cb_zhxtdb_to->setCurrentIndex(24); // 2024025, just before the start: no row
    EXPECT_TRUE(issues().empty());
    EXPECT_EQ(t.sg_zhxtdb->model()->rowCount(), 1) << "the heading row stays";
    EXPECT_TRUE(notes.messages.empty());
}

// The determinant's empty-row filter hands the indicator manager the dynamic order as the
// period box shows it: the caption with the text, the formula with the text trimmed.
TEST_F(mainwindowfxd, TheEmptyRowFilterNamesThePeriodBoxAsItStands)
{
    Tf_fxd& fxd = fxdon(1, 33, tab_hns);
    Tf_hns& h = *fxd.ts_hns;
    QTest::mouseClick(h.rb_hns_dynamic, Qt::LeftButton);
    h.combo_hns_dynamic->setFocus();
    QTest::keyClick(h.combo_hns_dynamic, Qt::Key_End); // 按出现次数排序, chosen with the keys
    ASSERT_EQ(h.combo_hns_dynamic->currentIndex(), 1);
    ASSERT_TRUE(h.e_hns_dynamic_qs->isEnabled());
    h.e_hns_dynamic_qs->setFocus();
    h.e_hns_dynamic_qs->selectAll();
    QTest::keyClicks(h.e_hns_dynamic_qs, "08");
    h.pc_hns->setCurrentIndex(1);
    QApplication::processEvents();
    QTimer watch; // the analysis window the manager opens is closed at once
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    watch.start(5);
    QTest::mouseClick(h.b_filter_history[0], Qt::LeftButton);
    watch.stop();
    EXPECT_EQ(main().f_zbpx->e_yyzb->text(), "e_hns_khkn_dynamic(0,3,4,0,1,1,08)");
    EXPECT_EQ(main().f_zbpx->e_zbmm->text(), "3列Ｘ4行（按出现次数排序 08期 降序）空行个数");
}

} // namespace
