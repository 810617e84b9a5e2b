// The analysis page's 指标走势, 指标剖析, 号码遗漏走势 and 常规数据表 tabs, clicked offscreen:
// trees, charts, zoom, chart properties, hand-over to the number-group page, the embedded
// and the stand-alone analysis window, and the data tables.
#include "f_cgd.h"
#include "f_dgqzylzs.h"
#include "f_fxd.h"
#include "f_fxd_zbpxz.h"
#include "f_largerset.h"
#include "f_zbzs.h"
#include "f_zsdset.h"
#include "u_fixedgrid.h"
#include "ziz_gridshown.h"

#include "analysis_testing.h"
#include "f_coldhotset.h"
#include "f_xtqz.h"
#include "f_zbpxz.h"
#include "u_checklist.h"
#include "u_public.h"
#include "u_zbpxzpaint.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class fxdtrends : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    trecordinghost host;
    tfakeadder adder;
    std::unique_ptr<Tf_coldhotset> coldhot;
    std::unique_ptr<Tf_xtqz> xtqz;
    std::unique_ptr<Tf_fxd> page;

    void SetUp() override { ensureqtapp(); }

    // One user group: 和值, a constant and a special-number indicator.
    void open(int32_t zcount, int32_t zmax, const std::vector<std::vector<int32_t>>& draws, int firsttab = tab_zbzs)
    {
        usekind(pub, {"测试", uint8_t(zcount), 1, uint8_t(zmax), 0, 0, 0, 0, 1, "红球", "蓝球"});
        pub.zcount = zcount;
        pub.fcount = 0;
        filldraws(pub.workdm, draws, 2024001);
        pub.zbcollect.selfgroups.resize(1);
        tzbcollect_node& g = pub.zbcollect.selfgroups[0];
        g.zb_group = "常用";
        g.add("z_hz", "和值");
        g.add("7", "常数");
        g.add("f_num1", "蓝球号");
        pub.zbcollect.selfcount = 1;
        pub.zhadder = &adder;
        coldhot = std::make_unique<Tf_coldhotset>();
        xtqz = std::make_unique<Tf_xtqz>(pub);
        page = std::make_unique<Tf_fxd>(pub, host, coldhot.get());
        page->setforms({xtqz.get(), nullptr, nullptr});
        page->setkindtabs(false, zcount);
        page->pc_redfxd->setCurrentIndex(firsttab);
        page->resize(1100, 720);
        page->show();
        QApplication::processEvents();
    }
    void choose(int tab)
    {
        page->pc_redfxd->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    // Acts on a modal dialog once it runs.
    static void whenopen(QWidget* dialog, std::function<void()> act)
    {
        QTimer::singleShot(0, dialog, std::move(act));
    }
    Tf_zbzs& zbzs() { return *page->ts_zbzs; }
    void selectleaf(QTreeWidget* tree, int index)
    {
        tree->setCurrentItem(tree->topLevelItem(0)->child(index));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(tree->currentItem()).center());
    }
    // Sums 9 .. 19.
    static std::vector<std::vector<int32_t>> hundred()
    {
        std::vector<std::vector<int32_t>> draws;
        for (int i = 0; i < 100; ++i)
            draws.push_back({4 + i % 5, 5 + (i * 3) % 7});
        return draws;
    }
};

TEST_F(fxdtrends, TheIndicatorTrendPaintsZoomsAndKeepsOneCross)
{
    open(2, 20, hundred());
    Tf_zbzs& z = zbzs();
    ASSERT_EQ(z.tv_zbzs->topLevelItemCount(), 1);
    ASSERT_TRUE(z.tv_zbzs->currentItem());
    EXPECT_EQ(z.tv_zbzs->currentItem()->text(0), "和值");
    EXPECT_EQ(z.zsd_zb.last, 100);
    EXPECT_EQ(z.zsd_tz.title, "和值的升降");
    EXPECT_TRUE(z.m_zbzs_tj->toPlainText().startsWith("和值统计结果：（最小值：9；最大值：19；"));
    EXPECT_EQ(std::pair(z.zsd_zb.first, z.zsd_zb.window), std::pair(40, 61));
    EXPECT_EQ(z.sb_zbzs_h->value(), 40);
    EXPECT_FALSE(z.i_zbzs->picture().isNull());

    QTest::mouseMove(z.i_zbzs, QPoint(100, 80));
    QTest::mouseMove(z.i_zbzs, QPoint(220, 140));
    EXPECT_EQ(z.i_zbzs->cross(), QPoint(220, 140));
    const QImage before = z.i_zbzs->picture();
    EXPECT_EQ(z.i_zbzs->picture(), before) << "the cross lies over the picture";
    savescreenshot(*page, "fxd_zbzs");

    QTest::mouseClick(z.Button6, Qt::LeftButton);
    EXPECT_EQ(std::pair(z.zsd_zb.first, z.zsd_zb.window), std::pair(35, 66));
    EXPECT_EQ(z.zsd_tz.first, 35);
    EXPECT_EQ(z.sb_zbzs_h->value(), 35);
    EXPECT_EQ(z.i_zbzs->cross(), QPoint(-1, -1)) << "a repaint forgets the cross";
    QTest::mouseClick(z.b_zbzs_small, Qt::LeftButton);
    EXPECT_EQ(std::pair(z.zsd_zb.first, z.zsd_zb.window), std::pair(40, 61));
    whenopen(z.f_largerset, [&] {
        z.f_largerset->ComboBox1->setCurrentText("60");
        QTest::mouseClick(z.f_largerset->b_ok, Qt::LeftButton);
    });
    QTest::mouseClick(z.b_zbzs_extendto, Qt::LeftButton);
    EXPECT_EQ(z.zsd_zb.window, 60);
    EXPECT_EQ(z.zsd_zb.lastshown(), 100);

    // Every fifth wheel message over the charts moves them one draw on.
    pub.wheelcount = 0;
    const int was = z.sb_zbzs_h->value();
    for (int i = 1; i <= 5; ++i) {
        QWheelEvent wheel(QPointF(50, 50), z.i_zbzs->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(z.i_zbzs, &wheel);
    }
    EXPECT_EQ(z.sb_zbzs_h->value(), was + 1);
    EXPECT_EQ(z.zsd_zb.first, was + 1);

    // The automatic scroll runs while the tab is the active page and stops itself after.
    z.n_startscroll->trigger();
    EXPECT_TRUE(z.t_zbzs_scroll->isActive());
    z.t_zbzs_scrollTimer();
    EXPECT_EQ(z.sb_zbzs_h->value(), was + 2);
    choose(tab_ver_zsd);
    z.t_zbzs_scrollTimer();
    EXPECT_FALSE(z.t_zbzs_scroll->isActive());
    EXPECT_TRUE(z.n_stopscroll->isChecked());
    choose(tab_zbzs);

    // A divisor that is no whole number or 0 is refused and the charts stay.
    QTest::mouseClick(z.rb_zbzs_ys, Qt::LeftButton);
    EXPECT_EQ(z.zsd_tz.title, "和值的除4余数");
    for (const char* bad : {"abc", "0"}) {
        z.cb_zbzs_ys->lineEdit()->clear();
        QTest::keyClicks(z.cb_zbzs_ys->lineEdit(), bad);
        QTest::keyClick(z.cb_zbzs_ys->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(z.zsd_tz.title, "和值的除4余数");
    }
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"'abc' 不是有效的整数值", "除数不能为0"}));
    // A usable number redraws as it is typed, without Enter.
    z.cb_zbzs_ys->lineEdit()->clear();
    QTest::keyClicks(z.cb_zbzs_ys->lineEdit(), "9");
    EXPECT_EQ(z.zsd_tz.title, "和值的除9余数");
    EXPECT_EQ(notes.messages.size(), 2u);
    // The box completes a typed first digit from its items, and the chart uses the divisor
    // it then shows, before Enter and after.
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    const struct {
        QComboBox* box;
        char digit;
        const char* shown;
        const char* title;
    } typed[] = {{z.cb_zbzs_ys, '1', "10", "和值的除10余数"}, {z.cb_zbzs_ys, '2', "20", "和值的除20余数"}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.shown);
        t.box->setFocus();
        t.box->lineEdit()->selectAll();
        QTest::keyClick(t.box, t.digit);
        EXPECT_EQ(t.box->currentText(), t.shown);
        EXPECT_EQ(z.zsd_tz.title, t.title);
        QTest::keyClick(t.box, Qt::Key_Return);
        EXPECT_EQ(t.box->currentText(), t.shown);
        EXPECT_EQ(z.zsd_tz.title, t.title);
    }
    EXPECT_EQ(notes.messages.size(), 2u);

    // Only the feature chart: the feature box stays enabled; only the indicator: disabled.
    z.cb_zbzs_showzbtz->setCurrentIndex(1);
    EXPECT_FALSE(z.gb_zbzs_tzxx->isEnabled());
    EXPECT_FALSE(z.zsd_tz.enabled);
    z.cb_zbzs_showzbtz->setCurrentIndex(0);
    EXPECT_TRUE(z.gb_zbzs_tzxx->isEnabled());
}

TEST_F(fxdtrends, ChartPropertiesSetTheStatisticsRangeAndTheLimit)
{
    open(2, 20, hundred());
    Tf_zbzs& z = zbzs();
    Tf_zsdset& d = *z.f_zsdset;
    whenopen(&d, [&] {
        EXPECT_EQ(d.cb_fxtj_from->count(), 100);
        EXPECT_EQ(d.cb_fxtj_from->currentIndex(), 0);
        EXPECT_EQ(d.cb_fxtj_to->currentIndex(), 99);
        d.rb_setfw->setChecked(true);
        d.cb_fxtj_from->setCurrentIndex(2);
        d.cb_fxtj_to->setCurrentIndex(9);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    z.n_chartset->trigger();
    EXPECT_EQ(z.zsd_zb.showstats, 2);
    EXPECT_EQ(std::pair(z.zsd_zb.statsfrom, z.zsd_zb.statsto), std::pair(3, 10));
    EXPECT_TRUE(z.m_zbzs_tj->toPlainText().endsWith("（统计范围：从2024003至2024010）（在走势图上右键菜单中可进行转至过滤等操作）"));

    const auto draws = hundred();
    filldraws(pub.workdm, std::vector<std::vector<int32_t>>(draws.begin(), draws.begin() + 8), 2024001);
    page->onmessage(fxd_datachanged);
    EXPECT_EQ(std::pair(z.zsd_zb.statsfrom, z.zsd_zb.statsto), std::pair(3, 8));

    whenopen(&d, [&] {
        d.rb_y_max->setChecked(true);
        EXPECT_TRUE(d.cb_y_max->isEnabled());
        d.cb_y_max->setCurrentText("5");
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    z.n_chartset->trigger();
    EXPECT_EQ(notes.messages.back(), "y轴最大值必须大于最小值");
    EXPECT_EQ(z.zsd_zb.rangemode, 0);
    whenopen(&d, [&] {
        EXPECT_TRUE(d.rb_cgxs->isChecked()) << "the controls come from the painters";
        EXPECT_TRUE(d.rb_setfw->isChecked());
        d.rb_y_max->setChecked(true);
        d.cb_y_max->setCurrentText("40");
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    z.n_chartset->trigger();
    EXPECT_EQ(z.zsd_zb.rangemode, 2);
    EXPECT_EQ(z.zsd_zb.maxvalue, 40);
}

TEST_F(fxdtrends, IndicatorAndFeatureGoToTheNumberGroupPage)
{
    open(2, 20, hundred());
    Tf_zbzs& z = zbzs();
    z.n_zbtofilter->trigger();
    z.cb_zbzs_tz->setCurrentIndex(tz_yl);
    z.n_tztofilter->trigger();
    EXPECT_EQ(adder.selfzb, (std::vector<std::pair<std::string, std::string>>{{"z_hz", "和值"},
                                                                            {"ylz(z_hz)", "和值遗漏"}}));
    // 大小 with 15 asks the value dialog for the states of the formula.
    QTest::mouseClick(z.rb_zbzs_dx, Qt::LeftButton);
    z.cb_zbzs_zjz->setCurrentText("15");
    whenopen(xtqz.get(), [&] {
        EXPECT_EQ(xtqz->cb_xtqz->item(0)->text(), "0= 大");
        EXPECT_EQ(xtqz->cb_xtqz->item(1)->text(), "1= 小");
        EXPECT_EQ(xtqz->zbcode, "if(z_hz>14,0,1)");
        EXPECT_EQ(xtqz->e_zbmm->text(), "和值大小(15是中间值)");
        QTest::mouseClick(xtqz->b_cancel, Qt::LeftButton);
    });
    z.n_tztofilter->trigger();
    EXPECT_EQ(pub.selfzb_count, 0);

    QTest::mouseClick(z.rb_zbzs_tz, Qt::LeftButton);
    z.cb_zbzs_tz->setCurrentIndex(tz_jo);
    whenopen(xtqz.get(), [&] {
        xtqz->cb_xtqz->setchecked(1, true);
        xtqz->cb_xtqz_rc->setChecked(true);
        QTest::mouseClick(xtqz->b_ok, Qt::LeftButton);
    });
    z.n_tztofilter->trigger();
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].values, std::vector<int32_t>{1});
    EXPECT_EQ(adder.lines.back(), (std::pair<bool, std::string>(false, "和值奇偶  取值: 1    容错")));
    EXPECT_EQ(notes.messages.back(), "和值奇偶的过滤取值已设置好,可在超强组号的自定义指标中查看");

    // A new user indicator shows in the trees after the page hears of it.
    pub.zbcollect.selfgroups[0].add("z_kd", "跨度");
    page->onmessage(fxd_selfzbchanged);
    EXPECT_EQ(z.tv_zbzs->topLevelItem(0)->childCount(), 4);
    EXPECT_EQ(page->ts_zbpxz->tv_zbpxz->topLevelItem(0)->childCount(), 4);

    // A group node: every command does nothing.
    z.tv_zbzs->setCurrentItem(z.tv_zbzs->topLevelItem(0));
    const auto calls = adder.selfzb.size();
    z.n_zbtofilter->trigger();
    z.n_tztofilter->trigger();
    z.b_zbzs_px->click();
    EXPECT_EQ(adder.selfzb.size(), calls);
    EXPECT_EQ(pub.selfzb_count, 1);
}

TEST_F(fxdtrends, TheDissectionTabShowsTheFirstIndicatorInItsEmbeddedWindow)
{
    open(2, 20, hundred(), tab_zbpxz);
    Tf_fxd_zbpxz& t = *page->ts_zbpxz;
    ASSERT_TRUE(t.tv_zbpxz->currentItem());
    EXPECT_EQ(t.tv_zbpxz->currentItem()->text(0), "和值");
    EXPECT_EQ(pub.workdm.record(1).fields[zbpxz_fxdfield], 9);
    EXPECT_EQ(t.fxd_zbpxz->minvalue, 9);
    EXPECT_EQ(t.fxd_zbpxz->maxvalue, 19);
    EXPECT_EQ(t.fxd_zbpxz->statuspanel->text(), "和值的信号图");
    EXPECT_FALSE(t.fxd_zbpxz->isModal());
    savescreenshot(*page, "fxd_zbpxz");

    selectleaf(t.tv_zbpxz, 1);
    EXPECT_EQ(t.fxd_zbpxz->minvalue, 7);
    EXPECT_EQ(t.fxd_zbpxz->maxvalue, 8); // a flat series spans zcount values
    EXPECT_EQ(t.fxd_zbpxz->statuspanel->text(), "常数的信号图");
    t.tv_zbpxz->setCurrentItem(t.tv_zbpxz->topLevelItem(0));
    QTest::mouseClick(t.tv_zbpxz->viewport(), Qt::LeftButton, {},
                      t.tv_zbpxz->visualItemRect(t.tv_zbpxz->topLevelItem(0)).center());
    EXPECT_EQ(t.fxd_zbpxz->minvalue, 7) << "a group leaves the window as it was";

    selectleaf(t.tv_zbpxz, 2);
    QTest::mouseClick(t.b_zbpxz_filter, Qt::LeftButton);
    EXPECT_EQ(adder.fqselfzb, (std::vector<std::pair<std::string, std::string>>{{"f_num1", "蓝球号"}}));
    t.tv_zbpxz->setCurrentItem(nullptr);
    QTest::mouseClick(t.b_zbpxz_filter, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "你尚未选择指标!");
}

TEST_F(fxdtrends, TheNumberOmissionTrendAndItsAnalysis)
{
    open(2, 11, {{1, 2}, {5, 6}, {3, 5}, {1, 2}, {1, 2}, {1, 2}, {5, 9}, {1, 2}, {1, 2}});
    Tf_dgqzylzs& d = *page->ts_dgqzylzs;
    tfakeview view(pub, zbpxz_field);
    d.setzbpxz(&view);
    d.cb_dgqzylzs->setCurrentText("05");
    choose(tab_dgqzylzs);
    ASSERT_EQ(d.dgqzyl_series.items.size(), 4u);
    EXPECT_EQ(d.dgqzyl_series.ylmax, 3);
    EXPECT_EQ(d.sb_dgqzylzs_h->maximum(), 4);
    QTest::mouseMove(d.i_dgqzylzs, QPoint(50, 60));
    QTest::mouseMove(d.i_dgqzylzs, QPoint(150, 90));
    EXPECT_EQ(d.i_dgqzylzs->cross(), QPoint(150, 90));
    savescreenshot(*page, "fxd_dgqzylzs");

    pub.workdm.setrecno(5);
    QTest::mouseClick(d.Button42, Qt::LeftButton);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.records, (std::vector<std::pair<int32_t, int32_t>>{{2024002, 1}, {2024003, 0}, {2024007, 3},
                                                                     {2024009, 2}}));
    EXPECT_EQ(view.shown[0].caption, "数字05的遗漏");
    EXPECT_EQ(std::pair(view.shown[0].minvalue, view.shown[0].maxvalue), std::pair(0, 3));
    EXPECT_EQ(pub.workdm.recordcount(), 9);
    EXPECT_EQ(pub.workdm.recno(), 5);

    d.cb_dgqzylzs->lineEdit()->clear();
    QTest::keyClicks(d.cb_dgqzylzs->lineEdit(), "ab");
    QTest::keyClick(d.cb_dgqzylzs->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(notes.messages.back(), "'ab' 不是有效的整数值");
    EXPECT_EQ(d.dgqzyl_series.items.size(), 4u);

    // A typed number draws at once, without Enter; a text that is none gives the conversion
    // message at the change and keeps the series.
    d.cb_dgqzylzs->lineEdit()->selectAll();
    QTest::keyClick(d.cb_dgqzylzs->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(notes.messages.back(), "'' 不是有效的整数值");
    const std::size_t said = notes.messages.size();
    QTest::keyClicks(d.cb_dgqzylzs->lineEdit(), "1");
    EXPECT_EQ(d.dgqzyl_series.items.size(), 6u) << "1 comes in draws 1, 4, 5, 6, 8 and 9";
    EXPECT_EQ(notes.messages.size(), said);
    QTest::keyClicks(d.cb_dgqzylzs->lineEdit(), "x");
    EXPECT_EQ(d.dgqzyl_series.items.size(), 6u);
    EXPECT_EQ(notes.messages.back(), "'1x' 不是有效的整数值");
    // The picture stays that of the series, also when it is painted again, and 指标剖析
    // names the number the series was made for.
    const QImage shown = d.i_dgqzylzs->grab().toImage();
    d.paint_dgqzyl();
    EXPECT_EQ(d.i_dgqzylzs->grab().toImage(), shown);
    QTest::mouseClick(d.Button42, Qt::LeftButton);
    ASSERT_EQ(view.shown.size(), 2u);
    EXPECT_EQ(view.shown[1].caption, "数字1的遗漏");
}

TEST_F(fxdtrends, TheDataTablesFillOnTheirSubTabs)
{
    open(4, 11, {{2, 4, 9, 10}, {3, 4, 8, 11}});
    choose(tab_cgd);
    Tf_cgd& c = *page->ts_cgd;
    QAbstractItemModel* m = c.sg_cgsjb->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->columnCount(), 4 + 23);
    EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), "跨度");
    EXPECT_EQ(m->index(1, 5).data().toString(), "8");
    EXPECT_EQ(m->index(1, 26).data().toString(), "03,08,11,");
    EXPECT_EQ(c.sg_cgsjb->currentIndex(), m->index(1, 5));
    // The issue and number columns stay while the rest scrolls.
    auto* grid = static_cast<tfixedtableview*>(c.sg_cgsjb);
    EXPECT_EQ(std::make_pair(grid->frozenrows(), grid->frozencolumns()), std::make_pair(0, 5));
    const QString first = shownat(*grid, cellpoint(*grid, 1, 5));
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(shownat(*grid, cellpoint(*grid, 1, 0)), m->index(1, 0).data().toString());
    EXPECT_EQ(shownat(*grid, cellpoint(*grid, 1, 4)), m->index(1, 4).data().toString());
    EXPECT_NE(shownat(*grid, cellpoint(*grid, 1, 5)), first) << "the columns after the fixed ones scrolled";
    savescreenshot(*page, "fxd_cgsjb1");
    c.pc_sjb->setCurrentIndex(1);
    EXPECT_EQ(c.sg_cgsjb2->model()->index(1, 6).data().toString(), "1:1:2");
    c.pc_sjb->setCurrentIndex(2);
    EXPECT_EQ(c.sg_cgsjb3->model()->columnCount(), 6);
    EXPECT_EQ(c.sg_cgsjb3->model()->headerData(1, Qt::Horizontal).toString(), "红球冷温热比");
    savescreenshot(*page, "fxd_cgsjb3");

    // A new draw shows after the page hears of it.
    adddraw(pub.workdm, 2024003, {1, 2, 3, 4});
    page->onmessage(fxd_datachanged);
    EXPECT_EQ(c.sg_cgsjb3->model()->rowCount(), 3);
}

// Every text of the three tables starts 4 pixels below its cell's top, centred across; the
// listed columns are as wide as their sample texts.
TEST_F(fxdtrends, TheDataTablesWriteAtTheTopOfTheirCellsAndTakeTheirSamplesWidths)
{
    open(4, 11, {{2, 4, 9, 10}, {3, 4, 8, 11}});
    choose(tab_cgd);
    Tf_cgd& c = *page->ts_cgd;
    struct tcase {
        QTableView* grid;
        int textcol; // a cell of row 0 with a text
        std::vector<std::pair<int, const char*>> widths;
    };
    const tcase cases[] = {
        {c.sg_cgsjb, 5, {{10, "01 02 03 04 05 06 07"}, {17, "01,11 | 02,22 | 03,33 | 04 44"},
                         {18, "01,02,03,04,05,06,07"}, {19, "最大邻位间距"}, {26, "01,02,03,04,05,06,07"}}},
        {c.sg_cgsjb2, 6, {{8, " 0 0 0 0 0 0 0 0 0 0 0 "}}},
        {c.sg_cgsjb3, 1, {{1, "红码冷温热比"}, {2, "红码本期开奖冷号"}, {4, "红码本期开奖冷号"}}},
    };
    for (int i = 0; i < 3; ++i) {
        const tcase& t = cases[i];
        SCOPED_TRACE(i);
        c.pc_sjb->setCurrentIndex(i);
        QApplication::processEvents();
        const QFontMetrics fm = t.grid->fontMetrics();
        for (const auto& [col, sample] : t.widths)
            EXPECT_EQ(t.grid->columnWidth(col), fm.horizontalAdvance(QString::fromUtf8(sample))) << col;
        t.grid->verticalHeader()->setDefaultSectionSize(60);
        QApplication::processEvents();
        ASSERT_EQ(t.grid->rowHeight(0), 60);
        ASSERT_FALSE(t.grid->model()->index(0, t.textcol).data().toString().isEmpty());
        EXPECT_TRUE(texttopcentred(*t.grid, 0, t.textcol));
    }
    savescreenshot(*page, "fxd_cgsjb_toptexts");
}

} // namespace

namespace {

// A sub-tab shown again, or the page's data change without a change, keeps the table's
// values; 刷新 and a changed draw compute them again. Painting leaves the cursor alone.
TEST_F(fxdtrends, ADataTableShownAgainKeepsItsValuesUntilItsDrawsChange)
{
    open(4, 11, {{2, 4, 9, 10}, {3, 4, 8, 11}});
    choose(tab_cgd);
    Tf_cgd& c = *page->ts_cgd;
    EXPECT_EQ(std::pair(c.computed(), c.kept()), std::pair(int64_t{1}, int64_t{0}));
    c.pc_sjb->setCurrentIndex(1);
    c.pc_sjb->setCurrentIndex(0);
    EXPECT_EQ(std::pair(c.computed(), c.kept()), std::pair(int64_t{2}, int64_t{1})) << "table 1 shown again";
    page->onmessage(fxd_datachanged);
    EXPECT_EQ(std::pair(c.computed(), c.kept()), std::pair(int64_t{2}, int64_t{2})) << "nothing changed";
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    EXPECT_EQ(std::pair(c.computed(), c.kept()), std::pair(int64_t{3}, int64_t{2})) << "刷新";

    pub.workdm.editrecord(2).fields[4] = 10;
    page->onmessage(fxd_datachanged);
    EXPECT_EQ(c.computed(), 4) << "a changed draw";
    QAbstractItemModel* m = c.sg_cgsjb->model();
    EXPECT_EQ(m->index(1, 4).data().toString(), "10");
    EXPECT_EQ(m->index(1, 5).data().toString(), "7") << "跨度 of the changed draw";

    pub.workdm.setrecno(1);
    c.sg_cgsjb->viewport()->grab(); // every visible cell painted
    c.pc_sjb->setCurrentIndex(2);
    c.sg_cgsjb3->viewport()->grab();
    EXPECT_EQ(pub.workdm.recno(), 1);
    savescreenshot(*page, "fxd_cgsjb_kept");
}

} // namespace
