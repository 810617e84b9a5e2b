// The magic scheme optimiser without its dialog: the random formulas, the formula search's
// limits, the magic search and its pool.
#include "predict_testing.h"
#include "u_btree_node.h"
#include "u_predict_scfa.h"
#include "u_quitflag.h"
#include "u_scfa_pool.h"

#include <deque>

namespace {

constexpr char zeros[] = "(0*ref(z_hw,1))+(0*ref(z_hw,2))+(0*ref(z_hw,3))+(0*ref(z_hw,4))+(0*ref(z_hw,5))+(0*ref(z_hw,6))";
constexpr char onefirst[] =
    "(1*ref(z_hw,1))+(0*ref(z_hw,2))+(0*ref(z_hw,3))+(0*ref(z_hw,4))+(0*ref(z_hw,5))+(0*ref(z_hw,6))";

// Runs a search to its end with the given candidates, the last repeated.
void runwith(tscfa_search& s, std::deque<std::string> candidates)
{
    s.randgs = [candidates](bool) mutable {
        std::string next = candidates.front();
        if (candidates.size() > 1)
            candidates.pop_front();
        return next;
    };
    for (int i = 0; i < 50 && s.step(); ++i) {
    }
}

TEST_F(predicttest, FormulaSearchTakesTheFirstCandidateWithinTheLimits)
{
    drawsA();
    const std::vector<tmlszh_fa_data> items{formulaitem(mlszh_shqm, "3", 1, 10)};
    struct tcase {
        int32_t from, to;
        std::optional<int32_t> lastlc;
        int64_t candidates; // 0: never accepted
    };
    const tcase cases[] = {
        {5, 8, {}, 2},  // 1,0,... is right in one of four draws (25); all 0 in three (75)
        {8, 5, {}, 2},  // an upside-down range walks the same draws
        {5, 8, 1, 0},   // all 0 is right in the last draw
    };
    for (const tcase& c : cases) {
        tscfa_limits limits;
        limits.lastlc = c.lastlc;
        tscfa_search s(pub, 1, items, limits, c.from, c.to);
        runwith(s, {onefirst, zeros, onefirst});
        EXPECT_TRUE(s.error.empty()) << s.error;
        if (c.candidates == 0) {
            EXPECT_TRUE(s.running());
            continue;
        }
        EXPECT_FALSE(s.running());
        EXPECT_EQ(s.candidates, c.candidates);
        EXPECT_EQ(s.items[0].gs, std::string("[q](") + zeros + ")%10+1");
    }
    // An indicator is read on the range only: it cannot be taken at records 3 and 6.
    const tmlszh_fa_data quotient = formulaitem(mlszh_zbsz, "3", 0, 9, "10/(z_num1-2)", "商");
    tscfa_search inrange(pub, 1, {quotient}, tscfa_limits{}, 7, 8);
    runwith(inrange, {zeros});
    EXPECT_TRUE(inrange.error.empty()) << inrange.error;
    EXPECT_EQ(inrange.candidates, 1);
}

TEST_F(predicttest, RandomFormulasAndTheirPool)
{
    EXPECT_EQ(poolformula({{5, 0}, {0, 331}, {12, 149}}), "ref(5*(z_num1)+0*(z_kd)+12*(zf(z_hz)),1)");
    drawsB();
    int32_t bad = 0;
    for (std::string_view line : scfa_pool) {
        try {
            bad += pub.mycompiler.compile(line) ? 0 : 1;
        } catch (const std::exception&) {
            ++bad;
        }
    }
    EXPECT_EQ(bad, 0);
    pub.randomgen.seed(7);
    const std::string pool = makerandgs(pub, false);
    EXPECT_TRUE(pool.starts_with("ref(") && pool.ends_with(",1)")) << pool;
    EXPECT_TRUE(pub.mycompiler.compile(pool)) << pool;
}

TEST_F(predicttest, MagicSearchRandomTakesTheFirstAndErrorsStop)
{
    drawsB();
    pub.magicgs = {"z_hz", "z_hz", "z_hz", "z_hz"};
    tmlszh_fa_data item = formulaitem(mlszh_shqm, "", 0, 9);
    item.method = 0;
    tscfa_limits random;
    random.randsc = true;
    tscfa_search first(pub, 0, {item}, random, 1, 5);
    runwith(first, {"ref(1*(z_num1),1)", "ref(2*(z_num1),1)"});
    EXPECT_EQ(first.candidates, 1);
    EXPECT_EQ(first.result[0], "ref(1*(z_num1),1)");
    EXPECT_EQ(first.result[3], "ref(2*(z_num1),1)") << "one formula per variant";
    EXPECT_EQ(pub.magicgs[0], "z_hz") << "only the launcher sets the magic formulas";
    // Nor does it read an indicator: one that does not compile is no hindrance.
    tmlszh_fa_data badzb = formulaitem(mlszh_zbsz, "", 0, 9, "z_nothing(", "坏");
    badzb.method = 0;
    tscfa_search unread(pub, 0, {badzb}, random, 1, 5);
    runwith(unread, {"ref(1*(z_num1),1)"});
    EXPECT_TRUE(unread.error.empty()) << unread.error;
    EXPECT_EQ(unread.candidates, 1);

    // No item: every candidate meets the limits; a candidate that does not compile stops.
    tscfa_search none(pub, 0, {}, tscfa_limits{}, 1, 5);
    runwith(none, {"z_num1"});
    EXPECT_EQ(none.candidates, 1);
    tscfa_search broken(pub, 0, {item}, tscfa_limits{}, 1, 5);
    runwith(broken, {"(("});
    EXPECT_FALSE(broken.error.empty());
    EXPECT_FALSE(broken.running());
}

// A random candidate whose own values overflow or divide by zero is rejected and the search
// goes on to the next; a candidate that does not compile, or an error of the scheme's own
// items, still ends the search with its message.
TEST_F(predicttest, ACandidateWhoseValuesFailIsRejectedAndTheSearchGoesOn)
{
    drawsB();
    tmlszh_fa_data magic = formulaitem(mlszh_shqm, "", 0, 9);
    magic.method = 0;
    tmlszh_fa_data badvariant = magic;
    badvariant.algorithm = 7;
    const tmlszh_fa_data formula = formulaitem(mlszh_shqm, "", 0, 9);
    const tmlszh_fa_data overflowingzb = formulaitem(mlszh_zbsz, "", 0, 9, "2147483647*z_num1", "溢出");
    struct tcase {
        const char* name;
        int mode;
        bool simple;
        std::vector<tmlszh_fa_data> items;
        std::deque<std::string> candidates;
        std::string error; // empty: the second candidate is taken
    };
    const tcase cases[] = {
        {"magic overflow", 0, true, {magic}, {"ref(2147483647*(z_num1),1)", "ref(1*(z_num1),1)"}, ""},
        {"magic division", 0, true, {magic}, {"ref(1*(100/(z_num1-1)),1)", "ref(1*(z_num1),1)"}, ""},
        {"quick overflow", 1, true, {formula}, {"(2147483647*ref(z_hw,1))", zeros}, ""},
        {"formula overflow", 1, false, {formula}, {"2147483647*z_num1", "0"}, ""},
        {"formula division", 1, false, {formula}, {"100/(z_num1-1)", "0"}, ""},
        {"magic, no formula", 0, true, {magic}, {"((", "ref(1*(z_num1),1)"}, "公式有误:(("},
        {"formula, no formula", 1, false, {formula}, {"((", "0"}, "公式有误！"},
        {"quick, no formula", 1, true, {formula}, {"1+", zeros}, "简易公式有误！"},
        {"quick, nested too deep", 1, true, {formula}, {"((((((1))))))", zeros}, "简易公式有误！"},
        {"the item's variant", 0, true, {badvariant}, {"ref(1*(z_num1),1)"}, "范围检查错误"},
        {"the item's indicator", 1, false, {overflowingzb}, {"0"}, "整数溢出"},
    };
    for (const tcase& c : cases) {
        tscfa_limits limits;
        limits.mbfrom = 0;
        limits.simple = c.simple;
        tscfa_search s(pub, c.mode, c.items, limits, 1, 5);
        runwith(s, c.candidates);
        EXPECT_FALSE(s.running()) << c.name;
        EXPECT_EQ(s.error, c.error) << c.name;
        if (c.error.empty()) {
            EXPECT_EQ(s.candidates, 2) << c.name;
        }
    }
}

// The session's end in the walk over the draws that readies the search (every item's values)
// stops it as 停止优化 does: no candidate tried, no error to show.
TEST_F(predicttest, TheSessionsEndStopsTheSearchInItsWalkOverTheDrawsWithNoError)
{
    struct tquitraised {
        tquitraised() { requestquit(); }
        ~tquitraised() { clearquitrequest(); }
    };
    drawsB();
    tmlszh_fa_data magic = formulaitem(mlszh_shqm, "", 0, 9);
    magic.method = 0;
    tscfa_limits never;
    never.lastlc = 100; // five periods never end on 100 right ones: no candidate ends the search
    tscfa_search s(pub, 0, {magic}, never, 1, 5);
    s.randgs = [](bool) { return std::string("ref(1*(z_num1),1)"); };
    {
        const tquitraised raised;
        EXPECT_FALSE(s.step());
    }
    EXPECT_FALSE(s.running());
    EXPECT_TRUE(s.error.empty()) << s.error;
    EXPECT_EQ(s.candidates, 0);
}

} // namespace
