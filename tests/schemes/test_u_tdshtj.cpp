// The statistics over back-test grids: 多期统计, 随机统计演绎 and 多方案统计.
#include "fazhtj_testing.h"
#include "u_tdshtj.h"

namespace {

using tlines = std::vector<std::string>;

class tdshtjtest : public fazhtjtest {
protected:
    tfxgrid grid;

    const tfxgrid& run(ttdshtab tab, int32_t fa, int32_t n, int32_t startqh)
    {
        tfxparams p;
        p.fa = fa;
        p.n = n;
        p.startqh = startqh;
        grid = tdshfx(t, tab, p);
        return grid;
    }
};

TEST_F(tdshtjtest, MultiIssueCountKeepsTheBandAndSumsUp)
{
    setscheme(ttdshtab::hmsh, 1, {"3", "z_num1", "7"});
    const tfxgrid& g = run(ttdshtab::hmsh, 1, 3, 2024005);
    const ttjreport r = tdshtj(pub, g, "3", 2, {1, 100});
    EXPECT_EQ(r.lines, (tlines{"03 04 07 ", "03 07 ", "针对以上结果的二次统计", "====总共5次，平均1次====",
                               "共0次：01,02,05,06,08,09,10,", "共1次：04,", "共2次：03,07,"}));
    EXPECT_EQ(tdshtj(pub, g, "3", 2, {2, 100}).lines,
              (tlines{"", "", "针对以上结果的二次统计", "====总共0次，平均0次====", "共0次：01,02,03,04,05,06,07,08,09,10,"}));
    const ttjreport toomany = tdshtj(pub, g, "3", 6, {1, 100});
    EXPECT_EQ(toomany.message, "统计期数不能大于定胆杀号中的显示期数!");
    EXPECT_TRUE(toomany.lines.empty());
    // n 0: only the summary; a count above the grid's formulas reads the formulas it has.
    EXPECT_EQ(tdshtj(pub, g, "60", 0, {1, 100}).lines.size(), 3u);
    EXPECT_FALSE(toomany.cleared) << "refused before the memo is cleared";
    // A count that is no whole number: the memo is cleared first, then the conversion error.
    const ttjreport typed = tdshtj(pub, g, "abc", 2, {1, 100});
    EXPECT_TRUE(typed.cleared);
    EXPECT_EQ(typed.message, "'abc' 不是有效的整数值");
    EXPECT_TRUE(typed.lines.empty());
    EXPECT_EQ(tdshtj(pub, g, "1", 2, {1, 100}).lines[1], "03 ") << "formula 1 alone";
}

TEST_F(tdshtjtest, SummaryRoundsHalfUpAndValuesOutsideTheTableAreSkipped)
{
    ttjtable t(50, 0);
    for (int v = 1; v <= 5; ++v)
        t[static_cast<std::size_t>(v)] = 3; // 15 over ten numbers
    tlines out;
    tjsummary(out, t, 1, 10, [](int32_t v) { return std::to_string(v); });
    EXPECT_EQ(out[0], "====总共15次，平均2次====");
    t[5] = 2;
    out.clear();
    tjsummary(out, t, 1, 10, [](int32_t v) { return std::to_string(v); });
    EXPECT_EQ(out[0], "====总共14次，平均1次====");
    EXPECT_EQ(out.size(), 5u) << "a line for every count 0..3, also for 1 that no value has";
    EXPECT_EQ(out[2], "共1次：");

    tfxgrid g;
    g.resize(6, 2);
    g.cell(3, 1) = "77";
    g.cell(4, 1) = "";
    g.cell(5, 1) = "-1";
    ttjtable cnt(50, 9);
    counttjrow(g, 1, 3, 5, cnt);
    EXPECT_EQ(std::count(cnt.begin(), cnt.end(), 0), 50) << "out of range and empty cells count nowhere";
}

TEST_F(tdshtjtest, NumbersHaveTwoDigitsForAnyLottoFlag)
{
    // The lotto flag is read from the kind table as a byte: any value but 0 means lotto type.
    for (const auto& [flag, seven] : {std::pair{0, "7"}, std::pair{1, "07"}, std::pair{2, "07"}}) {
        pub.cpstylelist[pub.cur_cpindex].ltorsz = static_cast<uint8_t>(flag);
        EXPECT_EQ(tjnumber(pub, 7), seven) << "flag " << flag;
    }
}

class dctjtest : public tdshtjtest {
protected:
    tlines memo;
    std::vector<int32_t> c0s;
    int checkpoints = 0, stopat = 0;
    std::size_t made = 0;

    tdctjhooks hooks(int32_t f)
    {
        tdctjhooks h;
        h.addline = [this](const std::string& line) { memo.push_back(line); };
        h.checkpoint = [this] { return ++checkpoints != stopat; };
        h.selectscheme = [](int32_t) {};
        h.backtest = [this, f](int32_t fa) -> const tfxgrid& { return run(ttdshtab::hmsh, fa, f, 2024005); };
        // The scripted generator: weights 0 and the next constant, one formula per slot.
        h.makegs = [this](int32_t from, int32_t to) {
            const std::size_t slot = made % 60, at = (made / 60) * 3 + slot;
            const int32_t c0 = slot < 3 && at < c0s.size() ? c0s[at] : 0;
            ++made;
            return randgstext({0, 0, 0, 0, 0, 0, c0}, from, to);
        };
        return h;
    }
    static tdctjparams params(int32_t a, int32_t b, int32_t k)
    {
        tdctjparams p;
        p.a = a;
        p.b = b;
        p.k = k;
        p.n = 1;
        p.f = 3;
        p.bands = {{{2, 100}, {1, 100}, {1, 100}}};
        p.texts = {std::to_string(k), "1", "3", "2", "100", "1", "100", "1", "100"};
        return p;
    }
    bool has(const std::string& line) const { return std::find(memo.begin(), memo.end(), line) != memo.end(); }
};

TEST_F(dctjtest, ThreeStagesOverRandomSchemes)
{
    c0s = {2, 2, 5, 8, 8, 2};
    std::string message;
    ASSERT_TRUE(dctjrun(t, params(1, 1, 2), 4, hooks(3), message));
    EXPECT_EQ(memo[0], "参数信息：统计方案1至方案1，使用3个公式，将每个方案的公式随机产生2次，");
    EXPECT_EQ(memo[1], "随机公式中由指标：z_hw组成，统计最后1期（包括预测期）。");
    EXPECT_EQ(memo[2], "2<=第一轮统计提取号码要求次数<=100，1<=第二轮统计提取号码要求次数<=100，1<=综合统计（第三轮）"
                       "提取号码要求次数<=100");
    EXPECT_EQ(memo[3], "方案1");
    EXPECT_EQ(memo[4], "--------方案1的第一轮第1次统计---------");
    EXPECT_EQ(memo[5], "03 ");
    const auto second = std::find(memo.begin(), memo.end(), "方案1的第二轮统计：（对第一次汇总结果按要求提取）");
    ASSERT_NE(second, memo.end());
    EXPECT_EQ(*(second + 1), "03,");
    EXPECT_EQ(*(second + 2), "09,");
    EXPECT_TRUE(has("09 "));
    EXPECT_EQ(tlines(memo.end() - 4, memo.end()),
              (tlines{"综合统计结果的汇总", "====总共2次，平均0次====", "共0次：01,02,04,05,06,07,08,10,", "共1次：03,09,"}));
    for (int32_t j = 1; j <= 60; ++j) {
        const std::string& line = t.fa_hmsh.line(1, j);
        EXPECT_TRUE(line.starts_with("[q]") && line.ends_with(")%10+1")) << line;
    }
}

TEST_F(dctjtest, StopEndsTheRunAtTheNextCheckPoint)
{
    setscheme(ttdshtab::hmsh, 2, {"1"});
    // Calls: scheme 1, its two randomisations, scheme 2, its first; the stop comes during
    // that randomisation's back-test and is seen before the second.
    stopat = 6;
    std::string message;
    ASSERT_TRUE(dctjrun(t, params(1, 2, 2), 4, hooks(3), message));
    EXPECT_TRUE(has("方案1的第二轮统计：（对第一次汇总结果按要求提取）"));
    EXPECT_TRUE(has("--------方案2的第一轮第1次统计---------"));
    EXPECT_FALSE(has("--------方案2的第一轮第2次统计---------"));
    EXPECT_FALSE(has("综合统计结果的汇总"));
    EXPECT_TRUE(t.fa_hmsh.line(2, 1).starts_with("[q]"));

    memo.clear();
    tdctjparams many = params(1, 1, 1);
    many.n = 6;
    EXPECT_FALSE(dctjrun(t, many, 4, hooks(3), message));
    EXPECT_EQ(message, "统计期数不能大于定胆杀号中的显示期数!");
    EXPECT_TRUE(memo.empty());
}

class pltjtest : public tdshtjtest {
protected:
    tpltjparams p;

    void SetUp() override
    {
        tdshtjtest::SetUp();
        t.selfsh_zbcode = "z_num1";
        setscheme(ttdshtab::selfsh, 1, {"3", "6"});
        setscheme(ttdshtab::selfsh, 2, {"3", "4"});
        p.a = 1;
        p.b = 2;
        p.f = 2;
        p.n = 2;
        p.band = {1, 100};
        p.qzfrom = 1;
        p.qzto = 10;
    }
    std::optional<std::vector<ttjcs>> gather(std::string& message)
    {
        return pltjgather(pub, p, [this](int32_t fa, int32_t index) -> const tfxgrid& {
            return run(ttdshtab::selfsh, fa, p.f, pub.workdm.issues()[static_cast<std::size_t>(index)]);
        }, message);
    }
};

TEST_F(pltjtest, CountsSchemesPerValueAndMarksTheDrawnOne)
{
    std::string message;
    const auto records = gather(message);
    ASSERT_TRUE(records);
    const tlines lines = pltjreport(*records, p);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(tlines(lines.begin(), lines.begin() + 6),
              (tlines{"期号：2024008", "====总共4次，平均0次====", "   共0次：1,2,5,7,8,9,10,", " X 共1次：4,6,",
                      "   共2次：3,", ""}));
    EXPECT_EQ(lines[6], "期号：预测期");
    for (auto it = lines.begin() + 6; it != lines.end(); ++it)
        EXPECT_FALSE(it->starts_with(" X ")) << *it;

    const tpltjseries s = pltjseries(pub, *records, p);
    EXPECT_EQ(s.qh, (std::vector<int32_t>{2024008}));
    EXPECT_EQ(s.value, (std::vector<int32_t>{1}));
    EXPECT_EQ(s.top, 2);
}

TEST_F(pltjtest, ADrawnValueOutsideTheRangeIsNeitherMarkedNorCounted)
{
    p.qzfrom = 5;
    std::string message;
    const auto records = gather(message);
    ASSERT_TRUE(records);
    for (const std::string& line : pltjreport(*records, p))
        EXPECT_FALSE(line.starts_with(" X ")) << line;
    EXPECT_EQ(pltjseries(pub, *records, p).value, (std::vector<int32_t>{0}));

    // Only the highest count: a row without values in the range gives every value 1.
    p.onlyhighest = true;
    p.qzfrom = 8;
    const auto high = gather(message);
    ASSERT_TRUE(high);
    EXPECT_EQ(pltjreport(*high, p)[4], "   共2次：8,9,10,") << "lines for 0 and 1 come first";

    p.n = 9;
    EXPECT_FALSE(gather(message));
    EXPECT_EQ(message, "统计期数必须是1到8之间的整数");
}

TEST_F(pltjtest, AFailedFormulaEndsTheCountWithTheConversionMessage)
{
    setscheme(ttdshtab::selfsh, 2, {"3", "z_nosuch("});
    std::string message;
    EXPECT_FALSE(gather(message));
    EXPECT_EQ(message, "'' 不是有效的整数值");
}

} // namespace
