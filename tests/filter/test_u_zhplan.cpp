#include "u_zhplan.h"
#include "zh_testing.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// Formulas the check computes from a candidate's numbers instead of running their trees.
const std::vector<std::string> computed = {
    "z_hz",   "z_hw",   "z_wh",   "z_jshe", "z_oshe", "z_zshe", "z_hshe", "z_jsgs", "z_zsgs", "z_gwgs",
    "z_dsgs", "z_c3y0", "z_c3y1", "z_c3y2", "z_c4y0", "z_c4y1", "z_c4y2", "z_c4y3", "z_c5y0", "z_c5y1",
    "z_c5y2", "z_c5y3", "z_c5y4", "z_jhlx", "z_ohlx", "z_zhlx", "z_hhlx", "z_lmzs", "z_dds",  "z_kd",
    "z_zds",  "z_zxs",  "z_maxlh", "z_ac",  "z_num1", "z_num4", "combine_count(z_num2,z_num1,z_num4,z_num3,3,7)",
};

class Plan : public tzhtest {
protected:
    std::vector<tzh_result_item> rows() const
    {
        return {&s.zh_result->row(1), &s.zh_result->row(1) + s.zh_result_count};
    }

    // The one condition code with every other value of 0..299 accepted.
    void onlycond(const std::string& code)
    {
        std::vector<int32_t> values;
        for (int32_t v = 0; v < 300; v += 2)
            values.push_back(v);
        s.selfzb_count = 0;
        selfzb(code, values);
    }

    // The steps of the page's conditions that run no tree.
    int32_t computedsteps()
    {
        tzhcheck trees(s);
        EXPECT_EQ(trees.compile(*page), "");
        const tzhcheckdata data(*page, s);
        const tzhplan plan(data, trees);
        return static_cast<int32_t>(std::count_if(plan.steps.begin(), plan.steps.end(), [](const tzhstep& step) { return step.safe; }));
    }

    // 继续过滤 of list on code: the groups kept.
    std::vector<tzh_result_item> kept(const std::vector<tzh_result_item>& list, const std::string& code, int32_t threads)
    {
        onlycond(code);
        page->threads = threads;
        EXPECT_TRUE(page->compileconds());
        std::copy(list.begin(), list.end(), &s.zh_result->row(1));
        s.zh_result_count = static_cast<int32_t>(list.size());
        page->filterresult();
        return rows();
    }
};

TEST_F(Plan, ComputedIndicatorsKeepWhatTheirTreesKeep)
{
    // Sets of a lotto kind, and digit fillings with repeated numbers in any order; "+0"
    // makes a formula that only its tree computes.
    for (const bool sets : {true, false}) {
        if (sets)
            kind(1, 20, 4, true, true, {{1, 5, 9, 13}, {2, 4, 6, 8}});
        else
            kind(0, 9, 4, false, false, {{1, 5, 9, 3}, {2, 4, 6, 8}});
        std::vector<tzh_result_item> list;
        std::size_t total = 0;
        tcombcursor sets20(std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 4);
        tfillcursor digits(0, 9, 4);
        for (int64_t i = 0; i < (sets ? sets20.total() : digits.total()); ++i) {
            tzh_result_item& g = list.emplace_back();
            std::copy_n(sets ? sets20.group() : digits.group(), 4, g.begin());
            sets ? sets20.next() : digits.next();
        }
        for (const std::string& code : computed) {
            const std::vector<tzh_result_item> direct = kept(list, code, 1);
            EXPECT_EQ(computedsteps(), 1) << code;
            total += direct.size();
            EXPECT_TRUE(direct == kept(list, "(" + code + ")+0", 1)) << code << (sets ? " sets" : " digits");
            EXPECT_EQ(computedsteps(), 0) << code;
        }
        // About half of the groups pass each condition.
        EXPECT_GT(total, list.size() * computed.size() / 4);
        EXPECT_LT(total, list.size() * computed.size() * 3 / 4);
    }
}

// Runs of groups that share all numbers but the last are answered by masks over the last
// number; each group checked alone (a check of its own, which takes no mask) is the measure.
TEST_F(Plan, RunsCheckedAtOnceKeepWhatEachGroupCheckedAloneKeeps)
{
    std::vector<std::vector<int32_t>> draws;
    for (int32_t i = 0; i < 300; ++i)
        draws.push_back({1 + i % 5, 6 + i % 4, 10 + i % 3, 13 + i % 4, 17 + i % 4});
    kind(1, 20, 5, true, true, draws);
    // Every kind of step the masks answer, none of them tolerated unless the case says so.
    const std::vector<std::pair<std::string, std::vector<int32_t>>> conds = {
        {"z_hz", {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62}},
        {"z_hw", {0, 1, 2, 4, 5, 7, 8, 9}},
        {"z_kd", {9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {"z_zds", {12, 13, 14, 15, 16, 17, 18, 20}},
        {"z_zxs", {1, 2, 3, 4, 5, 6, 8}},
        {"z_maxlh", {1, 2}},
        {"z_jhlx", {0, 1}},
        {"z_ac", {3, 4, 5, 6}},
        {"z_num2", {2, 3, 4, 5, 6, 7, 9}},
        {"z_num5", {13, 14, 15, 16, 17, 18, 19, 20}},
        {"z_jsgs", {1, 2, 3, 4}},
        {"z_zsgs", {0, 1, 2, 3}},
        {"combine_count(z_num1,z_num2,z_num3,z_num4,z_num5,8,14)", {1, 2, 3}},
    };
    struct tcase {
        const char* name;
        bool tolerant; // every third condition tolerated, 总容错 0..1
    };
    for (const tcase& c : {tcase{"strict", false}, tcase{"tolerant", true}}) {
        SCOPED_TRACE(c.name);
        s.selfzb_count = 0;
        for (std::size_t i = 0; i < conds.size(); ++i)
            selfzb(conds[i].first, conds[i].second, c.tolerant && i % 3 == 0);
        s.selfcond_count = 0;
        hitrow(false, {2, 4, 6, 8, 10, 12}, {1, 2, 3});
        page->cb_rcnumlimit = c.tolerant;
        page->rc_from = 0;
        page->rc_to = 1;
        page->cb_nothistory = true;
        page->fillhist();
        page->zsel.fill(0);
        page->zdm.fill(0);
        for (int32_t n = 1; n <= 20; ++n)
            page->zsel[static_cast<std::size_t>(n)] = n != 11;
        page->zdm[3] = 1; // 定胆: every group holds 3

        // Every set of 1..20 (11 included, which is not selectable), in order and shuffled.
        std::vector<tzh_result_item> all;
        for (tcombcursor cur(std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 5);
             all.size() < static_cast<std::size_t>(cur.total()); cur.next()) {
            tzh_result_item& g = all.emplace_back();
            std::copy_n(cur.group(), 5, g.begin());
        }
        std::vector<tzh_result_item> shuffled = all;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
        generate(1);
        const std::vector<tzh_result_item> generated(&s.zh_result->row(1), &s.zh_result->row(1) + s.zh_result_count);
        const auto alone = [&](const std::vector<tzh_result_item>& list) {
            std::vector<tzh_result_item> kept;
            for (const tzh_result_item& g : list)
                if (accepts({g.begin(), g.begin() + 5}))
                    kept.push_back(g);
            return kept;
        };
        const std::vector<tzh_result_item> expected = alone(all);
        EXPECT_GT(expected.size(), 50u);
        EXPECT_LT(expected.size(), all.size() / 4);
        EXPECT_TRUE(generated == expected);
        for (const std::vector<tzh_result_item>* list : {&all, &shuffled}) {
            std::copy(list->begin(), list->end(), &s.zh_result->row(1));
            s.zh_result_count = static_cast<int32_t>(list->size());
            page->filterresult();
            const std::vector<tzh_result_item> kept(&s.zh_result->row(1), &s.zh_result->row(1) + s.zh_result_count);
            EXPECT_TRUE(kept == alone(*list)) << (list == &all ? "in order " : "shuffled ") << kept.size() << " " << alone(*list).size();
        }
    }
}

TEST_F(Plan, EveryKindOfConditionGivesTheSameGroupsOnOneAndAllThreads)
{
    std::vector<std::vector<int32_t>> draws;
    for (int32_t i = 0; i < 400; ++i)
        draws.push_back({1 + i % 9, 10 + i % 7, 17 + i % 5, 22 + i % 3, 25 + i % 6, 31 + i % 3});
    kind(1, 33, 6, true, true, draws);
    const auto row = [](const char* code, int32_t from, int32_t to, bool tolerance) {
        tselfzbnode r;
        r.code = code;
        r.tolerance = tolerance ? 1 : 0;
        for (int32_t v = from; v <= to; ++v)
            r.values.push_back(v);
        return r;
    };
    ASSERT_TRUE(appendcondrow(s.regularzb_list, s.regularzb_count, row("z_hz", 70, 140, false), notes));
    ASSERT_TRUE(appendcondrow(s.regularzb_list, s.regularzb_count, row("z_ac", 6, 10, true), notes));
    ASSERT_TRUE(appendcondrow(s.regularzb_list, s.regularzb_count, row("zf(z_kd)", 0, 6, true), notes));
    selfzb("z_jsgs", {2, 3, 4});
    selfzb("z_jhlx", {0, 1}, true);
    selfzb("z_num6-z_num1", {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}, true);
    selfzb("combine_count(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,1,11)", {1, 2, 3}, true);
    hitrow(false, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2}, true);
    hitrow(true, {1, 3, 5}, {1, 2, 3, 4}, true, true);
    hitrow(true, {0, 2}, {0, 1, 2});
    page->tfuncpart_collect[0] = {"", "z_num2-z_num1>1", 0, 1};
    page->tfuncpart_collect_count = 1;
    page->cb_notequaldist = true;
    page->cb_specnext = true;
    page->cb_nothistory = true;
    page->fillhist();
    page->cb_rcnumlimit = true;

    for (const auto& [from, to] : {std::pair{0, 2}, {1, 3}, {2, 5}}) {
        page->rc_from = from;
        page->rc_to = to;
        generate(1);
        const std::vector<tzh_result_item> one = rows();
        EXPECT_GT(one.size(), 1000u);
        generate(0);
        EXPECT_TRUE(rows() == one) << from << ".." << to;

        // 继续过滤 of every set with the first condition narrowed keeps a part, in order.
        s.regularzb_list[1].values = {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 110, 120};
        ASSERT_TRUE(page->compileconds());
        std::vector<std::vector<tzh_result_item>> again;
        for (const int32_t threads : {1, 0}) {
            page->threads = threads;
            std::copy(one.begin(), one.end(), &s.zh_result->row(1));
            s.zh_result_count = static_cast<int32_t>(one.size());
            page->filterresult();
            again.push_back(rows());
        }
        EXPECT_LT(again[0].size(), one.size());
        EXPECT_GT(again[0].size(), 0u);
        EXPECT_TRUE(again[0] == again[1]);
        s.regularzb_list[1] = row("z_hz", 70, 140, false);
    }
}

} // namespace
