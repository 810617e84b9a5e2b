// The draw-update check without windows: the answer's texts, the site switch, the call of
// a stand-in module and the one-worker rule.
#include "fakedirup_testing.h"
#include "u_cpstyle.h"
#include "u_dirup.h"
#include "u_public.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(dirupanswer, TheNoticeTextTakesTheIssueAndTheNumbersAndDropsTheRest)
{
    struct tcase {
        std::string answer, text;
    };
    const tcase cases[] = {
        {"2024013 03,07,01,09,04 备注", "第【2024013】期 开奖号码【03,07,01,09,04】"},
        {"2024013 03,07,01", "第【2024013】期 开奖号码【03,07,01】"},
        {"abc", "第【】期 开奖号码【abc】"},
        {"<b>x</b>", "第【】期 开奖号码【<b>x</b>】"},
        {"", "第【】期 开奖号码【】"},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(dirupinfotext(splitdirupanswer(c.answer)), c.text) << c.answer;
}

TEST(dirupanswer, TheBufferIsReadUpToItsZeroOrItsLimitWithBadBytesAsQuestionMarks)
{
    char full[255];
    std::fill(std::begin(full), std::end(full), 'x'); // no terminating zero at all
    EXPECT_EQ(dirupanswertext(full, sizeof full), std::string(254, 'x'));
    const char bad[] = "12 \xff\xfe" "3\0tail";
    EXPECT_EQ(dirupanswertext(bad, sizeof bad), "12 ??3");
    const char chinese[] = "2024013 一二";
    EXPECT_EQ(dirupanswertext(chinese, sizeof chinese), "2024013 一二");
}

TEST(dirupanswer, TheModuleSwitchesSitesOnlyWhenAllowedAndTheIndexFitsAByte)
{
    struct tcase {
        bool autochange;
        int32_t site;
        uint8_t check; // b_check_site and b_update_site after
        bool changed;
    };
    const tcase cases[] = {
        {true, 3, 3, true}, {true, 2, 2, true}, {true, 300, 1, false}, {true, 256, 1, false},
        {true, 255, 255, true}, {true, -1, 1, false}, {true, 1, 1, false}, {false, 3, 1, false},
    };
    for (const tcase& c : cases) {
        tcpdatainfo info;
        info.b_check_site = 1;
        info.b_update_site = 1;
        EXPECT_EQ(applydirupsite(info, c.autochange, c.site), c.changed) << c.site;
        EXPECT_EQ(info.b_check_site, c.check) << c.site;
        EXPECT_EQ(info.b_update_site, c.check) << c.site;
    }
}

class dirupmoduletest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;

    void SetUp() override { ensureqtapp(); }
};

TEST_F(dirupmoduletest, TheQuestionCopiesTheKindTheLastIssueAndTheSitesWithoutMovingTheCursor)
{
    tpublic pub{folder.path(), &notes};
    tcpstyle cp = defaultcpstyle(0);
    cp.cpname = "双色球";
    usekind(pub, cp);
    adddraw(pub.basedm, 2009001, {1, 2, 3, 4, 5, 6, 7});
    adddraw(pub.basedm, 2009002, {8, 9, 10, 11, 12, 13, 14});
    pub.basedm.first();
    pub.cpdatainfo.b_check_site = 2;
    pub.cpdatainfo.i_quick_site = 5;
    pub.cpdatainfo.bln_auto_change_site = false;
    const tdirupquery q = dirupquery(pub);
    EXPECT_EQ(q.kindname, "双色球");
    EXPECT_EQ(q.lastissue, 2009002);
    EXPECT_EQ(q.checksite, 2);
    EXPECT_EQ(q.quicksite, 5);
    EXPECT_FALSE(q.autochange);
    EXPECT_EQ(pub.basedm.recno(), 1);
}

TEST_F(dirupmoduletest, TheModuleIsAskedWithCopiesAndAThrowCountsAsNoDraw)
{
    EXPECT_FALSE(calldirup(folder.file("database/dirup.so"), {}).called); // no module: no call

    tfakedirup fake(folder.path());
    ASSERT_TRUE(fake.loaded());
    fake.script(1, "2024013 03,07,01,09,04 备注", 7, tfakedirup::answers);
    const tdirupanswer a = calldirup(fake.path(), {"双色球", 2024012, true, 2, 4});
    EXPECT_TRUE(a.called);
    EXPECT_TRUE(a.found);
    EXPECT_EQ(a.site, 7);
    EXPECT_TRUE(a.autochange);
    EXPECT_EQ(a.text, "2024013 03,07,01,09,04 备注");
    EXPECT_STREQ(fake.seen(), "双色球|1|0|2024012|2|4");

    fake.script(1, "2024013 01", 9, tfakedirup::throws);
    const tdirupanswer thrown = calldirup(fake.path(), {"双色球", 2024012, false, 0, 0});
    EXPECT_TRUE(thrown.called);
    EXPECT_FALSE(thrown.found);
    EXPECT_EQ(thrown.site, 9); // what the module wrote before it failed
}

TEST_F(dirupmoduletest, OneWorkerAtATimeAndItsAnswerComesBackOnTheOwnersThread)
{
    tfakedirup fake(folder.path());
    ASSERT_TRUE(fake.loaded());
    fake.script(1, "2024013 01,02", 0, tfakedirup::blocks);
    std::optional<tdirupanswer> got;
    Qt::HANDLE thread = nullptr;
    tdirup dirup(fake.path(), [&](const tdirupanswer& a) {
        got = a;
        thread = QThread::currentThreadId();
    });
    EXPECT_FALSE(dirup.start({})); // not idle before the first showing
    dirup.setidle();
    EXPECT_TRUE(dirup.start({}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls() == 1; }));
    EXPECT_FALSE(dirup.idle());
    EXPECT_FALSE(dirup.start({})); // the first still runs
    fake.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }));
    EXPECT_EQ(got->text, "2024013 01,02");
    EXPECT_EQ(thread, QThread::currentThreadId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dirup.idle(); }));
    EXPECT_TRUE(dirup.start({}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls() == 2; }));
}

TEST_F(dirupmoduletest, AnOwnerGoneWhileTheModuleHangsNeitherWaitsNorHearsTheAnswer)
{
    tfakedirup fake(folder.path());
    ASSERT_TRUE(fake.loaded());
    fake.script(1, "2024013 01", 0, tfakedirup::blocks);
    bool heard = false;
    {
        tdirup dirup(fake.path(), [&](const tdirupanswer&) { heard = true; });
        dirup.setidle();
        ASSERT_TRUE(dirup.start({}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls() == 1; }));
    } // gone without waiting for the module
    fake.release();
    QTest::qWait(100);
    EXPECT_FALSE(heard);
}

} // namespace
