#pragma once
// The draws of the scheme statistics and comparison tests: kind 1 (lotto 1..10, three
// numbers), issues 2024001..2024008.
#include "schemes_testing.h"

class fazhtjtest : public schemetest {
protected:
    void SetUp() override
    {
        setkind(1, true, 3, 0);
        setdraws({{1, 2, 3}, {4, 5, 9}, {2, 7, 10}, {1, 3, 5}, {6, 8, 10}, {2, 3, 9}, {1, 5, 7}, {4, 6, 8}}, 2024001);
    }
    ttdsh t{pub};

    void setscheme(ttdshtab tab, int32_t fa, const std::vector<std::string>& formulas)
    {
        for (std::size_t i = 0; i < formulas.size(); ++i)
            t.fa(tab).line(fa, static_cast<int32_t>(i + 1)) = formulas[i];
    }
};
