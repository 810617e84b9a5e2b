// Single and duplex recommendations, their checks, and the scheme and result files.
#include "u_files.h"
#include "u_zntj.h"
#include "zntj_testing.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

namespace {

using strings = std::vector<std::string>;

std::vector<int32_t> unrank(int64_t row, int32_t n, int32_t k)
{
    std::vector<int32_t> v(k);
    combunrank(row, n, k, v);
    return v;
}

TEST(zntjcomb, RankAndUnrankFollowLexicographicOrder)
{
    EXPECT_EQ(combcount(10, 3), 120);
    EXPECT_EQ(combcount(33, 6), 1107568);
    EXPECT_EQ(combrank(std::vector<int32_t>{1, 2, 3}, 10), 1);
    EXPECT_EQ(combrank(std::vector<int32_t>{1, 2, 4}, 10), 2);
    EXPECT_EQ(combrank(std::vector<int32_t>{8, 9, 10}, 10), 120);
    EXPECT_EQ(combrank(std::vector<int32_t>{3, 2, 4}, 10), 0) << "not ascending";
    EXPECT_EQ(combrank(std::vector<int32_t>{1, 2, 11}, 10), 0) << "out of range";
    // Every row of a small space round-trips, in order.
    std::vector<int32_t> prev;
    for (int64_t r = 1; r <= combcount(9, 4); ++r) {
        const std::vector<int32_t> s = unrank(r, 9, 4);
        EXPECT_EQ(combrank(s, 9), r);
        EXPECT_LT(prev, s);
        prev = s;
    }
    EXPECT_EQ(unrank(combcount(33, 6), 33, 6), (std::vector<int32_t>{28, 29, 30, 31, 32, 33}));
}

TEST(zntjcomb, HugeSpacesSaturateWithoutWrappingNegative)
{
    // Past 2^62 the count stays at the cap: the rows of the largest play ways never turn
    // negative nor shrink as the space grows.
    constexpr int64_t cap = int64_t{1} << 62;
    EXPECT_EQ(combcount(256, 12), cap);
    EXPECT_EQ(combcount(300, 12), cap);
    for (int32_t k = 1; k <= 12; ++k)
        for (int32_t n = k + 1; n <= 256; ++n) {
            ASSERT_GT(combcount(n, k), 0) << n << " " << k;
            ASSERT_GE(combcount(n, k), combcount(n - 1, k)) << n << " " << k;
        }
}

// 对奖 converts the picked issue first: a text that is no number ends it with the conversion
// message, an issue no draw has ends it silently; either way the lines stay.
TEST_F(zntjtest, TheRewardCheckConvertsItsIssueFirst)
{
    drawsA();
    const tzntj_space sp = zntjspace(pub);
    const std::vector<tzntj_group> bets = zntjbets(pub, sp, {2, 10}, 9, 3);
    const strings listed = {"02 04 07 ", "04 07 10 ", "06 09 10 "};
    const struct {
        const char* issue;
        bool checked;
        strings messages;
    } cases[] = {
        {"", false, {"'' 不是有效的整数值"}},
        {"abc", false, {"'abc' 不是有效的整数值"}},
        {"2024008x", false, {"'2024008x' 不是有效的整数值"}},
        {"2024099", false, {}},
        {" 2024008 ", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.issue);
        notes.messages.clear();
        strings lines = listed;
        EXPECT_EQ(rewardcheck(pub, sp, bets, c.issue, lines), c.checked);
        EXPECT_EQ(notes.messages, c.messages);
        EXPECT_EQ(lines[0], c.checked ? "02 04 07 －  中出红码1个；" : listed[0]);
        EXPECT_EQ(lines[2].starts_with(listed[2]), true);
    }
}

TEST_F(zntjtest, PlayWaysBeyondTheInt32RangeAreRefused)
{
    drawsA();
    pub.zmax = 80;
    pub.zcount = 11; // C(80, 11) groups
    EXPECT_FALSE(zntjspace(pub).error.empty());
    pub.zcount = 5; // C(80, 5) = 24,040,016
    EXPECT_TRUE(zntjspace(pub).error.empty());
}

TEST_F(zntjtest, SingleBetsRewardAndTheFirstIssue)
{
    drawsA();
    const tzntj_space sp = zntjspace(pub);
    ASSERT_TRUE(sp.error.empty());
    EXPECT_EQ(sp.total, 120);
    const std::vector<tzntj_group> bets = zntjbets(pub, sp, {2, 10}, 9, 3);
    strings lines;
    for (const tzntj_group& b : bets)
        lines.push_back(betline(b, false));
    EXPECT_EQ(lines, (strings{"02 04 07 ", "04 07 10 ", "06 09 10 "}));
    EXPECT_EQ(rewardline(lines[0], bets[0], drawgroup(pub, 8), sp), "02 04 07 －  中出红码1个；");
    EXPECT_TRUE(zntjbets(pub, sp, {2, 10}, 1, 3).empty()) << "the first issue has no earlier draw";
    EXPECT_EQ(zntjbets(pub, sp, {2, 10}, 3, 100).size(), 2u) << "the history runs out";
    // Offsets equal modulo the table, and negative ones from a file, give the same bets.
    EXPECT_EQ(betline(zntjbets(pub, sp, {2, 130}, 9, 1)[0], false), "02 04 07 ");
    EXPECT_EQ(betline(zntjbets(pub, sp, {2, 10 - 1200}, 9, 1)[0], false), "02 04 07 ");
    EXPECT_EQ(resultlines({bets[0]}, "无", "无", false), strings{"020407"});
    EXPECT_EQ(resultlines({bets[0]}, "空格", "无", false), strings{"02 04 07"});
}

TEST_F(zntjtest, DuplexGridAndHandOverNumbers)
{
    drawsA();
    const tzntj_space sp = zntjspace(pub);
    const tzntj_fsgrid g = calcfs(pub, sp, {2, 10}, 8, 3, 3);
    ASSERT_EQ(g.rows.size(), 3u);
    EXPECT_EQ(g.rows[0][4], "中出个数");
    EXPECT_EQ(g.rows[1], (std::array<std::string, 5>{"1", "2024008", "04 06 08 ", "03,09,10", "中出0个红码"}));
    EXPECT_EQ(g.rows[2], (std::array<std::string, 5>{"2", "预测期", "", "01,07,08", ""}));
    EXPECT_EQ(g.memo, strings{"中出0个红码共1次"});
    EXPECT_EQ(duplexnumbers(" 01,07,08 "), (std::vector<int32_t>{1, 7, 8}));
    EXPECT_EQ(duplexnumbers("01,07 ：03"), (std::vector<int32_t>{1, 7}));
}

TEST_F(zntjtest, HistoryCheckCountsHitsPerTarget)
{
    drawsA();
    const tzntj_report r = historycheck(pub, zntjspace(pub), {0, 1}, 1, 2024006, 2024008);
    EXPECT_EQ(r.caption, "历史验证结果（预测期范围从2024006期至2024008期)");
    EXPECT_EQ(r.lines, (strings{"中出红码1个,共2注", "中出红码0个,共1注"}));
}

TEST_F(zntjtest, SchemeFilesSeedRepairAndUserCopies)
{
    drawsA();
    const tzntj_space sp = zntjspace(pub);
    tzntj_falist fa{};
    loadfa(pub, sp, fa);
    const std::optional<std::string> dz = readfilebytes(dzfile(pub));
    ASSERT_TRUE(dz);
    EXPECT_EQ(dz->size(), 160u);
    for (int i = 0; i < zntj_facount; ++i) {
        EXPECT_EQ(fa[i].lucky, 8);
        EXPECT_GE(fa[i].offset, 1);
        EXPECT_LE(fa[i].offset, 120);
    }
    EXPECT_TRUE(notes.messages.empty());

    // A short file: named, its three whole records kept, the rest seeded, file untouched.
    tzntj_falist known{};
    for (int i = 0; i < 20; ++i)
        known[i] = {i, 1000 + i};
    ASSERT_TRUE(savefileatomic(dzfile(pub), std::string(reinterpret_cast<const char*>(known.data()), 24)));
    loadfa(pub, sp, fa);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("dztj1.dz"), std::string::npos);
    EXPECT_EQ(fa[2].offset, 1002);
    EXPECT_EQ(fa[3].lucky, 8);
    EXPECT_EQ(readfilebytes(dzfile(pub))->size(), 24u);

    // A pipe in its place: said as such, the schemes seeded, the pipe left.
    std::filesystem::remove(dzfile(pub));
    ASSERT_EQ(::mkfifo(dzfile(pub).c_str(), 0600), 0);
    notes.messages.clear();
    fa = known;
    loadfa(pub, sp, fa);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("不是普通文件"), std::string::npos) << notes.messages[0];
    EXPECT_EQ(fa[2].lucky, 8);
    EXPECT_TRUE(std::filesystem::is_fifo(dzfile(pub)));
    std::filesystem::remove(dzfile(pub));
    ASSERT_TRUE(savefileatomic(dzfile(pub), std::string(reinterpret_cast<const char*>(known.data()), 24)));

    // savefa rewrites both; a user file of another size leaves the schemes alone.
    fa[0] = {5, 77};
    ASSERT_TRUE(savefa(pub, fa));
    tzntj_falist back{};
    loadfa(pub, sp, back);
    EXPECT_EQ(back[0].offset, 77);
    const std::string user = folder.path() + "mine.fs";
    ASSERT_TRUE(saveuserfa(pub, user, fa, zntj_fsbase));
    tzntj_falist other{};
    EXPECT_TRUE(loaduserfa(pub, user, other, zntj_fsbase));
    EXPECT_EQ(other[zntj_fsbase + 1].lucky, fa[zntj_fsbase + 1].lucky);
    ASSERT_TRUE(savefileatomic(user, "12345"));
    EXPECT_FALSE(loaduserfa(pub, user, other, zntj_fsbase));
    EXPECT_EQ(other[zntj_fsbase + 1].lucky, fa[zntj_fsbase + 1].lucky);

    // Bytes past the 20 records are not read, in a user copy or in the kind's own file.
    notes.messages.clear();
    ASSERT_TRUE(savefileatomic(user, std::string(reinterpret_cast<const char*>(known.data()), 160) + "12345678"));
    EXPECT_TRUE(loaduserfa(pub, user, other, zntj_fsbase));
    EXPECT_EQ(other[zntj_fsbase + 19].offset, 1019);
    ASSERT_TRUE(savefileatomic(dzfile(pub), std::string(reinterpret_cast<const char*>(known.data()), 160) + "1234"));
    loadfa(pub, sp, back);
    EXPECT_EQ(back[19].offset, 1019);
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
}

} // namespace

// The schemes saved as the page closes: a file that cannot be written is named with its
// cause, and the other one is written all the same.
TEST_F(zntjtest, ASchemeFileThatCannotBeWrittenIsReported)
{
    drawsA();
    tzntj_falist fa{};
    loadfa(pub, zntjspace(pub), fa);
    const std::string before = *readfilebytes(dzfile(pub));
    fa[0] = {5, 77};
    fa[zntj_fsbase] = {6, 78};
    notes.messages.clear();
    const std::string dz = dzfile(pub);
    const std::string name = std::filesystem::path(dz).filename().string();
    savefileatomic_beforerename = [&name](const std::string& temp) { return temp.find(name) == std::string::npos; };
    const bool saved = savefa(pub, fa);
    savefileatomic_beforerename = nullptr;
    EXPECT_FALSE(saved);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find(dz), std::string::npos) << notes.messages[0];
    EXPECT_EQ(*readfilebytes(dz), before);
    tzntj_falist back{};
    loadfa(pub, zntjspace(pub), back);
    EXPECT_EQ(back[zntj_fsbase].offset, 78) << "the other file is written";
}
