#pragma once
// The optimiser's fixture: kind 1 (lotto 1..10, three numbers), issues 2024001..2024008
// with z_hw 6, 8, 9, 9, 4, 4, 3, 8, and generators that give chosen coefficients.
#include "schemes_testing.h"
#include "u_scfa.h"

#include <deque>
#include <memory>

template <class Base>
class scfafixture_t : public Base {
protected:
    void lottodraws()
    {
        this->setkind(1, true, 3, 0);
        this->setdraws({{1, 2, 3}, {4, 5, 9}, {2, 7, 10}, {1, 3, 5}, {6, 8, 10}, {2, 3, 9}, {1, 5, 7}, {4, 6, 8}},
                 2024001);
    }
    // Candidates with c1..cL = 0 and the constants in turn, the last one repeated.
    static tscfasearch::tdraw constants(std::vector<int32_t> c0, int32_t l)
    {
        auto state = std::make_shared<std::pair<std::size_t, int32_t>>(0, 0); // candidate, draw
        return [state, c0 = std::move(c0), l] {
            const int32_t draw = state->second++;
            if (draw < l)
                return 0;
            state->second = 0;
            const std::size_t at = std::min(state->first++, c0.size() - 1);
            return c0[at];
        };
    }
    // The draws in order, then 0.
    static tscfasearch::tdraw scripted(std::vector<int32_t> draws)
    {
        auto queue = std::make_shared<std::deque<int32_t>>(draws.begin(), draws.end());
        return [queue] {
            if (queue->empty())
                return 0;
            const int32_t v = queue->front();
            queue->pop_front();
            return v;
        };
    }
};
using scfafixture = scfafixture_t<schemetest>;
