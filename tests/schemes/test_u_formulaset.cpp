// Formula sets into and out of a scheme, the formula collection, and 随机所有方案's ranges.
#include "scfa_testing.h"
#include "u_formulaset.h"
#include "u_tdshrand.h"

#include <regex>

namespace {

class formulasettest : public scfafixture {
protected:
    void SetUp() override { lottodraws(); }
};

// A formula set that cannot be read says why; its lines are read as they stand.
TEST_F(formulasettest, FormulaSetFilesThatCannotBeRead)
{
    folder.write("save/set.txt", "z_hz\r\n\r\n z_hw\n");
    EXPECT_EQ(readformulaset(folder.file("save/set.txt"), notes), (std::vector<std::string>{"z_hz", "", " z_hw"}));
    const std::string missing = folder.file("save/none.txt"), dir = folder.file("save");
    EXPECT_EQ(readformulaset(missing, notes), std::nullopt);
    EXPECT_EQ(readformulaset(dir, notes), std::nullopt);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"无法读取文件" + missing + "，原因：文件不存在。",
                                                        readfaultmessage(treadfault::notregular, dir, dir, listfile_maxbytes)}));
}

// 导入公式文件 reads only the lines it takes, each whole, from a file of any size; only a text
// past the scheme file's cap ends it, naming the file, the line and the scheme's file.
TEST_F(formulasettest, ImportReadsOnlyTheLinesItTakes)
{
    const std::string path = folder.file("save/set.txt"), scheme = folder.file("save/scheme.txt");
    const std::string longline(70000, '7');
    struct tcase {
        std::string bytes;
        int32_t count;
        std::optional<std::vector<std::string>> want;
    };
    const tcase cases[] = {
        {"z_hz\r\n\r\n z_hw\n", 60, std::vector<std::string>{"z_hz", "", " z_hw"}},
        {"a\nb\nc", 2, std::vector<std::string>{"a", "b"}},
        {"a\nb\nc", 3, std::vector<std::string>{"a", "b", "c"}},
        {"a\r\n\r", 5, std::vector<std::string>{"a", ""}},
        {"", 5, std::vector<std::string>{}},
        {"1\r\n2\r\n" + std::string(file_maxbytes, 'x'), 2, std::vector<std::string>{"1", "2"}},
        {"1\r\n" + longline + "\r\n", 1, std::vector<std::string>{"1"}},
        {"1\r\n" + longline + "\r\n", 2, std::vector<std::string>{"1", longline}},
        {"1\r\n" + longline, 3, std::vector<std::string>{"1", longline}},
        {"1\r\n" + std::string(file_maxbytes - 5, 'x') + "\r\n", 3,
         std::vector<std::string>{"1", std::string(file_maxbytes - 5, 'x')}},
        {"1\r\n" + std::string(file_maxbytes - 4, 'x') + "\r\n", 3, std::nullopt},
        {"\xd6\xd0\r\n", 1, std::vector<std::string>{"中"}},
    };
    for (const tcase& c : cases) {
        folder.write("save/set.txt", c.bytes);
        notes.messages.clear();
        const auto read = readformulasetlines(path, c.count, scheme, notes);
        EXPECT_TRUE(read == c.want) << c.bytes.substr(0, 20) << " " << c.count;
        if (!c.want) {
            EXPECT_EQ(notes.messages, std::vector<std::string>{importtoolarge(path, 2, scheme)});
        } else {
            EXPECT_TRUE(notes.messages.empty());
        }
    }
    notes.messages.clear();
    const std::string missing = folder.file("save/none.txt");
    EXPECT_EQ(readformulasetlines(missing, 5, scheme, notes), std::nullopt);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"无法读取文件" + missing + "，原因：文件不存在。"});
}

TEST_F(formulasettest, ImportPacksBlankLinesOnlyWhereAsked)
{
    const std::vector<std::string> file{"z_hz%10", "", "z_hw", "3"};
    for (const auto& [skipblank, n, second] :
         std::vector<std::tuple<bool, int32_t, std::string>>{{true, 3, "z_hw"}, {false, 4, ""}}) {
        tfaarray a(60);
        for (int32_t j = 1; j <= 60; ++j)
            a.line(2, j) = "old";
        EXPECT_EQ(importgs(a, 2, file, 60, skipblank), n);
        EXPECT_EQ(a.line(2, 1), "z_hz%10");
        EXPECT_EQ(a.line(2, 2), second);
        EXPECT_EQ(a.line(2, 5), "old");
        EXPECT_EQ(a.line(1, 1), "");
    }
    tfaarray a(15);
    EXPECT_EQ(importgs(a, 1, {}, 15, false), 0);
    EXPECT_EQ(importgs(a, 1, std::vector<std::string>(20, "x"), importlimit(ttdshtab::hmtd), false), 15);
    EXPECT_EQ(importlimit(ttdshtab::ddtj), 1000);
    EXPECT_EQ(schemegs(a, 1, 2), (std::vector<std::string>{"x", "x"}));
}

TEST_F(formulasettest, CollectionKeepsItsOrderAndTrims)
{
    tcollectgs c;
    c.add(" ref(z_hw,1) ");
    c.add("ref(z_hw,1)");
    EXPECT_EQ(c.caption(), "已收集公式2条");
    EXPECT_EQ(c.items(), (std::vector<std::string>{"ref(z_hw,1)", "ref(z_hw,1)"}));
    EXPECT_FALSE(c.modify(-1, "x"));
    EXPECT_TRUE(c.modify(1, " z_hz "));
    c.remove(0);
    EXPECT_EQ(c.items(), std::vector<std::string>{"z_hz"});
    c.load({"a", "", "b"});
    EXPECT_EQ(c.caption(), "已收集公式3条");
    c.clear();
    EXPECT_EQ(c.caption(), "已收集公式0条");
}

TEST_F(formulasettest, RandomRangesByTab)
{
    ttdsh t(pub);
    struct tcase {
        ttdshtab tab;
        int32_t style, count, from, to;
    };
    for (const tcase& c : {tcase{ttdshtab::hmsh, 0, 60, 1, 10}, tcase{ttdshtab::hmsw, 0, 30, 0, 9},
                           tcase{ttdshtab::hmtd, 0, 15, 1, 10}, tcase{ttdshtab::ddtj, 0, 1000, 0, 999},
                           tcase{ttdshtab::ddtj, 2, 90, 1, 90}, tcase{ttdshtab::ddtj, 3, 220, 1, 220}}) {
        t.ddtjstyle = c.style;
        const auto r = randrange(t, c.tab);
        ASSERT_TRUE(r);
        EXPECT_EQ(std::tie(r->count, r->from, r->to), std::tie(c.count, c.from, c.to)) << static_cast<int>(c.tab);
    }
    // The custom kill needs its file; a range upside down is taken as min..max.
    EXPECT_FALSE(randrange(t, ttdshtab::selfsh));
    EXPECT_EQ(notes.messages.back(), "'' 不是有效的整数值") << "the empty range edits";
    t.selfsh_file = "x.scs";
    t.selfsh_qzfrom = 12;
    t.selfsh_qzto = 5;
    const auto r = randrange(t, ttdshtab::selfsh);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->from, 5);
    EXPECT_EQ(r->to, 12);

    randallfa(t, ttdshtab::hmsw, {30, 0, 9}, true);
    const std::regex quick(R"(\[q\]\(\(\d+\*ref\(z_hw,1\)\)\+.*\)%10\+0)");
    for (int32_t fa = 1; fa <= 10; ++fa)
        for (int32_t j = 1; j <= 30; ++j)
            ASSERT_TRUE(std::regex_match(t.fa_hmsw.line(fa, j), quick)) << t.fa_hmsw.line(fa, j);
}

} // namespace

namespace {

// An import is checked against the file it makes: the file line from which on the file stays
// larger than its load reads, 0 when it fits.
TEST(importoverflow, TheLineFromWhichTheFileStaysTooLarge)
{
    tfaarray a(3);
    a.line(1, 3) = "0123456789";
    // The file's own lines leave room for ten more bytes.
    const std::vector<std::string> head{std::string(file_maxbytes - tdshfilebytes(a.filelines(3)) - 2 - 10, 'x')};
    const std::string eleven(11, '1'), ten(10, '1');
    struct tcase {
        std::vector<std::string> file;
        bool skipblank;
        int32_t perscheme;
        int32_t want;
    };
    const tcase cases[] = {
        {{ten}, false, 3, 0},
        {{eleven}, false, 3, 1},
        {{"1", eleven}, false, 3, 2},
        {{eleven, ""}, false, 3, 1},                 // line 2 was empty already
        {{eleven, "", ""}, false, 3, 0},             // line 3 gives back its ten bytes
        {{"", "", "", eleven}, false, 3, 0},         // past the scheme's lines: not read
        {{"  ", eleven}, true, 3, 2},                // a blank line is neither stored nor counted
        {{"", "", std::string(21, '1')}, false, 3, 3},
        {{"1", eleven}, false, 1, 0},                // line 2 is not in the file
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.file.size());
        EXPECT_EQ(importoverflowline(a, 1, c.file, 60, c.skipblank, c.perscheme, head), c.want);
    }
}

} // namespace
