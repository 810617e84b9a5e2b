#pragma once
// What the group filter's checks read, and the one-condition check (checkcondzh); the
// per-candidate check (checkzh) runs as the steps of u_zhplan.h. What candidates are tested
// against is taken once per batch into
// tzhcheckdata (number masks, accepted values as bitsets, the history set), which every
// thread shares read-only; each evaluating state holds its own compiled trees (tzhcheck).
#include "u_btree_node.h"
#include "u_zh.h"

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The accepted values of one row: a bit per value over the row's range, or the sorted values
// when that range is too wide for bits. Empty: the row is not tested.
class tvalueset {
public:
    explicit tvalueset(std::span<const int32_t> values);
    bool empty() const { return empty_; }
    // The smallest and largest value accepted; not empty.
    int32_t lowest() const { return static_cast<int32_t>(lo_); }
    int32_t highest() const { return hi_; }
    bool contains(int32_t v) const
    {
        if (bits_.empty())
            return containssorted(v);
        const uint64_t i = static_cast<uint64_t>(int64_t{v} - lo_);
        return i < bits_.size() * 64 && ((bits_[i / 64] >> (i % 64)) & 1);
    }

private:
    static constexpr int64_t maxbits = 1 << 16;
    bool empty_ = true;
    int64_t lo_ = 0;
    int32_t hi_ = 0;
    std::vector<uint64_t> bits_;
    std::vector<int32_t> sorted_; // used when bits_ is empty

    bool containssorted(int32_t v) const;
};

// One 出号设置 or 尾号设置 row, ready for counting.
struct thitrow {
    uint64_t mask = 0;              // the row's numbers (tail digits) below 64
    bool once = true;               // no number twice in the row
    std::array<uint8_t, 64> mult{}; // how often each number stands in the row
    std::bitset<512> hits;          // accepted hit counts (larger counts never occur)
    bool tolerance = false;
    bool distinct = false;

    explicit thitrow(const tselfcond_item& row);
    bool accepts(int32_t h) const { return h >= 0 && h < 512 && hits[static_cast<std::size_t>(h)]; }
};

struct tzbrow {
    tvalueset values;
    bool tolerance = false;
};

// Everything a batch tests, from the page and the state as they stand when it starts.
struct tzhcheckdata {
    tzhcheckdata(const tzhpage& page, const tpublic& pub);

    int32_t zcount = 0, zmin = 0, zmax = 0;
    uint64_t selmask = 0, dmmask = 0;
    int32_t dmcount = 0;
    std::vector<thitrow> numrows, tailrows;
    bool notequaldist = false, specnext = false, rcnumlimit = false;
    int32_t rc_from = 0, rc_to = 0;
    const tzhhistory* history = nullptr; // null: not tested
    std::vector<tzbrow> regular, self;   // regularzb_list, selfzb_list rows 1..count
    std::vector<bool> advtolerance;      // tfuncpart_collect entries

    bool hastrees() const { return !regular.empty() || !self.empty() || !advtolerance.empty(); }
};

// The tables whose rows are formulas.
enum class tzhtable : uint8_t { regular, self, adv };

// The compiled trees of one evaluating state and the checks that run them.
class tzhcheck {
public:
    explicit tzhcheck(tpublic& eval) : eval_(eval) {}

    // Compiles the conditions of the page's tables (read from page.pub) for this state: the
    // message of the first that does not compile, empty when all did.
    std::string compile(const tzhpage& page);
    tpublic& eval() const { return eval_; }

    // Whether a tree stands for every row of d; needtrees raises the error when not (rows
    // may only have gone since the compile: 任选玩法 empties 自定义指标).
    bool covers(const tzhcheckdata& d) const;
    void needtrees(const tzhcheckdata& d) const;
    // The tree of row i (0-based) of a table; null past the rows compiled.
    const tbtreenode* tree(tzhtable table, std::size_t i) const;
    // checkcondzh: whether group passes condition a; tolerance plays no part.
    [[nodiscard]] bool checkcond(const tzhcheckdata& d, int32_t a, const uint8_t* group) const;
    // checkcond of conditions 1..fails.size() at once (no advanced condition): fails[a-1]
    // grows by one for each condition group fails.
    void countfails(const tzhcheckdata& d, const uint8_t* group, std::span<int64_t> fails) const;

private:
    // Evaluates tree on group appended as the candidate draw.
    template <class F>
    bool oncandidate(const tzhcheckdata& d, const uint8_t* group, F evaluate) const;

    tpublic& eval_;
    std::vector<tnodeptr> regular_, self_, adv_;
};

// 出号设置 hits of group: pairs (row number, position) that are equal.
int32_t numberhits(const thitrow& row, const uint8_t* group, int32_t k);
// 尾号设置 hits: distinct tail digits of the row found, or pairs (row digit, position tail).
int32_t tailhits(const thitrow& row, const uint8_t* group, int32_t k);
// The tests 去除等间距组合 and 去除特殊连号 reject group.
bool equaldistance(const uint8_t* group, int32_t k);
[[nodiscard]] bool specialruns(const uint8_t* group, int32_t k);
// The numbers of a group as a set mask; 0 when one lies outside 0..63.
uint64_t groupmask(const uint8_t* group, int32_t k);
// A group with a number twice (digit kinds: 1 1 2) as a key that counts each number as often
// as it stands: the numbers sorted, six bits each, tagged by bit 63, which no mask of numbers
// 0..49 has. At most ten numbers, each below 64.
uint64_t repeatkey(const uint8_t* group, int32_t k);
// What the history holds of a group: its mask, or its repeatkey when a number repeats.
uint64_t historykey(const uint8_t* group, int32_t k);
