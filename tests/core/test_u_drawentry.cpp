#include "u_cpstyle.h"
#include "u_drawentry.h"
#include "u_files.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// A 6+1 kind (main 1..33, special 1..16) with its raw file in a fresh program folder.
class drawentrytest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void SetUp() override
    {
        usekind(pub, defaultcpstyle(0));
        pub.basedm.setfilename(folder.file("database/basedata0.rec"));
    }
    void addraw(int32_t issue, std::initializer_list<int32_t> numbers) { adddraw(pub.basedm, issue, numbers); }
    std::vector<int32_t> issues(const t_s_dm& dm) const
    {
        std::vector<int32_t> v;
        for (int32_t r = 1; r <= dm.recordcount(); ++r)
            v.push_back(dm.record(r).fields[0]);
        return v;
    }
    // Issues of the raw file as written.
    std::vector<int32_t> fileissues() const
    {
        const std::string bytes = folder.read("database/basedata0.rec");
        std::vector<int32_t> v;
        for (std::size_t at = 0; at + sizeof(tdraw_rec) <= bytes.size(); at += sizeof(tdraw_rec)) {
            int32_t issue;
            std::memcpy(&issue, bytes.data() + at, sizeof issue);
            v.push_back(issue);
        }
        return v;
    }
    tdrawentry entry(std::initializer_list<int32_t> clicks) const
    {
        tdrawentry e;
        e.reset(pub);
        for (int32_t v : clicks)
            e.click(v);
        return e;
    }
    std::vector<std::string> boxtexts(const tdrawentry& e) const
    {
        std::vector<std::string> v;
        for (int32_t i = 1; i <= e.m() + e.s(); ++i)
            v.push_back(e.boxtext(i));
        return v;
    }
};

using tclick = tdrawentry::tclick;

TEST_F(drawentrytest, TilesFillMainBoxesInOrderThenTheSpecial)
{
    tdrawentry e;
    e.reset(pub);
    for (int32_t v : {7, 3, 33})
        EXPECT_EQ(e.click(v), tclick::chosen);
    EXPECT_EQ(boxtexts(e), (std::vector<std::string>{"03", "07", "33", "", "", "", ""}));
    EXPECT_EQ(e.nextbox(), 4);

    EXPECT_EQ(e.click(34), tclick::refused) << "above zmax";
    EXPECT_EQ(e.click(7), tclick::chosen) << "a number chosen again changes nothing";
    EXPECT_EQ(e.nextbox(), 4);

    for (int32_t v : {20, 1, 12})
        e.click(v);
    EXPECT_EQ(boxtexts(e), (std::vector<std::string>{"01", "03", "07", "12", "20", "33", ""}));
    EXPECT_EQ(e.click(17), tclick::refused) << "above fmax while the special is chosen";
    EXPECT_EQ(e.click(12), tclick::chosen);
    EXPECT_EQ(e.box(7), 12);
    EXPECT_TRUE(e.complete());
    EXPECT_EQ(e.click(5), tclick::full);
    EXPECT_EQ(e.numbers(), (std::vector<int32_t>{1, 3, 7, 12, 20, 33, 12}));

    e.reset(pub);
    EXPECT_EQ(e.nextbox(), 1);
    EXPECT_EQ(e.boxtext(1), "");
}

TEST_F(drawentrytest, SpecialsOfAKindWithTwoStayAscending)
{
    tdrawentry e;
    e.reset(2, 2, 1, 35, 1, 12);
    for (int32_t v : {30, 2, 9, 4})
        e.click(v);
    EXPECT_EQ(e.numbers(), (std::vector<int32_t>{2, 30, 4, 9}));
}

TEST_F(drawentrytest, AddRefusesBadIssueTextsAndMissingNumbers)
{
    const tdrawentry full = entry({1, 2, 3, 4, 5, 6, 7});
    struct tcase {
        const char* issue;
        const tdrawentry* e;
        const char* message;
    };
    const tdrawentry part = entry({1, 2, 3});
    const tcase cases[] = {
        {"200900", &full, drawentry_issuemsg},
        {"20090011", &full, drawentry_issuemsg},
        {"", &full, drawentry_issuemsg},
        {" 2009001 ", &part, "本彩票中，添加的开奖数据不能少于7个"},
        {"20a9001", &full, "'20a9001' 不是有效的整数值"},
    };
    for (const tcase& c : cases) {
        notes.messages.clear();
        EXPECT_FALSE(addentrydraw(pub, c.issue, *c.e, false)) << c.issue;
        ASSERT_EQ(notes.messages.size(), 1u) << c.issue;
        EXPECT_EQ(notes.messages[0], c.message);
    }
    EXPECT_EQ(pub.basedm.recordcount(), 0);
    EXPECT_EQ(folder.read("database/basedata0.rec"), "");
}

TEST_F(drawentrytest, AddKeepsIssueOrderAndRefusesASecondDrawOfAnIssue)
{
    addraw(2009005, {1, 2, 3, 4, 5, 6, 7});
    addraw(2009009, {1, 2, 3, 4, 5, 6, 7});
    const tdrawentry e = entry({7, 3, 33, 8, 9, 10, 12});
    ASSERT_TRUE(addentrydraw(pub, "2009001", e, false));
    ASSERT_TRUE(addentrydraw(pub, "2009007", e, false));
    EXPECT_EQ(issues(pub.basedm), (std::vector<int32_t>{2009001, 2009005, 2009007, 2009009}));
    EXPECT_EQ(fileissues(), issues(pub.basedm));
    const tdraw_rec& r = pub.basedm.record(1);
    EXPECT_EQ(std::vector<int32_t>(r.fields + 1, r.fields + 8), (std::vector<int32_t>{3, 7, 8, 9, 10, 33, 12}));
    EXPECT_TRUE(notes.messages.empty());

    EXPECT_FALSE(addentrydraw(pub, "2009001", e, false));
    EXPECT_EQ(notes.messages, std::vector<std::string>{drawentry_existsmsg});
    EXPECT_EQ(pub.basedm.recordcount(), 4);
}

TEST_F(drawentrytest, OverwriteReplacesTheNumbersOfTheStoredIssue)
{
    addraw(2009001, {1, 2, 3, 4, 5, 6, 7});
    pub.basedm.settimetext("2009-01-01");
    ASSERT_TRUE(addentrydraw(pub, "2009001", entry({11, 12, 13, 14, 15, 16, 9}), true));
    ASSERT_EQ(pub.basedm.recordcount(), 1);
    pub.basedm.first();
    EXPECT_EQ(pub.basedm.field(1), 11);
    EXPECT_EQ(pub.basedm.field(7), 9);
    EXPECT_EQ(pub.basedm.gettimetext(), "2009-01-01");
}

TEST_F(drawentrytest, StoreRefusesMoreNumbersThanTheKindHas)
{
    const std::vector<int32_t> eight{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(storedraw(pub, 2009001, eight, false));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"本彩票中，开奖号码不能多于7个"});
    EXPECT_EQ(pub.basedm.recordcount(), 0);
}

TEST_F(drawentrytest, PlaceSortedMovesARecordEitherWay)
{
    for (int32_t issue : {10, 20, 30, 40})
        addraw(issue, {});
    pub.basedm.editrecord(1).fields[0] = 35;
    EXPECT_EQ(placesorted(pub.basedm, 1), 3);
    EXPECT_EQ(issues(pub.basedm), (std::vector<int32_t>{20, 30, 35, 40}));
    pub.basedm.editrecord(4).fields[0] = 5;
    EXPECT_EQ(placesorted(pub.basedm, 4), 1);
    EXPECT_EQ(pub.basedm.recno(), 1);
    EXPECT_EQ(issues(pub.basedm), (std::vector<int32_t>{5, 20, 30, 35}));
}

TEST_F(drawentrytest, NumberListsSkipEmptyPartsAndRefuseNonIntegers)
{
    struct tcase {
        const char* text;
        char sep;
        std::vector<int32_t> numbers;
        const char* why;
        bool skipempty = true;
    };
    const tcase cases[] = {
        {"03-07-33", '-', {3, 7, 33}, ""},
        {" 5 - 6", '-', {5, 6}, ""},
        {"", '-', {}, ""},
        {"03-07----", '-', {3, 7}, ""}, // the blanks of an entry mask: short, not garbage
        {"3,1, 4", ',', {3, 1, 4}, ""},
        {"1,,2", ',', {1, 2}, ""},
        {"a-2", '-', {}, "'a' 不是有效的整数值"},
        {"1,2 3", ',', {}, "'2 3' 不是有效的整数值"},
        {"99999999999", '-', {}, "'99999999999' 不是有效的整数值"},
        // A list typed as text: every part between separators is a number.
        {"3,1, 4", ',', {3, 1, 4}, "", false},
        {"1,,2", ',', {}, "'' 不是有效的整数值", false},
        {"1,2,", ',', {}, "'' 不是有效的整数值", false},
        {" ", ',', {}, "", false},
    };
    for (const tcase& c : cases) {
        std::vector<int32_t> got;
        EXPECT_EQ(readnumberlist(c.text, c.sep, got, c.skipempty), c.why) << c.text;
        if (*c.why == 0) {
            EXPECT_EQ(got, c.numbers) << c.text;
        }
    }
}

// The one check every entry path makes, on a lotto kind of 6+1, a lotto kind of ten numbers
// 1..10 and a digit kind of three numbers 0..9.
TEST_F(drawentrytest, TheDrawCheckWantsExactlyADrawOfTheKind)
{
    tcpstyle ten = defaultcpstyle(1);
    ten.zhgs = 10, ten.zh_to = 10, ten.hasspec = 0, ten.fhgs = 0;
    tcpstyle digits = defaultcpstyle(2);
    digits.zhgs = 3, digits.zh_from = 0, digits.zh_to = 9, digits.hasspec = 0, digits.fhgs = 0, digits.ltorsz = 0;
    struct tcase {
        const tcpstyle* kind;
        const char* issue;
        std::vector<int32_t> mains, specials;
        const char* why;
    };
    const tcpstyle six = defaultcpstyle(0);
    const tcase cases[] = {
        {&six, "2009001", {1, 2, 3, 4, 5, 6}, {7}, ""},
        {&six, " 2009001 ", {33, 2, 3, 4, 5, 6}, {16}, ""},
        {&six, "2009001", {1, 2, 3, 4, 5}, {7}, "主号应有6个号码，缺少1个"},
        {&six, "2009001", {1, 2, 3, 4, 5, 6, 8}, {7}, "主号应有6个号码，多了1个"},
        {&six, "2009001", {1, 2, 3, 4, 5, 6}, {}, "特别号应有1个号码，缺少1个"},
        {&six, "2009001", {1, 2, 3, 4, 5, 6}, {7, 8}, "特别号应有1个号码，多了1个"},
        {&six, "2009001", {1, 2, 3, 4, 5, 34}, {7}, "号码34不在1到33之间"},
        {&six, "2009001", {1, 2, 3, 4, 5, 0}, {7}, "号码0不在1到33之间"},
        {&six, "2009001", {1, 2, 3, 4, 5, 6}, {17}, "号码17不在1到16之间"},
        {&six, "2009001", {1, 2, 3, 4, 5, 5}, {7}, "主号中号码5重复出现"},
        {&six, "2009001", {1, 2, 3, 4, 5, 7}, {7}, ""}, // a special may equal a main number
        {&six, "200901", {1, 2, 3, 4, 5, 6}, {7}, drawentry_issuemsg},
        {&six, "1", {1, 2, 3, 4, 5, 6}, {7}, drawentry_issuemsg},
        {&six, "0000000", {1, 2, 3, 4, 5, 6}, {7}, drawentry_issuemsg},
        {&six, "-200901", {1, 2, 3, 4, 5, 6}, {7}, drawentry_issuemsg},
        {&six, "20a9001", {1, 2, 3, 4, 5, 6}, {7}, "'20a9001' 不是有效的整数值"},
        {&ten, "2009001", {3, 1, 4}, {}, "主号应有10个号码，缺少7个"},
        {&ten, "2009001", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {}, "主号中号码1重复出现"},
        {&ten, "2009001", {3, 1, 4, 10, 5, 9, 2, 6, 8, 7}, {}, ""},
        {&ten, "2009001", {3, 1, 4, 10, 5, 9, 2, 6, 8, 7}, {1}, "主号应有10个号码，多了1个"},
        {&digits, "2009001", {0, 0, 9}, {}, ""},
        {&digits, "2009001", {0, 10, 9}, {}, "号码10不在0到9之间"},
        {&digits, "2009001", {0, 1}, {}, "位应有3个号码，缺少1个"},
    };
    for (const tcase& c : cases) {
        usekind(pub, *c.kind);
        setcplabels(pub);
        int32_t issue = 0;
        EXPECT_EQ(checkdraw(pub, c.issue, c.mains, c.specials, issue), c.why) << c.issue << " " << c.mains.size();
        EXPECT_EQ(issue, *c.why == 0 ? 2009001 : 0) << c.issue;
    }
}

TEST_F(drawentrytest, NoDrawIsTakenWhileTheDrawFileCouldNotBeRead)
{
    pub.basedm_loadfailed = true;
    int32_t issue = 0;
    const std::vector<int32_t> mains{1, 2, 3, 4, 5, 6}, specials{7};
    EXPECT_EQ(checkdraw(pub, "2009001", mains, specials, issue), drawentry_loadfailedmsg);
    EXPECT_FALSE(addentrydraw(pub, "2009001", entry({1, 2, 3, 4, 5, 6, 7}), false));
    EXPECT_EQ(notes.messages, std::vector<std::string>{drawentry_loadfailedmsg});
    EXPECT_EQ(pub.basedm.recordcount(), 0);
    EXPECT_FALSE(fileexists(folder.file("database/basedata0.rec")));
}

TEST_F(drawentrytest, CheckRewardFindsAWorkingDrawOrLeavesTheTexts)
{
    pub.zcount = 6;
    pub.fcount = 1;
    for (int32_t issue : {2009001, 2009002, 2009003}) {
        pub.workdm.append();
        pub.workdm.setfield(0, issue);
        for (int i = 1; i <= 7; ++i)
            pub.workdm.setfield(i, i + issue % 10);
    }
    std::string zh = "x", spec = "y";
    EXPECT_FALSE(checkrewardlookup(pub, "200900", zh, spec)) << "six characters are not looked up";
    EXPECT_FALSE(checkrewardlookup(pub, "2009999", zh, spec));
    EXPECT_EQ(std::tie(zh, spec), std::make_tuple("x", "y"));
    ASSERT_TRUE(checkrewardlookup(pub, " 2009002", zh, spec));
    EXPECT_EQ(zh, "03-04-05-06-07-08");
    EXPECT_EQ(spec, "09");
    EXPECT_EQ(pub.workdm.recno(), 2);
    EXPECT_EQ(pub.workdm.state(), tdmstate::key);
}

} // namespace
