// The analysis window in the main window: its components at start, a condition made by
// 过滤设置 reaching the number-group page's list with the line the window wrote, and the
// statistics tabs' charts with and without depth.
#include "f_filter_zbpxz.h"
#include "f_fqfw.h"
#include "f_main.h"
#include "f_zbpxz.h"
#include "f_zh.h"
#include "ziz_mainwindow.h"
#include "u_drawentry.h"
#include "u_program.h"
#include "u_zbpxzcharts.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <set>

#include <gtest/gtest.h>

namespace {

using mainwindowzbpxz = tprogramtest;

TEST_F(mainwindowzbpxz, FilterSettingReachesTheNumberGroupList)
{
    start();
    Tf_main& main = this->main();
    tpublic& pub = main.pub();
    EXPECT_EQ(pub.zbpxz_zj1.count, 8) << "the start components";
    EXPECT_EQ(pub.zbpxz_zj1.items[8].firstcolumn, 27);

    ASSERT_NE(main.f_zh, nullptr);
    Tf_zbpxz& f = *main.indicatorforms.f_zbpxz;
    for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
        pub.workdm.editrecord(r).fields[zbpxz_field] = 4;
    pub.tofilter_zb = "z_hz";
    tzbpxzseries series;
    series.minvalue = 0;
    series.maxvalue = 9;
    series.caption = series.zbcaption = "和值";
    f.setseries(series);
    const int before = main.f_zh->lb_selfzb->count();
    Tf_filter_zbpxz& dialog = *main.indicatorforms.f_filter_zbpxz;
    QTimer::singleShot(0, &dialog, [&] { dialog.b_zqgl->click(); });
    f.b_ftc_filter->click();
    ASSERT_EQ(pub.selfzb_count, 1);
    ASSERT_EQ(main.f_zh->lb_selfzb->count(), before + 1);
    EXPECT_TRUE(main.f_zh->lb_selfzb->item(before)->text().startsWith("和值  取值: "));
    EXPECT_EQ(notes.messages.back(), "和值过滤设置成功。可在超强组号的自定义指标列表框中查看。");
}

// The pixels of a chart drawn in the depth colour of one of its bars or slices.
int depthpixels(QChartView* view)
{
    std::set<QRgb> shades;
    for (QAbstractSeries* series : view->chart()->series()) {
        if (auto* bars = qobject_cast<QBarSeries*>(series))
            for (QBarSet* set : bars->barSets())
                shades.insert(tzbpxzcharts::shade(set->color()).rgb());
        if (auto* pie = qobject_cast<QPieSeries*>(series))
            for (const QPieSlice* slice : pie->slices())
                shades.insert(tzbpxzcharts::shade(slice->brush().color()).rgb());
    }
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += shades.count(image.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}

// 三维图 ticked draws both charts of each statistics tab with depth, unticked flat; a count
// that is no whole number stops the refresh with its message.
class mainwindowzbpxzcharts : public tprogramtest {
protected:
    // The program's analysis window shown on a series "甲" of lo..hi.
    Tf_zbpxz& showwindow(int32_t lo, int32_t hi)
    {
        Tf_zbpxz& f = *main().indicatorforms.f_zbpxz;
        tzbpxzseries series;
        series.minvalue = lo;
        series.maxvalue = hi;
        series.caption = series.zbcaption = "甲";
        f.resize(1000, 700);
        f.show();
        f.setseries(series);
        return f;
    }
    static void showtab(Tf_zbpxz& f, QWidget* tab)
    {
        QTabBar* bar = f.pc_zbpxz->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(f.pc_zbpxz->indexOf(tab)).center());
        QApplication::processEvents();
    }
};

TEST_F(mainwindowzbpxzcharts, TheStatisticsChartsShowDepthWhenTicked)
{
    threedraws();
    start();
    tpublic& pub = main().pub();
    ASSERT_GT(pub.workdm.recordcount(), 0);
    for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
        pub.workdm.editrecord(r).fields[zbpxz_field] = r % 4;
    Tf_zbpxz& f = showwindow(0, 3);

    const struct {
        QWidget* tab;
        QCheckBox* box;
        tzbpxzcharts* charts;
        QComboBox* count;
    } tabs[] = {{f.ts_tjt, f.cb_appcs_3d, f.appcs, f.combo_tjt_nearqs},
                {f.ts_fxtj, f.cb_fxtj_3d, f.fxtj, f.combo_fxtj_nearqs}};
    for (const auto& t : tabs) {
        showtab(f, t.tab);
        ASSERT_TRUE(t.box->isChecked()) << "ticked at start";
        EXPECT_TRUE(t.charts->depth());
        EXPECT_GT(depthpixels(t.charts->bar), 50);
        EXPECT_GT(depthpixels(t.charts->pie), 50);
        EXPECT_TRUE(savescreenshot(f, "main_zbpxz_depth_" + t.tab->objectName()));
        QTest::mouseClick(t.box, Qt::LeftButton);
        EXPECT_FALSE(t.charts->depth());
        EXPECT_EQ(depthpixels(t.charts->bar), 0);
        EXPECT_EQ(depthpixels(t.charts->pie), 0);
        QTest::mouseClick(t.box, Qt::LeftButton);
        EXPECT_TRUE(t.charts->depth());

        const std::vector<double> before = t.charts->barvalues();
        const std::size_t shown = notes.messages.size();
        t.count->setEditText("");
        ASSERT_EQ(notes.messages.size(), shown + 1);
        EXPECT_EQ(notes.messages.back(), notintmsg(""));
        EXPECT_EQ(t.charts->barvalues(), before) << "the refresh stopped";
        t.count->setEditText("100");
    }
    f.hide();
}

// 应用 with 显示指定分区 takes the range before it reads the zone count: a count that is no
// number, or outside 1..1000, is refused and the range is taken all the same.
TEST_F(mainwindowzbpxzcharts, TheRangeDialogTakesTheRangeWhenItRefusesTheZoneCount)
{
    threedraws();
    start();
    tpublic& pub = main().pub();
    for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
        pub.workdm.editrecord(r).fields[zbpxz_field] = r;
    Tf_zbpxz& f = showwindow(1, 16);
    showtab(f, f.ts_txd);

    Tf_fqfw& d = *main().indicatorforms.f_fqfw;
    std::vector<std::pair<int32_t, int32_t>> taken;
    whenvisible<Tf_fqfw>(&d, [&](Tf_fqfw& d) {
        const struct {
            const char *from, *to, *n;
        } cases[] = {{"2", "9", "abc"}, {"3", "8", "0"}, {"5", "6", "-3"}, {"4", "7", "1001"}};
        for (const auto& c : cases) {
            d.me_zbqzfrom->setText(c.from);
            d.me_zbqzto->setText(c.to);
            d.cb_zd_fq->setCurrentText(c.n);
            if (!d.rb_zd_fq->isChecked())
                QTest::mouseClick(d.rb_zd_fq, Qt::LeftButton); // applies as 应用 does
            else
                QTest::mouseClick(d.b_apply, Qt::LeftButton);
            taken.emplace_back(d.qzfrom, d.qzto);
        }
        savescreenshot(d, "main_zbpxz_fqfw_refusedcount");
    });
    notes.messages.clear();
    QTest::mouseClick(f.b_txd_fqfw, Qt::LeftButton);
    EXPECT_EQ(taken, (std::vector<std::pair<int32_t, int32_t>>{{2, 9}, {3, 8}, {5, 6}, {4, 7}}));
    // A count that is no whole number fails its conversion; a whole number outside the zones
    // is refused as one.
    const std::string outside = "指定分区必须是1到1000之间的整数";
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"'abc' 不是有效的整数值", outside, outside, outside}));
    EXPECT_EQ(std::make_pair(f.minvalue, f.maxvalue), std::make_pair(4, 7)) << "the window's range";
    f.hide();
}

// The count bar of each statistics tab follows its combo, and a move of the bar writes its
// position back into the combo: "所有" ends as the number of draws, on showing the tab with it
// and on choosing it. A bar that does not move leaves the text as it is.
TEST_F(mainwindowzbpxzcharts, AllEndsAsTheDrawCountWhenTheBarMoves)
{
    thirtydraws();
    start();
    const QString count = QString::number(pub().workdm.recordcount());
    ASSERT_EQ(count, "30");
    Tf_zbpxz& f = showwindow(1, 10);
    const struct {
        QWidget* tab;
        QComboBox* combo;
        QScrollBar* bar;
    } tabs[] = {{f.ts_tjt, f.combo_tjt_nearqs, f.sb_tjt}, {f.ts_fxtj, f.combo_fxtj_nearqs, f.sb_fxtj}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab->objectName().toStdString());
        showtab(f, f.ts_ftc);
        t.combo->setEditText("所有"); // the bar is not set up before its tab shows
        EXPECT_EQ(t.combo->currentText(), "所有");
        showtab(f, t.tab);
        EXPECT_EQ(t.bar->value(), 30);
        EXPECT_EQ(t.combo->currentText(), count);

        t.bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(t.combo->currentText(), "20");
        t.combo->setFocus();
        QTest::keyClick(t.combo, Qt::Key_PageDown); // the last item, 所有
        EXPECT_EQ(t.bar->value(), 30);
        EXPECT_EQ(t.combo->currentText(), count);
        t.combo->setEditText("所有");
        EXPECT_EQ(t.combo->currentText(), "所有") << "the bar stood on the count already";
        EXPECT_TRUE(savescreenshot(f, "main_zbpxz_all_" + t.tab->objectName()));
    }
    f.hide();
}

} // namespace
