// The scheme store: files made on first use, read in scheme order, saved line by line, the
// big-base styles, the random formula, the tabs a kind shows and the period choice.
#include "schemes_testing.h"
#include "u_files.h"
#include "u_tdsh.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <regex>

namespace {

class tdshtest : public schemetest {
protected:
    void SetUp() override
    {
        setkind(5, false, 3, 0);
        setdraws({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 2024001);
    }
};

std::vector<std::string> repeated(const std::string& line, std::size_t n)
{
    return std::vector<std::string>(n, line);
}

TEST_F(tdshtest, FirstUseOfAKindMakesEveryFileWithItsDefaultLines)
{
    ttdsh t(pub);
    EXPECT_TRUE(t.loadallfa());
    for (const auto& [file, count] : std::vector<std::pair<std::string, std::size_t>>{
             {"hmsh5", 600}, {"lmsh5", 600}, {"hmtd5", 150}, {"fqtd5", 100}, {"hmsw5", 300}})
        EXPECT_EQ(lines("save/tdsh/" + file + ".txt"), repeated("ref(z_hw,1)", count)) << file;
    EXPECT_EQ(lines("save/tdsh/ddtj_dx5.txt"), repeated("ref(z_hw,1)+1", 10000));
    const std::vector<std::string> dxjo = lines("save/tdsh/dxjo5.txt");
    ASSERT_EQ(dxjo.size(), 1000u);
    const std::regex shape(R"(\(\(\d+\*ref\(z_hw,1\)\)\+(\(\d+\*ref\(z_hw,\d\)\)\+){5}\d+\)%8\+0)");
    for (const std::string& l : dxjo)
        ASSERT_TRUE(std::regex_match(l, shape)) << l;
    EXPECT_EQ(t.fa_xtjs.line(10, 100), dxjo.back());
    EXPECT_EQ(t.fa_hmtd.line(10, 15), "ref(z_hw,1)");
    // The files are GBK with CRLF.
    EXPECT_EQ(folder.read("save/tdsh/hmtd5.txt").substr(0, 13), "ref(z_hw,1)\r\n");
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(tdshtest, AShortFileFillsItsSchemesInOrderAndLeavesTheRestEmpty)
{
    std::vector<std::string> hundred;
    for (int i = 1; i <= 100; ++i)
        hundred.push_back("z_num1+" + std::to_string(i));
    ASSERT_TRUE(savetdshlines(folder.file("save/tdsh/hmsh5.txt"), hundred));
    ttdsh t(pub);
    EXPECT_TRUE(t.loadallfa());
    EXPECT_EQ(t.fa_hmsh.line(1, 1), "z_num1+1");
    EXPECT_EQ(t.fa_hmsh.line(1, 60), "z_num1+60");
    EXPECT_EQ(t.fa_hmsh.line(2, 1), "z_num1+61");
    EXPECT_EQ(t.fa_hmsh.line(2, 40), "z_num1+100");
    EXPECT_EQ(t.fa_hmsh.line(2, 41), "");
    EXPECT_EQ(t.fa_hmsh.line(10, 60), "");
    EXPECT_EQ(lines("save/tdsh/hmsh5.txt").size(), 100u) << "reading never rewrites";
}

TEST_F(tdshtest, BigBaseStylesHaveTheirOwnFilesAndLineCounts)
{
    ttdsh t(pub);
    t.ddtjstyle = 3;
    ASSERT_TRUE(t.loadddtjfa());
    EXPECT_EQ(lines("save/tdsh/ddtj_zx5.txt").size(), 2200u);
    EXPECT_EQ(t.filecapacity(ttdshtab::ddtj), 220);
    t.ddtjstyle = 1;
    ASSERT_TRUE(t.loadddtjfa());
    EXPECT_EQ(lines("save/tdsh/ddtj_z65.txt").size(), 1200u);
    // Saving writes the style's 10 x 120 lines; line 3 of scheme 2 is line 123.
    t.fa_ddtj.line(1, 500) = "kept";
    ASSERT_TRUE(t.saveline(ttdshtab::ddtj, 2, 3, "z_num1"));
    const std::vector<std::string> z6 = lines("save/tdsh/ddtj_z65.txt");
    ASSERT_EQ(z6.size(), 1200u);
    EXPECT_EQ(z6[122], "z_num1");
    t.ddtjstyle = 2;
    ASSERT_TRUE(t.loadddtjfa());
    EXPECT_EQ(t.fa_ddtj.line(1, 500), "kept") << "lines above the style's count keep what they held";
}

TEST_F(tdshtest, SavingALineRewritesTheWholeFile)
{
    ttdsh t(pub);
    EXPECT_TRUE(t.loadallfa());
    ASSERT_TRUE(t.saveline(ttdshtab::hmtd, 3, 4, "z_num2+1"));
    const std::vector<std::string> hmtd = lines("save/tdsh/hmtd5.txt");
    ASSERT_EQ(hmtd.size(), 150u);
    EXPECT_EQ(hmtd[33], "z_num2+1");
    EXPECT_EQ(hmtd[32], "ref(z_hw,1)");
}

TEST_F(tdshtest, AFileThatCannotBeWrittenKeepsItsOldContent)
{
    ttdsh t(pub);
    EXPECT_TRUE(t.loadallfa());
    const std::string before = folder.read("save/tdsh/hmsh5.txt");
    savefileatomic_beforerename = [](const std::string&) { return false; };
    EXPECT_FALSE(t.saveline(ttdshtab::hmsh, 1, 1, "z_num1"));
    savefileatomic_beforerename = nullptr;
    EXPECT_EQ(folder.read("save/tdsh/hmsh5.txt"), before);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0], "文件" + folder.file("save/tdsh/hmsh5.txt") + "未能保存：请检查磁盘空间及文件能否写入。");
}

// A folder, a pipe or a link to either where a scheme file belongs: the message says what is
// there, the array keeps what it held and the path stays as it was.
TEST_F(tdshtest, AFileThatCannotBeReadIsReportedAndNeverWrittenOver)
{
    ttdsh t(pub);
    EXPECT_TRUE(t.loadallfa());
    const std::string path = folder.file("save/tdsh/lmsh5.txt");
    const std::string other = folder.file("save/other");
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"folder", [&] { folder.write("save/tdsh/lmsh5.txt/keep", "x"); }},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"link to a folder", [&] {
             folder.write("save/other/keep", "x");
             std::filesystem::create_symlink(other, path);
         }},
        {"link to a fifo", [&] {
             ASSERT_EQ(::mkfifo(other.c_str(), 0644), 0);
             std::filesystem::create_symlink(other, path);
         }},
    };
    const std::string refused = "方案文件" + path + "不是普通文件，未读取，也不会改写它。";
    for (const auto& [what, make] : cases) {
        std::filesystem::remove_all(path);
        std::filesystem::remove_all(other);
        make();
        const auto type = std::filesystem::symlink_status(path).type();
        t.fa_lmsh.line(1, 1) = "before";
        notes.messages.clear();
        EXPECT_FALSE(t.loadtab(ttdshtab::lmsh)) << what;
        EXPECT_EQ(notes.messages, std::vector<std::string>{refused}) << what;
        EXPECT_EQ(t.fa_lmsh.line(1, 1), "before") << "the array keeps what it held";
        EXPECT_FALSE(t.saveline(ttdshtab::lmsh, 1, 1, "z_num1")) << what;
        EXPECT_EQ(notes.messages, (std::vector<std::string>{refused, refused})) << what;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), type) << what;
    }
}

TEST_F(tdshtest, TheRandomFormulaIsBuiltFromItsSevenDraws)
{
    EXPECT_EQ(randgstext({3, 0, 99, 41, 8, 15, 60}, 0, 9),
              "((3*ref(z_hw,1))+(0*ref(z_hw,2))+(99*ref(z_hw,3))+(41*ref(z_hw,4))+(8*ref(z_hw,5))+(15*ref(z_hw,6))+60)%10+0");
    EXPECT_EQ(randgstext({12, 5, 0, 99, 40, 7, 33}, 1, 10),
              "((12*ref(z_hw,1))+(5*ref(z_hw,2))+(0*ref(z_hw,3))+(99*ref(z_hw,4))+(40*ref(z_hw,5))+(7*ref(z_hw,6))+33)%10+1");
    // The state's generator draws them: one seed, one formula.
    ttdsh t(pub);
    pub.randomgen.seed(7);
    const std::string first = t.makerandgs(0, 26);
    pub.randomgen.seed(7);
    EXPECT_EQ(t.makerandgs(0, 26), first);
    EXPECT_NE(t.makerandgs(0, 26), first);
    EXPECT_TRUE(first.ends_with(")%27+0"));
}

TEST_F(tdshtest, TheTabsAKindShows)
{
    struct tcase {
        bool lotto;
        int32_t fcount;
        std::array<bool, 8> visible; // hmsh lmsh hmtd fqtd hmsw ddtj xtjs selfsh
    };
    for (const tcase& c : {tcase{true, 1, {1, 1, 1, 0, 1, 0, 1, 1}}, tcase{false, 0, {1, 0, 1, 0, 0, 1, 1, 1}},
                           tcase{true, 2, {1, 1, 1, 1, 1, 0, 1, 1}}, tcase{true, 0, {1, 0, 1, 0, 1, 0, 1, 1}}}) {
        setkind(1, c.lotto, 3, c.fcount);
        const ttdshtabview v = tdshtabview(pub);
        EXPECT_EQ(v.visible, c.visible) << c.lotto << c.fcount;
    }
    setkind(1, true, 6, 1);
    const ttdshtabview v = tdshtabview(pub);
    EXPECT_EQ(v.captions[0], "红码杀号");
    EXPECT_EQ(v.captions[1], "蓝码杀号");
    EXPECT_EQ(v.captions[2], "红码定胆");
    EXPECT_EQ(v.captions[3], "蓝码定胆");
    EXPECT_EQ(v.captions[4], "红码杀尾");
    EXPECT_EQ(v.captions[6], "形态及常用指标荐杀");
}

TEST_F(tdshtest, ThePeriodCoversTheLastFiftyDraws)
{
    EXPECT_EQ(periodindex(120), 70);
    EXPECT_EQ(periodindex(51), 1);
    EXPECT_EQ(periodindex(50), 0);
    EXPECT_EQ(periodindex(8), 0);
    EXPECT_EQ(pub.workdm.issues(), (std::vector<int32_t>{2024001, 2024002, 2024003}));
}

} // namespace
