// The draw-update check as the user meets it: a stand-in module beside the executable,
// the notice in the corner with its chime and quick-update link, the site switch, and the
// rules on when a check may start.
#include "f_inform.h"
#include "f_main.h"
#include "fakedirup_testing.h"
#include "u_files.h"
#include "u_hoverlink.h"
#include "u_program.h"
#include "ziz_mainwindow.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class dirupwindowtest : public tprogramtest {
protected:
    ttempfolder exefolder;
    std::unique_ptr<tfakedirup> fake;

    void SetUp() override
    {
        tprogramtest::SetUp();
        folder.write("database/basedata0.rec", drawfilebytes(2024010, 3));
        executablefolder_fortest = exefolder.path();
        fake = std::make_unique<tfakedirup>(exefolder.path());
        ASSERT_TRUE(fake->loaded());
    }
    void TearDown() override
    {
        fake->release(); // a blocked worker ends
        if (program)
            savescreenshot(main(), "f_main_dirup_" + QString::fromStdString(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())));
        tprogramtest::TearDown();
    }
    void start(int32_t result, const char* answer, int32_t site = 0)
    {
        fake->script(result, answer, site, tfakedirup::answers);
        tprogramtest::start();
    }
    Tf_inform& notice() { return *main().f_inform; }
    std::size_t chimes()
    {
        return static_cast<std::size_t>(
            std::count(notes.sounds.begin(), notes.sounds.end(), folder.file("sound/dingdong.wav")));
    }
    // One more tick, and its answer handled.
    void tick()
    {
        const int32_t before = fake->calls();
        main().timer_dirupTimer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fake->calls() == before + 1; }));
        waitidle();
    }
    void waitidle()
    {
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }
};

TEST_F(dirupwindowtest, ANewDrawShowsTheNoticeInTheCornerWithTheChime)
{
    start(1, "2024013 03,07,01,09,04 备注");
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice().isVisible(); }));
    EXPECT_EQ(notice().l_info->text().toStdString(), "第【2024013】期 开奖号码【03,07,01,09,04】");
    EXPECT_EQ(chimes(), 1u);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(notice().pos(), QPoint(area.x() + area.width() - 321, area.y() + area.height() - 85));
    EXPECT_EQ(notice().size(), QSize(320, 84));
    // Never taking the focus (the offscreen platform activates every window it shows).
    EXPECT_TRUE(notice().windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(notice().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(notice().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(notice().testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(notice().testAttribute(Qt::WA_ShowWithoutActivating));
    // The module saw the kind, the last raw issue and both site settings.
    EXPECT_EQ(std::string(fake->seen()), pub().curcp().cpname + "|1|0|2024012|0|0");
    EXPECT_TRUE(savescreenshot(notice(), "f_inform"));

    struct tcase {
        const char* answer;
        std::string shown;
    };
    for (const tcase& c : {tcase{"abc", "第【】期 开奖号码【abc】"}, tcase{"<b>x</b>", "第【】期 开奖号码【<b>x</b>】"}}) {
        fake->script(1, c.answer, 0, tfakedirup::answers);
        tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return notice().l_info->text().toStdString() == c.shown; }));
        EXPECT_EQ(notice().l_info->textFormat(), Qt::PlainText);
    }
    fake->script(0, "", 0, tfakedirup::answers);
    tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notice().isVisible(); }));

    // Updating automatically: nothing shows, nothing sounds.
    pub().cpdatainfo.b_auto_gxsjq = 1;
    const std::size_t before = chimes();
    fake->script(1, "2024014 01,02,03,04,05", 0, tfakedirup::answers);
    tick();
    EXPECT_FALSE(notice().isVisible());
    EXPECT_EQ(chimes(), before);
}

TEST_F(dirupwindowtest, TheModuleSwitchesBothSitesOnlyWhenAllowedAndTheIndexFits)
{
    struct tcase {
        bool autochange;
        int32_t site;
        uint8_t after;
    };
    start(0, "");
    waitidle();
    for (const tcase& c : {tcase{true, 3, 3}, tcase{true, 300, 1}, tcase{false, 3, 1}}) {
        pub().cpdatainfo.b_check_site = 1;
        pub().cpdatainfo.b_update_site = 1;
        pub().cpdatainfo.bln_auto_change_site = c.autochange;
        fake->script(0, "", c.site, tfakedirup::answers);
        tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pub().cpdatainfo.b_check_site == c.after; }));
        EXPECT_EQ(pub().cpdatainfo.b_update_site, c.after) << c.site;
    }
}

TEST_F(dirupwindowtest, OneCheckAtATimeAndNoneWhileADialogIsInFront)
{
    fake->script(0, "", 0, tfakedirup::blocks);
    program = std::make_unique<tprogram>(folder.path(), &notes);
    program->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->calls() == 1; })); // the first showing's check, hanging
    EXPECT_TRUE(main().timer_dirup->isActive());
    EXPECT_EQ(main().timer_dirup->interval(), 60000);
    main().timer_dirupTimer();
    QTest::qWait(50);
    EXPECT_EQ(fake->calls(), 1);
    fake->release();
    waitidle();
    tick();
    EXPECT_EQ(fake->calls(), 2);

    // A modal dialog in front: nothing starts.
    QDialog dialog(&main());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog; }));
    main().timer_dirupTimer();
    QTest::qWait(50);
    EXPECT_EQ(fake->calls(), 2);
    dialog.hide();

    // Minimized, the check runs.
    main().showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().isMinimized(); }));
    tick();
    EXPECT_EQ(fake->calls(), 3);
}

TEST_F(dirupwindowtest, WithTheTimerSwitchedOffOneCheckRunsAtTheFirstShowing)
{
    folder.write("save/datainfo.ini", "[direct_update]\r\nb_allow=0\r\ni_interval=5000\r\n");
    start(0, "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->calls() == 1; }));
    EXPECT_FALSE(main().timer_dirup->isActive());
    EXPECT_EQ(main().timer_dirup->interval(), 5000);
}

// A module in the program folder, where a download or a copied folder may have put it, is
// never loaded: only the one installed beside the executable is.
TEST(dirupnomodule, AModuleInTheProgramFolderIsNeverLoaded)
{
    ensureqtapp();
    ttempfolder folder;
    ttempfolder exefolder;
    tscriptednotifier notes;
    folder.write("database/basedata0.rec", drawfilebytes(2024010, 3));
    tfakedirup planted(folder.path(), "database/dirup.so");
    ASSERT_TRUE(planted.loaded());
    planted.script(1, "2024013 01", 0, tfakedirup::answers);
    executablefolder_fortest = exefolder.path();
    tprogram program(folder.path(), &notes);
    program.show();
    QTest::qWait(100);
    QCoreApplication::processEvents();
    executablefolder_fortest.clear();
    EXPECT_EQ(planted.calls(), 0);
    EXPECT_FALSE(program.mainwindow().f_inform->isVisible());
    EXPECT_TRUE(notes.sounds.empty() || std::count(notes.sounds.begin(), notes.sounds.end(),
                                                   folder.file("sound/dingdong.wav")) == 0);
}

TEST_F(dirupwindowtest, AModuleThatThrowsCountsAsNoDraw)
{
    fake->script(1, "2024013 01", 0, tfakedirup::throws);
    program = std::make_unique<tprogram>(folder.path(), &notes);
    program->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake->calls() == 1; }));
    waitidle();
    EXPECT_FALSE(notice().isVisible());
    EXPECT_EQ(chimes(), 0u);
}

TEST_F(dirupwindowtest, QuickUpdateFromTheNoticeRunsTheUpdateAndHidesIt)
{
    start(1, "2024013 03,07,01,09,04");
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice().isVisible(); }));
    notes.waits.clear();
    QLabel* link = notice().l_status_info1;
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(notice().quicklink->colour(), QColor(Qt::red));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(notice().quicklink->colour(), QColor(Qt::blue));
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_FALSE(notice().isVisible());
    EXPECT_NE(std::find(notes.waits.begin(), notes.waits.end(), "请稍候，正在配置中..."), notes.waits.end());
    // × closes it too.
    notice().showinfo("x");
    QTest::mouseClick(notice().SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(notice().isVisible());
}

// A draw of ten numbers in two-digit notation, as the module gives it for this lottery, shows
// whole in the notice, as does its caption.
TEST_F(dirupwindowtest, TheNoticeShowsATenNumberDrawWhole)
{
    start(1, "2024013 03,07,01,09,04,02,10,05,06,08");
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice().isVisible(); }));
    for (const QLabel* l : {notice().Label1, notice().l_info, notice().l_status_info1}) {
        const int need = l->fontMetrics().horizontalAdvance(l->text());
        EXPECT_GE(l->width(), need) << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
        EXPECT_LE(l->x() + need, notice().width()) << l->objectName().toStdString();
    }
    EXPECT_TRUE(savescreenshot(notice(), "f_inform_tennumbers"));
}

TEST(informwindow, TheShapeLeavesOutThePureBluePixelsAndAMissingPictureIsARectangle)
{
    ensureqtapp();
    ttempfolder folder;
    QImage picture(320, 84, QImage::Format_RGB32);
    picture.fill(QColor(200, 220, 240));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    const std::string file = folder.file("inform_form.bmp");
    ASSERT_TRUE(picture.save(QString::fromStdString(file), "BMP"));
    Tf_inform shaped(file);
    const QRegion mask = shaped.mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(9, 9)));
    EXPECT_TRUE(mask.contains(QPoint(10, 0)));
    EXPECT_TRUE(mask.contains(QPoint(0, 10)));
    EXPECT_TRUE(mask.contains(QPoint(319, 83)));
    shaped.showinfo("第【2024013】期 开奖号码【01】");
    EXPECT_TRUE(savescreenshot(shaped, "f_inform_shaped"));

    Tf_inform plain(folder.file("missing.bmp"));
    EXPECT_TRUE(plain.mask().isEmpty());
    EXPECT_EQ(plain.size(), QSize(320, 84));
}

} // namespace
