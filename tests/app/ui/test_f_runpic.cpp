// The splash at its size, hidden by a click; the main window's pickers and wait notice.
#include "f_formwait.h"
#include "f_getchoiceextend_plus.h"
#include "f_main.h"
#include "f_runpic.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(runpic, FourHundredByTwoNinetyFiveAndAClickHidesIt)
{
    ensureqtapp();
    Tf_runpic splash;
    splash.showpainted();
    EXPECT_EQ(splash.size(), QSize(400, 295));
    EXPECT_EQ(splash.Image1->pixmap().size(), QSize(400, 294));
    EXPECT_TRUE(savescreenshot(splash, "runpic"));
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_FALSE(splash.isVisible());
}

TEST(mainforms, TheMainWindowCreatesThePickersOnce)
{
    ensureqtapp();
    ttempfolder folder;
    tscriptednotifier notes;
    {
        tprogram program(folder.path(), &notes);
        const tindicatorforms& forms = program.mainwindow().indicatorforms;
        ASSERT_NE(forms.f_getchoiceextend_plus, nullptr);
        EXPECT_EQ(forms.f_getchoiceextend_plus->parent(), &program.mainwindow());
        ASSERT_NE(forms.f_zbchoose, nullptr);
        ASSERT_NE(forms.f_groupfilter, nullptr);
        EXPECT_EQ(forms.f_formwait, f_formwait());
        EXPECT_FALSE(f_formwait()->isVisible());
    }
    EXPECT_EQ(f_formwait(), nullptr) << "the notice goes with the program";
}

} // namespace
