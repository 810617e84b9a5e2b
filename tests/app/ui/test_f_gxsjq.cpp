// The draw database window driven through its real controls.
#include "f_addsj.h"
#include "f_gxsjq.h"
#include "f_xgzh.h"
#include "gxsjq_testing.h"
#include "u_cpstyle.h"
#include "u_drawentry.h"
#include "u_s_dm.h"
#include "u_updown.h"
#include "ziz_teststate.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

// The window on the 6+1 kind "双色球" with three raw draws.
class gxsjqwindowtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    std::unique_ptr<Tf_addsj> addsj;
    std::unique_ptr<Tf_xgzh> xgzh;
    std::unique_ptr<Tf_gxsjq> win;

    void SetUp() override
    {
        ensureqtapp();
        usegxsjqstate(pub);
        pub.basedm.setfilename(folder.file("database/basedata0.rec"));
        addsj = std::make_unique<Tf_addsj>(pub);
        xgzh = std::make_unique<Tf_xgzh>();
        win = std::make_unique<Tf_gxsjq>(pub, *addsj, *xgzh);
        win->show();
    }
    QTableView* grid() { return win->findChild<QTableView*>("sg_sjk"); }
    QAbstractItemModel* model() { return grid()->model(); }
    QString cell(int row, int col) { return model()->index(row, col).data().toString(); }
    void press(const char* name) { QTest::mouseClick(win->findChild<QPushButton*>(name), Qt::LeftButton); }
    void clickcell(int row, int col)
    {
        const QModelIndex at = model()->index(row, col);
        grid()->scrollTo(at);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(at).center());
    }
    // Runs act on the modal dialog once its loop is running.
    void whenmodal(std::function<void()> act) { QTimer::singleShot(0, win.get(), std::move(act)); }
    void typeinto(QLineEdit* e, const QString& text)
    {
        e->clear();
        e->home(false);
        QTest::keyClicks(e, text);
    }
};

TEST_F(gxsjqwindowtest, TheGridListsTheRawDrawsWithTheKindsColumns)
{
    EXPECT_EQ(win->windowTitle(), "更新数据库（本数据仅供参考，请以福彩、体彩官方网站的开奖数据为准）");
    ASSERT_EQ(model()->columnCount(), 10);
    ASSERT_EQ(model()->rowCount(), 3);
    QStringList headers;
    for (int c = 0; c < 10; ++c)
        headers << model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"序号", "期数", "第1位", "第2位", "第3位", "第4位", "第5位", "第6位", "蓝号", "开奖日期"}));
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 1), "2009001");
    EXPECT_EQ(cell(0, 2), "01");
    EXPECT_EQ(cell(0, 8), "07");
    EXPECT_EQ(cell(0, 9), "2009年01月01日 21:30");
    EXPECT_EQ(model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(251, 232, 210));
    EXPECT_EQ(model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(model()->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(206, 255, 255));
    EXPECT_EQ(grid()->currentIndex(), model()->index(2, 1)) << "column 1 of the last row";
    EXPECT_EQ(win->findChild<QLineEdit*>("e_qs")->text(), "2009004");
    EXPECT_EQ(win->findChild<QLabel*>("l_spec")->text(), "蓝号");
    EXPECT_GT(grid()->columnWidth(9), grid()->columnWidth(2));
}

TEST_F(gxsjqwindowtest, ModifyingWithABadIssueSaysSoAndChangesNothing)
{
    clickcell(1, 3);
    whenmodal([&] {
        ASSERT_TRUE(xgzh->isVisible());
        EXPECT_EQ(xgzh->windowTitle(), "修改开奖号");
        EXPECT_EQ(xgzh->e_qs->text(), "2009002");
        EXPECT_EQ(xgzh->e_zh->text(), "08-09-10-11-12-13");
        EXPECT_EQ(xgzh->e_spec->text(), "14");
        typeinto(xgzh->e_qs, "200900");
        QTest::mouseClick(xgzh->b_ok, Qt::LeftButton);
    });
    press("b_modify");
    EXPECT_EQ(notes.messages, std::vector<std::string>{"期数必须是七位比如2009001"});
    EXPECT_EQ(cell(1, 1), "2009002");
    EXPECT_EQ(pub.basedm.record(2).fields[0], 2009002);
    EXPECT_EQ(pub.basedm.recno(), 2) << "the table stays on the chosen draw";
}

TEST_F(gxsjqwindowtest, ModifyingTakesTheEditedNumbers)
{
    clickcell(1, 1);
    whenmodal([&] {
        typeinto(xgzh->e_spec, "15");
        QTest::mouseClick(xgzh->b_ok, Qt::LeftButton);
    });
    press("b_modify");
    EXPECT_EQ(cell(1, 8), "15");
    EXPECT_EQ(pub.basedm.recno(), 3) << "the rebuilt grid leaves the table on its last draw";

    clickcell(0, 1);
    whenmodal([&] {
        typeinto(xgzh->e_qs, "2009010");
        typeinto(xgzh->e_zh, "331122030405");
        QTest::mouseClick(xgzh->b_ok, Qt::LeftButton);
    });
    press("b_modify");
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    EXPECT_EQ(cell(2, 1), "2009010") << "the draw moved to its place by issue";
    EXPECT_EQ(cell(2, 2), "33");
    EXPECT_EQ(cell(2, 7), "05");
    EXPECT_EQ(cell(0, 1), "2009002");
}

TEST_F(gxsjqwindowtest, ModifyWantsASelectedRow)
{
    grid()->clearSelection();
    press("b_modify");
    EXPECT_EQ(notes.messages, std::vector<std::string>{"请先在上边的列表中选择一期需要修改的号码"});
}

TEST_F(gxsjqwindowtest, ClearingAsksFirst)
{
    notes.answers = {tanswer::no};
    press("Button4");
    EXPECT_EQ(notes.questions, std::vector<std::string>{"清空数据库后，数据库里的数据都将被删除，是否继续?"});
    EXPECT_EQ(model()->rowCount(), 3);
    notes.answers = {tanswer::yes};
    press("Button4");
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(pub.basedm.recordcount(), 0);
}

TEST_F(gxsjqwindowtest, AGroupDoubleClickOffersTheTileDialog)
{
    auto* picadd = win->findChild<QPushButton*>("b_picadd");
    EXPECT_FALSE(picadd->isVisible());
    QTest::mouseDClick(win->findChild<QGroupBox*>("gb_add"), Qt::LeftButton);
    ASSERT_TRUE(picadd->isVisible());
    whenmodal([&] {
        ASSERT_TRUE(addsj->isVisible());
        EXPECT_EQ(addsj->e_qs->text(), "");
        typeinto(addsj->e_qs, "2009004");
        for (int v : {5, 4, 3, 2, 1, 6, 9})
            QTest::mouseClick(addsj->findChild<QLabel*>(QString("tile%1").arg(v)), Qt::LeftButton);
        QTest::mouseClick(addsj->b_add, Qt::LeftButton);
    });
    QTest::mouseClick(picadd, Qt::LeftButton);
    ASSERT_EQ(model()->rowCount(), 4);
    EXPECT_EQ(cell(3, 1), "2009004");
    EXPECT_EQ(cell(3, 8), "09");
}

TEST_F(gxsjqwindowtest, AddTakesTheEntryGroup)
{
    typeinto(win->findChild<QLineEdit*>("e_zh"), "010203040506");
    typeinto(win->findChild<QLineEdit*>("e_spec"), "07");
    press("b_add");
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    ASSERT_EQ(model()->rowCount(), 4);
    EXPECT_EQ(cell(3, 1), "2009004");
    EXPECT_FALSE(cell(3, 9).isEmpty()) << "the date and time of the pickers";
    EXPECT_EQ(win->findChild<QLineEdit*>("e_qs")->text(), "2009005");
}

// The entry boxes hold one digit per number for a digit-type kind (its numbers are 0..9)
// and two for a lotto-type kind; a digit kind's draw is typed digit by digit.
TEST_F(gxsjqwindowtest, EntryMasksFollowTheKindsDigits)
{
    auto* zh = win->findChild<QLineEdit*>("e_zh");
    auto* spec = win->findChild<QLineEdit*>("e_spec");
    EXPECT_EQ(zh->inputMask(), "00-00-00-00-00-00;_");
    EXPECT_EQ(spec->inputMask(), "00;_");

    win->hide();
    usetestkind(pub, 0, false, 5, 1);
    win->show();
    EXPECT_EQ(zh->inputMask(), "0-0-0-0-0;_");
    EXPECT_EQ(spec->inputMask(), "00;_") << "specials of 1..12";
    typeinto(zh, "30719");
    EXPECT_EQ(zh->text(), "3-0-7-1-9");
    typeinto(spec, "11");
    press("b_add");
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    ASSERT_EQ(model()->rowCount(), 4);
    EXPECT_EQ(pub.basedm.record(4).fields[1], 3);
    EXPECT_EQ(pub.basedm.record(4).fields[5], 9);
}

// A row typed short names what is missing, and a number twice is no draw of this lotto kind.
TEST_F(gxsjqwindowtest, AShortOrRepeatedRowSaysWhatIsWrong)
{
    typeinto(win->findChild<QLineEdit*>("e_zh"), "0102");
    typeinto(win->findChild<QLineEdit*>("e_spec"), "07");
    press("b_add");
    EXPECT_EQ(notes.messages, std::vector<std::string>{"红号应有6个号码，缺少4个"});
    typeinto(win->findChild<QLineEdit*>("e_zh"), "010203040505");
    press("b_add");
    EXPECT_EQ(notes.messages.back(), "红号中号码5重复出现");
    EXPECT_EQ(model()->rowCount(), 3);
    QDir().mkpath(ZIZ_SCREENSHOT_DIR);
    EXPECT_TRUE(win->grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/gxsjq_shortrow.png"));
}

// The table of a draw file that could not be read is never saved: nothing entered is taken.
TEST_F(gxsjqwindowtest, NoDrawIsTakenWhileTheDrawFileCouldNotBeRead)
{
    pub.basedm_loadfailed = true;
    typeinto(win->findChild<QLineEdit*>("e_zh"), "010203040506");
    typeinto(win->findChild<QLineEdit*>("e_spec"), "07");
    press("b_add");
    EXPECT_EQ(notes.messages, std::vector<std::string>{drawentry_loadfailedmsg});

    clickcell(0, 1);
    whenmodal([&] {
        typeinto(xgzh->e_zh, "333231302928");
        QTest::mouseClick(xgzh->b_ok, Qt::LeftButton);
    });
    press("b_modify");
    EXPECT_EQ(notes.messages.back(), drawentry_loadfailedmsg);
    EXPECT_EQ(cell(0, 2), "01");

    QTest::mouseDClick(win->findChild<QGroupBox*>("gb_add"), Qt::LeftButton);
    bool stayed = false;
    whenmodal([&] {
        typeinto(addsj->e_qs, "2009004");
        for (int v : {5, 4, 3, 2, 1, 6, 9})
            QTest::mouseClick(addsj->findChild<QLabel*>(QString("tile%1").arg(v)), Qt::LeftButton);
        QTest::mouseClick(addsj->b_add, Qt::LeftButton);
        stayed = addsj->isVisible();
        QDir().mkpath(ZIZ_SCREENSHOT_DIR);
        EXPECT_TRUE(addsj->grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/addsj_refused.png"));
        addsj->reject();
    });
    QTest::mouseClick(win->findChild<QPushButton*>("b_picadd"), Qt::LeftButton);
    EXPECT_TRUE(stayed) << "the dialog stays open with its numbers";
    EXPECT_EQ(notes.messages.size(), 3u);
    EXPECT_EQ(notes.messages.back(), drawentry_loadfailedmsg);
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_FALSE(QFile::exists(folder.file("database/basedata0.rec").c_str()));
}

TEST_F(gxsjqwindowtest, UntickingTheLimitDisablesTheCountsAndStoresZero)
{
    auto* limit = win->findChild<QCheckBox*>("cb_gxsjq_limit");
    ASSERT_TRUE(limit->isChecked());
    QTest::mouseClick(limit, Qt::LeftButton);
    EXPECT_FALSE(win->findChild<QLineEdit*>("e_over_qs")->isEnabled());
    EXPECT_FALSE(win->ud_over_qs->isEnabled());
    EXPECT_FALSE(win->ud_retain_qs->isEnabled());
    EXPECT_EQ(pub.curdatainfo().gxsjq.b_gxsjq_limit, 0);
    EXPECT_EQ(pub.curdatainfo().gxsjq.i_gxsjq_over_qs, 5000);
}

// A count emptied while 当超过 is unticked stays empty when the box loses the focus, so
// ticking it again says the conversion error and keeps the stored counts.
TEST_F(gxsjqwindowtest, TickingTheLimitWithAnEmptiedCountSaysSoAndKeepsTheCounts)
{
    QApplication::setActiveWindow(win.get());
    auto* limit = win->findChild<QCheckBox*>("cb_gxsjq_limit");
    auto* over = win->findChild<QLineEdit*>("e_over_qs");
    auto* retain = win->findChild<QLineEdit*>("e_retain_qs");
    over->setFocus();
    over->selectAll();
    QTest::keyClick(over, Qt::Key_Delete);
    QTest::keyClick(over, Qt::Key_Return);
    QTest::keyClick(over, Qt::Key_Tab); // the box loses the focus with nothing in it
    EXPECT_EQ(over->text(), "");
    QTest::mouseClick(limit, Qt::LeftButton); // untick
    QTest::mouseClick(limit, Qt::LeftButton); // tick again
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'' 不是有效的整数值"});
    EXPECT_EQ(pub.curdatainfo().gxsjq.i_gxsjq_over_qs, 5000);

    retain->setFocus();
    retain->selectAll();
    QTest::keyClicks(retain, "12");
    over->setFocus();
    QTest::keyClicks(over, "7000");
    QTest::mouseClick(limit, Qt::LeftButton);
    QTest::mouseClick(limit, Qt::LeftButton);
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(pub.curdatainfo().gxsjq.i_gxsjq_over_qs, 7000);
    EXPECT_EQ(pub.curdatainfo().gxsjq.i_gxsjq_retain_qs, 12);
}

// The entry group sits above the update settings; Tab follows the window downwards.
TEST_F(gxsjqwindowtest, TabWalksTheWindowTopToBottom)
{
    QApplication::setActiveWindow(win.get());
    auto* add = win->findChild<QPushButton*>("b_add");
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), win->findChild<QCheckBox*>("cb_gxsjq_limit"));
    auto* overjq = win->findChild<QCheckBox*>("cb_gxsjq_overjq");
    overjq->setFocus();
    QTest::keyClick(overjq, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), win->findChild<QPushButton*>("b_modify"));
}

TEST_F(gxsjqwindowtest, ReturnClosesAndRebuildsTheWorkingSet)
{
    pub.curdatainfo().str_playway_site = "123456+1";
    press("b_return");
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(win->result(), QDialog::Accepted);
    EXPECT_EQ(pub.workdm.recordcount(), 3);
}

// On an 800 x 600 screen every control is in sight, for a 6+1 and a ten-number kind.
TEST_F(gxsjqwindowtest, FitsAnEightHundredBySixHundredScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(win->width(), screen.width() - 16) << "opens within the screen, frame included";
    EXPECT_LE(win->height(), screen.height() - 48);
    EXPECT_LE(win->height(), 600);
    // What an 800 x 600 screen leaves inside the frame, under a panel.
    const QSize small(784, 520);
    tcpstyle ten = defaultcpstyle(0);
    ten.zhgs = 10;
    ten.zh_to = 10;
    ten.hasspec = 0;
    ten.fhgs = 0;
    for (const char* kind : {"6+1", "10"}) {
        if (std::string(kind) == "10") {
            win->hide();
            usekind(pub, ten);
            win->show();
        }
        win->resize(small);
        QApplication::processEvents();
        EXPECT_EQ(win->size(), small) << kind;
        for (QWidget* w : win->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            const QRect at(w->mapTo(win.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(win->rect().contains(at)) << kind << " " << w->objectName().toStdString();
            if (qobject_cast<QPushButton*>(w)) {
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
            }
        }
        for (const char* name : {"b_add", "b_return", "b_modify", "e_zh", "e_qs"}) {
            EXPECT_TRUE(win->findChild<QWidget*>(name)->isVisible()) << name;
        }
        EXPECT_GE(grid()->height(), 150) << kind;
        QDir().mkpath(ZIZ_SCREENSHOT_DIR);
        EXPECT_TRUE(win->grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/gxsjq_800x600_" + kind + ".png"));
    }
}

// The grid's titles and cells show whole, whatever the kind: ten positions ("第10位"), two
// special numbers under the long generic label ("特别号2"), the forecast row, a ten-digit issue.
TEST_F(gxsjqwindowtest, NoTitleOrCellIsCut)
{
    win->hide();
    tcpstyle wide = defaultcpstyle(0);
    wide.cpname = "十码两特";
    wide.ltorsz = 1;
    wide.zhgs = 10;
    wide.zh_from = 1;
    wide.zh_to = 35;
    wide.hasspec = 1;
    wide.fhgs = 2;
    wide.spec_from = 1;
    wide.spec_to = 12;
    usekind(pub, wide);
    setcplabels(pub);
    pub.basedm.clear();
    adddraw(pub.basedm, 2009001, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "2009年01月01日 21:30");
    adddraw(pub.basedm, qh_predict, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
        win->resize(screen - QSize(40, 80));
        win->show();
        QApplication::processEvents();
        ASSERT_EQ(model()->columnCount(), 15);
        EXPECT_EQ(model()->headerData(13, Qt::Horizontal).toString(), "特别号2");
        const QHeaderView* header = grid()->horizontalHeader();
        const QFontMetrics fm(grid()->font());
        for (int c = 0; c < model()->columnCount(); ++c) {
            EXPECT_GE(grid()->columnWidth(c), header->sectionSizeHint(c))
                << "title of column " << c << " " << model()->headerData(c, Qt::Horizontal).toString().toStdString();
            for (int r = 0; r < model()->rowCount(); ++r)
                EXPECT_GE(grid()->columnWidth(c), fm.horizontalAdvance(cell(r, c))) << r << "," << c;
        }
        QDir().mkpath(ZIZ_SCREENSHOT_DIR);
        EXPECT_TRUE(win->grab().save(QString(ZIZ_SCREENSHOT_DIR) + QString("/gxsjq_wide_%1.png").arg(screen.width())));
        win->hide();
    }
}

TEST_F(gxsjqwindowtest, Screenshot)
{
    win->resize(900, 600);
    QDir().mkpath(ZIZ_SCREENSHOT_DIR);
    const QString file = QString(ZIZ_SCREENSHOT_DIR) + "/gxsjq.png";
    ASSERT_TRUE(win->grab().save(file));
    EXPECT_TRUE(QFile::exists(file));
}

} // namespace
