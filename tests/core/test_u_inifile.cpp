#include "u_codec.h"
#include "u_files.h"
#include "u_inifile.h"
#include "ziz_testing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class IniFile : public ::testing::Test {
protected:
    ttempfolder dir;
    std::string path = dir.file("save/t.ini");

    tinifile with(const std::string& bytes)
    {
        dir.write("save/t.ini", bytes);
        return tinifile(path);
    }
};

} // namespace

TEST_F(IniFile, MissingFileIsEmptyAndFirstUpdateCreatesIt)
{
    tinifile ini(path);
    EXPECT_FALSE(ini.sectionexists("a"));
    EXPECT_EQ(ini.readstring("a", "k", "def"), "def");
    EXPECT_EQ(ini.readinteger("a", "k", 7), 7);
    ini.writeinteger("a", "k", 1);
    ini.writestring("b", "s", "x");
    ASSERT_TRUE(ini.updatefile());
    EXPECT_EQ(dir.read("save/t.ini"), "[a]\r\nk=1\r\n[b]\r\ns=x\r\n");
}

TEST_F(IniFile, NamesMatchWithoutCaseAndValuesAreTrimmed)
{
    tinifile ini = with("top=ignored\n[Normal]\n  Key One  =  some value \t\r\n"
                        "; c=comment\nstray line\n[other]\nk=2\n[NORMAL]\nlate=1\nkey one=shadowed\n");
    EXPECT_EQ(ini.readstring("normal", "KEY ONE", ""), "some value");
    // only the first section of a name is read, and lines before any header never
    EXPECT_EQ(ini.readstring("normal", "late", "no"), "no");
    EXPECT_FALSE(ini.valueexists("", "top"));
    EXPECT_FALSE(ini.valueexists("normal", "; c"));
    EXPECT_EQ(ini.readsection("NORMAL"), (std::vector<std::string>{"Key One"}));
    EXPECT_EQ(ini.readsections(), (std::vector<std::string>{"Normal", "other"}));
    EXPECT_TRUE(ini.sectionexists("OTHER"));
    EXPECT_FALSE(ini.sectionexists("none"));
}

TEST_F(IniFile, ReadIntegerAcceptsOnlyWholeNumbers)
{
    const struct {
        const char* text;
        int32_t want;
    } cases[] = {
        {"12", 12},           {"+7", 7},           {"-3", -3},          {"007", 7},
        {"0x1F", 31},         {"0XFFFFFFFF", -1},  {"-0x10", -16},      {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"12abc", -99},       {"", -99},           {"1.5", -99},        {"1 2", -99},
        {"0x", -99},          {"0x1G", -99},       {"0x100000000", -99}, {"2147483648", -99},
        {"-2147483649", -99}, {"+-1", -99},        {"abc", -99},        {"99999999999999999999", -99},
    };
    for (const auto& c : cases) {
        tinifile ini = with(std::string("[s]\r\nk=") + c.text + "\r\n");
        EXPECT_EQ(ini.readinteger("s", "k", -99), c.want) << c.text;
    }
}

TEST_F(IniFile, ReadFloatAndBool)
{
    tinifile ini = with("[s]\nf1=1.5\nf2=-2\nf3=1e3\nf4=.25\nf5=inf\nf6=nan\nf7=1.5x\nf8=\n"
                        "b1=2\nb2=0\nb3=true\nb4=-1\n");
    EXPECT_EQ(ini.readfloat("s", "f1", 9), 1.5);
    EXPECT_EQ(ini.readfloat("s", "f2", 9), -2);
    EXPECT_EQ(ini.readfloat("s", "f3", 9), 1000);
    EXPECT_EQ(ini.readfloat("s", "f4", 9), 0.25);
    for (const char* key : {"f5", "f6", "f7", "f8", "none"})
        EXPECT_EQ(ini.readfloat("s", key, 9), 9) << key;
    EXPECT_TRUE(ini.readbool("s", "b1", false));
    EXPECT_FALSE(ini.readbool("s", "b2", true));
    EXPECT_TRUE(ini.readbool("s", "b3", true));
    EXPECT_FALSE(ini.readbool("s", "b3", false));
    EXPECT_TRUE(ini.readbool("s", "b4", false));
}

TEST_F(IniFile, WriteFloatIsShortestAndReadsBackExactly)
{
    tinifile ini(path);
    const double third = 1.0 / 3;
    ini.writefloat("s", "a", 1);
    ini.writefloat("s", "b", 1.5);
    ini.writefloat("s", "c", 0.1);
    ini.writefloat("s", "d", third);
    ini.writebool("s", "e", true);
    ASSERT_TRUE(ini.updatefile());
    tinifile back(path);
    EXPECT_EQ(back.readstring("s", "a", ""), "1");
    EXPECT_EQ(back.readstring("s", "b", ""), "1.5");
    EXPECT_EQ(back.readstring("s", "c", ""), "0.1");
    EXPECT_EQ(back.readfloat("s", "d", 0), third);
    EXPECT_EQ(back.readstring("s", "e", ""), "1");
}

// The whole point of the class: a rewrite changes only what was written.
TEST_F(IniFile, RewriteKeepsLinesInPlaceAndAppendsAtSectionEnd)
{
    tinifile ini = with("; head\n[a]\nx = 1\nStray text\nY=2\n\n[b]\r\nz=3\r\n\xFF\xFF\x80 raw\r\n");
    ini.writeinteger("A", "X", 10);  // existing: same line, spelling kept
    ini.writestring("a", "new", "n"); // after the last non-blank line of [a]
    ini.writestring("B", "w", "中文");
    ini.writestring("c", "q", "r");   // new section at the end
    ASSERT_TRUE(ini.updatefile());
    EXPECT_EQ(dir.read("save/t.ini"),
              "; head\r\n[a]\r\nx=10\r\nStray text\r\nY=2\r\nnew=n\r\n\r\n[b]\r\nz=3\r\n"
              "\xFF\xFF\x80 raw\r\nw=\xD6\xD0\xCE\xC4\r\n[c]\r\nq=r\r\n");
}

TEST_F(IniFile, GbkOnDiskUtf8InMemoryAndUtf8BomTolerated)
{
    tinifile gbk = with("[\xBD\xDA]\r\n\xBC\xFC=\xD6\xD0\xCE\xC4\r\n"); // [节] 键=中文
    EXPECT_EQ(gbk.readstring("节", "键", ""), "中文");

    tinifile bom = with("\xEF\xBB\xBF[节]\n键=中文\n");
    EXPECT_EQ(bom.readstring("节", "键", ""), "中文");
    bom.writestring("节", "k", "v");
    ASSERT_TRUE(bom.updatefile());
    EXPECT_EQ(dir.read("save/t.ini"), "[\xBD\xDA]\r\n\xBC\xFC=\xD6\xD0\xCE\xC4\r\nk=v\r\n");
}

TEST_F(IniFile, EraseSectionAndDeleteKey)
{
    tinifile ini = with("[a]\nk=1\nk=2\nj=3\n[b]\nm=1\n[A]\nk=4\n");
    ini.deletekey("a", "K");
    EXPECT_FALSE(ini.valueexists("a", "k")); // a duplicate does not come to light
    EXPECT_TRUE(ini.valueexists("a", "j"));
    ini.deletekey("none", "k");
    ini.erasesection("A");
    EXPECT_FALSE(ini.sectionexists("a"));
    EXPECT_EQ(ini.readinteger("b", "m", 0), 1);
    ini.writeinteger("a", "k", 5);
    ASSERT_TRUE(ini.updatefile());
    EXPECT_EQ(dir.read("save/t.ini"), "[b]\r\nm=1\r\n[a]\r\nk=5\r\n");
}

TEST_F(IniFile, LineBreaksInValuesCannotForgeKeys)
{
    tinifile ini(path);
    ini.writestring("s", "a", "x\r\n[evil]\nb=1");
    ASSERT_TRUE(ini.updatefile());
    tinifile back(path);
    EXPECT_FALSE(back.sectionexists("evil"));
    EXPECT_EQ(back.readstring("s", "a", ""), "x  [evil] b=1");
}

TEST_F(IniFile, BrokenFilesAreReadWithoutHarm)
{
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.push_back(static_cast<char>((i * 37 + 11) % 256));
    const std::string longline = "[s]\nlong=" + std::string(100000, 'x') + "\n";
    const std::string nuls = std::string("[s]\nk=a\0b\n\0\0=\0\n", 15);
    for (const std::string& bytes : {garbage, longline, nuls, std::string("[s\nk=1\n[t]\nj=2")}) {
        tinifile ini = with(bytes);
        ini.readsections();
        ini.readinteger("s", "k", 0);
        ini.writeinteger("s", "added", 1);
        ASSERT_TRUE(ini.updatefile());
        EXPECT_EQ(tinifile(path).readinteger("s", "added", 0), 1);
    }
    EXPECT_EQ(tinifile(path).readinteger("t", "j", 0), 2);
    // a header without ']' opens no section
    EXPECT_FALSE(with("[s\nk=1\n").valueexists("s", "k"));
    EXPECT_EQ(with(longline).readstring("s", "long", "").size(), inifile_maxvalue);
    EXPECT_EQ(with(nuls).readstring("s", "k", ""), std::string("a\0b", 3));
}

TEST_F(IniFile, AFileOverTheLimitIsNotReadAndNeverWrittenOver)
{
    const std::string head = "[s]\r\nk=1\r\n";
    const std::string atlimit = head + std::string(inifile_maxbytes - head.size(), ';');
    EXPECT_EQ(with(atlimit).readinteger("s", "k", 0), 1) << "the limit itself is read";
    EXPECT_TRUE(inireadfault(tinifile(path), "t.ini").empty());

    const std::string over = atlimit + ";";
    tinifile ini = with(over);
    EXPECT_TRUE(ini.toolarge());
    EXPECT_TRUE(ini.unreadable());
    EXPECT_FALSE(ini.sectionexists("s"));
    EXPECT_EQ(ini.readinteger("s", "k", 7), 7);
    EXPECT_EQ(inireadfault(ini, "t.ini"), "设置文件t.ini大于4MB，未读取。");
    ini.writeinteger("s", "k", 2);
    EXPECT_FALSE(ini.updatefile());
    EXPECT_EQ(dir.read("save/t.ini"), over);
}

// A value is cut at a character: "中" is two GBK bytes, so 1023 bytes is where it stops.
TEST_F(IniFile, LongValuesAreCutWithoutSplittingACharacter)
{
    std::string chinese = "a";
    for (int i = 0; i < 600; ++i)
        chinese += "中";
    tinifile ini = with(utf8togbk("[s]\r\nk=" + chinese + "\r\nshort=中文\r\n"));
    const std::string cut = ini.readstring("s", "k", "");
    EXPECT_EQ(gbklength(cut), inifile_maxvalue - 1);
    EXPECT_EQ(cut, chinese.substr(0, 1 + 511 * 3));
    EXPECT_EQ(ini.readstring("s", "k", "", 4096), chinese) << "a reader may allow more";
    EXPECT_EQ(ini.readstring("s", "short", ""), "中文");
}

TEST_F(IniFile, BlankIsNothingButBlankLines)
{
    EXPECT_TRUE(tinifile(path).blank());
    EXPECT_TRUE(with("\r\n  \r\n").blank());
    EXPECT_FALSE(with("text\r\n").blank());
    EXPECT_FALSE(with("[s]\r\n").blank());
}

TEST_F(IniFile, FailedUpdateReportsFalseAndKeepsTheFile)
{
    tinifile ini = with("[s]\nk=1\n");
    ini.writeinteger("s", "k", 2);
    savefileatomic_beforerename = [](const std::string&) { return false; };
    EXPECT_FALSE(ini.updatefile());
    savefileatomic_beforerename = nullptr;
    EXPECT_EQ(dir.read("save/t.ini"), "[s]\nk=1\n");
    EXPECT_FALSE(tinifile(dir.file("nowhere/t.ini")).updatefile());
}

TEST_F(IniFile, AFileThatCannotBeReadIsNeverWrittenOver)
{
    dir.write("save/t.ini/keep", "x"); // there, but no file that can be read
    tinifile ini(path);
    EXPECT_TRUE(ini.unreadable());
    ini.writeinteger("s", "k", 2);
    EXPECT_FALSE(ini.updatefile());
    EXPECT_EQ(dir.read("save/t.ini/keep"), "x");
    EXPECT_FALSE(tinifile(dir.file("save/missing.ini")).unreadable());
}
