// The wait notice: sized to its text, shown and hidden through showwait and the notifier.
#include "f_formwait.h"
#include "u_guinotifier.h"
#include "u_files.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class formwaittest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureqtapp();
        freeformwait();
    }
    void TearDown() override { freeformwait(); }

    static int textwidth(const std::string& text)
    {
        return QFontMetrics(f_formwait()->Label1->font()).horizontalAdvance(QString::fromStdString(text));
    }
};

TEST_F(formwaittest, AnEmptyTextBeforeAnyShowingCreatesItHidden)
{
    ASSERT_EQ(f_formwait(), nullptr);
    showwait("");
    ASSERT_NE(f_formwait(), nullptr);
    EXPECT_FALSE(f_formwait()->isVisible());
    EXPECT_EQ(f_formwait()->width(), 72);
}

TEST_F(formwaittest, TheNoticeFollowsItsText)
{
    const std::string first = "正在计算中，请稍候...";
    showwait(first);
    Tf_formwait& w = *f_formwait();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label1->text().toStdString(), first);
    EXPECT_EQ(w.width(), 32 + textwidth(first) + 30 + 10);
    EXPECT_EQ(w.height(), 27);
    EXPECT_EQ(w.Label1->pos(), QPoint(32, 5));
    EXPECT_TRUE(savescreenshot(w, "formwait"));

    const std::string longer = "正在保存配置，稍后即将退出软件。";
    showwait(longer);
    EXPECT_TRUE(w.isVisible()) << "a new text keeps it showing";
    EXPECT_EQ(w.Label1->text().toStdString(), longer);
    EXPECT_EQ(w.width(), 32 + textwidth(longer) + 30 + 10);
    EXPECT_TRUE(w.Timer1->isActive());

    showwait("");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.width(), 72);
    EXPECT_FALSE(w.Timer1->isActive());
    showwait("正在过滤中，请稍候...");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Timer1->isActive()) << "the repaint timer runs only until the first hide";
}

TEST_F(formwaittest, WithoutTheAnimationFileThereIsNoAnimation)
{
    ttempfolder bare; // beside "the executable" too
    executablefolder_fortest = bare.path();
    Tf_formwait& w = createformwait("/nonexistent/", nullptr);
    executablefolder_fortest.clear();
    EXPECT_EQ(w.movie, nullptr);
    showwait("x");
    EXPECT_TRUE(w.isVisible());
}

// Beside the executable when the program folder has none, as the other pictures are.
TEST_F(formwaittest, TheWheelInstalledBesideTheExecutableServesAProgramFolderWithout)
{
    ttempfolder home;
    executablefolder_fortest = ZIZ_PROGRAMDIR;
    Tf_formwait& w = createformwait(home.path(), nullptr);
    executablefolder_fortest.clear();
    ASSERT_NE(w.movie, nullptr);
    EXPECT_TRUE(w.movie->isValid());
}

TEST_F(formwaittest, TheGuiNotifierForwardsToTheNotice)
{
    tguinotifier notifier;
    notifier.showwait("ignored without a handler");
    EXPECT_EQ(f_formwait(), nullptr);
    notifier.setwaithandler(showwait);
    notifier.showwait("正在统计中，请稍候...");
    ASSERT_NE(f_formwait(), nullptr);
    EXPECT_TRUE(f_formwait()->isVisible());
    notifier.showwait("");
    EXPECT_FALSE(f_formwait()->isVisible());
}

} // namespace

namespace {

TEST_F(formwaittest, TheBuildDrawsTheTurningWheel)
{
    Tf_formwait& w = createformwait(ZIZ_PROGRAMDIR, nullptr);
    ASSERT_NE(w.movie, nullptr);
    EXPECT_TRUE(w.movie->isValid());
    EXPECT_EQ(w.movie->frameCount(), 8);
    showwait("正在排序中，请稍候...");
    EXPECT_EQ(w.movie->state(), QMovie::Running);
    EXPECT_TRUE(savescreenshot(w, "formwait_wheel"));
    QImage first = w.movie->currentImage();
    EXPECT_EQ(first.size(), QSize(16, 16));
    EXPECT_EQ(first.pixelColor(0, 0), QColor(192, 220, 192));
    showwait("");
    EXPECT_NE(w.movie->state(), QMovie::Running);
}

} // namespace
