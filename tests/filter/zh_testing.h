#pragma once
// A number-group page on a state of its own kind and draws, and the result list as text.
#include "u_public.h"
#include "u_zh.h"
#include "u_zhconds.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class tzhtest : public ::testing::Test {
protected:
    ttempfolder dir;
    tscriptednotifier notes;
    tpublic s{dir.path(), &notes};
    std::unique_ptr<tzhpage> page;

    // Numbers lo..hi, k per group; sets when the kind keeps its numbers sorted, else ordered
    // groups; lotto or digit type. The working draws: draws, or one placeholder draw.
    void kind(int32_t lo, int32_t hi, int32_t k, bool sets, bool lotto = true,
              const std::vector<std::vector<int32_t>>& draws = {})
    {
        s.zmin = lo;
        s.zmax = hi;
        s.zcount = k;
        s.curdatainfo().b_permstyle = sets ? 1 : 0;
        s.curcp().ltorsz = lotto ? 1 : 0;
        std::vector<int32_t> first;
        for (int32_t j = 0; j < k; ++j)
            first.push_back(lo + j);
        filldraws(s.workdm, draws.empty() ? std::vector<std::vector<int32_t>>{first} : draws, 2024001);
        page = std::make_unique<tzhpage>(s);
    }

    // An indicator condition of 自定义指标.
    void selfzb(const std::string& code, std::vector<int32_t> values, bool tolerance = false)
    {
        tselfzbnode row;
        row.code = code;
        row.values = std::move(values);
        row.tolerance = tolerance ? 1 : 0;
        ASSERT_TRUE(appendcondrow(s.selfzb_list, s.selfzb_count, std::move(row), notes));
    }

    // A number-hit row of 出号设置 (tails false) or 尾号设置.
    void hitrow(bool tails, std::vector<uint8_t> nums, std::vector<int32_t> hits, bool tolerance = false, bool distinct = false)
    {
        tselfcond_item row;
        std::copy(nums.begin(), nums.end(), row.numbers.begin());
        row.n = static_cast<uint8_t>(nums.size());
        row.hits = std::move(hits);
        row.tolerance = tolerance ? 1 : 0;
        row.distinct = distinct ? 1 : 0;
        if (tails)
            ASSERT_TRUE(appendcondrow(s.selfcond_ws_list, s.selfcond_ws_count, std::move(row), notes));
        else
            ASSERT_TRUE(appendcondrow(s.selfcond_list, s.selfcond_count, std::move(row), notes));
    }

    // genzh over the page's selectable numbers, from an empty result list.
    void generate(int32_t threads = 1)
    {
        page->threads = threads;
        ASSERT_TRUE(page->compileconds()) << (notes.messages.empty() ? "" : notes.messages.back());
        page->countdm();
        s.zh_result_count = 0;
        const std::vector<int32_t> nums = page->selnums();
        page->genzh(nums);
    }

    // Row r of zh_result: numbers two-digit, separated by blanks.
    std::string row(int32_t r) const
    {
        std::string text;
        for (int32_t j = 0; j < s.zcount; ++j)
            text += (j ? " " : "") + inttwo(s.zh_result->row(r)[static_cast<std::size_t>(j)]);
        return text;
    }
    std::vector<std::string> rows() const
    {
        std::vector<std::string> out;
        for (int32_t r = 1; r <= s.zh_result_count; ++r)
            out.push_back(row(r));
        return out;
    }

    // The check of one group ("03 13 25") against the compiled conditions.
    bool accepts(const std::vector<uint8_t>& group)
    {
        if (!page->conds) {
            page->countdm();
            EXPECT_TRUE(page->compileconds());
        }
        std::copy(group.begin(), group.end(), page->curgroup.begin() + 1);
        return page->checkzh();
    }

private:
    static std::string inttwo(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }
};
