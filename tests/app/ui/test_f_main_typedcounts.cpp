// The count edits of 数据更新 and 指标派生, reached from the main window: what is typed stays
// as typed, the command converts it, and opening a window leaves the stored counts alone.
#include "dialog_testing.h"
#include "f_gxsjq.h"
#include "f_main.h"
#include "f_searchcond.h"
#include "f_zbps.h"
#include "u_updown.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class typedcountstest : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        threedraws();
        start();
    }
    tgxsjqset& limits() { return pub().curdatainfo().gxsjq; }
    // The text typed into the edit key by key over what it held; "" empties it.
    static void typeover(QLineEdit* e, const QString& text)
    {
        QApplication::setActiveWindow(e->window());
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // 数据更新 from the menu, with act run while it shows.
    void opengxsjq(std::function<void(Tf_gxsjq&)> act)
    {
        whenshown<Tf_gxsjq>(main().f_gxsjq, act);
        main().n_gxsjq->trigger();
    }
    // 指标派生 from 极限条件搜索's 追加派生指标, with act run while it shows.
    void openzbps(std::function<void(Tf_zbps&)> act)
    {
        Tf_searchcond* search = main().indicatorforms.f_searchcond;
        Tf_zbps* zbps = main().indicatorforms.f_zbps;
        whenvisible<Tf_searchcond>(search, [zbps, act](Tf_searchcond& s) {
            whenvisible<Tf_zbps>(zbps, act);
            click(s.b_zbps);
        });
        main().n_searchcond->trigger();
    }
};

// Ticking 当超过 takes both counts as typed, any integer; a text that is no integer is said
// and the stored counts stay. The text stays as typed when the edit loses the focus.
TEST_F(typedcountstest, TheLimitCountsAreTakenAsTyped)
{
    struct tcase {
        const char* box;
        const char* text;
        const char* message; // empty: taken
        int32_t over, retain; // stored afterwards
    };
    const tcase cases[] = {
        {"e_over_qs", "20000", "", 20000, 500},
        {"e_over_qs", "12a", "'12a' 不是有效的整数值", 5000, 500},
        {"e_over_qs", "", "'' 不是有效的整数值", 5000, 500},
        {"e_retain_qs", "20000", "", 5000, 20000},
        {"e_retain_qs", "12a", "'12a' 不是有效的整数值", 5000, 500},
        {"e_retain_qs", "", "'' 不是有效的整数值", 5000, 500},
        {"e_over_qs", "-7", "", -7, 500},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        limits() = {1, 5000, 500, 0};
        notes.messages.clear();
        QString shown;
        opengxsjq([&](Tf_gxsjq& g) {
            auto* box = g.findChild<QLineEdit*>(c.box);
            ASSERT_NE(box, nullptr);
            typeover(box, c.text);
            QTest::keyClick(box, Qt::Key_Tab);
            click(g.cb_gxsjq_limit); // untick
            click(g.cb_gxsjq_limit); // and tick: the counts are taken
            shown = box->text();
            click(g.b_return);
        });
        EXPECT_EQ(shown, c.text);
        EXPECT_EQ(notes.messages, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(limits().i_gxsjq_over_qs, c.over);
        EXPECT_EQ(limits().i_gxsjq_retain_qs, c.retain);
        EXPECT_EQ(limits().b_gxsjq_limit, 1);
    }
}

// Opening the window shows the stored counts whatever they are, and closing it stores
// nothing else, ticked or not.
TEST_F(typedcountstest, OpeningTheWindowNeverChangesTheStoredCounts)
{
    const tgxsjqset stored[] = {
        {1, 50000, 0, 0},
        {1, -5, 30001, 1},
        {1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0},
        {0, 0, 99999, 0},
    };
    for (const tgxsjqset& s : stored) {
        SCOPED_TRACE(std::to_string(s.i_gxsjq_over_qs) + " " + std::to_string(s.i_gxsjq_retain_qs));
        limits() = s;
        notes.messages.clear();
        QString over, retain;
        bool enabled = false;
        opengxsjq([&](Tf_gxsjq& g) {
            over = g.e_over_qs->text();
            retain = g.e_retain_qs->text();
            enabled = g.e_over_qs->isEnabled() && g.ud_over_qs->isEnabled() && g.ud_retain_qs->isEnabled();
            if (s.i_gxsjq_over_qs == 50000) {
                EXPECT_TRUE(savescreenshot(g, "gxsjq_storedcounts"));
            }
            click(g.b_return);
        });
        EXPECT_EQ(over, QString::number(s.i_gxsjq_over_qs));
        EXPECT_EQ(retain, QString::number(s.i_gxsjq_retain_qs));
        EXPECT_EQ(enabled, s.b_gxsjq_limit == 1);
        EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
        EXPECT_EQ(limits().i_gxsjq_over_qs, s.i_gxsjq_over_qs);
        EXPECT_EQ(limits().i_gxsjq_retain_qs, s.i_gxsjq_retain_qs);
        EXPECT_EQ(limits().b_gxsjq_limit, s.b_gxsjq_limit);
    }
}

// The arrows step the number shown within 1..30000; the time-out's within 1..300.
TEST_F(typedcountstest, TheArrowsStepWithinTheirRange)
{
    const struct {
        const char* box;
        const char* arrows;
        const char* from;
        bool up;
        const char* to;
    } steps[] = {
        {"e_over_qs", "ud_over_qs", "29999", true, "30000"},  {"e_over_qs", "ud_over_qs", "30000", true, "30000"},
        {"e_retain_qs", "ud_retain_qs", "2", false, "1"},     {"e_retain_qs", "ud_retain_qs", "1", false, "1"},
        {"e_timeout", "ud_timeout", "300", true, "300"},      {"e_timeout", "ud_timeout", "12a", true, "12a"},
    };
    opengxsjq([&](Tf_gxsjq& g) {
        for (const auto& s : steps) {
            auto* box = g.findChild<QLineEdit*>(s.box);
            auto* arrows = g.findChild<tupdown*>(s.arrows);
            ASSERT_TRUE(box && arrows) << s.box;
            typeover(box, s.from);
            click(s.up ? arrows->b_up : arrows->b_down);
            EXPECT_EQ(box->text().toStdString(), s.to) << s.box << " " << s.from;
        }
    });
}

// 在线更新 converts its time-out; seconds whose milliseconds do not fit are refused.
TEST_F(typedcountstest, TheTimeOutIsConvertedByTheOnlineUpdate)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"20000", ""},
        {"2147483", ""},
        {"12a", "'12a' 不是有效的整数值"},
        {"", "'' 不是有效的整数值"},
        {"0", "“超时”必须是1到2147483之间的整数"},
        {"2147484", "“超时”必须是1到2147483之间的整数"},
    };
    for (const auto& c : cases) {
        notes.messages.clear();
        QString shown;
        opengxsjq([&](Tf_gxsjq& g) {
            typeover(g.e_timeout, c.text);
            click(g.b_server1);
            shown = g.e_timeout->text();
            click(g.b_return);
        });
        EXPECT_EQ(shown, c.text);
        EXPECT_EQ(notes.messages, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.text;
    }
}

// Each count edit of 指标派生 with "20000", "12a" and "": the text stays as typed; a text
// that is no number, a count of lines beyond the arrows' end and a k or size the tables
// cannot take are refused before the result list is touched. 常规法 empties the list first
// and stops at the first line that writes the omission limit.
TEST_F(typedcountstest, TheDerivationCountsAreConvertedByTheRun)
{
    tpublic& p = pub();
    const std::string sizes = "每条指标包含号码的个数应在0到" + std::to_string(p.zmax - p.zmin + 1) + "之间。";
    const char* const regularlines = "和值的振幅    zf(z_hz)\n和值的20000期遗漏    ylz_limit(z_hz,20000)\n"
                                     "跨度的振幅    zf(z_kd)\n跨度的20000期遗漏    ylz_limit(z_kd,20000)";
    struct tcase {
        int tab;
        const char* box;
        const char* text;
        std::string message; // empty: made
        const char* result;  // the result list afterwards
    };
    const tcase cases[] = {
        {0, "e_yllimitqs", "20000", "", regularlines},
        {0, "e_yllimitqs", "12a", "'12a' 不是有效的整数值", "和值的振幅    zf(z_hz)"},
        {0, "e_yllimitqs", "", "'' 不是有效的整数值", "和值的振幅    zf(z_hz)"},
        {1, "e_zhf_zbcount", "20000", "组合中指标的个数应在1到50之间。", "earlier"},
        {1, "e_zhf_zbcount", "12a", "'12a' 不是有效的整数值", "earlier"},
        {1, "e_zhf_zbcount", "", "'' 不是有效的整数值", "earlier"},
        {1, "e_zhf_sczs", "20000", "产生个数不能大于5000。", "earlier"},
        {1, "e_zhf_sczs", "5001", "产生个数不能大于5000。", "earlier"},
        {1, "e_zhf_sczs", "12a", "'12a' 不是有效的整数值", "earlier"},
        {1, "e_zhf_sczs", "", "'' 不是有效的整数值", "earlier"},
        {2, "e_zs", "20000", "随机产生的条数不能大于10000。", "earlier"},
        {2, "e_zs", "10001", "随机产生的条数不能大于10000。", "earlier"},
        {2, "e_zs", "12a", "'12a' 不是有效的整数值", "earlier"},
        {2, "e_zs", "", "'' 不是有效的整数值", "earlier"},
        {2, "e_hm_from", "20000", sizes, "earlier"},
        {2, "e_hm_from", "12a", "'12a' 不是有效的整数值", "earlier"},
        {2, "e_hm_from", "", "'' 不是有效的整数值", "earlier"},
        {2, "e_hm_to", "20000", sizes, "earlier"},
        {2, "e_hm_to", "12a", "'12a' 不是有效的整数值", "earlier"},
        {2, "e_hm_to", "", "'' 不是有效的整数值", "earlier"},
    };
    bool ran = false;
    openzbps([&](Tf_zbps& z) {
        ran = true;
        z.m_searchcond->setPlainText("和值    z_hz\n跨度    z_kd");
        QTabBar* tabs = z.pc_zbps->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QApplication::processEvents();
        // 遗漏 beside 振幅, clicked on its box: the check box is wider than its caption.
        QTest::mouseClick(z.cb_cgf[1], Qt::LeftButton, {}, QPoint(8, z.cb_cgf[1]->height() / 2));
        ASSERT_TRUE(z.cb_cgf[1]->isChecked());
        for (const tcase& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.text);
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(c.tab).center());
            auto* box = z.findChild<QLineEdit*>(c.box);
            ASSERT_NE(box, nullptr);
            const QString before = box->text();
            z.m_fitcond->setPlainText("earlier");
            typeover(box, c.text);
            notes.messages.clear();
            click(z.b_start);
            EXPECT_EQ(box->text(), c.text);
            EXPECT_EQ(notes.messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
            EXPECT_EQ(z.m_fitcond->toPlainText().toStdString(), c.result);
            if (std::string(c.box) == "e_zs" && std::string(c.text) == "12a") {
                EXPECT_TRUE(savescreenshot(z, "zbps_typedcount"));
            }
            box->setText(before);
        }
    });
    EXPECT_TRUE(ran);
}

} // namespace
