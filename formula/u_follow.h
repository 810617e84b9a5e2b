#pragma once
// Follow rankings of the prediction pages: past draws that resemble a reference draw just
// before the target draw (the cursor of the working set) and what was drawn shortly after
// them, ranked by how often it followed. Both leave the cursor where they found it.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct tpublic;
struct tdraw_rec;

// One count or rank per number 0..49; no kind has larger numbers.
constexpr int32_t follow_maxnumber = 49;
using tfollowranks = std::array<int32_t, follow_maxnumber + 1>;

// Ranks the main numbers by how often they were drawn in the count draws that begin step
// draws after each past draw matching the reference draw (back draws before the target)
// at the positions where pattern holds "1"; anyorder matches those numbers at any
// position. maxscan > 0 limits the scan to the reference and maxscan earlier draws.
// ranked[zmin..zmax] := the numbers, most frequent first, ties in ascending order;
// ranked[0..zmin-1] are zeroed. Draws from the target on are never counted.
// A number outside 0..49 or a negative back raises erangeerror and leaves ranked as it was.
void tj_hmfollow(tpublic& s, tfollowranks& ranked, std::string_view pattern, bool anyorder,
                 int32_t maxscan, int32_t back, int32_t count, int32_t step);

// The two halves of tj_hmfollow, for callers that rank several steps against one
// reference: the matching draws (record numbers, newest first) and the ranking of what
// followed them for one step. Same checks and errors as tj_hmfollow.
std::vector<int32_t> hmfollowmatches(const tpublic& s, std::string_view pattern, bool anyorder, int32_t maxscan,
                                     int32_t back);
void hmfollowrank(const tpublic& s, tfollowranks& ranked, const std::vector<int32_t>& matches, int32_t count,
                  int32_t step);

// The magic selection: ranks the values from..to of the formula by how often they followed
// (within variant + 1 draws) a past draw where the formula had its value two draws before
// the target, least frequent first, and returns the ranked value that the selector formula
// magicgs[variant] picks, evaluated one draw before the target. A negative selector counts
// from the end of the ranking.
// erangeerror: variant outside 0..3, from..to not within 0..2000 or wider than 2000 values,
// a followed value outside 0..2000. ezizerror: a formula that does not compile.
int32_t sh_gsfollow(tpublic& s, std::string_view formula, int32_t from, int32_t to, int32_t variant);

// The magic ranking's pick for the target record from the formula's values at records
// 1..target-1 (values[r]; values[0] unused) and the selector's value one draw before the
// target: for callers that evaluate the formula once for many targets. erangeerror as
// sh_gsfollow.
int32_t gsfollowpick(std::span<const int32_t> values, int32_t target, int32_t from, int32_t to, int32_t variant,
                     int32_t selector);
// Its two halves, for callers that try many selectors on one ranking: the values from..to,
// least frequent first, and the selector's pick from them.
std::vector<int32_t> gsfollowranking(std::span<const int32_t> values, int32_t target, int32_t from, int32_t to,
                                     int32_t variant);
int32_t gsfollowselect(const std::vector<int32_t>& ranking, int32_t selector);

// The rankings of gsfollowranking over one value list for many targets. Each target's counts
// are the whole windows of the draws long enough before it, kept from the targets before,
// plus the few windows the target cuts short: a run over ascending targets counts each draw
// once instead of rescanning the history per target (a smaller target starts again).
// The checks and results are gsfollowranking's.
class tgsfollowranker {
public:
    tgsfollowranker(std::span<const int32_t> values, int32_t from, int32_t to, int32_t variant);
    std::vector<int32_t> ranking(int32_t target);

private:
    // The counts of the values in from..to after the draws of one value, and whether one of
    // them followed with a value outside 0..2000 (the ranking of that value is refused).
    struct tfollowers {
        std::vector<std::pair<int32_t, int32_t>> counts; // (value, count), value ascending
        bool bad = false;
    };
    void addwindow(int32_t k);

    std::span<const int32_t> values_;
    int32_t from_, to_, variant_;
    std::unordered_map<int32_t, tfollowers> followers_; // by the value at the matched draw
    int32_t counted_ = 0; // the whole windows of draws 1..counted_ are in followers_
};

// The rankings of tj_hmfollow(s, ranked, "1", anyorder, 0, 1, 1, step) (the reference's first
// number, the whole history, one draw counted per match) for many steps and ascending
// targets. What followed a past draw by step is counted once, into the counts of each
// number of the past draw that can be a reference (its first number, or any of its numbers
// with anyorder), and kept for the later targets: a run over ascending targets reads each
// draw once per step instead of rescanning the history per target (a smaller target starts
// again). Same checks, errors and results as tj_hmfollow.
class thmfollowranker {
public:
    explicit thmfollowranker(bool anyorder) : anyorder_(anyorder) {}
    // The target is the draw under the cursor of s.workdm: tj_hmfollow's checks.
    void settarget(const tpublic& s);
    // The ranking of the target set last for one step.
    void rank(tfollowranks& ranked, int32_t step);
    // The largest per-key table of any step, in keys: never above pendingkeys.
    std::size_t pendingtablesize() const;

private:
    struct tcounts {
        tfollowranks n{};
        bool bad = false; // a counted draw held a number outside 0..49: its ranking fails
    };
    // The counts of one step, by the reference number they answer.
    struct tstep {
        int32_t counted = 0; // the draws k = 1..counted are counted
        std::vector<tcounts> pending; // by key, not yet in byvalue
        std::vector<int32_t> touched; // the keys with pending counts
        std::vector<uint8_t> marked;  // by key: in touched
        std::vector<tcounts> small; // by reference numbers 0..63
        std::map<int32_t, tcounts> other;
        tcounts all; // of every past draw
        tcounts& byvalue(int32_t v);
    };
public:
    // Keys seen by many draws gather their counts before they go to each of their numbers;
    // the first pendingkeys keys do, the rarer ones after them count straight through.
    static constexpr int32_t pendingkeys = 1024;

private:
    int32_t keyof(int32_t k);
    static void addnumbers(tcounts& c, const tdraw_rec& d, int32_t m);
    int32_t intern(std::vector<int32_t> values);
    void reset();

    bool anyorder_;
    const tpublic* s_ = nullptr;
    int32_t m_ = 0, target_ = 0;
    // The key of draw k (-1: not yet made, -2: none, its numbers counted straight through),
    // keys_[0] unused.
    std::vector<int32_t> keys_;
    std::vector<std::vector<int32_t>> keyvalues_; // the distinct numbers of each key made
    std::unordered_map<uint64_t, int32_t> maskids_; // keys of numbers within 0..63, by bit mask
    std::map<std::vector<int32_t>, int32_t> keyids_; // the others
    std::map<int32_t, tstep> steps_;
};
