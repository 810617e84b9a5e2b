// The optimiser's search: the candidate text and its direct value, the verdict of each kind,
// the accuracy band, the miss-run rules with their roll-back, and the settings it refuses.
#include "scfa_testing.h"
#include "u_btree_node.h"
#include "u_numlist.h"

#include <algorithm>
#include <tuple>

namespace {

class scfatest : public scfafixture {
protected:
    void SetUp() override { lottodraws(); }
    // Search mode over 2024003..2024008, kill main numbers 1..10, band 60..100.
    static tscfasettings killsearch(int32_t l, int32_t count)
    {
        tscfasettings s;
        s.kind = tscfakind::hmsh;
        s.hsqs = l;
        s.count = count;
        s.bandfrom = 60;
        s.firstqh = 2024003;
        s.lastqh = 2024008;
        return s;
    }
    static std::string constant(int32_t c0) { return "((0*ref(z_hw,1))+(0*ref(z_hw,2))+" + std::to_string(c0) + ")%10+1"; }
};

TEST_F(scfatest, CandidateTextAndItsDirectValueAgreeWithTheCompiledFormula)
{
    tscfasearch search(pub, scripted({4, 0, 17, 5}));
    tscfasettings s = killsearch(3, 1);
    s.zbcode = "z_hz";
    s.from = 2;
    s.to = 7;
    s.firstqh = 2024001;
    ASSERT_EQ(search.start(s), "");
    search.newgs();
    EXPECT_EQ(search.coef(), (std::vector<int32_t>{4, 0, 17, 5}));
    const std::string text = search.candidatetext();
    EXPECT_EQ(text, "((4*ref(z_hz,1))+(0*ref(z_hz,2))+(17*ref(z_hz,3))+5)%6+2");
    const tnodeptr tree = pub.mycompiler.compile(text);
    ASSERT_TRUE(tree);
    for (int32_t rec = 4; rec <= 8; ++rec) {
        pub.workdm.setrecno(rec);
        EXPECT_EQ(search.candidatevalue(rec), tree->evaluate()) << rec;
    }
    // The second draw has one draw before it (z_hz 6): only c1 and c0 count.
    EXPECT_EQ(search.candidatevalue(2), (4 * 6 + 5) % 6 + 2);
}

// A negative look-back combines no earlier draw: the candidate is c0 alone.
TEST_F(scfatest, ANegativeLookBackLeavesTheConstantAlone)
{
    tscfasearch search(pub, scripted({5, 9, 9}));
    tscfasettings s = killsearch(-3, 1);
    s.zbcode = "z_hz";
    s.from = 2;
    s.to = 7;
    ASSERT_EQ(search.start(s), "");
    search.newgs();
    EXPECT_EQ(search.coef(), std::vector<int32_t>{5});
    EXPECT_EQ(search.candidatetext(), "(5)%6+2");
    EXPECT_EQ(search.candidatevalue(4), 5 % 6 + 2);
}

// The look-back is bounded by the formula edits: the longest candidate of the largest L taken
// (coefficients of two digits, with the quick prefix) fits their 65,536 characters, one more
// term would not, and L past it is refused with that bound.
TEST_F(scfatest, TheLookBackIsBoundedByWhatTheFormulaEditHolds)
{
    for (const auto& [code, from, to] : std::vector<std::tuple<std::string, int32_t, int32_t>>{
             {"z_hz", 2, 7}, {"z_hw", 1, 10}, {"z_hz+z_hw", -5, 120}}) {
        SCOPED_TRACE(code);
        const int32_t most = scfa_maxhsqs(code, from, to);
        EXPECT_GT(most, 1000);
        const auto longest = [&](int32_t l) {
            return std::string("[q]").size() + scfacandidate(code, std::vector<int32_t>(std::size_t(l) + 1, 99), from, to).size();
        };
        EXPECT_LE(longest(most), 65536u);
        EXPECT_GT(longest(most + 1), 65536u);
        tscfasettings s = killsearch(most, 1);
        s.zbcode = code;
        s.from = from;
        s.to = to;
        s.search = false;
        EXPECT_EQ(tscfasearch(pub, scripted({1})).start(s), "");
        s.hsqs = most + 1;
        EXPECT_EQ(tscfasearch(pub, scripted({1})).start(s), "回溯期数不能大于" + std::to_string(most));
    }
}

TEST_F(scfatest, RuleThreeRollsBackARejectedCandidate)
{
    // Kill 4 misses 2024008; kill 8 misses 2024005 and 2024008 and is rejected there; kill
    // 9 misses 2024006; kill 10 misses 2024003 and 2024005, taken only because the roll-back
    // cleared 2024005 (4 of 6 right: 66.7%).
    for (const auto& [bandfrom, done] : std::vector<std::pair<double, int32_t>>{{60, 3}, {70, 2}}) {
        tscfasearch search(pub, constants({3, 7, 8, 9}, 2));
        tscfasettings s = killsearch(2, 3);
        s.bandfrom = bandfrom;
        s.wronggs_per_qs = {true, 1, 3};
        ASSERT_EQ(search.start(s), "");
        for (int i = 0; i < 4; ++i)
            search.step();
        ASSERT_EQ(search.done(), done) << bandfrom;
        EXPECT_EQ(search.gs(1), constant(3));
        EXPECT_EQ(search.gs(2), constant(8));
        if (done == 3) {
            EXPECT_EQ(search.gs(3), constant(9));
            EXPECT_FALSE(search.running());
        } else {
            EXPECT_TRUE(search.running());
        }
    }
}

TEST_F(scfatest, LongestMissRunAndTheMissRunAtTheEnd)
{
    // Kills 5, 10, 1, 6, 1, 8 on 2024003..2024008: the last two are misses.
    struct tcase {
        tscfarule r1, r4;
        bool taken;
    };
    for (const tcase& c : {tcase{{true, 1, 0}, {}, false}, tcase{{}, {true, 2, 5}, true},
                           tcase{{}, {true, 3, 5}, false}, tcase{{true, 2, 0}, {}, true}}) {
        tscfasearch search(pub, scripted({3, 1, 4}));
        ASSERT_EQ(search.start([&] {
            tscfasettings s = killsearch(2, 1);
            s.contwrong = c.r1;
            s.fags_lastlc = c.r4;
            return s;
        }()),
                  "");
        search.step();
        EXPECT_EQ(search.done(), c.taken ? 1 : 0) << c.r1.value << " " << c.r4.value;
        if (c.taken) {
            EXPECT_EQ(search.gs(1), "((3*ref(z_hw,1))+(1*ref(z_hw,2))+4)%10+1");
        }
    }
}

TEST_F(scfatest, RuleTwoBoundsTheSchemesMissRun)
{
    // Indicator kill of z_hw (6, 8, 9, 9, 4, 4, 3, 8) with constant values: 6 misses the
    // first issue, 8 the second (next to it: rejected), 3 the seventh (taken).
    tscfasearch search(pub, constants({6, 8, 3}, 0));
    tscfasettings s;
    s.kind = tscfakind::selfzb;
    s.targetgs = "z_hw";
    s.hsqs = 0;
    s.from = 0;
    s.to = 9;
    s.count = 3;
    s.bandfrom = 0;
    s.firstqh = 2024001;
    s.lastqh = 2024008;
    s.fa_contwrong = {true, 1, 5};
    ASSERT_EQ(search.start(s), "");
    for (int i = 0; i < 3; ++i)
        search.step();
    ASSERT_EQ(search.done(), 2);
    EXPECT_EQ(search.gs(1), "(6)%10+0");
    EXPECT_EQ(search.gs(2), "(3)%10+0");
}

TEST_F(scfatest, VerdictOfEachKindOnTheFirstDraw)
{
    // 2024001 is 01 02 03 (z_hw 6, tails 1 2 3): a constant candidate with band 100..100 is
    // taken exactly when it is right there.
    pub.zxtables = {};
    buildzxtables(pub.zxtables);
    const auto& z6 = pub.zxtables.zx6table;
    const int32_t at123 = static_cast<int32_t>(std::find(z6.begin(), z6.end(), 123) - z6.begin()) + 1;
    struct tcase {
        tscfakind kind;
        int32_t ddstyle, from, to, value;
        bool right;
    };
    for (const tcase& c : {tcase{tscfakind::hmsh, 0, 1, 10, 2, false}, tcase{tscfakind::hmsh, 0, 1, 10, 4, true},
                           tcase{tscfakind::hmtd, 0, 1, 10, 2, true}, tcase{tscfakind::hmtd, 0, 1, 10, 4, false},
                           tcase{tscfakind::hmsw, 0, 0, 9, 3, false}, tcase{tscfakind::hmsw, 0, 0, 9, 5, true},
                           tcase{tscfakind::selfzb, 0, 0, 9, 6, false}, tcase{tscfakind::selfzb, 0, 0, 9, 7, true},
                           tcase{tscfakind::ddtj, 0, 0, 999, 123, true}, tcase{tscfakind::ddtj, 0, 0, 999, 321, false},
                           tcase{tscfakind::ddtj, 1, 1, 120, at123, true},
                           tcase{tscfakind::ddtj, 1, 1, 120, at123 == 1 ? 2 : 1, false}}) {
        tscfasearch search(pub, constants({c.value - c.from}, 0));
        tscfasettings s;
        s.kind = c.kind;
        s.ddstyle = c.ddstyle;
        s.targetgs = "z_hw";
        s.hsqs = 0;
        s.from = c.from;
        s.to = c.to;
        s.bandfrom = 100;
        s.firstqh = s.lastqh = 2024001;
        ASSERT_EQ(search.start(s), "");
        search.step();
        EXPECT_EQ(search.done(), c.right ? 1 : 0) << static_cast<int>(c.kind) << " " << c.value;
    }
}

TEST_F(scfatest, RandomModeTakesEveryCandidateAndBadSettingsAreRefused)
{
    tscfasearch random(pub, scripted({1, 2, 3, 4, 5, 6}));
    tscfasettings s = killsearch(2, 2);
    s.search = false;
    s.firstqh = 2024008; // not read in random mode
    s.lastqh = 2024001;
    ASSERT_EQ(random.start(s), "");
    random.stepfor(std::chrono::milliseconds(50));
    EXPECT_FALSE(random.running());
    EXPECT_EQ(random.gs(1), "((1*ref(z_hw,1))+(2*ref(z_hw,2))+3)%10+1");
    EXPECT_EQ(random.gs(2), "((4*ref(z_hw,1))+(5*ref(z_hw,2))+6)%10+1");

    struct tcase {
        std::function<void(tscfasettings&)> set;
        std::string message;
    };
    for (const tcase& c : std::vector<tcase>{
             {[](tscfasettings& x) { x.firstqh = 2024008, x.lastqh = 2024003; }, "搜索范围有误：结束期号不能在起始期号之前"},
             {[](tscfasettings& x) { x.from = 10, x.to = 1; }, "取值范围有误：下限不能大于上限"},
             {[](tscfasettings& x) { x.kind = tscfakind::ddtj, x.ddstyle = 2, x.from = 1, x.to = 91; },
              "组三的取值范围必须在1到90之间"},
             {[](tscfasettings& x) { x.kind = tscfakind::ddtj, x.ddstyle = 3, x.from = 0, x.to = 220; },
              "组选的取值范围必须在1到220之间"},
             {[](tscfasettings& x) { x.kind = tscfakind::selfzb, x.targetgs = "z_hw+("; }, "目标公式有误"},
             {[](tscfasettings& x) { x.zbcode = "nosuch("; }, "指标有误"},
         }) {
        tscfasearch search(pub, scripted({}));
        tscfasettings x = killsearch(2, 1);
        c.set(x);
        EXPECT_EQ(search.start(x), c.message);
        EXPECT_FALSE(search.running());
    }
    // A first issue that is no working draw ends the run at once, without a formula.
    tscfasearch missing(pub, scripted({}));
    tscfasettings m = killsearch(2, 1);
    m.firstqh = 2023999;
    EXPECT_EQ(missing.start(m), "");
    EXPECT_FALSE(missing.running());
    EXPECT_EQ(missing.done(), 0);
}

} // namespace
