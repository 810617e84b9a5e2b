#include "u_errors.h"
#include "u_public.h"
#include "u_zb_history.h"
#include "u_zbvalue.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using tdraw = std::vector<int32_t>;

// A working set of the given draws (fields 1.. in order), issues 1001.., cursor on the last.
void setdraws(tpublic& s, int32_t zcount, int32_t fcount, const std::vector<tdraw>& draws)
{
    s.zcount = zcount;
    s.fcount = fcount;
    s.zmin = 1;
    s.zmax = 10;
    filldraws(s.workdm, draws, 1001);
}

tzbfunc historyfunc(std::string_view key)
{
    for (const tzbfuncentry& e : zbtable_history)
        if (e.key == key)
            return e.func;
    ADD_FAILURE() << "no history key " << key;
    return zb_none;
}

struct tcase {
    const char* key;
    int32_t expected;
};

// Evaluates each key on record r and checks that the cursor stays there.
void expectat(tpublic& s, int32_t r, std::initializer_list<tcase> cases)
{
    for (const tcase& c : cases) {
        s.workdm.setrecno(r);
        EXPECT_EQ(historyfunc(c.key)(s, false), c.expected) << c.key << " at record " << r;
        EXPECT_EQ(s.workdm.recno(), r) << c.key;
    }
}

class HistoryIndicators : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};
};

} // namespace

TEST_F(HistoryIndicators, ComparesWithThePreviousDraw)
{
    setdraws(s, 5, 0, {{1, 2, 3, 4, 5}, {3, 6, 9, 2, 7}});
    expectat(s, 2, {{"z_cmgs", 2}, {"z_nmzs", 3}, {"z_twycgs", 0}, {"z_szycgs", 2},
                    {"z_xlgs", 5}, {"z_zxlgs", 2}, {"z_yxlgs", 3}});
}

TEST_F(HistoryIndicators, SamePositionsTailsAndEachNumberOnce)
{
    // Previous 11, 4, 20, 6; current 11, 5, 3, 18: 11 repeats in place; 5 has two
    // neighbours and counts once, 3 has one. Tails now 1, 3, 5, 8, before 0, 1, 4, 6:
    // t + 1 before for 3 and 5, t - 1 before for 1 and 5.
    setdraws(s, 4, 0, {{11, 4, 20, 6}, {11, 5, 3, 18}});
    expectat(s, 2, {{"z_cmgs", 1}, {"z_nmzs", 2}, {"z_twycgs", 1}, {"z_szycgs", 1},
                    {"z_zxlgs", 2}, {"z_yxlgs", 2}, {"z_xlgs", 4}});
}

TEST_F(HistoryIndicators, FirstDrawIsComparedWithItselfExceptRepeats)
{
    setdraws(s, 3, 0, {{3, 4, 9}, {1, 2, 3}});
    // Tails 3, 4, 9 against themselves: 3 has 4 above, 4 has 3 below, 9 nothing.
    expectat(s, 1, {{"z_cmgs", 0}, {"z_twycgs", 3}, {"z_szycgs", 3}, {"z_nmzs", 2},
                    {"z_xlgs", 2}, {"z_zxlgs", 1}, {"z_yxlgs", 1},
                    {"z_num1yl_toall", 0}, {"z_num3yl_toall", 0}, {"z_num1wsyl_toall", 0},
                    {"f_num1yl_toall", 0}, {"z_ylhz", 0},
                    {"z_lwr_lmgs", 3}, {"z_lwr_wmgs", 0}, {"z_lwr_rmgs", 0},
                    {"z_whlwr_lmgs_0", 3}, {"z_whlwr_lmgs_1", 3}});
}

TEST_F(HistoryIndicators, GlobalOmissions)
{
    // Three main numbers and one special (field 4).
    setdraws(s, 3, 1, {{1, 2, 3, 5}, {4, 5, 6, 7}, {7, 8, 1, 5}, {2, 9, 4, 3}, {1, 6, 10, 5}});
    // At record 5: 1 was last in record 3 (one draw between), 6 in record 2, 10 never;
    // tail 0 never; special 5 in record 3.
    expectat(s, 5, {{"z_num1yl_toall", 1}, {"z_num2yl_toall", 2}, {"z_num3yl_toall", 4},
                    {"z_num1wsyl_toall", 1}, {"z_num2wsyl_toall", 2}, {"z_num3wsyl_toall", 4},
                    {"f_num1yl_toall", 1}, {"z_ylhz", 1 + 2 + 4}});
    // At record 2: 4 never appeared before, so its omission is the number of earlier draws.
    expectat(s, 2, {{"z_num1yl_toall", 1}, {"z_ylhz", 3}});
    // At record 4: 2 was last in record 1, 9 never, 4 in record 2.
    expectat(s, 4, {{"z_num1yl_toall", 2}, {"z_num3yl_toall", 1}, {"z_ylhz", 2 + 3 + 1}});
    // Position 4 of a three-number draw is the special number, read as it stands.
    expectat(s, 5, {{"z_num4yl_toall", 2}});
}

TEST_F(HistoryIndicators, WithoutSpecialsNoDrawHoldsTheSpecial)
{
    setdraws(s, 3, 0, {{1, 2, 3, 5}, {4, 5, 6, 5}, {1, 2, 3, 5}});
    expectat(s, 3, {{"f_num1yl_toall", 2}, {"f_num2yl_toall", 2}});
}

TEST_F(HistoryIndicators, ColdWarmHotNumbersOverTheWindow)
{
    setdraws(s, 3, 0, {{1, 2, 3}, {1, 4, 5}, {1, 2, 6}, {2, 7, 8}, {1, 7, 9}});
    s.lwr_coldcs = 0;
    s.lwr_hotcs = 3;
    struct {
        int32_t window, cold, warm, hot;
    } const cases[] = {
        {3, 1, 2, 0},  // counts 1:2, 7:1, 9:0
        {4, 1, 1, 1},  // 1:3
        {30, 1, 1, 1}, // only four earlier draws
        {0, 3, 0, 0},  // empty window: all cold
    };
    for (const auto& c : cases) {
        s.lwr_qs = c.window;
        SCOPED_TRACE(c.window);
        expectat(s, 5, {{"z_lwr_lmgs", c.cold}, {"z_lwr_wmgs", c.warm}, {"z_lwr_rmgs", c.hot}});
    }
}

TEST_F(HistoryIndicators, ColdWarmHotTailsByDrawAndByNumber)
{
    s.lwr_ws_qs = 2;
    s.lwr_ws_coldcs = 0;
    s.lwr_ws_hotcs = 2;
    setdraws(s, 3, 0, {{9, 9, 9}, {1, 11, 5}, {2, 12, 13}, {1, 2, 7}});
    // Window records 3 and 2: tail 1 in one draw twice, tail 2 in one draw twice, tail 7 never.
    expectat(s, 4, {{"z_whlwr_lmgs_0", 1}, {"z_whlwr_wmgs_0", 2}, {"z_whlwr_rmgs_0", 0},
                    {"z_whlwr_lmgs_1", 1}, {"z_whlwr_wmgs_1", 0}, {"z_whlwr_rmgs_1", 2}});
}

TEST_F(HistoryIndicators, RangeErrorsKeepTheCursor)
{
    // A number above 49 has no cold/warm/hot counter, in the window or in the draw.
    setdraws(s, 2, 0, {{50, 1}, {2, 3}});
    s.workdm.setrecno(2);
    EXPECT_THROW(z_lwr_lmgs(s, false), erangeerror);
    EXPECT_EQ(s.workdm.recno(), 2);
    s.workdm.setrecno(1);
    EXPECT_THROW(z_lwr_rmgs(s, false), erangeerror);

    // The previous draw's numbers are held for ten positions.
    std::vector<tdraw> eleven(2, tdraw{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    setdraws(s, 11, 0, eleven);
    for (tzbfunc f : {z_cmgs, z_nmzs, z_twycgs}) {
        s.workdm.setrecno(2);
        EXPECT_THROW(f(s, false), erangeerror);
        EXPECT_EQ(s.workdm.recno(), 2);
    }
    s.workdm.setrecno(1);
    EXPECT_EQ(z_cmgs(s, false), 0);
    EXPECT_EQ(z_szycgs(s, false), 11) << "tails need no store of positions";
}

TEST_F(HistoryIndicators, TableFlags)
{
    // Reached through getzbvalue (E) or only by the formula compiler.
    const std::vector<std::string> viagetzbvalue = {
        "z_cmgs", "z_nmzs", "z_lwr_lmgs", "z_whlwr_rmgs_1", "z_num7yl_toall", "z_ylhz"};
    const std::vector<std::string> compileronly = {
        "z_twycgs", "z_szycgs", "z_xlgs", "z_zxlgs", "z_yxlgs", "z_num1wsyl_toall", "f_num2yl_toall"};
    EXPECT_EQ(zbtable_history.size(), 33u);
    for (const tzbfuncentry& e : zbtable_history)
        EXPECT_TRUE(e.f) << e.key;
    for (const std::string& k : viagetzbvalue) {
        ASSERT_NE(findzbfunc(k), nullptr) << k;
        EXPECT_TRUE(findzbfunc(k)->e) << k;
    }
    for (const std::string& k : compileronly) {
        ASSERT_NE(findzbfunc(k), nullptr) << k;
        EXPECT_FALSE(findzbfunc(k)->e) << k;
        EXPECT_EQ(getzbvalue(s, false, k), zb_nokey) << k;
    }
}
