#include "u_errors.h"
#include "u_public.h"
#include "u_zbvalue.h"
#include "u_zones.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using tdraw = std::vector<int32_t>;

class IndicatorEvaluation : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    // Numbers 1..10; the draws fill fields 1.. in order, issues 1001.., cursor on the last.
    void setdraws(int32_t zcount, int32_t fcount, const std::vector<tdraw>& draws)
    {
        s.zcount = zcount;
        s.fcount = fcount;
        s.zmin = 1;
        s.zmax = 10;
        buildfqtables(s);
        filldraws(s.workdm, draws, 1001);
    }

    int32_t valueat(int32_t r, std::string_view key)
    {
        s.workdm.setrecno(r);
        const int32_t v = getzbvalue(s, false, key);
        EXPECT_EQ(s.workdm.recno(), r) << key;
        return v;
    }
};

// First positions 3, 5, 3, 4, 3, 3; sums 4, 8, 5, 7, 12, 10.
const std::vector<tdraw> derivationdraws = {{3, 1}, {5, 3}, {3, 2}, {4, 3}, {3, 9}, {3, 7}};

// The keys getzbvalue answers without the hand-over, as listed for the dispatch.
std::set<std::string> dispatchkeys()
{
    std::set<std::string> keys = {
        "z_hz", "z_hw", "z_wh", "z_jshe", "z_oshe", "z_zshe", "z_hshe", "z_dxqdshe",
        "z_dxqxshe", "z_dzxqdshe", "z_dzxqzshe", "z_dzxqxshe", "z_c3yshe", "z_c4yshe",
        "z_c5yshe", "z_0lhe", "z_1lhe", "z_2lhe", "z_gwhe", "z_xjhe", "z_djhe", "z_xohe",
        "z_dohe", "z_xzhe", "z_dzhe", "z_xhhe", "z_dhhe", "test", "f_num1", "f_num2", "f_hz",
        "f_cz", "z_dsgs", "z_jsgs", "z_zsgs", "z_wzgs", "z_lmzs", "z_ac", "z_zdjj", "z_zxjj",
        "z_jjgs", "z_gwgs", "z_jhlx", "z_ohlx", "z_zhlx", "z_hhlx", "z_maxlh", "z_3fq_1qgs",
        "z_3fq_2qgs", "z_3fq_3qgs", "z_cmgs", "z_nmzs", "z_lwr_lmgs", "z_lwr_wmgs",
        "z_lwr_rmgs", "z_whlwr_lmgs_0", "z_whlwr_wmgs_0", "z_whlwr_rmgs_0", "z_whlwr_lmgs_1",
        "z_whlwr_wmgs_1", "z_whlwr_rmgs_1", "z_ylhz", "z_ylhzzf", "z_aver", "f_aver", "z_pd",
        "z_sd", "f_pd"};
    for (int k = 1; k <= 10; ++k)
        keys.insert("z_num" + std::to_string(k));
    for (int k = 1; k <= 7; ++k) {
        keys.insert("z_num" + std::to_string(k) + "_w");
        keys.insert("z_num" + std::to_string(k) + "yl_toall");
    }
    for (int a = 2; a <= 7; ++a)
        for (int b = 1; b < a; ++b) {
            keys.insert("xh" + std::to_string(a) + std::to_string(b));
            keys.insert("xc" + std::to_string(a) + std::to_string(b));
        }
    for (int d = 3; d <= 5; ++d)
        for (int r = 0; r < d; ++r)
            keys.insert("z_c" + std::to_string(d) + "y" + std::to_string(r));
    std::vector<std::string> bases = {"z_hz", "z_wh", "z_hw", "f_num1", "f_num2", "z_pd", "z_sd", "z_aver"};
    for (int k = 1; k <= 7; ++k)
        bases.push_back("z_num" + std::to_string(k));
    for (const std::string& b : bases)
        for (const char* suffix : {"yl", "ylzf", "zf"})
            keys.insert(b + suffix);
    return keys;
}

} // namespace

TEST_F(IndicatorEvaluation, AtTheFirstDrawAmplitudeIsTheValueAndOmissionsAreZero)
{
    setdraws(2, 0, derivationdraws);
    EXPECT_EQ(valueat(1, "z_hzzf"), valueat(1, "z_hz"));
    EXPECT_EQ(valueat(1, "z_hzzf"), 4);
    EXPECT_EQ(valueat(1, "z_num1yl"), 0);
    EXPECT_EQ(valueat(1, "z_num1ylzf"), 0);
    EXPECT_EQ(valueat(1, "z_ylhzzf"), 0);
}

TEST_F(IndicatorEvaluation, FormulaAmplitudeLeavesTheOlderEvaluatorInDrawMode)
{
    setdraws(2, 0, derivationdraws);
    s.gsmode = true;
    EXPECT_EQ(valueat(6, "z_ylhzzf"), 1);
    EXPECT_FALSE(s.gsmode);
}

TEST_F(IndicatorEvaluation, OmissionAmplitudeAndOmissionAmplitude)
{
    setdraws(2, 0, derivationdraws);
    struct {
        int32_t r;
        const char* key;
        int32_t expected;
    } const cases[] = {
        // z_num1: 3, 5, 3, 4, 3, 3. yl 0, 1, 1, 3, 1, 0 (4 never came before: r - 1).
        {2, "z_num1yl", 1}, {3, "z_num1yl", 1}, {4, "z_num1yl", 3}, {5, "z_num1yl", 1},
        {6, "z_num1yl", 0},
        {2, "z_num1ylzf", 1}, {3, "z_num1ylzf", 0}, {4, "z_num1ylzf", 2}, {5, "z_num1ylzf", 2},
        {6, "z_num1ylzf", 1},
        {1, "z_num1zf", 3}, {2, "z_num1zf", 2}, {4, "z_num1zf", 1}, {6, "z_num1zf", 0},
        // z_hz: 4, 8, 5, 7, 12, 10; z_hw 4, 8, 5, 7, 2, 0; z_wh 4, 8, 5, 7, 12, 10.
        {5, "z_hzyl", 4}, {6, "z_hzyl", 5}, {6, "z_hzzf", 2}, {6, "z_hzylzf", 1},
        {6, "z_hwyl", 5}, {6, "z_hwzf", 2}, {6, "z_whzf", 2},
        // z_ylhz: 4 at record 5 (9 never before), 5 at record 6 (7 never before).
        {6, "z_ylhzzf", 1}, {5, "z_ylhzzf", 4 - 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueat(c.r, c.key), c.expected) << c.key << " at record " << c.r;
}

TEST_F(IndicatorEvaluation, KeysThatNameNoIndicator)
{
    setdraws(2, 0, derivationdraws);
    // Undefined amplitudes, upper case, a trailing blank, compiler-only names.
    for (const char* key : {"xh21zf", "f_sd", "Z_HZ", "z_hz ", " z_hz", "", "z_kd",
                            "z_xlgs", "z_num1wsyl_toall", "z_aczf", "z_num8yl", "f_hzzf", "zb"})
        EXPECT_EQ(valueat(6, key), zb_nokey) << '"' << key << '"';
}

TEST_F(IndicatorEvaluation, OtherKeysGoToTheFirstParameterisedFamilyTheyContain)
{
    struct {
        const char* key;
        const char* prefix;
        const char* params;
    } const cases[] = {
        {"c_hz3", "c_hz", ""}, // the character after the prefix is skipped unseen
        {"c_cz_3", "c_cz", "3"},
        {"c_czx3", "c_cz", "3"},
        {"my_c_cz_3", "c_cz", "3"},
        {"c_xw_cz_12", "c_xw_cz", "12"},
        {"c_xw_hz_7", "c_xw_hz", "7"},
        {"c_lwr_5_0_2", "c_lwr", "5_0_2"},
        {"c_same_0_10_c_hz_2", "c_hz", "2"}, // an earlier family wins wherever it stands
        {"c_zhfx_z_hz|z_wh", "c_zhfx", "z_hz|z_wh"},
        {"c_3zbzh", "c_3zbzh", ""},
    };
    for (const auto& c : cases) {
        std::string_view params = "unset";
        const tczbfamily* family = findczbfamily(c.key, params);
        ASSERT_NE(family, nullptr) << c.key;
        EXPECT_EQ(family->prefix, c.prefix) << c.key;
        EXPECT_EQ(params, c.params) << c.key;
    }
    std::string_view params;
    EXPECT_EQ(findczbfamily("xh21zf", params), nullptr);
    EXPECT_EQ(findczbfamily("C_HZ_3", params), nullptr);
}

TEST_F(IndicatorEvaluation, DispatchHoldsExactlyTheListedKeys)
{
    std::set<std::string> answered, all;
    size_t compilernames = 0;
    for (const tzbkey& k : zbvaluekeys()) {
        EXPECT_TRUE(all.insert(std::string(k.key)).second) << "twice: " << k.key;
        if (k.e)
            answered.insert(std::string(k.key));
        compilernames += k.entry && k.entry->f;
    }
    EXPECT_EQ(answered, dispatchkeys());
    // The compiler's 125 identifiers.
    EXPECT_EQ(compilernames, 125u);
}

TEST_F(IndicatorEvaluation, CompilerLookUpGivesTableEntries)
{
    const tzbfuncentry* hz = findzbfunc("z_hz");
    ASSERT_NE(hz, nullptr);
    EXPECT_TRUE(hz->f && hz->e);
    const tzbfuncentry* kd = findzbfunc("z_kd");
    ASSERT_NE(kd, nullptr);
    EXPECT_TRUE(kd->f && !kd->e);
    EXPECT_EQ(findzbfunc("z_num1yl"), nullptr) << "derived keys have no function of their own";
    EXPECT_EQ(findzbfunc("Z_HZ"), nullptr);
    EXPECT_EQ(findzbfunc("c_hz_3"), nullptr);

    setdraws(2, 0, derivationdraws);
    EXPECT_EQ(hz->func(s, false), 10);
    EXPECT_EQ(getfuncyl(s, false, hz->func), 5);
    EXPECT_EQ(zb_none(s, false), novalue);
    EXPECT_EQ(zb_none(s, true), novalue);
}

TEST_F(IndicatorEvaluation, EveryKeyOnEveryDrawLeavesTheCursorWhereItWas)
{
    struct tfixture {
        int32_t zcount, fcount;
        std::vector<tdraw> draws;
    };
    const tfixture fixtures[] = {
        // Ten places; z_dxhm fails from the draw starting with 3 on.
        {10, 0, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 8, 1, 10, 5, 7, 2, 9, 4, 6},
                 {2, 1, 4, 3, 6, 5, 8, 7, 10, 9}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                 {1, 3, 5, 7, 9, 2, 4, 6, 8, 10}}},
        // Five main numbers and two specials.
        {5, 2, {{1, 2, 3, 4, 5, 6, 7}, {6, 7, 8, 9, 10, 1, 2}, {2, 4, 6, 8, 10, 2, 1}, {1, 3, 5, 7, 9, 1, 2}}},
    };
    int evaluations = 0, failures = 0;
    for (const tfixture& fx : fixtures) {
        setdraws(fx.zcount, fx.fcount, fx.draws);
        const int32_t n = s.workdm.recordcount();
        // Each draw with clear flags, then the last one past its end and the first before it.
        std::vector<std::pair<int32_t, int>> places;
        for (int32_t r = 1; r <= n; ++r)
            places.push_back({r, 0});
        places.push_back({n, 1});
        places.push_back({1, -1});
        for (const tzbkey& k : zbvaluekeys())
            for (const auto& [r, flag] : places) {
                for (int via = 0; via < 2; ++via) {
                    if (via == 0 && !k.e)
                        continue;
                    if (via == 1 && !k.entry)
                        continue;
                    s.workdm.setrecno(r);
                    if (flag > 0)
                        s.workdm.next();
                    if (flag < 0)
                        s.workdm.prior();
                    const bool eof = s.workdm.eof(), bof = s.workdm.bof();
                    try {
                        ++evaluations;
                        if (via == 0)
                            getzbvalue(s, false, k.key);
                        else
                            k.entry->func(s, false);
                    } catch (const ezizerror&) {
                        ++failures;
                    }
                    ASSERT_EQ(s.workdm.recno(), r) << k.key << " via " << via;
                    ASSERT_EQ(s.workdm.eof(), eof) << k.key;
                    ASSERT_EQ(s.workdm.bof(), bof) << k.key;
                }
            }
    }
    EXPECT_GT(evaluations, 1000);
    EXPECT_GT(failures, 0) << "the fixture reaches the error paths too";
}

TEST_F(IndicatorEvaluation, AnErrorInsideADerivationKeepsTheCursor)
{
    // With a window of one draw the cold/warm/hot count works on record 3 and fails on
    // record 2, whose window holds 60 (no counter for it).
    setdraws(1, 0, {{60}, {2}, {3}});
    s.lwr_qs = 1;
    const tzbfunc lwr = findzbfunc("z_lwr_lmgs")->func;
    s.workdm.setrecno(3);
    EXPECT_THROW(getfuncyl(s, false, lwr), erangeerror);
    EXPECT_EQ(s.workdm.recno(), 3);
    EXPECT_THROW(getfuncylzf(s, false, lwr), erangeerror);
    EXPECT_EQ(s.workdm.recno(), 3);
    s.workdm.setrecno(2);
    EXPECT_THROW(getfunczf(s, false, lwr), erangeerror);
    EXPECT_EQ(s.workdm.recno(), 2);
}
