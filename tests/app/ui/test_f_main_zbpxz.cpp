// The analysis window in the main window: its components at start, a condition made by
// 过滤设置 reaching the number-group page's list with the line the window wrote, and the
// statistics tabs' charts with and without depth.
#include "f_filter_zbpxz.h"
#include "f_main.h"
#include "f_zbpxz.h"
#include "f_zh.h"
#include "ziz_mainwindow.h"
#include "u_drawentry.h"
#include "u_program.h"
#include "u_zbpxzcharts.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRadioButton>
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
        pub.workdm.record(r).fields[zbpxz_field] = 4;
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
using mainwindowzbpxzcharts = tprogramtest;

TEST_F(mainwindowzbpxzcharts, TheStatisticsChartsShowDepthWhenTicked)
{
    threedraws();
    start();
    tpublic& pub = main().pub();
    ASSERT_GT(pub.workdm.recordcount(), 0);
    for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
        pub.workdm.record(r).fields[zbpxz_field] = r % 4;
    Tf_zbpxz& f = *main().indicatorforms.f_zbpxz;
    tzbpxzseries series;
    series.minvalue = 0;
    series.maxvalue = 3;
    series.caption = series.zbcaption = "甲";
    f.resize(1000, 700);
    f.show();
    f.setseries(series);

    const struct {
        QWidget* tab;
        QCheckBox* box;
        tzbpxzcharts* charts;
        QComboBox* count;
    } tabs[] = {{f.ts_tjt, f.cb_appcs_3d, f.appcs, f.combo_tjt_nearqs},
                {f.ts_fxtj, f.cb_fxtj_3d, f.fxtj, f.combo_fxtj_nearqs}};
    for (const auto& t : tabs) {
        QTabBar* bar = f.pc_zbpxz->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(f.pc_zbpxz->indexOf(t.tab)).center());
        QApplication::processEvents();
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

} // namespace
