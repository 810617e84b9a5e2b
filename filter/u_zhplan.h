#pragma once
// The per-candidate check of a filter run as a list of steps. Number tests and conditions on
// plain indicators are computed from the candidate's numbers directly, their accepted values
// tested as bit sets; a formula tree runs only where a condition needs one, on the candidate
// appended as the last working draw.
//
// Steps that can raise no error are reordered among their neighbours by how often they fail
// per cost, measured during the run: which candidates pass does not depend on the order.
// A step that can raise (a tree) keeps its place against every other step, so the candidate
// whose error ends a run and the error itself are those of the page's own order.
#include "u_zhcheck.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

enum class tstepkind : uint8_t {
    sum,       // Σ term[n] over the numbers
    summod10,  // the same, mod 10
    pairs,     // adjacent pairs (a, b) in stored order with bit b of pair[a]
    span,      // largest - smallest
    largest,
    smallest,
    maxrun,    // longest run of steps +1 in stored order
    ac,        // distinct differences - (k - 1)
    position,  // the number at place index
    numrow,    // 出号设置 row
    tailrow,   // 尾号设置 row
    equaldist, // 去除等间距组合
    specruns,  // 去除特殊连号
    history,   // 不允许所有主号与历史完全相同
    tree,      // an indicator formula with its accepted values (or none)
    adv,       // an advanced condition: fails on 0
    stale,     // the conditions lost trees since the compile: raises
};

struct tzhstep {
    tstepkind kind = tstepkind::tree;
    bool tolerance = false;
    bool safe = true;  // never raises
    int32_t cost = 1;  // rough relative cost of one evaluation
    int32_t index = 0; // position, prefix slot (sum, summod10, pairs), row or tree index
    tzhtable table = tzhtable::regular;
    const tvalueset* values = nullptr; // null: nothing tested
    // values as one word of bits from lo, when they span at most 64
    bool narrow = false;
    int32_t lo = 0;
    uint64_t word = 0;
    const thitrow* row = nullptr;
    std::array<int32_t, 64> term{};
    std::array<uint64_t, 64> pair{};
};

// The steps of one run, in the page's order, built once and read by every thread.
struct tzhplan {
    // d must outlive the plan; trees gives the shape of each formula.
    tzhplan(const tzhcheckdata& d, const tzhcheck& trees);

    const tzhcheckdata& d;
    std::vector<tzhstep> steps;
    // Runs of safe steps that may be reordered: [begin, end) pairs over steps.
    std::vector<std::pair<int32_t, int32_t>> segments;
    // Sum and pairs steps keep a sum over the numbers but the last: the steps, by slot.
    std::vector<int32_t> prefixed;
    bool hastrees = false;   // some step evaluates a tree
};

// The check of one thread over many candidates: its own step order, counters and sums over
// the leading numbers, and, while a step needs trees, the candidate row appended to the
// working draws of the evaluating state (removed again, the cursor put back, at the end).
class tzhbatch {
public:
    tzhbatch(const tzhplan& plan, const tzhcheck& trees);
    ~tzhbatch();
    tzhbatch(const tzhbatch&) = delete;
    tzhbatch& operator=(const tzhbatch&) = delete;

    // checkzh on the zcount numbers of g.
    bool check(const uint8_t* g);

private:
    // What the numbers before place j give: the state at level j.
    struct tlevel {
        uint64_t mask = 0;
        int32_t dms = 0;
        bool repeats = false;
        bool bad = false; // a number outside zmin..zmax or not selectable
    };
    struct tcand {
        const uint8_t* g;
        uint64_t mask;
        bool repeats;
        const int32_t* prefix; // the prefix sums over the numbers but the last
    };
    bool fails(int32_t s, const tcand& c);
    template <bool Measure>
    bool passes(const tcand& c);
    int32_t treevalue(int32_t s, const uint8_t* g);
    // The levels after the places from..zcount-1 changed.
    void advance(const uint8_t* g, int32_t from);
    void reorder();

    const tzhplan& plan_;
    const tzhcheckdata& d_;
    std::vector<const tbtreenode*> trees_; // per step; null for computed steps
    std::vector<int32_t> order_;           // step indices in evaluation order
    std::vector<uint32_t> evals_, failed_; // per step, since the last reorder (halved)
    int32_t untilreorder_ = 0;
    uint32_t candidates_ = 0;
    // Levels 0..zcount of the last candidate, and its numbers; the first `known_` are valid.
    std::array<tlevel, 11> levels_{};
    std::vector<int32_t> prefix_; // level j's sums at [j * slots + slot]
    std::array<uint8_t, 10> last_{};
    int32_t known_ = 0;
    bool written_ = false; // the candidate row holds this candidate
    t_s_dm* dm_ = nullptr; // the working draws the candidate row was appended to
    int32_t count_ = 0;
    std::optional<tcursorguard> cursor_;
};
