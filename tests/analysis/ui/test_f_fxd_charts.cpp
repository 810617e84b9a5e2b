// The analysis page's line-and-bar tabs clicked offscreen: 扩展系列一/二 with their pickers
// and partitions, 指标组合, 形态走势 and 形态图表 with the shape conditions, the chart page
// rules, the crosshair and the chart settings.
#include "f_extend.h"
#include "f_extend2.h"
#include "f_fxd.h"
#include "f_zbzhfx.h"
#include "f_zbzhxt.h"
#include "f_zhxtdb.h"
#include "u_chartlook.h"
#include "u_clickedit.h"
#include "u_fxdchart.h"
#include "u_fxdchartpanel.h"
#include "u_updown.h"

#include "analysis_testing.h"
#include "f_fxd_zbpxz.h"
#include "f_zbpxz.h"
#include "u_ftcchart.h"
#include "f_chart_set.h"
#include "f_coldhotset.h"
#include "f_getchoiceextend_plus.h"
#include "f_regularzbzhset.h"
#include "f_selectwh.h"
#include "f_wz_replace.h"
#include "f_xtqz.h"
#include "f_zbchoose.h"
#include "u_checklist.h"
#include "u_files.h"
#include "u_public.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <set>

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// The light greys (above 150, not the darker border) that with paints where without differs.
std::set<int> newgreys(const QImage& with, const QImage& without)
{
    std::set<int> greys;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QColor px = with.pixelColor(x, y);
            if (px != without.pixelColor(x, y) && px.red() == px.green() && px.green() == px.blue() && px.red() > 150)
                greys.insert(px.red());
        }
    return greys;
}

class fxdcharts : public ::testing::Test {
protected:
    // The combination tab of a 3-number kind whose common list holds 和跨 and 八个.
    Tf_zbzhfx& opencommonlist()
    {
        usekind(pub, {"测试", 3, 1, 20, 0, 0, 0, 0, 1, "红球", "蓝球"});
        pub.zcount = 3;
        EXPECT_TRUE(fxd_savelist(pub, zbzhfx_stem, {"和跨        z_hz z_kd", "八个        a1 a2 a3 a4 a5 a6 a7 a8"}));
        open(3, draws(60));
        choose(tab_zbzhfx);
        return *page->ts_zbzhfx;
    }
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    trecordinghost host;
    tfakeadder adder;
    std::unique_ptr<Tf_coldhotset> coldhot;
    std::unique_ptr<Tf_xtqz> xtqz;
    std::unique_ptr<Tf_zbchoose> zbchoose;
    std::unique_ptr<Tf_getchoiceextend_plus> choice;
    std::unique_ptr<Tf_selectwh> selectwh;
    std::unique_ptr<Tf_wz_replace> wzreplace;
    std::unique_ptr<Tf_regularzbzhset> regular;
    std::unique_ptr<Tf_chart_set> chartset;
    std::unique_ptr<Tf_fxd> page;

    void SetUp() override { ensureqtapp(); }

    void open(int32_t zcount, const std::vector<std::vector<int32_t>>& draws)
    {
        usekind(pub, {"测试", uint8_t(zcount), 1, 20, 0, 0, 0, 0, 1, "红球", "蓝球"});
        pub.zcount = zcount;
        if (!std::filesystem::exists(fxd_listpath(pub, zbzhxt_stem))) {
            ASSERT_TRUE(fxd_savelist(pub, zbzhxt_stem, {"三码        z_num1 z_num2 z_num3"}));
        }
        pub.fcount = 0;
        filldraws(pub.workdm, draws, 2024001);
        pub.zbcollect.selfgroups.resize(1);
        tzbcollect_node& g = pub.zbcollect.selfgroups[0];
        g.zb_group = "常用";
        g.add("z_hz", "和值");
        g.add("z_kd", "跨度");
        pub.zbcollect.selfcount = 1;
        pub.zhadder = &adder;
        coldhot = std::make_unique<Tf_coldhotset>();
        xtqz = std::make_unique<Tf_xtqz>(pub);
        zbchoose = std::make_unique<Tf_zbchoose>(pub);
        choice = std::make_unique<Tf_getchoiceextend_plus>(pub);
        selectwh = std::make_unique<Tf_selectwh>(notes);
        wzreplace = std::make_unique<Tf_wz_replace>(notes);
        regular = std::make_unique<Tf_regularzbzhset>(notes);
        chartset = std::make_unique<Tf_chart_set>(pub);
        page = std::make_unique<Tf_fxd>(pub, host, coldhot.get());
        page->setforms({xtqz.get(), nullptr, nullptr, zbchoose.get(), choice.get(), selectwh.get(), wzreplace.get(),
                        regular.get(), chartset.get()});
        page->setkindtabs(false, zcount);
        page->onmessage(fxd_playwaychanged);
        page->resize(1200, 760);
        page->show();
        QApplication::processEvents();
    }
    void choose(int tab)
    {
        page->pc_redfxd->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    static void type(QLineEdit* edit, const char* text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    static std::vector<std::vector<int32_t>> draws(int n)
    {
        std::vector<std::vector<int32_t>> d;
        for (int i = 0; i < n; ++i)
            d.push_back({1 + i % 9, 2 + (i * 7) % 11, 3 + (i * 5) % 13});
        return d;
    }
    // A radio answers a click on its circle and caption only.
    static void check(QAbstractButton* radio)
    {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    static QString title(const tfxdchart& c) { return c.chart()->title(); }
};

TEST_F(fxdcharts, SeriesOneChartsTheFormulaOfTheCheckedKind)
{
    open(3, draws(100));
    choose(tab_extend);
    Tf_extend& t = *page->ts_extend;
    tfxdchart& chart = *t.panel->chart;
    EXPECT_EQ(t.extend1_formula(), "e_fq(0,4,1)");
    EXPECT_EQ(title(chart), "扩展指标：e_fq(0,4,1)的走势图");
    EXPECT_EQ(chart.data().values.size(), 100u);

    check(t.radios[ex1_cz]);
    type(t.boxes[ex1_cz][0], "3");
    EXPECT_EQ(title(chart), "扩展指标：e_cz(3)的走势图");
    QTest::mouseClick(t.arrows[ex1_cz][0]->b_up, Qt::LeftButton);
    EXPECT_EQ(t.extend1_formula(), "e_cz(4)");
    EXPECT_EQ(title(chart), "扩展指标：e_cz(4)的走势图");

    check(t.radios[ex1_ys]);
    t.modes[ex1_ys]->setCurrentIndex(1);
    type(t.boxes[ex1_ys][0], "7");
    type(t.boxes[ex1_ys][1], "3");
    EXPECT_EQ(title(chart), "扩展指标：e_ys(1,7,3)的走势图");

    // A box that is no number: the message, an empty chart, the cursor where it was.
    pub.workdm.setrecno(5);
    notes.messages.clear();
    check(t.radios[ex1_cz]);
    type(t.boxes[ex1_cz][0], "x");
    EXPECT_EQ(notes.messages.back(), "无权限使用该指标，或指标有误");
    EXPECT_TRUE(chart.data().values.empty());
    EXPECT_EQ(chart.line->count(), 0);
    EXPECT_EQ(pub.workdm.recno(), 5);
    // An arrow leaves such a text as typed and charts again: the message once more.
    notes.messages.clear();
    QTest::mouseClick(t.arrows[ex1_cz][0]->b_up, Qt::LeftButton);
    EXPECT_EQ(t.boxes[ex1_cz][0]->text(), "x");
    EXPECT_EQ(notes.messages, std::vector<std::string>{"无权限使用该指标，或指标有误"});

    // The crosshair follows the pointer and is kept for the page.
    type(t.boxes[ex1_cz][0], "3");
    QTest::mouseMove(chart.viewport(), QPoint(200, 150));
    EXPECT_EQ(chart.cross(), QPoint(200, 150));
    EXPECT_EQ(std::pair(page->fxd.chart_lastx, page->fxd.chart_lasty), std::pair(200, 150));
    savescreenshot(*page, "fxd_extend");
}

TEST_F(fxdcharts, SeriesTwoPickersAndPartitions)
{
    std::vector<std::vector<int32_t>> d;
    for (int i = 0; i < 10; ++i)
        d.push_back({i + 1, 9}); // sums 10 .. 19
    open(2, d);
    choose(tab_extend2);
    Tf_extend2& t = *page->ts_extend2;
    EXPECT_EQ(t.extend2_formula(), "e_twyc(0,0,0)");
    EXPECT_FALSE(t.e_hmzh->isEnabled());
    t.cb_c_twyc_3->setCurrentIndex(1);
    t.cb_c_twyc_1->setCurrentIndex(2);
    type(t.cb_c_twyc_2, "2");
    EXPECT_EQ(title(*t.panel->chart), "扩展指标：e_twyc(1,2,2)的走势图");

    check(t.radios[ex2_whzh]);
    EXPECT_TRUE(t.e_hmzh->isEnabled());
    EXPECT_FALSE(t.cb_c_twyc_1->isEnabled());
    EXPECT_FALSE(t.ud_selffq_from->b_up->isEnabled());
    EXPECT_TRUE(t.cb_selffq_from->isEnabled()) << "the range edits are not switched with their radio";
    EXPECT_TRUE(t.cb_selffq_to->isEnabled());
    whenvisible<Tf_selectwh>(selectwh.get(), [](Tf_selectwh& w) {
        EXPECT_EQ(w.cb1->count(), 10);
        savescreenshot(w, "fxd_selectwh");
        EXPECT_EQ(w.cb1->checkedrows(), (std::vector<int>{0, 1, 2}));
        w.cb1->checkall(false);
        QTest::mouseClick(w.b_ok, Qt::LeftButton); // nothing ticked: refused
        w.cb1->setchecked(7, true);
        w.cb1->setchecked(3, true);
        QTest::mouseClick(w.b_ok, Qt::LeftButton);
    });
    QTest::mouseClick(t.e_hmzh, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "请选择号码！");
    EXPECT_EQ(t.e_hmzh->text(), "3,7");
    QTest::mouseClick(t.cb_hmzh_onlyone, Qt::LeftButton);
    EXPECT_EQ(t.extend2_formula(), "e_whzh(0,1,3,7)");
    t.combo_hmzh->setCurrentIndex(2);
    EXPECT_FALSE(t.cb_hmzh_onlyone->isVisible());
    t.combo_hmzh->setCurrentIndex(1);
    EXPECT_TRUE(t.cb_hmzh_onlyone->isVisible());

    check(t.radios[ex2_hmzh]);
    whenvisible<Tf_selectwh>(selectwh.get(), [](Tf_selectwh& w) {
        EXPECT_EQ(w.cb1->item(0)->text(), "01");
        w.cb1->checkall(false);
        w.cb1->setchecked(4, true);
        w.cb1->setchecked(8, true);
        QTest::mouseClick(w.b_ok, Qt::LeftButton);
    });
    QTest::mouseClick(t.e_hmzh2, Qt::LeftButton);
    EXPECT_EQ(t.e_hmzh2->text(), "05,09");
    EXPECT_EQ(t.extend2_formula(), "e_hmzh(0,05,09)");

    // 指标分区: an indicator chosen, the even partition in three zones, by value and by tail.
    check(t.radios[ex2_zbfq]);
    t.combo_zbfq_fqgs->setCurrentText("3");
    whenvisible<Tf_zbchoose>(zbchoose.get(), [](Tf_zbchoose& w) {
        EXPECT_EQ(w.windowTitle(), "指标选择");
        savescreenshot(w, "fxd_zbchoose");
        w.e_zbcode->setText("z_hz");
        w.e_zbname->setText("和值");
        QTest::mouseClick(w.b_ok, Qt::LeftButton);
    });
    QTest::mouseClick(t.b_zbfq_choose, Qt::LeftButton);
    EXPECT_EQ(t.e_zbfq_zb->text(), "和值      z_hz");
    EXPECT_EQ(t.e_zbfq_fq->text(), "10,11,12\\13,14,15\\16,17,18,19");
    EXPECT_EQ(title(*t.panel->chart), "扩展指标：e_zbfq(z_hz,0,10,11,12,jgf,13,14,15,jgf,16,17,18,19)的走势图");
    t.combo_zbfq_style->setCurrentIndex(1);
    EXPECT_EQ(t.e_zbfq_fq->text(), "0,1,2\\3,4,5\\6,7,8,9");

    // A count that is no whole number 1..100 changes nothing.
    t.combo_zbfq_fqgs->setCurrentText("0");
    QTest::mouseClick(t.b_zbfq_rand, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "分区个数应为1到100之间的整数");
    EXPECT_EQ(t.e_zbfq_fq->text(), "0,1,2\\3,4,5\\6,7,8,9");
    t.combo_zbfq_fqgs->setCurrentText("4");
    pub.randomgen.seed(1);
    QTest::mouseClick(t.b_zbfq_rand, Qt::LeftButton);
    EXPECT_EQ(zbfq_partcount(t.e_zbfq_fq->text().toStdString()), 4);

    // A saved partition sets the box and the zone count.
    ASSERT_TRUE(savetextlines(pub.path(wz_fqfile), {"0,1\\2,3", "0,1\\\\2"}));
    whenvisible<Tf_wz_replace>(wzreplace.get(), [](Tf_wz_replace& w) {
        EXPECT_EQ(w.windowTitle(), "分区设置");
        savescreenshot(w, "fxd_wz_fq");
        ASSERT_EQ(w.ListBox1->count(), 2);
        QTest::mouseClick(w.ListBox1->viewport(), Qt::LeftButton, {},
                          w.ListBox1->visualItemRect(w.ListBox1->item(1)).center());
        QTest::mouseClick(w.Button4, Qt::LeftButton);
    });
    QTest::mouseClick(t.e_zbfq_fq, Qt::LeftButton);
    EXPECT_EQ(t.e_zbfq_fq->text(), "0,1\\\\2");
    EXPECT_EQ(t.combo_zbfq_fqgs->currentText(), "3");
    EXPECT_EQ(t.extend2_formula(), "e_zbfq(z_hz,1,0,1,jgf,jgf,2)");
    savescreenshot(*page, "fxd_extend2");
}

// 形态走势's amplitude bars are plain silver in a grey outline: one shade fills them.
TEST_F(fxdcharts, TheShapeChartsBarsAreFlatSilver)
{
    open(3, draws(250));
    choose(tab_zbzhxt);
    tfxdchartpanel& p = *page->ts_zbzhxt->panel;
    QTest::mouseClick(p.zsd, Qt::LeftButton); // the line off: only the bars change the picture
    const QImage without = p.chart->grab().toImage();
    QTest::mouseClick(p.bar, Qt::LeftButton);
    ASSERT_TRUE(p.chart->bars->isVisible());
    const QImage with = p.chart->grab().toImage();
    ASSERT_EQ(with.size(), without.size());
    EXPECT_EQ(newgreys(with, without), (std::set<int>{192}));
    EXPECT_TRUE(savescreenshot(*p.chart, "fxd_shapebars"));
}

TEST_F(fxdcharts, TheChartShowsOnePageAndFramesTheForecast)
{
    open(3, draws(250));
    choose(tab_extend);
    tfxdchartpanel& p = *page->ts_extend->panel;
    const tfxdchart& c = *p.chart;
    EXPECT_EQ(std::tuple(p.sb->minimum(), p.sb->maximum(), p.sb->value()), std::tuple(0, 249, 181));
    EXPECT_EQ(std::pair(c.window().axismin, c.window().axismax), std::pair(181.0, 250.0));
    EXPECT_EQ(c.line->count(), 69) << "the series hold the page only";
    QTest::mouseClick(p.larger, Qt::LeftButton);
    EXPECT_EQ(c.window().axismin, 186.0);
    EXPECT_EQ(c.window().perpage, 65);
    EXPECT_EQ(p.sb->value(), 186);
    QTest::mouseClick(p.smaller, Qt::LeftButton);
    EXPECT_EQ(p.sb->value(), 181);
    EXPECT_EQ(c.window().perpage, 70);
    p.sb->setValue(100);
    EXPECT_EQ(std::pair(c.window().axismin, c.window().axismax), std::pair(100.0, 169.0));

    // The bars are zf() of the formula, drawn as silver gradient bars: the pixels they paint
    // run through many shades from near white down to silver.
    const QImage without = p.chart->grab().toImage();
    QTest::mouseClick(p.bar, Qt::LeftButton);
    EXPECT_TRUE(c.bars->isVisible());
    {
        const QImage with = p.chart->grab().toImage();
        ASSERT_EQ(with.size(), without.size());
        const std::set<int> greys = newgreys(with, without);
        ASSERT_FALSE(greys.empty());
        EXPECT_GE(greys.size(), 8u) << "a gradient, not one flat colour";
        EXPECT_GE(*greys.rbegin(), 240) << "light at the top";
        EXPECT_LE(*greys.begin(), 200) << "silver at the base";
        EXPECT_TRUE(savescreenshot(*p.chart, "fxd_gradientbars"));
    }
    tfxdseries zf;
    ASSERT_TRUE(calcfxdseries(pub, "zf(" + page->ts_extend->extend1_formula() + ")", zf));
    EXPECT_EQ(c.data().amps, zf.values);
    EXPECT_EQ(c.barset->at(0), zf.values[181]);

    // The forecast row ends the series inside the dashed frame.
    ASSERT_TRUE(fxd_writeforecast(pub, {1, 2, 3}, "选号区主号个数应为"));
    page->onmessage(fxd_datachanged);
    EXPECT_EQ(c.data().labels.back(), "预测区");
    EXPECT_FALSE(c.forecastframe().isEmpty());
    EXPECT_TRUE(c.plotrect().contains(c.forecastframe()));
    savescreenshot(*page, "fxd_extend_forecast");
    p.sb->setValue(0);
    EXPECT_TRUE(c.forecastframe().isEmpty());
    p.sb->setValue(150);

    // Fewer points than a page: the scroll bar is reset, the axis kept.
    filldraws(pub.workdm, draws(40), 2024001);
    page->onmessage(fxd_datachanged);
    EXPECT_EQ(std::tuple(p.sb->minimum(), p.sb->maximum(), p.sb->value()), std::tuple(0, 0, 0));
    EXPECT_EQ(std::pair(c.window().axismin, c.window().axismax), std::pair(150.0, 219.0));
}

// A common combination chosen with the keys loads at once, as a clicked one does.
TEST_F(fxdcharts, ACommonCombinationChosenWithTheKeysLoads)
{
    Tf_zbzhfx& t = opencommonlist();
    ASSERT_EQ(t.e_zbzhfx[0]->text(), "和值 z_hz");
    t.lb_zbzhfx_style->setFocus();
    QTest::keyClick(t.lb_zbzhfx_style, Qt::Key_Down);
    EXPECT_EQ(t.e_zbzhfx[0]->text(), "a1");
    EXPECT_EQ(t.e_zbzhfx[6]->text(), "a7");
    QTest::keyClick(t.lb_zbzhfx_style, Qt::Key_Up);
    EXPECT_EQ(t.e_zbzhfx[0]->text(), "和值 z_hz");
    EXPECT_EQ(t.e_zbzhfx[2]->text(), "");
}

TEST_F(fxdcharts, IndicatorCombinationsFromTheCommonList)
{
    Tf_zbzhfx& t = opencommonlist();
    // This chart, unlike the extension charts, lies on a tiled picture.
    EXPECT_EQ(t.panel->chart->chart()->backgroundBrush().style(), Qt::TexturePattern);
    EXPECT_NE(page->ts_extend->panel->chart->chart()->backgroundBrush().style(), Qt::TexturePattern);
    EXPECT_EQ(t.e_zbzhfx[0]->text(), "和值 z_hz");
    EXPECT_EQ(t.e_zbzhfx[1]->text(), "跨度 z_kd");
    EXPECT_EQ(t.e_zbzhfx[2]->text(), "");
    EXPECT_EQ(t.zbzhfx_formula(), "combine(z_hz,z_kd,0)");
    t.lb_zbzhfx->setCurrentRow(6);
    QTest::keyClick(t.lb_zbzhfx, Qt::Key_Down); // chosen with the keys: the chart follows
    EXPECT_EQ(t.zbzhfx_formula(), "combine(z_hz,z_kd,7)");
    EXPECT_EQ(title(*t.panel->chart), "当前指标组合的跨度的走势图");

    check(t.radios[zt_lwr]);
    EXPECT_TRUE(t.gb_zbzh_param->isVisible());
    EXPECT_FALSE(t.gb_zbzhfx_tz->isVisible());
    EXPECT_EQ(t.l_zbzh_param[1]->text(), "冷码上界");
    EXPECT_EQ(t.zbzhfx_formula(), "combine_lwr(z_hz,z_kd,5,1,3,1,1)");
    EXPECT_EQ(title(*t.panel->chart), "combine_lwr(z_hz,z_kd,5,1,3,1,1)的走势图");

    check(t.radios[zt_zvtj]);
    EXPECT_FALSE(t.gb_zbzh_param->isVisible());
    whenvisible<Tf_getchoiceextend_plus>(choice.get(), [](Tf_getchoiceextend_plus& w) {
        EXPECT_EQ(w.windowTitle(), "(取值选择)");
        savescreenshot(w, "fxd_ztj");
        EXPECT_FALSE(w.cb_selfzbrc->isVisible());
        EXPECT_EQ(w.CheckListBox1->count(), 201);
        w.checkvalue(2);
        w.checkvalue(5);
        QTest::mouseClick(w.b_ok, Qt::LeftButton);
    });
    QTest::mouseClick(t.e_ztj, Qt::LeftButton);
    EXPECT_EQ(t.e_ztj->text(), "2,5");
    EXPECT_EQ(t.zbzhfx_formula(), "combine_count_v(z_hz,z_kd,jgf,2,5)");
    EXPECT_EQ(title(*t.panel->chart), "combine_count_v(z_hz,z_kd,jgf,2,5)的走势图");
    whenvisible<Tf_getchoiceextend_plus>(choice.get(), [](Tf_getchoiceextend_plus& w) {
        QTest::mouseClick(w.b_ok, Qt::LeftButton);
    });
    pub.tofilter_zb = "z_kd"; // left by an earlier analysis
    QTest::mouseClick(t.e_ztj, Qt::LeftButton);
    EXPECT_EQ(t.zbzhfx_formula(), "combine_count_v(z_hz,z_kd,jgf)");
    EXPECT_EQ(pub.tofilter_zb, "");
    EXPECT_TRUE(choice->cb_selfzbrc->isVisibleTo(choice.get()));

    // A line of eight codes fills the seven boxes with the first seven.
    QTest::mouseClick(t.lb_zbzhfx_style->viewport(), Qt::LeftButton, {},
                      t.lb_zbzhfx_style->visualItemRect(t.lb_zbzhfx_style->item(1)).center());
    EXPECT_EQ(t.e_zbzhfx[6]->text(), "a7");

    // 设置 writes the list back.
    whenvisible<Tf_regularzbzhset>(regular.get(), [](Tf_regularzbzhset& w) {
        EXPECT_EQ(w.lb_zbzhfx_style->count(), 2);
        savescreenshot(w, "fxd_regularzbzhset");
        delete w.lb_zbzhfx_style->item(1);
        QTest::mouseClick(w.Button1, Qt::LeftButton);
    });
    QTest::mouseClick(t.b_zbzhfx_set, Qt::LeftButton);
    EXPECT_EQ(t.lb_zbzhfx_style->count(), 1);
    EXPECT_EQ(readtextlines(pub.path("save/zbzhfx_3.txt")).value(), (std::vector<std::string>{"和跨        z_hz z_kd"}));

    QTest::mouseClick(t.Button11, Qt::LeftButton);
    ASSERT_EQ(adder.selfzb.size(), 1u);
    EXPECT_EQ(adder.selfzb[0].first, adder.selfzb[0].second);
    savescreenshot(*page, "fxd_zbzhfx");
}

TEST_F(fxdcharts, ShapeTrendLegendAndModes)
{
    open(3, draws(80));
    choose(tab_zbzhxt);
    Tf_zbzhxt& t = *page->ts_zbzhxt;
    EXPECT_EQ(t.getzbzhxtgs(), "e_3zbxt(z_num1,z_num2,z_num3,0)");
    check(t.rb_zbzhxt_2);
    EXPECT_FALSE(t.rb_morezhzb->isEnabled());
    check(t.radios[9]);
    EXPECT_EQ(t.getzbzhxtgs(), "e_2zbxt(z_num1,z_num2,9)");
    EXPECT_EQ(t.m_zbzhxt->toPlainText(),
              "      0=  两0路      1=  一0路一1路      2=  一0路一2路      3=  两1路      4=  一1路一2路      5=  两2路");
    EXPECT_EQ(title(*t.panel->chart), "当前指标组合形态：e_2zbxt(z_num1,z_num2,9)的走势图");

    check(t.rb_zbzhxt_3);
    check(t.rb_morezhzb);
    EXPECT_TRUE(t.cb_morezhzb->isEnabled());
    t.cb_morezhzb->setCurrentIndex(5);
    EXPECT_EQ(t.getzbzhxtgs(), "e_3zbxt(z_num1,z_num2,z_num3,27)");
    EXPECT_EQ(t.m_zbzhxt->toPlainText(), "");
    EXPECT_EQ(t.panel->chart->data().values.size(), 80u);
    QTest::mouseMove(t.panel->chart->viewport(), QPoint(150, 120));
    savescreenshot(*page, "fxd_zbzhxt");

    // 更多组合指标 goes to the page's value picker.
    QTest::mouseClick(t.b_zbzhxt_filterset, Qt::LeftButton);
    ASSERT_EQ(adder.selfzb.size(), 1u);
    EXPECT_EQ(adder.selfzb[0].first, "e_3zbxt(z_num1,z_num2,z_num3,27)");

    // Two indicators while 更多组合指标 is chosen: back to 单选奇偶.
    check(t.rb_zbzhxt_2);
    EXPECT_TRUE(t.radios[0]->isChecked());
    EXPECT_EQ(t.getzbzhxtgs(), "e_2zbxt(z_num1,z_num2,0)");
    // The edits mirror their twins on 形态图表.
    t.e_zbzhxt_zb[0]->setText("和值 z_hz");
    EXPECT_EQ(page->ts_zhxtdb->e_zhxtdb_zb[0]->text(), "和值 z_hz");
}

TEST_F(fxdcharts, ShapeTableHandsTheClickedShapeOn)
{
    std::vector<std::vector<int32_t>> d = draws(120);
    d.push_back({5, 12, 8});
    open(3, d);
    choose(tab_zhxtdb);
    Tf_zhxtdb& t = *page->ts_zhxtdb;
    EXPECT_EQ(t.cb_zhxtdb_startfrom->currentIndex(), 21);
    const auto celltext = [&t](int row, int column) { return t.sg_zhxtdb->model()->index(row, column).data().toString(); };
    EXPECT_EQ(t.sg_zhxtdb->model()->rowCount(), 101);
    EXPECT_EQ(celltext(100, 1), "05 12 08 ");
    EXPECT_EQ(celltext(100, 5), "奇偶偶");
    EXPECT_EQ(celltext(100, 6), "质合合");
    EXPECT_EQ(xt_symbolcolour(xt_symbolclasses("奇偶偶")[0]), QColor(255, 0, 0));
    EXPECT_EQ(xt_symbolcolour(xt_symbolclasses("质合合")[0]), QColor(0, 0, 255));
    savescreenshot(*page, "fxd_zhxtdb");

    check(t.rb_zhxtdb_2zb);
    EXPECT_EQ(celltext(0, 5), "质合");
    const auto rightclick = [&t](int column) {
        const QRect cell = t.sg_zhxtdb->visualRect(t.sg_zhxtdb->model()->index(3, column));
        t.sg_zhxtdbRightPress(cell.center());
    };
    // 期数: nothing.
    rightclick(0);
    t.n_xtdb_filter->trigger();
    EXPECT_EQ(pub.selfzb_count, 0);
    // Cancel: nothing.
    rightclick(5);
    whenvisible<Tf_xtqz>(xtqz.get(), [](Tf_xtqz& w) { QTest::mouseClick(w.b_cancel, Qt::LeftButton); });
    t.n_xtdb_filter->trigger();
    EXPECT_EQ(pub.selfzb_count, 0);

    whenvisible<Tf_xtqz>(xtqz.get(), [](Tf_xtqz& w) {
        std::vector<std::string> items;
        for (int i = 0; i < w.cb_xtqz->count(); ++i)
            items.push_back(w.cb_xtqz->item(i)->text().toStdString());
        EXPECT_EQ(items, (std::vector<std::string>{"0=  质质", "1=  质合", "2=  合质", "3=  合合"}));
        EXPECT_EQ(w.e_zbmm->text(), "e_2zbxt(z_num1,z_num2,2)");
        w.cb_xtqz->setchecked(1, true);
        w.cb_xtqz->setchecked(2, true);
        w.cb_xtqz_rc->setChecked(true);
        w.e_zbmm->setText("质合形态");
        savescreenshot(w, "fxd_xtqz");
        QTest::mouseClick(w.b_ok, Qt::LeftButton);
    });
    t.n_xtdb_filter->trigger();
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].code, "e_2zbxt(z_num1,z_num2,2)");
    EXPECT_EQ(pub.selfzb_list[1].values, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(pub.selfzb_list[1].tolerance, 1);
    ASSERT_EQ(adder.lines.size(), 1u);
    EXPECT_EQ(adder.lines[0].second, "质合形态  容错  取值: 1  2  ");
    EXPECT_EQ(adder.places, (std::vector<tzhplace>{tzhplace::selfzb}));
    EXPECT_TRUE(notes.messages.back().starts_with("指标组合形态设置条件现已成功导出到超强组号"));
}

TEST_F(fxdcharts, ChartSettingsReachTheLineSeriesOnly)
{
    open(3, draws(30));
    choose(tab_extend);
    tfxdchart& c = *page->ts_extend->panel->chart;
    const QColor barcolour = c.barset->color();
    pub.cpdatainfo.c_line = 255;
    pub.cpdatainfo.b_point_style = 6;
    pub.cpdatainfo.bln_showmark = 0;
    pub.cpdatainfo.bln_show3d = 2;
    pub.cpdatainfo.c_line = 0xFF0000; // blue in the settings' byte order
    page->applychartset(chartlookof(pub.cpdatainfo));
    for (tfxdchartpanel* p : {page->ts_extend->panel, page->ts_extend2->panel, page->ts_zbzhfx->panel,
                              page->ts_zbzhxt->panel}) {
        EXPECT_EQ(p->chart->line->pen().color(), QColor(0, 0, 255));
        EXPECT_EQ(p->chart->look().point_style, 6);
        EXPECT_FALSE(p->chart->look().show3d);
        EXPECT_FALSE(p->chart->line->pointLabelsVisible());
    }
    pub.cpdatainfo.c_line = 255;
    page->applychartset(chartlookof(pub.cpdatainfo));
    EXPECT_EQ(c.line->pen().color(), QColor(255, 0, 0));
    EXPECT_FALSE(c.line->lightMarker().isNull());
    EXPECT_EQ(c.line->lightMarker(), pointmarker(chartlookof(pub.cpdatainfo)));
    EXPECT_NE(pointmarker(chartlookof(pub.cpdatainfo)), pointmarker(tchartlook{}));
    EXPECT_EQ(c.barset->color(), barcolour) << "the bars keep their look";
    // 3D: a band in a darker red reaches back from the line; any value but 1 draws it flat.
    const auto bandpixels = [&c] {
        const QImage image = c.grab().toImage();
        const QRgb band = QColor(255, 0, 0).darker(160).rgb();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == band;
        return n;
    };
    EXPECT_EQ(bandpixels(), 0);
    pub.cpdatainfo.bln_show3d = 1;
    page->applychartset(chartlookof(pub.cpdatainfo));
    EXPECT_GT(bandpixels(), 100);
    savescreenshot(c, "fxd_chart_3d");
    pub.cpdatainfo.bln_show3d = 2;
    page->applychartset(chartlookof(pub.cpdatainfo));
    // The embedded analysis window's signal chart too.
    Tf_zbpxz& embedded = *page->ts_zbpxz->fxd_zbpxz;
    EXPECT_EQ(embedded.Chart_ftc->line->pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(embedded.Chart_ftc->points->lightMarker(), pointmarker(chartlookof(pub.cpdatainfo)));

    // 图表设置 in the chart's menu: the dialog, and on OK every chart of the program.
    whenvisible<Tf_chart_set>(chartset.get(), [](Tf_chart_set& w) {
        savescreenshot(w, "fxd_chart_set");
        QTest::mouseClick(w.b_ok, Qt::LeftButton);
    });
    c.n_chart_set->trigger();
    EXPECT_EQ(host.applied, 1);
    whenvisible<Tf_chart_set>(chartset.get(), [](Tf_chart_set& w) { QTest::mouseClick(w.b_cancel, Qt::LeftButton); });
    page->ts_zbzhxt->panel->chart->n_chart_set->trigger();
    EXPECT_EQ(host.applied, 1);
    // 图表设置 of the embedded window's signal chart goes to the main window as well.
    whenvisible<Tf_chart_set>(chartset.get(), [](Tf_chart_set& w) { QTest::mouseClick(w.b_ok, Qt::LeftButton); });
    embedded.n_ftc_chartset->trigger();
    EXPECT_EQ(host.applied, 2);
}

TEST_F(fxdcharts, AKindChangeSetsTheIndicatorCountAndReadsTheLists)
{
    open(2, {{1, 2}, {3, 4}});
    EXPECT_TRUE(page->ts_zbzhxt->rb_zbzhxt_2->isChecked());
    EXPECT_TRUE(page->ts_zhxtdb->rb_zhxtdb_2zb->isChecked());
    EXPECT_FALSE(page->ts_zbzhxt->e_zbzhxt_zb[2]->isEnabled());
    EXPECT_TRUE(std::filesystem::exists(pub.path("save/zbzhfx_2.txt"))) << "created empty";
    EXPECT_EQ(page->ts_zbzhfx->lb_zbzhfx_style->count(), 0);
    EXPECT_EQ(page->ts_zbzhxt->cb_zbzhxt_style->count(), 1);
    EXPECT_EQ(page->ts_zhxtdb->cb_zhxtdb_style->count(), 1);

    // One main number: the modes stay as they were.
    pub.zcount = 1;
    page->onmessage(fxd_playwaychanged);
    EXPECT_TRUE(page->ts_zbzhxt->rb_zbzhxt_2->isChecked());
    pub.zcount = 5;
    page->onmessage(fxd_playwaychanged);
    EXPECT_TRUE(page->ts_zbzhxt->rb_zbzhxt_3->isChecked());
    EXPECT_TRUE(page->ts_zhxtdb->rb_zhxtdb_3zb->isChecked());
    EXPECT_TRUE(std::filesystem::exists(pub.path("save/zbzhxt_5.txt")));
}

} // namespace
