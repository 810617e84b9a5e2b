// The news lines and the status lines as the user meets them: the ticks draw the titles,
// the links open only web addresses, the colours follow the mouse, the panels split the
// status bar, and 允许广告滚动 stops the lines.
#include "ziz_mainwindow.h"
#include "f_main.h"
#include "u_hoverlink.h"
#include "u_newslabel.h"
#include "u_openlink.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QStatusBar>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> opened;

class newswindowtest : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        opened.clear();
        openlink_fortest = [](const std::string& a) { opened.push_back(a); };
        start();
    }
    void TearDown() override
    {
        savescreenshot(main(), "f_main_news_" + QString::fromStdString(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())));
        tprogramtest::TearDown();
        openlink_fortest = nullptr;
    }
    tpublic& pub() { return program->pub(); }
    tnewslabel* line(QLabel* label) { return static_cast<tnewslabel*>(label); }
    void hover(QLabel* label, QEvent::Type type)
    {
        QEvent e(type);
        QApplication::sendEvent(label, &e);
    }
};

TEST_F(newswindowtest, TheLinesRunFromTheStartAndShowTheirFixedItemsWhenOffline)
{
    EXPECT_TRUE(main().Timer1->isActive());
    EXPECT_EQ(main().Timer1->interval(), 30);
    main().Timer1->stop();
    main().Timer1Timer();
    EXPECT_EQ(line(main().l_status_info1)->text().toStdString(), "欢迎使用本软件");
    EXPECT_EQ(line(main().l_status_info2)->text().toStdString(), "祝各位彩民朋友心想事成,万事如意!");
    // 281 x 13, taller only as far as its font needs.
    EXPECT_EQ(main().l_status_info2->size(),
              QSize(281, std::max(13, main().l_status_info2->fontMetrics().height())));
    // Line 1 comes in from above, line 2 moves left.
    const int32_t y = line(main().l_status_info1)->titleat().y();
    const int32_t x = line(main().l_status_info2)->titleat().x();
    main().Timer1Timer();
    EXPECT_EQ(line(main().l_status_info1)->titleat().y(), std::min(y + 1, 0));
    EXPECT_EQ(line(main().l_status_info2)->titleat().x(), x - 1);
    EXPECT_TRUE(savescreenshot(main(), "f_main_news"));
}

// A resting title of line 1, and line 2, are drawn whole, inside the bottom panel, in the program's font
// and in a larger one (a desktop without the bundled font, a larger system size).
class newsfonttest : public tprogramtest {
protected:
    void TearDown() override
    {
        tprogramtest::TearDown();
        QApplication::setFont(saved);
    }
    const QFont saved = (ensureqtapp(), QApplication::font());
};

TEST_F(newsfonttest, ARestingTitleIsFullyVisible)
{
    for (const int points : {0, 16}) {
        SCOPED_TRACE(points);
        QFont f = saved;
        if (points > 0)
            f.setPointSize(points);
        QApplication::setFont(f);
        start();
        main().Timer1->stop();
        auto* l1 = static_cast<tnewslabel*>(main().l_status_info1);
        l1->tag = 0;
        main().Timer1Timer();
        ASSERT_EQ(l1->titleat().y(), 0);
        const QRect inpanel(l1->mapTo(main().p_ad, QPoint(0, 0)), l1->size());
        EXPECT_TRUE(main().p_ad->contentsRect().contains(inpanel));
        EXPECT_GE(l1->height(), l1->fontMetrics().height());
        // Line 2 as well, at its own place in the panel.
        QLabel* l2 = main().l_status_info2;
        EXPECT_TRUE(main().p_ad->contentsRect().contains(QRect(l2->mapTo(main().p_ad, QPoint(0, 0)), l2->size())));
        EXPECT_GE(l2->height(), l2->fontMetrics().height());
        EXPECT_GE(main().p_ad->height(), 19);
        EXPECT_TRUE(savescreenshot(main(), QString("f_main_news_rest_%1").arg(points)));
        program.reset();
    }
}

TEST_F(newswindowtest, ANewsLinkOpensOnlyWebAddresses)
{
    pub().netinfo_news1.count = 1;
    pub().netinfo_news1.current = 0;
    pub().netinfo_news1.items[0] = {"新闻", "https://example.com/a"};
    pub().netinfo_news2.count = 1;
    pub().netinfo_news2.current = 0;
    pub().netinfo_news2.items[0] = {"文件", "file:///etc/passwd"};
    QTest::mouseClick(main().l_status_info1, Qt::LeftButton);
    QTest::mouseClick(main().l_status_info2, Qt::RightButton);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a"});
}

TEST_F(newswindowtest, TheLinksChangeColourUnderTheMouse)
{
    struct tcase {
        thoverlink* link;
        QLabel* label;
        QColor before, hover, after;
    };
    const QColor blue(0, 0, 255), red(255, 0, 0), maroon(128, 0, 0), fuchsia(255, 0, 255);
    const tcase cases[] = {
        {main().status2link1, main().l_status2_info1, blue, red, blue},
        {main().status2link2, main().l_status2_info2, maroon, fuchsia, maroon},
        {main().newslink1, main().l_status_info1, blue, red, blue},
        {main().newslink2, main().l_status_info2, QColor(), fuchsia, maroon}, // window text until hovered
    };
    for (const tcase& c : cases) {
        ASSERT_NE(c.link, nullptr);
        EXPECT_EQ(c.link->colour(), c.before) << c.label->objectName().toStdString();
        EXPECT_EQ(c.label->cursor().shape(), Qt::ArrowCursor);
        hover(c.label, QEvent::Enter);
        EXPECT_EQ(c.link->colour(), c.hover) << c.label->objectName().toStdString();
        EXPECT_EQ(c.label->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(c.label->styleSheet().contains(c.hover.name()));
        hover(c.label, QEvent::Leave);
        EXPECT_EQ(c.link->colour(), c.after) << c.label->objectName().toStdString();
        EXPECT_EQ(c.label->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_TRUE(main().l_status_info2->styleSheet().contains("italic"));
}

TEST_F(newswindowtest, TheStatusBarSplitsIntoItsTwoPanels)
{
    main().showNormal();
    main().resize(800, 600);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().StatusBar2->width() == 800; }));
    EXPECT_EQ(main().l_status2_info1->maximumWidth(), 400 - 4);
    EXPECT_EQ(main().l_status2_info2->maximumWidth(), 396 - 4);
    // The latest-draw text still runs the quick update.
    notes.waits.clear();
    QTest::mouseClick(main().l_status2_info1, Qt::LeftButton);
    EXPECT_FALSE(notes.waits.empty());
}

TEST_F(newswindowtest, SwitchingTheNewsOffStopsTheLinesAlsoAcrossAResize)
{
    ASSERT_TRUE(main().n_ggroll->isEnabled());
    main().n_ggroll->trigger();
    EXPECT_FALSE(main().n_ggroll->isChecked());
    EXPECT_FALSE(main().Timer1->isActive());
    line(main().l_status_info1)->tag = 5;
    main().showNormal();
    main().resize(700, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().p_ad->width() == 700; }));
    EXPECT_FALSE(main().Timer1->isActive());
    // Line 1 still starts over from above, for when the news is switched on again.
    EXPECT_EQ(line(main().l_status_info1)->tag, -main().l_status_info1->height());
    main().n_ggroll->trigger();
    EXPECT_TRUE(main().Timer1->isActive());
    // Switched on, a resize brings line 1 in again from above.
    line(main().l_status_info1)->tag = 0;
    QResizeEvent resized(QSize(640, 19), main().p_ad->size());
    QApplication::sendEvent(main().p_ad, &resized);
    EXPECT_EQ(line(main().l_status_info1)->tag, -main().l_status_info1->height());
    EXPECT_TRUE(main().Timer1->isActive());
}

} // namespace
