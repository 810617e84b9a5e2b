// Indicator derivation: the lines of 常规法, 指标组合法 and 号码组法, and what each refuses.
#include "indicators_testing.h"
#include "u_zbps.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

class zbpstest : public statetest {
protected:
    tzbps ps{pub};

    void SetUp() override { pub.randomgen.seed(20240101); }

    // The numbers of an "e_hmzh(0,a,b,...)" line.
    static std::vector<int32_t> hmzhnumbers(const std::string& line)
    {
        EXPECT_TRUE(line.starts_with("e_hmzh(0") && line.ends_with(")")) << line;
        std::vector<int32_t> numbers;
        const std::regex number(",(-?[0-9]+)");
        for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
            numbers.push_back(std::stoi((*it)[1]));
        return numbers;
    }
};

TEST_F(zbpstest, RegularFormsNestAroundEachSource)
{
    std::array<bool, zbps_cgfcount> all;
    all.fill(true);
    const std::vector<std::string> lines = cgflines("和值    z_hz", all, "20", " abs( ", "-5) ");
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "和值的振幅    zf(z_hz)");
    EXPECT_EQ(lines[1], "和值的20期遗漏    ylz_limit(z_hz,20)");
    EXPECT_EQ(lines[2], "和值的20期遗漏振幅    zf(ylz_limit(z_hz,20))");
    EXPECT_EQ(lines[3], "和值的振幅的20期遗漏    ylz_limit(zf(z_hz),20)");
    EXPECT_EQ(lines[4], "和值的尾数    z_hz%10");
    EXPECT_EQ(lines[8], "和值的振幅的20期遗漏的尾数    ylz_limit(zf(z_hz),20)%10");
    EXPECT_EQ(lines[9], "和值的尾数振幅    zf(z_hz%10)");
    EXPECT_EQ(lines[12], "和值的尾数振幅的20期遗漏    ylz_limit(zf(z_hz%10),20)");
    EXPECT_EQ(lines[13], "拼凑指标:abs(z_hz-5)    abs(z_hz-5)");

    ps.sourcelist = {"z_kd", "", "和值    z_hz"};
    ps.cgf.fill(false);
    ps.cgf[0] = true;
    ASSERT_TRUE(ps.cgfgenerate());
    EXPECT_EQ(ps.resultlist, (std::vector<std::string>{"z_kd的振幅    zf(z_kd)", "和值的振幅    zf(z_hz)"}));
    EXPECT_EQ(ps.sourcelist.size(), 2u) << "blank source lines are deleted";
}

// The result list is emptied first and the lines come in the table's order; the omission
// limit is converted at the first line whose code writes it, so a text that is no number
// ends the run there with the lines before it made. A run that writes no limit reads none.
TEST_F(zbpstest, RegularFormsStopAtTheFirstLineThatWritesABadOmissionLimit)
{
    struct tcase {
        std::vector<std::size_t> boxes; // ticked
        std::vector<std::string> sources;
        const char* n;
        const char* why; // empty: generated whole
        std::vector<std::string> made;
    };
    const std::vector<std::string> two = {"和值    z_hz", "跨度    z_kd"};
    const tcase cases[] = {
        {{0}, two, "", "", {"和值的振幅    zf(z_hz)", "跨度的振幅    zf(z_kd)"}},
        {{13}, {"z_hz"}, "abc", "", {"拼凑指标:z_hz    z_hz"}},
        {{1}, two, "", "'' 不是有效的整数值", {}},
        {{0, 4, 10}, two, " x1 ", "'x1' 不是有效的整数值", {"和值的振幅    zf(z_hz)", "和值的尾数    z_hz%10"}},
        {{0, 1}, two, "12a", "'12a' 不是有效的整数值", {"和值的振幅    zf(z_hz)"}},
        {{1}, {}, "abc", "", {}},
        {{1}, {"z_hz"}, " 25 ", "", {"z_hz的25期遗漏    ylz_limit(z_hz,25)"}},
        {{1}, {"z_hz"}, "20000", "", {"z_hz的20000期遗漏    ylz_limit(z_hz,20000)"}},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::string(c.n) + " " + std::to_string(c.boxes.front()));
        ps.sourcelist = c.sources;
        ps.resultlist = {"earlier"};
        ps.cgf.fill(false);
        for (std::size_t b : c.boxes)
            ps.cgf[b] = true;
        ps.yllimitqs = c.n;
        notes.messages.clear();
        EXPECT_EQ(ps.cgfgenerate(), *c.why == 0);
        EXPECT_EQ(notes.messages, *c.why ? std::vector<std::string>{c.why} : std::vector<std::string>{});
        EXPECT_EQ(ps.resultlist, c.made);
    }
}

// 指标组合法 makes at most 5000 lines and 号码组法 10000 in a run, the ends of their arrows;
// more is refused before the result list is touched.
TEST_F(zbpstest, TheLineCountsStopAtTheEndsOfTheirArrows)
{
    pub.zmin = 1;
    pub.zmax = 11;
    ps.sourcelist = {"和值 z_hz", "跨度 z_kd", "奇数 z_jo"};
    const struct {
        std::string tzbps::*count;
        bool (tzbps::*generate)();
        const char* text;
        const char* why;
        std::size_t made;
    } cases[] = {
        {&tzbps::sczs, &tzbps::zhfgenerate, "5000", "", 5000},
        {&tzbps::sczs, &tzbps::zhfgenerate, "5001", "产生个数不能大于5000。", 1},
        {&tzbps::sczs, &tzbps::zhfgenerate, "2000000000", "产生个数不能大于5000。", 1},
        {&tzbps::sczs, &tzbps::zhfgenerate, "0", "", 0},
        {&tzbps::zs, &tzbps::hmzgenerate, "10000", "", 10000},
        {&tzbps::zs, &tzbps::hmzgenerate, "10001", "随机产生的条数不能大于10000。", 1},
        {&tzbps::zs, &tzbps::hmzgenerate, "2000000000", "随机产生的条数不能大于10000。", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ps.sczs = "20";
        ps.zs = "100";
        ps.*c.count = c.text;
        ps.resultlist = {"earlier"};
        notes.messages.clear();
        EXPECT_EQ((ps.*c.generate)(), *c.why == 0);
        EXPECT_EQ(notes.messages, *c.why ? std::vector<std::string>{c.why} : std::vector<std::string>{});
        EXPECT_EQ(ps.resultlist.size(), c.made);
        if (*c.why) {
            EXPECT_EQ(ps.resultlist.front(), "earlier");
        }
    }
}

TEST_F(zbpstest, CombinationsDrawDifferentSourcesUnderACharacteristic)
{
    ps.sourcelist = {"和值 z_hz", "跨度 z_kd"};
    ps.zbcount = "2";
    ps.sczs = "5";
    ps.zhf_ws = true;
    ps.tz = 3;
    ASSERT_TRUE(ps.zhfgenerate());
    ASSERT_EQ(ps.resultlist.size(), 5u);
    const std::set<std::string> either = {"和值的尾,跨度的尾的组合的尾组个数    combine((z_hz)%10,(z_kd)%10,3)",
                                          "跨度的尾,和值的尾的组合的尾组个数    combine((z_kd)%10,(z_hz)%10,3)"};
    for (const std::string& l : ps.resultlist)
        EXPECT_TRUE(either.contains(l)) << l;

    ps.zbcount = "4";
    ps.sourcelist.push_back("奇数 z_jo");
    EXPECT_FALSE(ps.zhfgenerate());
    EXPECT_EQ(notes.messages.back(), "组合中设定的指标个数不能大于可用指标个数。");
    EXPECT_EQ(ps.resultlist.size(), 5u);
    ps.zbcount = "51";
    EXPECT_FALSE(ps.zhfgenerate());
    ps.zbcount = "3x";
    EXPECT_FALSE(ps.zhfgenerate());
    EXPECT_EQ(notes.messages.back(), "'3x' 不是有效的整数值");
    EXPECT_EQ(ps.resultlist.size(), 5u) << "the lines made before stay";

    // Random characteristics, every source once per line.
    ps.zbcount = "3";
    ps.zhf_ws = false;
    ps.randomtz = true;
    ps.sczs = "40";
    ASSERT_TRUE(ps.zhfgenerate());
    std::set<std::string> names;
    for (const std::string& l : ps.resultlist) {
        EXPECT_NE(l.find("z_hz"), std::string::npos);
        EXPECT_NE(l.find("z_kd"), std::string::npos);
        EXPECT_NE(l.find("z_jo"), std::string::npos);
        names.insert(l.substr(l.find("的组合的")));
    }
    EXPECT_GT(names.size(), 5u) << "a characteristic drawn per line";
}

TEST_F(zbpstest, NumberGroupsTakeDifferentNumbersOfTheKind)
{
    pub.zmin = 1;
    pub.zmax = 11;
    ps.zs = "50";
    ps.hmfrom = "4";
    ps.hmto = "4";
    ASSERT_TRUE(ps.hmzgenerate());
    ASSERT_EQ(ps.resultlist.size(), 50u);
    std::set<std::vector<int32_t>> distinct;
    for (const std::string& l : ps.resultlist) {
        const std::vector<int32_t> n = hmzhnumbers(l);
        ASSERT_EQ(n.size(), 4u) << l;
        EXPECT_EQ(std::set<int32_t>(n.begin(), n.end()).size(), 4u) << l;
        for (int32_t x : n)
            EXPECT_TRUE(x >= 1 && x <= 11) << l;
        distinct.insert(n);
    }
    EXPECT_GT(distinct.size(), 30u);

    ps.hmto = "12";
    EXPECT_FALSE(ps.hmzgenerate());
    EXPECT_EQ(ps.resultlist.size(), 50u);
    ps.hmfrom = "5";
    ps.hmto = "2";
    ASSERT_TRUE(ps.hmzgenerate());
    EXPECT_EQ(hmzhnumbers(ps.resultlist[0]).size(), 5u) << "lo when hi < lo";
    ps.zs = "";
    EXPECT_FALSE(ps.hmzgenerate());
    EXPECT_EQ(notes.messages.back(), "'' 不是有效的整数值");

    // A kind from 0: the shuffle stays inside the table.
    pub.zmin = 0;
    pub.zmax = 9;
    ps.zs = "30";
    ps.hmfrom = "10";
    ps.hmto = "10";
    ASSERT_TRUE(ps.hmzgenerate());
    // Each number changes place with an earlier one, never with itself: every shuffle moves
    // every entry, so no number keeps its place from one line to the next.
    std::vector<int32_t> before = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const std::string& l : ps.resultlist) {
        const std::vector<int32_t> n = hmzhnumbers(l);
        EXPECT_EQ(std::set<int32_t>(n.begin(), n.end()), (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        ASSERT_EQ(n.size(), before.size());
        for (std::size_t k = 0; k < n.size(); ++k)
            EXPECT_NE(n[k], before[k]) << l;
        before = n;
    }

    // A kind from 2: the places stay within the table.
    pub.zmin = 2;
    pub.zmax = 12;
    ps.hmfrom = "11";
    ps.hmto = "11";
    ASSERT_TRUE(ps.hmzgenerate());
    for (const std::string& l : ps.resultlist) {
        const std::vector<int32_t> n = hmzhnumbers(l);
        EXPECT_EQ(std::set<int32_t>(n.begin(), n.end()), (std::set<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    }
}

TEST_F(zbpstest, TheSameSeedGivesTheSameLines)
{
    pub.zmin = 1;
    pub.zmax = 33;
    ASSERT_TRUE(ps.hmzgenerate());
    const std::vector<std::string> first = ps.resultlist;
    pub.randomgen.seed(20240101);
    ASSERT_TRUE(ps.hmzgenerate());
    EXPECT_EQ(ps.resultlist, first);
}

} // namespace
