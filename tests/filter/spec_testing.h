#pragma once
// A number-group page of a kind with special numbers: six main numbers of 1..33 and f
// special numbers of 1..fmax, the working draws given as (main..., special...).
#include "u_text.h"
#include "zhpage_testing.h"

class tspectest : public tzhpagetest {
protected:
    void speckind(int32_t f, int32_t fmax, const std::vector<std::vector<int32_t>>& draws = {})
    {
        page_(1, 33, 6, true, draws.empty() ? std::vector<std::vector<int32_t>>{{1, 2, 3, 4, 5, 6, 1, 2}} : draws);
        s.fcount = f;
        s.fmin = 1;
        s.fmax = fmax;
        s.curcp().zh_label = "红号";
        s.curcp().spec_label = "蓝号";
        s.curcp().hasspec = 1;
    }
    // The lines of fq_result as two-digit pairs or single numbers.
    std::vector<std::string> fqrows() const
    {
        std::vector<std::string> out;
        for (int32_t r = 1; r <= s.fq_result_count; ++r) {
            const auto& row = s.fq_result.row(r);
            out.push_back(inttostr2(row[0]) + (s.fcount >= 2 ? " " + inttostr2(row[1]) : ""));
        }
        return out;
    }
    std::string lastmessage() const { return notes.messages.empty() ? "" : notes.messages.back(); }
};
