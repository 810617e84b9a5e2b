// The custom kill's .scs file: the default formula, generating, loading and rewriting.
#include "scfa_testing.h"
#include "u_files.h"
#include "u_selfsh.h"

#include <climits>
#include <filesystem>

namespace {

class selfshtest : public scfafixture {
protected:
    void SetUp() override { lottodraws(); }
    std::string scs(const std::string& name) { return folder.file("save/tdsh/" + name); }
    void writefile(const std::string& path, const std::vector<std::string>& lines)
    {
        EXPECT_TRUE(makefolders(std::filesystem::path(path).parent_path().string()));
        ASSERT_TRUE(savetextlines(path, lines));
    }
    static std::vector<std::string> file(const std::string& code, const std::string& from, std::size_t lines)
    {
        std::vector<std::string> out{code, "名称", from, "12"};
        for (std::size_t i = 4; i < lines; ++i)
            out.push_back("gs" + std::to_string(i + 1));
        return out;
    }
};

TEST_F(selfshtest, DefaultFormulaAndFileNames)
{
    EXPECT_EQ(selfshdefaultgs(5, 12), "ref(z_hz,1)%8+5");
    EXPECT_EQ(selfshdefaultgs(12, 5), "ref(z_hz,1)%8+12");
    EXPECT_EQ(selfshdefaultgs(0, 9), "ref(z_hz,1)%10+0");
    EXPECT_EQ(withext("mine", ".scs"), "mine.scs");
    EXPECT_EQ(withext("a.scs.bak", ".scs"), "a.scs.bak");
    EXPECT_EQ(withext("x.SCS", ".scs"), "x.SCS.scs");
}

// A range is as wide as one condition row can hold, either way round, and no wider.
TEST_F(selfshtest, RangesUpToAConditionRowsValues)
{
    EXPECT_EQ(selfshrangeerror(-1988, 12), "");
    EXPECT_EQ(selfshrangeerror(12, -1988), "");
    EXPECT_EQ(selfshrangeerror(0, 2001), "取值范围0～2001超过2001个值");
    EXPECT_EQ(selfshrangeerror(INT32_MAX, INT32_MIN), "取值范围2147483647～-2147483648超过2001个值");
    ttdsh t(pub);
    writefile(scs("wide.scs"), file("z_num1", "-1988", 1004));
    EXPECT_TRUE(loadscs(t, scs("wide.scs")).ok);
}

TEST_F(selfshtest, GenerateWritesTheFileBeforeChangingAnything)
{
    ttdsh t(pub);
    ASSERT_TRUE(generatescs(t, scs("mine.scs"), "z_num1+z_num2", "和", 5, 12));
    const auto written = readtextlines(scs("mine.scs"));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->size(), 1004u);
    EXPECT_EQ(std::vector<std::string>(written->begin(), written->begin() + 5),
              (std::vector<std::string>{"z_num1+z_num2", "和", "5", "12", "ref(z_hz,1)%8+5"}));
    EXPECT_EQ(t.fa_selfsh.line(10, 100), "ref(z_hz,1)%8+5");
    EXPECT_EQ(t.selfsh_file, scs("mine.scs"));

    // The bounds as typed go into the file and the default formula, and 确认修改 keeps them.
    ASSERT_TRUE(generatescs(t, scs("typed.scs"), "z_num1", "首", 5, 12, "05", "12"));
    const auto typed = readtextlines(scs("typed.scs"));
    ASSERT_TRUE(typed && typed->size() == 1004u);
    EXPECT_EQ(std::vector<std::string>(typed->begin() + 2, typed->begin() + 5),
              (std::vector<std::string>{"05", "12", "ref(z_hz,1)%8+05"}));
    ASSERT_TRUE(saveselfsh(t, 1, 1, "gs", "首"));
    EXPECT_EQ((*readtextlines(scs("typed.scs")))[2], "05");

    // Bounds upside down: the file as typed, the default formula of |to - from| + 1 values from
    // the typed lower bound, the range itself lower bound first as a load of that file gives it.
    ASSERT_TRUE(generatescs(t, scs("down.scs"), "z_num1", "首", 12, 5, "12", "5"));
    const auto down = readtextlines(scs("down.scs"));
    ASSERT_TRUE(down && down->size() == 1004u);
    EXPECT_EQ(std::vector<std::string>(down->begin() + 2, down->begin() + 5),
              (std::vector<std::string>{"12", "5", "ref(z_hz,1)%8+12"}));
    EXPECT_EQ((std::pair{t.selfsh_qzfrom, t.selfsh_qzto}), (std::pair{5, 12}));
    ASSERT_TRUE(loadscs(t, scs("down.scs")).ok);
    EXPECT_EQ((std::pair{t.selfsh_qzfrom, t.selfsh_qzto}), (std::pair{5, 12}));
    ASSERT_TRUE(generatescs(t, scs("mine.scs"), "z_num1+z_num2", "和", 5, 12));

    // A failed write leaves code, range, schemes and file as they were.
    savefileatomic_beforerename = [](const std::string&) { return false; };
    EXPECT_FALSE(generatescs(t, scs("other.scs"), "z_hw", "和尾", 0, 9));
    savefileatomic_beforerename = nullptr;
    EXPECT_EQ(t.selfsh_zbcode, "z_num1+z_num2");
    EXPECT_EQ(t.selfsh_qzfrom, 5);
    EXPECT_EQ(t.fa_selfsh.line(1, 1), "ref(z_hz,1)%8+5");
    EXPECT_EQ(t.selfsh_file, scs("mine.scs"));
}

TEST_F(selfshtest, LoadReadsOneBlockAndRefusesABadFileUnchanged)
{
    ttdsh t(pub);
    // Two blocks: the second overwrites the first, its missing lines empty.
    std::vector<std::string> two = file("z_num2", "3", 1004);
    const std::vector<std::string> second = file("z_num1", "05", 1000);
    two.insert(two.end(), second.begin(), second.end());
    writefile(scs("a.scs"), two);
    const tscsload a = loadscs(t, scs("a.scs"));
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.name, "名称");
    EXPECT_EQ(t.selfsh_zbcode, "z_num1");
    EXPECT_EQ(t.selfsh_qzfrom, 5);
    EXPECT_EQ(t.selfsh_qzto, 12);
    EXPECT_EQ(t.fa_selfsh.line(1, 1), "gs5");
    EXPECT_EQ(t.fa_selfsh.line(10, 96), "gs1000");
    EXPECT_EQ(t.fa_selfsh.line(10, 97), "") << "the first block's line does not stay";
    writefile(scs("a.scs"), file("z_num1", "05", 1004));
    ASSERT_TRUE(loadscs(t, scs("a.scs")).ok);
    EXPECT_EQ(t.fa_selfsh.line(10, 100), "gs1004");
    // 确认修改 writes the same lines back, the bound in plain decimal.
    ASSERT_TRUE(saveselfsh(t, 1, 1, "gs5", "名称"));
    std::vector<std::string> expected = file("z_num1", "5", 1004);
    EXPECT_EQ(*readtextlines(scs("a.scs")), expected);

    writefile(scs("short.scs"), file("z_num2", "1", 500));
    ASSERT_TRUE(loadscs(t, scs("short.scs")).ok);
    EXPECT_EQ(t.fa_selfsh.line(5, 96), "gs500");
    EXPECT_EQ(t.fa_selfsh.line(5, 97), "");
    EXPECT_EQ(t.fa_selfsh.line(10, 100), "");

    // Bounds written upside down are the same values: the range is read lower bound first,
    // as every user of it reads it.
    std::vector<std::string> down = file("z_num1", "12", 1004);
    down[3] = "5";
    writefile(scs("down.scs"), down);
    ASSERT_TRUE(loadscs(t, scs("down.scs")).ok);
    EXPECT_EQ(t.selfsh_qzfrom, 5);
    EXPECT_EQ(t.selfsh_qzto, 12);
    writefile(scs("short.scs"), file("z_num2", "1", 500));
    ASSERT_TRUE(loadscs(t, scs("short.scs")).ok);

    for (const auto& [lines, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {file("z_num1+(", "1", 1004), "公式有误"},
             {file("z_num1", "x", 1004), "'x' 不是有效的整数值"},
             {file("z_num1", "-2147483648", 1004), "取值范围-2147483648～12超过2001个值"},
             {file("z_num1", "-1989", 1004), "取值范围-1989～12超过2001个值"}}) {
        writefile(scs("bad.scs"), lines);
        notes.messages.clear();
        EXPECT_FALSE(loadscs(t, scs("bad.scs")).ok);
        EXPECT_EQ(notes.messages, std::vector<std::string>{message});
        EXPECT_EQ(t.selfsh_zbcode, "z_num2");
        EXPECT_EQ(t.selfsh_file, scs("short.scs"));
        EXPECT_EQ(t.fa_selfsh.line(1, 1), "gs5");
    }
}

} // namespace

namespace {

// 确认修改 that would make the .scs file larger than its load reads is refused, naming the
// scheme line: the line keeps its formula and the file stays; a line that fits is written.
TEST_F(selfshtest, ASaveTheFileCouldNotBeReadBackFromIsRefused)
{
    ttdsh t(pub);
    ASSERT_TRUE(generatescs(t, scs("big.scs"), "z_hz", "和", 3, 27));
    const uint64_t base = tdshfilebytes(t.fa_selfsh.filelines(100)) + tdshfilebytes({"", "和", "3", "27"});
    // A code that leaves room for ten more bytes in the file.
    t.selfsh_zbcode = "z_hz" + std::string(file_maxbytes - base - 10 - 4, ' ');
    const std::string before = t.fa_selfsh.line(2, 3);
    ASSERT_TRUE(saveselfsh(t, 2, 3, before + std::string(10, ' '), "和"));
    const std::string ondisk = folder.read("save/tdsh/big.scs");
    EXPECT_EQ(ondisk.size(), file_maxbytes);
    EXPECT_FALSE(saveselfsh(t, 2, 4, t.fa_selfsh.line(2, 4) + " ", "和"));
    EXPECT_EQ(notes.messages.back(), tdshtoolarge(2, 4, scs("big.scs")));
    EXPECT_EQ(t.fa_selfsh.line(2, 4), before);
    EXPECT_EQ(folder.read("save/tdsh/big.scs"), ondisk);
}

} // namespace
