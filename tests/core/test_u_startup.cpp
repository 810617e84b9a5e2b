#include "u_cpstyle.h"
#include "u_files.h"
#include "u_startup.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A record of issue with numbers 1..10 in fields 1..10, the field at badfield set to badvalue.
std::string drawrecord(int32_t issue, int badfield = 0, int32_t badvalue = 0)
{
    tdraw_rec r{};
    r.fields[0] = issue;
    for (int p = 1; p <= 10; ++p)
        r.fields[p] = p;
    if (badfield > 0)
        r.fields[badfield] = badvalue;
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

std::vector<int32_t> issuesof(const std::string& bytes)
{
    std::vector<int32_t> issues;
    for (std::size_t at = 0; at + sizeof(tdraw_rec) <= bytes.size(); at += sizeof(tdraw_rec))
        issues.push_back(reinterpret_cast<const tdraw_rec*>(bytes.data() + at)->fields[0]);
    return issues;
}

class startuptest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;

    // A kind table whose kind 3 is ziZIz, settings that make kind k current with the
    // given positions, and raw draws 1..n of kind 3.
    void prepare(int current, const std::string& site, int n)
    {
        tpublic setup(folder.path(), &notes);
        EXPECT_TRUE(loadcpstyles(setup));
        setup.cpstylelist[3] = {"ziZIz", 10, 1, 10, 0, 0, 0, 0, 0, "", ""};
        ASSERT_TRUE(savecpstyles(setup));
        setup.cpdatainfo.cp[3].str_playway_site = site;
        ASSERT_TRUE(savedatainfo(setup.cpdatainfo, current, folder.path()));
        std::string bytes;
        for (int d = 0; d < n; ++d) {
            tdraw_rec r{};
            r.fields[0] = 2009001 + d;
            for (int p = 1; p <= 10; ++p)
                r.fields[p] = (d + p - 1) % 10 + 1;
            bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        if (n > 0)
            folder.write("database/basedata3.rec", bytes);
    }
};

TEST_F(startuptest, FirstStartInAnEmptyFolder)
{
    tpublic pub(folder.path(), &notes);
    loadstartup(pub);
    EXPECT_EQ(folder.read(cpstyle_file).size(), 3402u);
    EXPECT_TRUE(fileexists(folder.file("database/basedata0.rec")));
    EXPECT_EQ(pub.cur_cpindex, 0);
    EXPECT_EQ(std::tie(pub.cp_zcount, pub.cp_fcount, pub.zmin, pub.zmax, pub.fmin, pub.fmax),
              std::make_tuple(6, 1, 1, 33, 1, 16));
    EXPECT_TRUE(pub.hasf);
    EXPECT_EQ(pub.curcp().zh_label, "主号");
    EXPECT_EQ(pub.curcp().spec_label, "特别号");
    // No draws yet: the placeholder draw.
    ASSERT_EQ(pub.workdm.recordcount(), 1);
    EXPECT_EQ(pub.workdm.record(1).fields[6], 6);
    EXPECT_EQ(pub.zcount, 6);
    // The zone tables of 1..33.
    EXPECT_EQ(pub.zones.fqbounds[3][3], 33);
    EXPECT_TRUE(notes.messages.empty()) << notes.messages[0];
}

TEST_F(startuptest, TheSettingsChooseTheKindItsDrawsAndItsWorkingSet)
{
    prepare(3, "a9", 12);
    tpublic pub(folder.path(), &notes);
    loadstartup(pub);
    EXPECT_EQ(pub.cur_cpindex, 3);
    EXPECT_EQ(pub.basedm.recordcount(), 12);
    EXPECT_EQ(pub.curcp().zh_label, "奖号");
    EXPECT_EQ(std::tie(pub.cp_zcount, pub.cp_fcount, pub.zcount, pub.fcount), std::make_tuple(10, 0, 2, 0));
    ASSERT_EQ(pub.workdm.recordcount(), 12);
    EXPECT_EQ(pub.workdm.record(1).fields[1], 10);
    EXPECT_EQ(pub.workdm.record(1).fields[2], 9);
    EXPECT_EQ(pub.zones.fqbounds[2][2], 10);
    EXPECT_TRUE(notes.messages.empty()) << notes.messages[0];
}

TEST_F(startuptest, AnUnreadableDrawFileIsReportedAndStartUpGoesOn)
{
    prepare(3, "12", 0);
    folder.write("database/basedata3.rec/x", ""); // a folder in the file's place
    tpublic pub(folder.path(), &notes);
    loadstartup(pub);
    EXPECT_EQ(pub.cur_cpindex, 3);
    EXPECT_TRUE(pub.basedm.isempty());
    EXPECT_EQ(pub.workdm.recordcount(), 1);
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_NE(notes.messages[0].find("basedata3.rec"), std::string::npos) << notes.messages[0];
}

TEST_F(startuptest, ChangingTheKindLoadsItsDrawsAndRebuilds)
{
    prepare(0, "123456789a", 7);
    tpublic pub(folder.path(), &notes);
    loadstartup(pub);
    ASSERT_EQ(pub.cur_cpindex, 0);

    pub.cur_cpindex = 3; // as the kind dialog leaves it
    EXPECT_TRUE(changecpstyle(pub));
    EXPECT_EQ(pub.basedm.filename(), pub.path("database/basedata3.rec"));
    EXPECT_EQ(pub.basedm.recordcount(), 7);
    EXPECT_EQ(std::tie(pub.cp_zcount, pub.cp_fcount, pub.zmax, pub.zcount), std::make_tuple(10, 0, 10, 10));
    EXPECT_FALSE(pub.hasf);
    EXPECT_EQ(pub.workdm.recordcount(), 7);
    EXPECT_EQ(pub.curcp().zh_label, "奖号");
    EXPECT_EQ(pub.zones.fqbounds[2][2], 10);

    pub.cur_cpindex = 0; // and back
    EXPECT_TRUE(changecpstyle(pub));
    EXPECT_TRUE(pub.basedm.isempty());
    EXPECT_EQ(pub.workdm.recordcount(), 1);
    EXPECT_EQ(pub.zmax, 33);
    EXPECT_TRUE(notes.messages.empty()) << notes.messages[0];
}

TEST_F(startuptest, ANewKindWhosePositionsDoNotFitKeepsNoneOfTheOldDraws)
{
    prepare(3, "123456789a", 7);
    tpublic pub(folder.path(), &notes);
    loadstartup(pub);
    ASSERT_EQ(pub.workdm.recordcount(), 7);
    tdraw_rec draw{};
    draw.fields[0] = 2010001;
    folder.write("database/basedata0.rec", std::string(reinterpret_cast<const char*>(&draw), sizeof draw));
    pub.cpdatainfo.cp[0].str_playway_site = "123456789a"; // kind 0 has 6 + 1 numbers
    pub.cur_cpindex = 0;
    EXPECT_FALSE(changecpstyle(pub));
    ASSERT_EQ(notes.messages.size(), 1u);
    ASSERT_EQ(pub.workdm.recordcount(), 1);
    EXPECT_EQ(pub.workdm.record(1).fields[0], 1) << "the placeholder, not a ziZIz draw";
}

} // namespace

namespace {

TEST_F(startuptest, ADamagedDrawFileIsReportedOnceKeptBesideItselfAndRewrittenWithItsDraws)
{
    std::mt19937 random(13);
    std::string noise;
    for (std::size_t i = 0; i < 10 * sizeof(tdraw_rec); ++i)
        noise.push_back(static_cast<char>(random()));
    struct tcase {
        const char* name;
        std::string bytes;
        std::vector<int32_t> kept;
        std::vector<std::string> told;
    };
    const std::vector<tcase> cases = {
        {"cut at the end", drawrecord(2009001) + drawrecord(2009002) + std::string(188, '\x5A'), {2009001, 2009002},
         {"读到2条完整记录", "末尾的188字节不足一条记录"}},
        {"random records", noise, {}, {"读到10条完整记录，其中10条不是开奖数据"}},
        {"records that cannot be draws",
         drawrecord(2009001) + drawrecord(0) + drawrecord(-5) + drawrecord(2009004, 3, 2001) +
             drawrecord(2009005, 60, -1) + drawrecord(2009002) + drawrecord(2009003, 60, 2000),
         {2009001, 2009002, 2009003},
         {"读到7条完整记录，其中4条不是开奖数据"}},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(3, "123456789a", 0);
        std::filesystem::remove(folder.file("database/basedata3.rec.bak"));
        folder.write("database/basedata3.rec", c.bytes);
        notes.messages.clear();
        tpublic pub(folder.path(), &notes);
        loadstartup(pub);
        ASSERT_EQ(notes.messages.size(), 1u);
        for (const std::string& part : c.told)
            EXPECT_NE(notes.messages[0].find(part), std::string::npos) << notes.messages[0];
        EXPECT_NE(notes.messages[0].find("basedata3.rec"), std::string::npos);
        EXPECT_EQ(pub.basedm.recordcount(), static_cast<int32_t>(c.kept.size()));
        EXPECT_EQ(folder.read("database/basedata3.rec"), c.bytes) << "loading writes nothing";

        // The first write keeps the original and says where.
        EXPECT_TRUE(savebasedm(pub));
        EXPECT_EQ(folder.read("database/basedata3.rec.bak"), c.bytes);
        EXPECT_EQ(issuesof(folder.read("database/basedata3.rec")), c.kept);
        ASSERT_EQ(notes.messages.size(), 2u);
        EXPECT_NE(notes.messages[1].find(folder.file("database/basedata3.rec.bak")), std::string::npos) << notes.messages[1];
        // Later writes keep nothing more.
        EXPECT_TRUE(savebasedm(pub));
        EXPECT_EQ(notes.messages.size(), 2u);
        EXPECT_FALSE(fileexists(folder.file("database/basedata3.rec.bak1")));
    }
}

TEST_F(startuptest, ASoundDrawFileIsNeitherReportedNorBackedUp)
{
    prepare(3, "123456789a", 5);
    tpublic pub(folder.path(), &notes);
    loadstartup(pub);
    EXPECT_TRUE(savebasedm(pub));
    EXPECT_TRUE(notes.messages.empty()) << notes.messages[0];
    EXPECT_FALSE(fileexists(folder.file("database/basedata3.rec.bak")));
}

TEST_F(startuptest, ADamagedDrawFileThatCannotBeKeptIsNotWrittenOver)
{
    prepare(3, "123456789a", 0);
    const std::string damaged = drawrecord(2009001) + "cut";
    folder.write("database/basedata3.rec", damaged);
    // Every backup name is taken.
    for (int n = 0; n < 1000; ++n)
        std::ofstream(folder.file("database/basedata3.rec.bak" + (n > 0 ? std::to_string(n) : ""))) << "older";
    tpublic pub(folder.path(), &notes);
    loadstartup(pub);
    EXPECT_FALSE(savebasedm(pub));
    EXPECT_EQ(folder.read("database/basedata3.rec"), damaged);
    ASSERT_EQ(notes.messages.size(), 2u);
    EXPECT_NE(notes.messages[1].find("无法备份"), std::string::npos) << notes.messages[1];
}

} // namespace
