// The settings page's explanation and cold/warm/hot tabs on their own: the zone tab follows
// a kind change while the page shows, the pattern tab, and the three cold/warm/hot rows
// through the real cold/hot dialog.
#include "f_coldhotset.h"
#include "f_set.h"
#include "u_bus.h"
#include "u_cpstyle.h"
#include "u_lwr.h"
#include "u_public.h"
#include "u_zones.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class settabstest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    std::unique_ptr<Tf_coldhotset> dialog;
    std::unique_ptr<Tf_set> page;

    void SetUp() override
    {
        ensureqtapp();
        dialog = std::make_unique<Tf_coldhotset>();
        usekind(pub, {"双色", 6, 1, 33, 1, 1, 16, 1, 1, "红号", "蓝号"});
        buildfqtables(pub);
        loadlwrset(pub); // the start writes the default file before the page reads it
        page = std::make_unique<Tf_set>(pub, *dialog);
        page->show();
        QApplication::processEvents();
    }
    QStringList lines(QPlainTextEdit* memo) { return memo->toPlainText().split('\n'); }
    // A row's button pressed and the dialog answered; returns the dialog's caption and values.
    QStringList lwrrow(QPushButton* button, const QStringList& answer, bool ok = true)
    {
        QStringList seen;
        whenvisible<Tf_coldhotset>(dialog.get(), [&, answer, ok](Tf_coldhotset& d) {
            seen << d.windowTitle() << d.e_qsfield->text() << d.e_cold->text() << d.e_hot->text();
            d.e_qsfield->setText(answer[0]);
            d.e_cold->setText(answer[1]);
            d.e_hot->setText(answer[2]);
            (ok ? d.b_ok : d.b_cancel)->click();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        return seen;
    }
};

TEST_F(settabstest, TheZoneTabFollowsTheKindWhileThePageShows)
{
    page->pc_set->setCurrentWidget(page->ts_fqsm);
    EXPECT_EQ(lines(page->Memo1)[1], "小区<0..16>          大区<17..33>");
    usekind(pub, {"十", 3, 1, 10, 0, 0, 0, 0, 1, "", ""});
    buildfqtables(pub);
    page->onmessage(wm_playwaychanged);
    const QStringList zones = lines(page->Memo1);
    EXPECT_EQ(zones[3], "(三区的分区设定)");
    EXPECT_EQ(zones[4], "一区<0..3>          二区<4..6>          三区<7..10>");
    EXPECT_TRUE(zones[13].endsWith("五区<7..8>         六区<9..10>")) << zones[13].toStdString();
    EXPECT_EQ(page->Memo1->textCursor().position(), 0);
    EXPECT_TRUE(savescreenshot(*page, "f_set_fqsm_kind10"));

    page->pc_set->setCurrentWidget(page->TabSheet1);
    const QStringList patterns = lines(page->m_xtsm);
    EXPECT_EQ(patterns[0], "两个指标组合的单选形态");
    EXPECT_EQ(patterns[1], "      0=  奇奇      1=  奇偶      2=  偶奇      3=  偶偶");
    EXPECT_EQ(patterns.size(), 51);
}

TEST_F(settabstest, TheColdWarmHotRowsChangeTheirGroupAndTheFile)
{
    page->pc_set->setCurrentWidget(page->ts_lwrset);
    EXPECT_TRUE(page->b_bluelwr->isVisible());
    EXPECT_EQ(page->b_bluelwr->text(), "蓝号冷温热设置");
    EXPECT_EQ(page->e_whlwr->text(),
              "统计期数:5期;    冷号定义:出现次数<=1;    热号定义:出现次数>=3;    温号出现次数介于冷号与热号之间");

    EXPECT_EQ(lwrrow(page->b_bluelwr, {"20", "1", "4"}), (QStringList{"蓝号冷温热设置", "16", "0", "2"}));
    EXPECT_EQ(folder.read("save/lwrset.lwr"), "30\r\n3\r\n8\r\n20\r\n1\r\n4\r\n5\r\n1\r\n3\r\n8\r\n0\r\n2\r\n");
    EXPECT_EQ(page->e_bluelwr->text(),
              "统计期数:20期;    冷号定义:出现次数<=1;    热号定义:出现次数>=4;    温号出现次数介于冷号与热号之间");
    EXPECT_EQ(lwrrow(page->b_whlwr, {"8", "2", "5"})[0], "尾号冷温热设置");
    EXPECT_EQ(folder.read("save/lwrset.lwr"), "8\r\n2\r\n5\r\n20\r\n1\r\n4\r\n8\r\n2\r\n5\r\n8\r\n0\r\n2\r\n");
    EXPECT_TRUE(savescreenshot(*page, "f_set_lwrset"));

    // A bad value ends the command there: the boxes before it are taken, nothing is written;
    // 取消 changes nothing.
    const std::string file = folder.read("save/lwrset.lwr");
    lwrrow(page->b_zbwlwr, {"x", "0", "2"});
    EXPECT_EQ(notes.messages.back(), "'x' 不是有效的整数值");
    lwrrow(page->b_zbwlwr, {"300", "0", "2"});
    EXPECT_EQ(notes.messages.back(), "请输入0到255之间的整数");
    EXPECT_EQ(pub.lwr_x, 8);
    lwrrow(page->b_zbwlwr, {"9", "x", "3"});
    EXPECT_EQ(notes.messages.back(), "'x' 不是有效的整数值");
    EXPECT_EQ(lwrgroup(pub, tlwrgroup::indicator), (std::array<int32_t, 3>{9, 0, 2}));
    EXPECT_EQ(page->e_zbwlwr->text(),
              "统计期数:9期;    冷号定义:出现次数<=0;    热号定义:出现次数>=2;    温号出现次数介于冷号与热号之间");
    lwrrow(page->b_zbwlwr, {"7", "0", "2"}, false);
    EXPECT_EQ(folder.read("save/lwrset.lwr"), file);
    EXPECT_EQ(pub.lwr_x, 9);

    // A kind without special numbers hides the row.
    page->hide();
    usekind(pub, {"三位", 3, 0, 9, 0, 0, 0, 0, 0, "", ""});
    page->show();
    QApplication::processEvents();
    EXPECT_FALSE(page->b_bluelwr->isVisible());
    EXPECT_FALSE(page->e_bluelwr->isVisible());
}

TEST_F(settabstest, AWindowOfNoDrawsIsTakenANegativeOneRefused)
{
    page->pc_set->setCurrentWidget(page->ts_lwrset);
    lwrrow(page->b_whlwr, {"0", "0", "2"});
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    EXPECT_EQ(folder.read("save/lwrset.lwr"), "0\r\n0\r\n2\r\n16\r\n0\r\n2\r\n0\r\n0\r\n2\r\n8\r\n0\r\n2\r\n");
    EXPECT_EQ(page->e_whlwr->text(),
              "统计期数:0期;    冷号定义:出现次数<=0;    热号定义:出现次数>=2;    温号出现次数介于冷号与热号之间");
    EXPECT_EQ(pub.lwr_qs, 0);

    const std::string file = folder.read("save/lwrset.lwr");
    lwrrow(page->b_zbwlwr, {"-1", "0", "2"});
    EXPECT_EQ(notes.messages, std::vector<std::string>{"请输入0到255之间的整数"});
    EXPECT_EQ(folder.read("save/lwrset.lwr"), file);
    EXPECT_EQ(pub.lwr_x, 8);
}

} // namespace
