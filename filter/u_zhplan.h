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
//
// Groups mostly come in runs that share all numbers but the last. For such a run, the steps
// ahead of the first that can raise and that cannot be tolerated are answered for every last
// number at once, as a mask of the last numbers they accept (the run mask); only the last
// numbers in it go through the other steps one by one.
#include "u_zhcheck.h"

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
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
    // Answered by the run mask; sum kinds there are answered by a pack (index: which).
    bool masked = false;
    bool packed = false;

    bool rejects(int32_t v) const
    {
        if (narrow) {
            const auto i = static_cast<uint64_t>(int64_t{v} - lo);
            return i >= 64 || !((word >> i) & 1);
        }
        return values && !values->contains(v);
    }
    // The numbers c (0..63) for which c + off is accepted.
    uint64_t acceptedfrom(int32_t off) const
    {
        if (!narrow)
            return widefrom(off);
        // bit c of the result is bit c + off - lo of word
        const int64_t shift = int64_t{lo} - off;
        if (shift >= 64 || shift <= -64)
            return 0;
        return shift >= 0 ? word << shift : word >> -shift;
    }
    uint64_t widefrom(int32_t off) const;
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
    std::size_t sumslots = 0; // the slots before are sums, those after pairs
    // Masked sum steps, packed: a pack's sum is the sums of several steps side by side in
    // one number (each below its stride), and its table gives for every such sum the last
    // numbers that all of them accept. Steps with the same terms share one field.
    struct tpack {
        std::array<int32_t, 64> term{};
        std::vector<uint64_t> table;
    };
    std::vector<tpack> packs;
    bool hastrees = false;   // some step evaluates a tree

private:
    void maskleading();
    void packsums(const std::vector<int32_t>& sumsteps);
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
    // checkzh on the groups of g's first zcount - 1 numbers and each last number in lasts,
    // in ascending order: the last numbers whose groups pass, up to the first group that
    // raised an error, and that error. g[zcount - 1] is changed. same: how many leading
    // numbers of g are known to be those of the last call's.
    struct trunresult {
        uint64_t passed = 0;
        std::exception_ptr error;
    };
    trunresult checkrun(uint8_t* g, uint64_t lasts, int32_t same = 0);

private:
    // What the numbers before place j give: the state at level j.
    struct tlevel {
        uint64_t mask = 0;
        int32_t dms = 0;
        bool repeats = false;
        bool bad = false; // a number outside zmin..zmax or not selectable
        int32_t lo = 255, hi = -1; // smallest and largest number
        int32_t run = 0, best = 0; // the run of steps +1 ending at the last number, and the longest
        uint64_t reversed = 0;     // mask with bit 63 - c for bit c
        uint64_t diffs = 0;        // the differences between the numbers, as bits
    };
    struct tcand {
        const uint8_t* g;
        uint64_t mask;
        bool repeats;
        const int32_t* prefix; // the prefix sums over the numbers but the last
    };
    [[nodiscard]] bool fails(int32_t s, const tcand& c);
    // The history test of a group with a repeated number (digit kinds), kept out of the
    // checks of sets.
    [[gnu::cold, gnu::noinline]] bool pastrepeats(const uint8_t* g) const;
    int32_t sumof(const tzhstep& step, const tcand& c) const;
    template <bool Measure>
    bool passes(const tcand& c, const std::vector<int32_t>& order);
    // The steps of order on a candidate whose last level is levels_[zcount].
    // The steps of order on a candidate of level all, measured now and then.
    bool run(const tcand& c, const std::vector<int32_t>& order);
    // The steps outside the run mask, on g whose last number the run mask accepted.
    bool passesrest(const uint8_t* g);
    // The level after place j of g, from the level before it.
    void after(const tlevel& at, const uint8_t* g, int32_t j, tlevel& next) const;
    void firstfields(const tlevel& at, int32_t c, tlevel& next) const;
    void otherfields(const tlevel& at, int32_t c, int32_t before, tlevel& next) const;
    // The fields and prefix sums of level j + 1 beyond the first fields, from last_.
    void completelevel(int32_t j);
    // Level zcount - 1 made whole, once the first test of a run has not rejected it.
    void completelast();
    // The last numbers that sets, 定胆 and the packs accept after level zcount - 1.
    uint64_t firstmask() const;
    int32_t treevalue(int32_t s, const uint8_t* g);
    // Levels from + 1..to after the places from..to-1 changed (to < zcount: no last place).
    void advance(const uint8_t* g, int32_t from, int32_t to);
    // Takes the prefix of g (its first zcount - 1 numbers) as the current one; the first
    // same numbers are known to be those of the current one.
    void useprefix(const uint8_t* g, int32_t same = 0);
    // The run mask of the current prefix: the last numbers that every masked step and the
    // selectable and 定胆 tests accept; sets valid_, the last numbers it answers for.
    // first: firstmask().
    void makerunmask(const uint8_t* g, uint64_t first);
    uint64_t stepmask(const tzhstep& step, const uint8_t* g) const;

    void reorder();
    void splitorder(); // rest_ and maskorder_ from order_

    const tzhplan& plan_;
    const tzhcheckdata& d_;
    std::vector<const tbtreenode*> trees_; // per step; null for computed steps
    std::vector<int32_t> order_;           // step indices in evaluation order
    // order_ without the masked steps; the masked steps answered at once for a whole run,
    // and those answered one last number after the other.
    std::vector<int32_t> rest_, maskorder_, lastorder_;
    std::vector<uint32_t> evals_, failed_; // per step, since the last reorder (halved)
    int32_t untilreorder_ = 0;
    uint32_t candidates_ = 0;
    // Levels 0..zcount of the last candidate, and its numbers; the first `known_` are valid.
    std::array<tlevel, 11> levels_{};
    std::vector<int32_t> prefix_; // level j's sums at [j * slots + slot]
    std::vector<int32_t> packsums_; // level j's pack sums at [j * packs + pack]
    std::vector<const int32_t*> slotterms_;  // the terms of the sum slots
    std::vector<const uint64_t*> slotpairs_; // the pairs of the pair slots
    std::vector<const int32_t*> packterms_; // the terms of the packs
    std::vector<std::span<const uint64_t>> packtables_; // and their tables
    uint64_t usable_ = 0, dmmask_ = 0;      // selectable numbers (within zmin..zmax); 定胆
    int32_t dmcount_ = 0;
    std::array<uint8_t, 10> last_{};
    int32_t known_ = 0;
    bool lastfull_ = true; // level zcount - 1 has every field
    // The run mask of the prefix in levels_[zcount - 1]: made when the prefix serves a second
    // group, or its first when groups come in order; accepted_ holds for the last numbers in
    // valid_ (none before it is made).
    int32_t prefixuses_ = 0;
    bool eager_ = false, masked_ = false; // make the run mask at once; it is made
    uint64_t accepted_ = 0, valid_ = 0;
    uint32_t masks_ = 0; // run masks made
    bool written_ = false; // the candidate row holds this candidate
    t_s_dm* dm_ = nullptr; // the working draws the candidate row was appended to
    int32_t count_ = 0;
    std::optional<tcursorguard> cursor_;
};
