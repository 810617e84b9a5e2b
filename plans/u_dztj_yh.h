#pragma once
// The recommendation scheme optimiser: an offset, its lucky number fixed, with which the
// single bets or the duplex meet every hit condition of a list over the draw history.
#include "u_zntj.h"

#include <cstdint>
#include <string>
#include <vector>

struct tpublic;

// One condition, 32 bytes in a .dyt file.
struct tdztj_cond {
    int32_t from = 0, to = 0, qs = 0;
    int32_t zhits = -1, fhits = -1; // -1: 不限定
    uint8_t sign = 0;               // 0 ">=", 1 "<="
    uint8_t filler[3]{};
    int32_t count = 0;
    int32_t counter = 0;
};
static_assert(sizeof(tdztj_cond) == 32, "a condition record is 32 bytes");
constexpr std::size_t dztj_maxconds = 20;

std::string condline(const tdztj_cond& c, const tzntj_space& sp);
// False after a message: the list is then unchanged.
[[nodiscard]] bool loadconds(tpublic& pub, const std::string& path, std::vector<tdztj_cond>& conds);
[[nodiscard]] bool saveconds(tpublic& pub, const std::string& path, const std::vector<tdztj_cond>& conds);

// What is searched: single bets (count bets a target) or a duplex of K and L numbers.
struct tdztj_task {
    bool duplex = false;
    int32_t lucky = 0;
    int32_t count = 1, K = 1, L = 0;
};

// The search, stepped one candidate at a time by its dialog. Every offset of the group
// table is tried once, from the start offset on.
class tdztj_search {
public:
    tdztj_search(const tpublic& pub, const tzntj_space& sp, const tdztj_task& task, std::vector<tdztj_cond> conds,
                 int32_t startoffset);
    // Tries the next candidate; false once the search is over (found or exhausted).
    bool step();
    bool running() const { return !found_ && tried_ < total_; }
    bool found() const { return found_; }
    int32_t offset() const { return offset_; }
    int64_t tried() const { return tried_; }

private:
    bool holds(int32_t offset);

    const tpublic& pub_;
    const tzntj_space& sp_;
    tdztj_task task_;
    std::vector<tdztj_cond> conds_;
    // Per target (newest first), what no offset changes: its issue and numbers, and for the
    // single bets the shift base lucky × d and the ranks of the draws the bets come from.
    struct ttarget {
        int32_t rec = 0, issue = 0;
        tzntj_group draw;
        int64_t base = 0;
        std::vector<int64_t> zranks, franks;
    };
    std::vector<ttarget> targets_;
    int64_t total_;
    int64_t tried_ = 0;
    int32_t next_, offset_ = -1;
    bool found_ = false;
};
// A random start offset 1..total.
int32_t dztj_start(tpublic& pub, const tzntj_space& sp);
