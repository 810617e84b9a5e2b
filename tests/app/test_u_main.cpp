#include "u_main.h"

#include "u_cpstyle.h"
#include "u_datainfo.h"
#include "u_drawentry.h"
#include "u_files.h"
#include "u_gxsjq.h"
#include "u_inifile.h"
#include "u_startup.h"
#include "u_vergridlib.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct tdraw {
    int32_t issue;
    std::vector<int32_t> numbers;
    std::string time; // GBK bytes
};

std::string drawbytes(const std::vector<tdraw>& draws)
{
    std::string bytes;
    for (const tdraw& d : draws) {
        tdraw_rec r{};
        r.fields[0] = d.issue;
        for (std::size_t i = 0; i < d.numbers.size(); ++i)
            r.fields[i + 1] = d.numbers[i];
        r.timelen = static_cast<uint8_t>(d.time.size());
        std::memcpy(r.timetext, d.time.data(), d.time.size());
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}

std::vector<int32_t> issuesof(const t_s_dm& dm)
{
    std::vector<int32_t> issues;
    for (int32_t n = 1; n <= dm.recordcount(); ++n)
        issues.push_back(dm.record(n).fields[0]);
    return issues;
}

std::vector<int32_t> fieldsof(const t_s_dm& dm, int32_t recno, int32_t count)
{
    return {dm.record(recno).fields + 1, dm.record(recno).fields + 1 + count};
}

// A program folder whose kind 0 is the default 6+1 kind (1..33, 1..16) and kind 3 ziZIz.
class maintest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    std::unique_ptr<tpublic> pub;

    void SetUp() override
    {
        tpublic setup(folder.path(), &notes);
        EXPECT_TRUE(loadcpstyles(setup));
        setup.cpstylelist[3] = {"ziZIz", 10, 1, 10, 0, 0, 0, 0, 0, "", ""};
        ASSERT_TRUE(savecpstyles(setup));
    }
    void settings(int current, const std::string& site = "12345")
    {
        tcpdatainfo info;
        info.cp[current].str_playway_site = site;
        ASSERT_TRUE(savedatainfo(info, current, folder.path()));
    }
    void start()
    {
        pub = std::make_unique<tpublic>(folder.path(), &notes);
        loadstartup(*pub);
    }
    std::vector<int32_t> fileissues(int kind = 0)
    {
        const std::string bytes = folder.read("database/basedata" + std::to_string(kind) + ".rec");
        std::vector<int32_t> issues;
        for (std::size_t at = 0; at + sizeof(tdraw_rec) <= bytes.size(); at += sizeof(tdraw_rec)) {
            tdraw_rec r;
            std::memcpy(&r, bytes.data() + at, sizeof r);
            issues.push_back(r.fields[0]);
        }
        return issues;
    }
};

TEST_F(maintest, LatestDrawText)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, {9, 8, 7, 6, 5, 4, 3}, ""},
                                                     {2009002, {1, 2, 3, 4, 5, 6, 16}, "2009-01-02 20:30"}}));
    start();
    EXPECT_EQ(latestdrawtext(*pub), "开奖时间:2009-01-02 20:30 期号:2009002 奖号:01,02,03,04,05,06-16 点此可快速更新数据");
    pub->basedm.delete_(false);
    EXPECT_EQ(latestdrawtext(*pub), " 期号:2009001 奖号:09,08,07,06,05,04-03 点此可快速更新数据");
    pub->basedm.delete_(false);
    EXPECT_EQ(latestdrawtext(*pub), "");
}

TEST_F(maintest, LatestDrawTextOfAKindWithoutSpecialNumbers)
{
    settings(3);
    folder.write("database/basedata3.rec", drawbytes({{2009001, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, ""}}));
    start();
    EXPECT_EQ(latestdrawtext(*pub), " 期号:2009001 奖号:10,09,08,07,06,05,04,03,02,01 点此可快速更新数据");
}

TEST_F(maintest, KindAndPlayWayText)
{
    start();
    EXPECT_EQ(cpdatainfotext(*pub), "自定义彩种0  原始玩法  无间隔  无变换");
    tcpdatainfotype& d = pub->curdatainfo();
    d.b_jgcl_style = 1;
    d.i_jgcl_qs = 2;
    d.i_jgcl_offset = 1;
    pub->bhno = 3;
    EXPECT_EQ(cpdatainfotext(*pub), "自定义彩种0  原始玩法  间隔期数:2,间隔位移:1  变换3");
    d.b_jgcl_style = 2;
    d.b_jgcl_qwh = 7;
    d.str_playway_name = "普通玩法";
    EXPECT_EQ(cpdatainfotext(*pub), "自定义彩种0  普通玩法  期尾号:7  变换3");
    EXPECT_TRUE(isordinaryplayway(*pub));
    d.str_playway_name = "普通玩法 ";
    EXPECT_FALSE(isordinaryplayway(*pub));
}

TEST_F(maintest, AnAddedDrawGoesToItsPlaceByIssue)
{
    folder.write("database/basedata0.rec",
                 drawbytes({{2009001, {1, 2, 3, 4, 5, 6, 7}, ""}, {2009003, {1, 2, 3, 4, 5, 6, 7}, ""}}));
    start();
    EXPECT_EQ(adddraw(*pub, " 2009002 ", "11, 12,13,14,15,16,9", "2009-01-02 20:30"), "");
    EXPECT_EQ(issuesof(pub->basedm), (std::vector<int32_t>{2009001, 2009002, 2009003}));
    EXPECT_EQ(pub->basedm.recno(), 2);
    EXPECT_EQ(fieldsof(pub->basedm, 2, 7), (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 9}));
    EXPECT_EQ(pub->basedm.gettimetext(), "2009-01-02 20:30");
    // On disk at once, the file saved whole in issue order: the draw is no newest one.
    EXPECT_EQ(fileissues(), (std::vector<int32_t>{2009001, 2009002, 2009003}));
}

TEST_F(maintest, TheDrawTimeIsCutToItsField)
{
    start();
    EXPECT_EQ(adddraw(*pub, "2009004", "5,6,7,8,9,10,11", std::string(50, 't')), "");
    ASSERT_EQ(pub->basedm.recordcount(), 1);
    EXPECT_EQ(fieldsof(pub->basedm, 1, 7), (std::vector<int32_t>{5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(pub->basedm.gettimetext(), std::string(40, 't'));
}

TEST_F(maintest, DrawsThatAreNoDrawOfTheKindAreRefused)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, {1, 2, 3, 4, 5, 6, 7}, ""}}));
    start();
    struct tcase {
        const char* qh;
        const char* nums;
        const char* why;
    };
    const tcase cases[] = {
        {"2009001", "1,2,3,4,5,6,7", "数据库中已经存在此期的记录"},
        {"20a9004", "1,2,3,4,5,6,7", "'20a9004' 不是有效的整数值"},
        {"", "1,2,3,4,5,6,7", "'' 不是有效的整数值"},
        {"abc", "1,x", "'abc' 不是有效的整数值"}, // the issue is converted first
        {"1", "1,2,3,4,5,6,7", "期数必须是七位比如2009001"},
        {"99999999999", "1,2,3,4,5,6,7", "'99999999999' 不是有效的整数值"},
        {"0000000", "1,2,3,4,5,6,7", "期数必须是七位比如2009001"},
        {"2111111111", "1,2,3,4,5,6,7", "期数必须是七位比如2009001"},
        {"2009004", "", "主号应有6个号码，缺少6个"},
        {"2009004", "5,6", "主号应有6个号码，缺少4个"},
        {"2009004", "1,2,3,4,5,6", "特别号应有1个号码，缺少1个"},
        {"2009004", "1,2,3,4,5,6,7,8", "特别号应有1个号码，多了1个"},
        {"2009004", "1,x", "'x' 不是有效的整数值"},
        {"2009004", "1,,3,4,5,6,7", "'' 不是有效的整数值"},
        {"2009004", "1,2,3,4,5,6,7,", "'' 不是有效的整数值"},
        {"2009004", "1,2,3,4,5,34,7", "号码34不在1到33之间"},
        {"2009004", "0,2,3,4,5,6,7", "号码0不在1到33之间"},
        {"2009004", "1,2,3,4,5,6,17", "号码17不在1到16之间"},
        {"2009004", "1,2,3,4,6,6,7", "主号中号码6重复出现"},
    };
    for (const tcase& c : cases) {
        EXPECT_EQ(adddraw(*pub, c.qh, c.nums, ""), c.why) << c.qh << " " << c.nums;
        EXPECT_EQ(issuesof(pub->basedm), (std::vector<int32_t>{2009001})) << c.qh << " " << c.nums;
    }
}

// Every way a draw enters the table makes the same check: the grid's 添加 and 修改, the
// tile dialog and the local socket, on the 6+1 kind 0, a lotto kind 4 of ten numbers 1..10
// and the digit kind 3 of ten numbers 1..10.
TEST_F(maintest, EveryEntryPathChecksADrawAlike)
{
    {
        tpublic setup(folder.path(), &notes);
        EXPECT_TRUE(loadcpstyles(setup));
        setup.cpstylelist[4] = {"十码乐透", 10, 1, 10, 0, 0, 0, 0, 1, "", ""};
        ASSERT_TRUE(savecpstyles(setup));
    }
    struct tcase {
        const char* name;
        int kind;
        const char* issue;
        std::vector<int32_t> mains, specials;
        const char* why;      // of the grid and the socket; empty: stored
        const char* tilewhy;  // of the tile dialog; null: its tiles cannot even enter the draw
        const char* addwhy = nullptr; // the grid's 添加 when it differs
    };
    const std::vector<int32_t> ten{3, 1, 4, 10, 5, 9, 2, 6, 8, 7};
    const std::vector<int32_t> eleven{3, 1, 4, 10, 5, 9, 2, 6, 8, 7, 1};
    const std::vector<int32_t> ones(10, 1);
    const tcase cases[] = {
        {"a draw", 4, "2009001", ten, {}, "", ""},
        {"a draw 6+1", 0, "2009001", {1, 2, 3, 4, 5, 6}, {16}, "", ""},
        {"too few", 4, "2009001", {3, 1, 4}, {}, "主号应有10个号码，缺少7个", "本彩票中，添加的开奖数据不能少于10个"},
        {"too few specials", 0, "2009001", {1, 2, 3, 4, 5, 6}, {}, "特别号应有1个号码，缺少1个",
         "本彩票中，添加的开奖数据不能少于7个", "请输入特别号"},
        {"too many", 4, "2009001", eleven, {}, "主号应有10个号码，多了1个", nullptr},
        {"too many specials", 0, "2009001", {1, 2, 3, 4, 5, 6}, {7, 8}, "特别号应有1个号码，多了1个", nullptr},
        {"repeated, lotto", 4, "2009001", ones, {}, "主号中号码1重复出现", nullptr},
        {"repeated, digits", 3, "2009001", ones, {}, "", nullptr},
        {"out of range", 4, "2009001", {3, 1, 4, 10, 5, 9, 2, 6, 8, 11}, {}, "号码11不在1到10之间", nullptr},
        {"special out of range", 0, "2009001", {1, 2, 3, 4, 5, 6}, {17}, "号码17不在1到16之间", nullptr},
        {"issue 1", 4, "1", ten, {}, drawentry_issuemsg, drawentry_issuemsg, gxsjq_badissuemsg},
        {"issue 0000000", 4, "0000000", ten, {}, drawentry_issuemsg, drawentry_issuemsg},
        {"issue not a number", 4, "20a9001", ten, {}, "'20a9001' 不是有效的整数值", "'20a9001' 不是有效的整数值"},
    };
    auto joined = [](const std::vector<int32_t>& v, const char* sep) {
        std::string s;
        for (int32_t n : v)
            s += (s.empty() ? "" : sep) + std::to_string(n);
        return s;
    };
    // A fresh start on the kind with one stored draw (to modify) before each path.
    auto fresh = [&](int kind) {
        settings(kind);
        std::vector<int32_t> stored(static_cast<std::size_t>(kind == 0 ? 7 : 10));
        for (std::size_t i = 0; i < stored.size(); ++i)
            stored[i] = static_cast<int32_t>(i + 1);
        folder.write("database/basedata" + std::to_string(kind) + ".rec", drawbytes({{2008001, stored, ""}}));
        start();
        notes.messages.clear();
    };
    auto said = [&] { return notes.messages.empty() ? std::string() : notes.messages.back(); };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string zh = joined(c.mains, "-"), spec = joined(c.specials, "-");
        std::vector<int32_t> all = c.mains;
        all.insert(all.end(), c.specials.begin(), c.specials.end());
        const bool stored = *c.why == 0;

        fresh(c.kind);
        EXPECT_EQ(gxsjqadd(*pub, c.issue, zh, spec, "") > 0, stored) << "添加";
        EXPECT_EQ(said(), c.addwhy ? c.addwhy : c.why) << "添加";
        EXPECT_EQ(pub->basedm.recordcount(), stored ? 2 : 1) << "添加";

        fresh(c.kind);
        EXPECT_EQ(gxsjqmodify(*pub, 1, c.issue, zh, spec) > 0, stored) << "修改";
        EXPECT_EQ(said(), c.specials.empty() && pub->cp_fcount > 0 ? "请输入特别号" : c.why) << "修改";
        EXPECT_EQ(pub->basedm.record(1).fields[0], stored ? 2009001 : 2008001) << "修改";

        fresh(c.kind);
        EXPECT_EQ(adddraw(*pub, c.issue, joined(all, ","), ""), c.why) << "socket";
        EXPECT_EQ(pub->basedm.recordcount(), stored ? 2 : 1) << "socket";

        fresh(c.kind);
        tdrawentry tiles;
        tiles.reset(*pub);
        for (int32_t v : all)
            tiles.click(v);
        if (!c.tilewhy) {
            std::vector<int32_t> sorted = all;
            std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(std::min(c.mains.size(), sorted.size())));
            EXPECT_NE(tiles.numbers(), sorted) << "the tiles refuse what makes it no draw";
            continue;
        }
        EXPECT_EQ(addentrydraw(*pub, c.issue, tiles, false), *c.tilewhy == 0) << "tiles";
        EXPECT_EQ(said(), c.tilewhy) << "tiles";
        EXPECT_EQ(fileissues(c.kind).size(), *c.tilewhy == 0 ? 2u : 1u) << "tiles";
    }
}

TEST_F(maintest, ShutdownWritesTheDrawsSortedAndTheSettings)
{
    folder.write("database/basedata0.rec",
                 drawbytes({{2009003, {1, 2, 3, 4, 5, 6, 7}, ""}, {2009001, {1, 2, 3, 4, 5, 6, 7}, ""}}));
    start();
    pub->curdatainfo().str_cpjc = "双";
    shutdownsaves(*pub);
    EXPECT_EQ(fileissues(), (std::vector<int32_t>{2009001, 2009003}));
    tcpdatainfo info;
    loaddatainfo(info, folder.path());
    EXPECT_EQ(info.cp[0].str_cpjc, "双");
    EXPECT_TRUE(fileexists(folder.file("save/selfzbcollect.zbc")));
    EXPECT_TRUE(fileexists(folder.file("save/zhgl_ssjh_gs_library.txt")));
}

// The alarm conditions and history are written after the plan-formula library and before
// the user's indicator collection and the chart library.
TEST_F(maintest, ShutdownSavesTheAlarmsBeforeTheCollectionAndTheChartLibrary)
{
    start();
    const std::string before[] = {"save/zhgl_ssjh_gs_library.txt"};
    const std::string vergrid = vergridfile(*pub); // named by the play way's counts on an empty table
    const std::string after[] = {"save/selfzbcollect.zbc", vergrid};
    for (const std::string& f : before)
        std::remove(folder.file(f).c_str());
    for (const std::string& f : after)
        std::remove(folder.file(f).c_str());
    int alarmsaves = 0;
    shutdownsaves(*pub, {}, [&] {
        ++alarmsaves;
        for (const std::string& f : before)
            EXPECT_TRUE(fileexists(folder.file(f))) << f;
        for (const std::string& f : after)
            EXPECT_FALSE(fileexists(folder.file(f))) << f;
    });
    EXPECT_EQ(alarmsaves, 1);
    for (const std::string& f : after)
        EXPECT_TRUE(fileexists(folder.file(f))) << f;
}

// Settings written by something else: one message at the start, and the original stays
// beside the file the program then writes.
TEST_F(maintest, AForeignSettingsFileIsKeptBesideTheNewOne)
{
    const std::string foreign = "[Window]\r\nleft=10\r\n";
    folder.write("save/datainfo.ini", foreign);
    start();
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("save/datainfo.ini.bak"), std::string::npos) << notes.messages[0];
    shutdownsaves(*pub);
    EXPECT_EQ(folder.read("save/datainfo.ini.bak"), foreign);
    tinifile saved(folder.file("save/datainfo.ini"));
    EXPECT_TRUE(saved.sectionexists("cp0"));
    EXPECT_EQ(saved.readinteger("Window", "left", 0), 10) << "its lines stay in the file too";
    EXPECT_EQ(notes.messages.size(), 1u);
}

TEST_F(maintest, AnEmptyTableIsWrittenAsOneForecastRow)
{
    start();
    shutdownsaves(*pub);
    const std::string bytes = folder.read("database/basedata0.rec");
    ASSERT_EQ(bytes.size(), sizeof(tdraw_rec));
    tdraw_rec r;
    std::memcpy(&r, bytes.data(), sizeof r);
    EXPECT_EQ(r.fields[0], qh_predict);
    EXPECT_EQ(std::vector<int32_t>(r.fields + 1, r.fields + 8), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 0}));
    // The next start drops it again.
    start();
    EXPECT_TRUE(pub->basedm.isempty());
}

TEST_F(maintest, ADrawFileThatCouldNotBeReadIsNeverOverwritten)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, {1, 2, 3, 4, 5, 6, 7}, ""}}));
    const std::string before = folder.read("database/basedata0.rec");
    start();
    ASSERT_FALSE(pub->basedm_loadfailed);
    // As if the read had failed: what is in memory is no copy of the file.
    pub->basedm_loadfailed = true;
    pub->basedm.clearall(false);
    shutdownsaves(*pub);
    EXPECT_EQ(folder.read("database/basedata0.rec"), before);
    EXPECT_FALSE(savebasedm(*pub));
    EXPECT_EQ(folder.read("database/basedata0.rec"), before);
}

TEST_F(maintest, AFailedReadMarksTheTable)
{
    folder.write("database/basedata0.rec/x", ""); // a folder in the file's place
    start();
    EXPECT_TRUE(pub->basedm_loadfailed);
    EXPECT_FALSE(notes.messages.empty());
    const std::size_t reported = notes.messages.size();
    shutdownsaves(*pub);
    // Nothing was tried on the draw file: no further message about it.
    for (std::size_t i = reported; i < notes.messages.size(); ++i)
        EXPECT_EQ(notes.messages[i].find("basedata"), std::string::npos) << notes.messages[i];
}

TEST_F(maintest, APlayWayThatDoesNotFitTheKindChangesNothing)
{
    settings(3, "123456789a");
    folder.write("database/basedata3.rec", drawbytes({{2009001, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, ""}}));
    start();
    for (const char* site : {"12x", "123456789ab", "1+a", ""}) {
        EXPECT_FALSE(applyplayway(*pub, "坏玩法", site)) << site;
        EXPECT_EQ(pub->curdatainfo().str_playway_site, "123456789a");
        EXPECT_EQ(pub->curdatainfo().str_playway_name, "原始玩法");
        EXPECT_EQ(pub->zcount, 10);
    }
    EXPECT_EQ(notes.messages.back().rfind("玩法的数据位置“”无效", 0), 0u) << notes.messages.back();
}

TEST_F(maintest, TheWorkingSetFollowsANewPlayWayAndNumberOrder)
{
    settings(3, "123456789a");
    folder.write("database/basedata3.rec", drawbytes({{2009001, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, ""}}));
    start();
    pub->bhno = 4;
    EXPECT_TRUE(applyplayway(*pub, "前三", " 321 "));
    EXPECT_EQ(pub->curdatainfo().str_playway_name, "前三");
    EXPECT_EQ(pub->curdatainfo().str_playway_site, "321");
    EXPECT_EQ(pub->zcount, 3);
    EXPECT_EQ(pub->bhno, 0);
    EXPECT_EQ(fieldsof(pub->workdm, 1, 3), (std::vector<int32_t>{8, 9, 10}));
    EXPECT_TRUE(applypermstyle(*pub, 0));
    EXPECT_EQ(fieldsof(pub->workdm, 1, 3), (std::vector<int32_t>{8, 9, 10}));
    EXPECT_TRUE(applyplayway(*pub, "前三", "123"));
    EXPECT_EQ(fieldsof(pub->workdm, 1, 3), (std::vector<int32_t>{10, 9, 8}));
    EXPECT_TRUE(applypermstyle(*pub, 1));
    EXPECT_EQ(pub->curdatainfo().b_permstyle, 1);
    EXPECT_EQ(fieldsof(pub->workdm, 1, 3), (std::vector<int32_t>{8, 9, 10}));
}

TEST_F(maintest, AChangeOfKindLoadsItsDraws)
{
    folder.write("database/basedata5.rec", drawbytes({{2009001, {1, 2, 3, 4, 5, 6, 7}, ""},
                                                     {2009002, {2, 3, 4, 5, 6, 7, 8}, ""}}));
    start();
    pub->bhno = 2;
    pub->cur_cpindex = 5;
    EXPECT_TRUE(applycpstylechange(*pub));
    EXPECT_EQ(pub->bhno, 0);
    EXPECT_EQ(pub->basedm.filename(), folder.file("database/basedata5.rec"));
    EXPECT_EQ(pub->basedm.recordcount(), 2);
    EXPECT_EQ(pub->workdm.recordcount(), 2);
}

TEST_F(maintest, PackedConfigurationNames)
{
    EXPECT_EQ(sstfilename("/tmp/mine"), "/tmp/mine.sst");
    EXPECT_EQ(sstfilename("/tmp/mine.sst"), "/tmp/mine.sst");
    EXPECT_EQ(sstfilename("/tmp/mine.sst.old"), "/tmp/mine.sst.old");
    EXPECT_EQ(sstfilename("/tmp/mine.SST"), "/tmp/mine.SST.sst");
}

TEST_F(maintest, AReloadedConfigurationRebuildsTheWorkingSetButKeepsTheKind)
{
    settings(3, "123456789a");
    folder.write("database/basedata3.rec", drawbytes({{2009001, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, ""}}));
    start();
    // What an unpacked configuration leaves: another current kind and another play way.
    tcpdatainfo info;
    info.cp[3].str_playway_site = "a9";
    ASSERT_TRUE(savedatainfo(info, 0, folder.path()));
    pub->bhno = 5;
    reloaduserconfig(*pub);
    EXPECT_EQ(pub->cur_cpindex, 3);
    EXPECT_EQ(pub->bhno, 0);
    EXPECT_EQ(pub->zcount, 2);
    EXPECT_EQ(fieldsof(pub->workdm, 1, 2), (std::vector<int32_t>{1, 2}));
}

// An unpacked configuration gives the three number groups their cold/warm/hot settings;
// the indicator-tail group keeps the values it has unless the file holds it (else its next
// save would write the old values over the file's).
TEST_F(maintest, AReloadedConfigurationTakesTheIndicatorTailColdWarmHotOnlyFromAFileThatHoldsIt)
{
    const std::string nine = "50\r\n4\r\n9\r\n20\r\n1\r\n3\r\n10\r\n2\r\n4\r\n";
    struct tcase {
        std::string file; // empty: the configuration has none
        std::vector<int32_t> groups;
        std::vector<int32_t> tail;
    };
    const std::vector<int32_t> ninevalues{50, 4, 9, 20, 1, 3, 10, 2, 4};
    const tcase cases[] = {
        {nine, ninevalues, {12, 1, 5}},
        {nine + "40\r\n6\r\n9\r\n", ninevalues, {40, 6, 9}},
        // Written with the settings page's nine lines, not the start's twelve.
        {"", {30, 2, 8, 16, 0, 2, 16, 0, 2}, {12, 1, 5}},
    };
    start();
    for (const tcase& c : cases) {
        pub->lwr_x = 12;
        pub->lwr_x_coldcs = 1;
        pub->lwr_x_hotcs = 5;
        if (c.file.empty())
            std::filesystem::remove(folder.file("save/lwrset.lwr"));
        else
            folder.write("save/lwrset.lwr", c.file);
        reloaduserconfig(*pub);
        EXPECT_EQ((std::vector<int32_t>{pub->lwr_qs, pub->lwr_coldcs, pub->lwr_hotcs, pub->lwr_f_qs, pub->lwr_f_coldcs,
                                        pub->lwr_f_hotcs, pub->lwr_ws_qs, pub->lwr_ws_coldcs, pub->lwr_ws_hotcs}),
                  c.groups);
        EXPECT_EQ((std::vector<int32_t>{pub->lwr_x, pub->lwr_x_coldcs, pub->lwr_x_hotcs}), c.tail);
    }
}

TEST(mainfolders, AFreshProgramFolderGetsItsFolders)
{
    ttempfolder folder;
    std::filesystem::remove_all(folder.file("save"));
    std::filesystem::remove_all(folder.file("database"));
    tpublic pub(folder.path());
    makeprogramfolders(pub);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("save")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("database")));
}

// The table's bytes as the draw file holds them: records 1..n.
std::string tablebytes(const t_s_dm& dm)
{
    return dm.isempty() ? std::string()
                        : std::string(reinterpret_cast<const char*>(&dm.record(1)), dm.recordcount() * sizeof(tdraw_rec));
}

// Counts, while it lives, how often the draw file at path is sorted for a save and read to
// compare it.
struct tdrawfilework {
    int sorts = 0;
    int reads = 0;
    explicit tdrawfilework(const std::string& path)
    {
        sortandsave_sorting = [this, path](const std::string& f) { sorts += f == path; };
        fileholds_reading = [this, path](const std::string& f) { reads += f == path; };
    }
    ~tdrawfilework()
    {
        sortandsave_sorting = nullptr;
        fileholds_reading = nullptr;
    }
    tdrawfilework(const tdrawfilework&) = delete;
    tdrawfilework& operator=(const tdrawfilework&) = delete;
};

// The close of a history unchanged since the start neither sorts it nor reads the draw file:
// the table knows it holds what it read. One read out of issue order is still sorted and
// written, and so is one whose file another program changed meanwhile.
TEST_F(maintest, TheCloseOfAnUnchangedHistoryNeitherSortsNorReadsTheDrawFile)
{
    const std::string path = folder.file("database/basedata0.rec");
    const std::string sorted = drawbytes({{2009001, {1, 2, 3, 4, 5, 6, 7}, ""},
                                          {2009002, {2, 3, 4, 5, 6, 7, 8}, "t"},
                                          {2009003, {3, 4, 5, 6, 7, 8, 9}, ""}});
    const std::string unsorted = sorted.substr(2 * sizeof(tdraw_rec)) + sorted.substr(0, 2 * sizeof(tdraw_rec));
    struct tcase {
        const char* what;
        std::string file;
        bool touched; // another program rewrote it with the same bytes while the program ran
        bool works;   // the close sorts and compares or writes
    };
    const tcase cases[] = {
        {"in issue order", sorted, false, false},
        {"out of issue order", unsorted, false, true},
        {"rewritten by another program", sorted, true, true},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("database/basedata0.rec", c.file);
        start();
        if (c.touched) {
            folder.write("database/theirs.rec", c.file);
            std::filesystem::rename(folder.file("database/theirs.rec"), path);
        }
        const tdrawfilework work(path);
        shutdownsaves(*pub);
        EXPECT_EQ(work.sorts, c.works ? 1 : 0);
        EXPECT_EQ(work.reads, c.works ? 1 : 0);
        EXPECT_EQ(folder.read("database/basedata0.rec"), sorted);
        // Once written, the file is the table's again: the next close has nothing to do.
        const tdrawfilework again(path);
        shutdownsaves(*pub);
        EXPECT_EQ(again.sorts + again.reads, 0);
    }
}

// Every way the raw table changes is counted by the table itself, so the close writes it:
// the file then holds the table as it is in memory.
TEST_F(maintest, EveryChangeOfTheRawTableIsWrittenAtTheClose)
{
    const std::string original = drawbytes({{2009001, {1, 2, 3, 4, 5, 6, 7}, ""},
                                            {2009002, {2, 3, 4, 5, 6, 7, 8}, ""},
                                            {2009003, {3, 4, 5, 6, 7, 8, 9}, ""}});
    const auto tiles = [](tpublic& p, int32_t first) {
        tdrawentry t;
        t.reset(p);
        for (int32_t v : {first, first + 1, first + 2, first + 3, first + 4, first + 5, 1})
            t.click(v);
        return t;
    };
    struct tcase {
        const char* what;
        std::function<void(tpublic&)> change;
    };
    const tcase cases[] = {
        {"数据更新 添加 of the newest issue", [](tpublic& p) { EXPECT_GT(gxsjqadd(p, "2009004", "01-02-03-04-05-06", "07", ""), 0); }},
        {"数据更新 添加 of an earlier issue", [](tpublic& p) { EXPECT_GT(gxsjqadd(p, "2009000", "01-02-03-04-05-06", "07", ""), 0); }},
        {"修改 of the numbers", [](tpublic& p) { EXPECT_EQ(gxsjqmodify(p, 2, "2009002", "33-32-31-30-29-28", "01"), 2); }},
        {"修改 of the issue", [](tpublic& p) { EXPECT_EQ(gxsjqmodify(p, 1, "2009009", "01-02-03-04-05-06", "07"), 3); }},
        {"删除", [](tpublic& p) { EXPECT_TRUE(gxsjqdelete(p, 2)); }},
        {"清空", [](tpublic& p) { EXPECT_TRUE(gxsjqclear(p)); }},
        {"图形化添加 of a new issue", [&](tpublic& p) { EXPECT_TRUE(addentrydraw(p, "2009005", tiles(p, 10), false)); }},
        {"图形化添加 over a stored issue", [&](tpublic& p) { EXPECT_TRUE(addentrydraw(p, "2009002", tiles(p, 20), true)); }},
        {"adddraw", [](tpublic& p) { EXPECT_EQ(adddraw(p, "2009004", "1,2,3,4,5,6,7", "20:30"), ""); }},
        {"adddraw of an earlier issue", [](tpublic& p) { EXPECT_EQ(adddraw(p, "2008999", "1,2,3,4,5,6,7", ""), ""); }},
        {"the draw time", [](tpublic& p) {
             p.basedm.setrecno(1);
             p.basedm.edit();
             p.basedm.settimetext("2009-01-01");
         }},
        {"a field", [](tpublic& p) {
             p.basedm.setrecno(2);
             p.basedm.edit();
             p.basedm.setfield(3, 30);
         }},
        {"a record in place", [](tpublic& p) { p.basedm.editrecord(3).fields[7] = 16; }},
        {"the last record dropped", [](tpublic& p) { p.basedm.setrecordcount(2); }},
        {"the table emptied and refilled alike", [](tpublic& p) {
             t_s_dm copy;
             p.basedm.copyto(copy);
             copy.editrecord(1).fields[1] = 9;
             copy.copyto(p.basedm);
         }},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("database/basedata0.rec", original);
        start();
        notes.answers = {tanswer::yes};
        c.change(*pub);
        shutdownsaves(*pub);
        const std::string expected = tablebytes(pub->basedm); // 清空: the forecast row
        EXPECT_EQ(folder.read("database/basedata0.rec"), expected);
        EXPECT_NE(expected, original);
    }
}

} // namespace
