// The 近 boxes of 相生相克 and of the indicator window's two statistics tabs, typed into key by
// key: a box's change moves its scroll bar, whose handler writes the count back; the write of
// the text the box already shows changes nothing, so the second key replaces the completed part
// of the first and every count of 1..the draws is shown and counted as typed.
#include "f_main.h"
#include "f_moredb.h"
#include "f_zbpxz.h"
#include "u_bus.h"
#include "u_cpstyle.h"
#include "u_public.h"
#include "u_zbpxz.h"
#include "u_zbpxzcharts.h"
#include "ziz_mainwindow.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Typed key by key into a box over a number of draws: what the box then shows and counts.
struct tnearrow {
    int32_t draws;
    const char* keys;
    const char* shown;
};

constexpr tnearrow nearrows[] = {
    {100, "35", "35"}, {100, "40", "40"}, {100, "15", "15"}, {100, "12", "12"}, {100, "25", "25"},
    {100, "100", "100"}, {100, "5", "5"}, {30, "15", "15"}, {30, "12", "12"}, {30, "25", "25"},
    {30, "30", "30"},  {30, "5", "5"},
};

// The draws a statistics tab counted: each falls under one bar.
int32_t barcount(const tzbpxzcharts* charts)
{
    const std::vector<double> bars = charts->barvalues();
    return int32_t(std::accumulate(bars.begin(), bars.end(), 0.0) + 0.5);
}

// The draws 相生相克 counted: each draw of six different numbers adds 6 × 5 to the counts off
// the diagonal.
int32_t paircount(const Tf_moredb& page)
{
    const QAbstractItemModel& m = *page.sg_xsxk->model();
    int64_t sum = 0;
    for (int r = 1; r < m.rowCount(); ++r)
        for (int c = 1; c < m.columnCount(); ++c)
            sum += m.index(r, c).data().toString().toLongLong();
    return int32_t(sum / 30);
}

class mainwindownearboxes : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        steppeddraws();
        startsized();
        usekind(pub(), {"测试", 6, 1, 49, 0, 0, 0, 0, 1, "", ""});
        pub().zcount = 6;
        pub().fcount = 0;
        notes.messages.clear();
    }
    // count draws of six different numbers of 1..49, told to the pages.
    void usedraws(int32_t count)
    {
        std::vector<std::vector<int32_t>> draws;
        for (int32_t i = 0; i < count; ++i)
            draws.push_back({1 + i % 7, 8 + i % 5, 13 + i % 11, 24 + i % 3, 27 + i % 13, 40 + i % 9});
        filldraws(pub().workdm, draws, 2024001);
        for (int32_t r = 1; r <= count; ++r)
            pub().workdm.editrecord(r).fields[zbpxz_field] = r % 4;
        main().broadcast(wm_datachanged);
        QApplication::processEvents();
    }
    static void showtab(QTabWidget* pages, QWidget* tab)
    {
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pages->indexOf(tab)).center());
        QApplication::processEvents();
        ASSERT_EQ(pages->currentWidget(), tab);
    }
    // Types the row's keys into box, the box's text all selected first, as a user who
    // replaces it; then checks the text shown and the draws counted.
    void typekeys(QWidget& window, QComboBox* box, const tnearrow& row, const std::function<int32_t()>& counted)
    {
        SCOPED_TRACE(box->objectName().toStdString() + " " + std::to_string(row.draws) + " draws, keys " + row.keys);
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(box->isEnabled() && box->isVisible());
        box->setFocus();
        box->lineEdit()->selectAll();
        for (const char* k = row.keys; *k; ++k)
            QTest::keyClick(box, *k);
        EXPECT_EQ(box->currentText(), row.shown);
        EXPECT_EQ(counted(), QString(row.shown).toInt());
        EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    }
};

TEST_F(mainwindownearboxes, ThePairTableTakesEveryCountTypedKeyByKey)
{
    main().n_moredb->trigger();
    QApplication::processEvents();
    Tf_moredb& page = *main().f_moredb;
    showtab(page.pc_moredb, page.ts_xsxk);
    for (const tnearrow& row : nearrows) {
        usedraws(row.draws);
        ASSERT_EQ(page.sb_xsxk->maximum(), row.draws);
        typekeys(main(), page.combo_xsxk_nearqs, row, [&page] { return paircount(page); });
        EXPECT_EQ(page.sb_xsxk->value(), QString(row.shown).toInt());
    }
    EXPECT_TRUE(savescreenshot(main(), "main_nearboxes_xsxk"));
}

TEST_F(mainwindownearboxes, TheStatisticsTabsTakeEveryCountTypedKeyByKey)
{
    Tf_zbpxz& f = *main().indicatorforms.f_zbpxz;
    f.resize(1100, 700);
    f.show();
    const struct {
        QWidget* tab;
        QComboBox* box;
        QScrollBar* bar;
        tzbpxzcharts* charts;
    } boxes[] = {{f.ts_tjt, f.combo_tjt_nearqs, f.sb_tjt, f.appcs}, {f.ts_fxtj, f.combo_fxtj_nearqs, f.sb_fxtj, f.fxtj}};
    for (const auto& b : boxes)
        for (const tnearrow& row : nearrows) {
            usedraws(row.draws);
            tzbpxzseries series;
            series.minvalue = 0;
            series.maxvalue = 3;
            series.caption = series.zbcaption = "甲";
            f.setseries(series);
            showtab(f.pc_zbpxz, b.tab);
            ASSERT_EQ(b.bar->maximum(), row.draws);
            typekeys(f, b.box, row, [&b] { return barcount(b.charts); });
            EXPECT_EQ(b.bar->value(), QString(row.shown).toInt());
            EXPECT_TRUE(savescreenshot(f, "main_nearboxes_" + b.box->objectName()));
        }
    f.hide();
}

} // namespace
