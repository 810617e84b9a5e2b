#include "u_codec.h"
#include "u_cpstyle.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <tuple>

namespace {

class cpstyletest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    std::string file() const { return folder.read(cpstyle_file); }
    // The file with byte at of kind n's record replaced.
    void patch(std::string& bytes, int n, int at, uint8_t value)
    {
        bytes[n * cpstyle_recsize + at] = static_cast<char>(value);
    }
};

bool samekind(const tcpstyle& a, const tcpstyle& b)
{
    return a.cpname == b.cpname && a.zhgs == b.zhgs && a.zh_from == b.zh_from && a.zh_to == b.zh_to &&
           a.fhgs == b.fhgs && a.spec_from == b.spec_from && a.spec_to == b.spec_to &&
           a.hasspec == b.hasspec && a.ltorsz == b.ltorsz && a.zh_label == b.zh_label &&
           a.spec_label == b.spec_label;
}

TEST_F(cpstyletest, MissingFileIsCreatedWithTheDefaults)
{
    EXPECT_TRUE(loadcpstyles(pub));
    const std::string bytes = file();
    ASSERT_EQ(bytes.size(), 3402u);
    EXPECT_EQ(pub.cpstylelist[0].cpname, "自定义彩种0");
    EXPECT_EQ(pub.cpstylelist[20].cpname, "自定义彩种20");
    // Record 20: byte 0, the GBK name with its length, the numbers, two empty labels.
    const std::string rec = bytes.substr(20 * cpstyle_recsize, cpstyle_recsize);
    const std::string name = utf8togbk("自定义彩种20");
    EXPECT_EQ(rec[0], 0);
    EXPECT_EQ(static_cast<uint8_t>(rec[1]), name.size());
    EXPECT_EQ(rec.substr(2, name.size()), name);
    EXPECT_EQ(rec.substr(52, 8), std::string("\x06\x01\x21\x01\x01\x10\x01\x01", 8));
    EXPECT_EQ(rec[60], 0);
    EXPECT_EQ(rec[111], 0);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(cpstyletest, SaveAndLoadKeepEveryKindButNotTheStartKind)
{
    EXPECT_TRUE(loadcpstyles(pub));
    pub.cpstylelist[4] = {"ziZIz", 10, 1, 10, 0, 0, 0, 0, 0, "奖号", "奖号"};
    pub.cpstylelist[7] = {"双色球", 6, 1, 33, 1, 1, 16, 1, 1, "红号", "蓝号"};
    pub.defcpindex = 7;
    ASSERT_TRUE(savecpstyles(pub));
    const std::string bytes = file();
    for (int n = 0; n < cp_kindcount; ++n)
        EXPECT_EQ(bytes[n * cpstyle_recsize], 7) << n;

    tpublic again(folder.path(), &notes);
    EXPECT_TRUE(loadcpstyles(again));
    for (int n = 0; n < cp_kindcount; ++n)
        EXPECT_TRUE(samekind(again.cpstylelist[n], pub.cpstylelist[n])) << n;
    EXPECT_EQ(again.defcpindex, 0); // the start-up kind comes from the settings
}

TEST_F(cpstyletest, LongTextsAreCutTo50BytesWithoutSplittingACharacter)
{
    tcpstyle cp = defaultcpstyle(0);
    cp.cpname = std::string(60, 'x');
    cp.zh_label = "a";
    for (int i = 0; i < 30; ++i)
        cp.zh_label += "号"; // 1 + 60 GBK bytes: 50 would split the 25th character
    tcpstyle read;
    ASSERT_EQ(decodecpstyle(encodecpstyle(cp, 0), read), "");
    EXPECT_EQ(read.cpname, std::string(50, 'x'));
    EXPECT_EQ(gbklength(read.zh_label), 49u);
    EXPECT_EQ(read.zh_label, cp.zh_label.substr(0, 1 + 24 * 3));
}

struct tbadrecord {
    const char* what;
    int at;
    uint8_t value;
};

TEST_F(cpstyletest, AnImpossibleRecordIsRefusedAndTheKindKeepsItsDefaults)
{
    const tbadrecord cases[] = {
        {"name longer than 50 bytes", 1, 51},
        {"main label longer than 50 bytes", 60, 200},
        {"no main numbers", 52, 0},
        {"main range upside down", 53, 34},
        {"more than 60 numbers", 52, 60},
        {"special range upside down", 56, 17},
        {"has-special flag neither 0 nor 1", 58, 2},
    };
    EXPECT_TRUE(loadcpstyles(pub));
    pub.cpstylelist[2].cpname = "别的彩种";
    pub.cpstylelist[3].cpname = "坏彩种";
    EXPECT_TRUE(savecpstyles(pub));
    const std::string good = file();
    for (const tbadrecord& c : cases) {
        std::string bytes = good;
        patch(bytes, 3, c.at, c.value);
        folder.write(cpstyle_file, bytes);
        notes.messages.clear();
        tpublic again(folder.path(), &notes);
        EXPECT_FALSE(loadcpstyles(again)) << c.what;
        EXPECT_EQ(again.cpstylelist[3].cpname, "自定义彩种3") << c.what;
        EXPECT_EQ(again.cpstylelist[2].cpname, "别的彩种") << c.what;
        ASSERT_EQ(notes.messages.size(), 1u) << c.what;
        EXPECT_NE(notes.messages[0].find("彩种3的设置无效"), std::string::npos) << notes.messages[0];
        EXPECT_EQ(folder.read(cpstyle_file), bytes) << "the file is left as it is";
    }
}

TEST_F(cpstyletest, UnusedSpecialRangeAndFullFieldCountAreAccepted)
{
    EXPECT_TRUE(loadcpstyles(pub));
    std::string bytes = file();
    patch(bytes, 1, 58, 0);  // no special numbers ...
    patch(bytes, 1, 56, 30); // ... so their range does not matter
    patch(bytes, 2, 52, 59); // 59 + 1 = 60 numbers fill the draw exactly
    folder.write(cpstyle_file, bytes);
    EXPECT_TRUE(loadcpstyles(pub));
    EXPECT_EQ(pub.cpstylelist[1].spec_from, 30);
    EXPECT_EQ(pub.cpstylelist[2].zhgs, 59);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(cpstyletest, AShortFileGivesItsWholeRecordsAndDefaultsForTheRest)
{
    EXPECT_TRUE(loadcpstyles(pub));
    for (int n = 0; n < cp_kindcount; ++n)
        pub.cpstylelist[n].cpname = "K" + std::to_string(n);
    EXPECT_TRUE(savecpstyles(pub));
    const std::string shortfile = file().substr(0, 5 * cpstyle_recsize + 100);
    folder.write(cpstyle_file, shortfile);
    tpublic again(folder.path(), &notes);
    EXPECT_FALSE(loadcpstyles(again));
    EXPECT_EQ(again.cpstylelist[4].cpname, "K4");
    EXPECT_EQ(again.cpstylelist[5].cpname, "自定义彩种5");
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("只有5个完整的彩种记录"), std::string::npos) << notes.messages[0];
    EXPECT_EQ(folder.read(cpstyle_file), shortfile);
}

TEST_F(cpstyletest, ATableThatCannotBeCreatedIsReportedAndTheDefaultsServe)
{
    // "database" is a file: whether the table is there cannot be told, so it is not made.
    std::filesystem::remove_all(folder.file("database"));
    folder.write("database", "");
    EXPECT_FALSE(loadcpstyles(pub));
    EXPECT_EQ(pub.cpstylelist[9].cpname, "自定义彩种9");
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0], "文件database/cps.typ无法读取，也不会改写它，原因：" + folder.file("database") +
                                     "不是文件夹。本次使用默认的彩种设置。");
    EXPECT_EQ(folder.read("database"), "");
}

// Something that is no file where the table should be: the message names that, at the
// start and at 确定修改, and it is left as it was.
TEST_F(cpstyletest, ATableThatIsNoFileIsNamedAsSuchAndLeftAlone)
{
    const std::string path = folder.file(cpstyle_file);
    const std::function<void()> makers[] = {
        [&] { std::filesystem::create_directories(path); },
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", path); },
        [&] { std::filesystem::create_directory_symlink(folder.path(), path); },
    };
    for (std::size_t i = 0; i < std::size(makers); ++i) {
        std::filesystem::create_directories(folder.file("database"));
        makers[i]();
        const auto before = std::filesystem::symlink_status(path).type();
        tscriptednotifier seen;
        tpublic again(folder.path(), &seen);
        EXPECT_FALSE(loadcpstyles(again)) << i;
        EXPECT_EQ(again.cpstylelist[3].cpname, "自定义彩种3");
        again.cpstylelist[3].cpname = "改过";
        EXPECT_FALSE(savecpstyles(again)) << i;
        ASSERT_EQ(seen.messages.size(), 2u) << i;
        for (const std::string& m : seen.messages) {
            EXPECT_NE(m.find("文件database/cps.typ不是普通文件"), std::string::npos) << i << m;
            EXPECT_EQ(m.find("无法写入"), std::string::npos) << i << m;
        }
        EXPECT_NE(seen.messages[0].find("默认的彩种设置"), std::string::npos) << seen.messages[0];
        EXPECT_NE(seen.messages[1].find("彩种设置未保存"), std::string::npos) << seen.messages[1];
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << i;
        std::filesystem::remove(path);
        if (std::filesystem::exists(path))
            std::filesystem::remove_all(path);
    }
}

struct tlabelcase {
    const char* name;
    uint8_t ltorsz;
    const char* zh;
    const char* spec;
};

TEST_F(cpstyletest, LabelsFollowTheNameThenTheType)
{
    const tlabelcase cases[] = {
        {"双色球", 0, "红号", "蓝号"},
        {"超级大乐透", 1, "主号", "副号"},
        {"香港六合彩", 1, "主号", "特码"},
        {"北京ziZIz赛车", 1, "奖号", "奖号"},
        {"ziZIz", 0, "奖号", "奖号"},
        {"双色球2", 1, "主号", "特别号"},
        {"排列三", 0, "位", "特别号"},
    };
    pub.cur_cpindex = 6;
    for (const tlabelcase& c : cases) {
        pub.cpstylelist[6].cpname = c.name;
        pub.cpstylelist[6].ltorsz = c.ltorsz;
        setcplabels(pub);
        EXPECT_EQ(pub.cpstylelist[6].zh_label, c.zh) << c.name;
        EXPECT_EQ(pub.cpstylelist[6].spec_label, c.spec) << c.name;
    }
    EXPECT_EQ(pub.cpstylelist[5].zh_label, "") << "only the current kind";
}

TEST_F(cpstyletest, CurrentKindValuesAndStartKind)
{
    pub.cpstylelist[2] = {"x", 5, 0, 9, 2, 1, 12, 1, 0, "", ""};
    pub.cpstylelist[3] = {"y", 7, 1, 35, 2, 1, 12, 0, 1, "", ""};
    pub.cur_cpindex = 2;
    setcurcpvalues(pub);
    EXPECT_EQ(std::tie(pub.cp_zcount, pub.cp_fcount, pub.zmin, pub.zmax, pub.fmin, pub.fmax),
              std::make_tuple(5, 2, 0, 9, 1, 12));
    EXPECT_TRUE(pub.hasf);
    pub.cur_cpindex = 3;
    setcurcpvalues(pub);
    EXPECT_EQ(pub.cp_fcount, 0) << "no special numbers whatever fhgs says";
    EXPECT_FALSE(pub.hasf);

    tcpdatainfo info;
    info.b_cur_cpindex = 20;
    EXPECT_EQ(startcpindex(info), 20);
    info.b_cur_cpindex = 21;
    EXPECT_EQ(startcpindex(info), 0);
}

class cpstyledialogtest : public cpstyletest {
protected:
    void SetUp() override { (void)loadcpstyles(pub); } // a fresh folder: the defaults, written
};

TEST_F(cpstyledialogtest, UntickingSpecialNumbersStoresNoneAndWritesTheFile)
{
    tcpstyletexts t = cpstyletexts(pub.cpstylelist[5]);
    EXPECT_EQ(t.zh_to, "33");
    EXPECT_TRUE(t.hasspec);
    EXPECT_EQ(t.ltorsz, "乐透型");
    t.cpmm = "ziZIz";
    t.zhgs = "10";
    t.zh_to = "10";
    t.fhgs = "3";
    t.hasspec = false;
    t.ltorsz = "数字型";
    ASSERT_TRUE(applycpstyletexts(pub, 5, t));
    const tcpstyle& cp = pub.cpstylelist[5];
    EXPECT_EQ(cp.cpname, "ziZIz");
    EXPECT_EQ(std::tie(cp.zhgs, cp.zh_to, cp.fhgs, cp.hasspec, cp.ltorsz),
              std::make_tuple(uint8_t{10}, uint8_t{10}, uint8_t{0}, uint8_t{0}, uint8_t{0}));
    tpublic again(folder.path(), &notes);
    EXPECT_TRUE(loadcpstyles(again));
    EXPECT_TRUE(samekind(again.cpstylelist[5], cp));
    EXPECT_EQ(pub.defcpindex, 0);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(cpstyledialogtest, RunMakesTheKindTheStartKindOfEveryRecord)
{
    tcpstyletexts t = cpstyletexts(pub.cpstylelist[9]);
    t.run = true;
    ASSERT_TRUE(applycpstyletexts(pub, 9, t));
    EXPECT_EQ(pub.defcpindex, 9);
    const std::string bytes = file();
    for (int n = 0; n < cp_kindcount; ++n)
        EXPECT_EQ(bytes[n * cpstyle_recsize], 9) << n;
}

struct tbadbox {
    std::string tcpstyletexts::*box;
    const char* text;
    const char* message;
};

TEST_F(cpstyledialogtest, ABadBoxChangesNothingAndSaysWhichBox)
{
    const tbadbox cases[] = {
        {&tcpstyletexts::zhgs, "六", "'六' 不是有效的整数值"},
        {&tcpstyletexts::fhgs, "", "'' 不是有效的整数值"},
        {&tcpstyletexts::zh_to, "3a", "'3a' 不是有效的整数值"},
        {&tcpstyletexts::spec_to, " 99999999999 ", "'99999999999' 不是有效的整数值"},
        {&tcpstyletexts::spec_from, "256", "“特别号取值范围起点”必须在0到255之间"},
        {&tcpstyletexts::zh_from, "-1", "“主号取值范围起点”必须在0到255之间"},
        {&tcpstyletexts::zh_from, "40", "主号取值范围40大于33"},
        {&tcpstyletexts::zhgs, "70", "号码个数合计71，超过60个"},
    };
    const std::string before = file();
    for (const tbadbox& c : cases) {
        tcpstyletexts t = cpstyletexts(pub.cpstylelist[1]);
        t.cpmm = "新名字";
        t.*c.box = c.text;
        notes.messages.clear();
        EXPECT_FALSE(applycpstyletexts(pub, 1, t)) << c.text;
        ASSERT_EQ(notes.messages.size(), 1u);
        EXPECT_NE(notes.messages[0].find(c.message), std::string::npos) << notes.messages[0];
        EXPECT_EQ(pub.cpstylelist[1].cpname, "自定义彩种1") << "nothing taken before the bad box";
        EXPECT_EQ(file(), before);
    }
}

TEST_F(cpstyledialogtest, TheFirstBadBoxInTheDialogsOrderIsReported)
{
    tcpstyletexts t = cpstyletexts(pub.cpstylelist[1]);
    t.spec_to = "x";
    t.fhgs = "y";
    EXPECT_FALSE(applycpstyletexts(pub, 1, t));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0], "'y' 不是有效的整数值") << "特别号个数 is read before the ranges";
}

} // namespace
