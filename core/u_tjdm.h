#pragma once
// How one value behaved over the draw history, as the statistics rows of the vertical
// trend charts show it: the backward walk, the statistics of a value over it, the field
// family of routines (a draw shows v when its field, clamped to min..max, equals v), and
// the frequency order of a value list. The formula family (formula/u_tjgs.h) shares the
// walk and the statistics.
//
// The routines that take one value walk the history once per call; the _stats twins
// settle every value of a range in a single walk with the same results.
#include "u_s_dm.h"

#include <cstdint>
#include <span>
#include <vector>

struct tpublic;

// The records a backward walk examines: from the cursor's record down to stop, or down to
// record 1 when stop is not at or before the cursor. Step 0 is the cursor's record.
struct ttjwalk {
    int32_t from = 0;
    int32_t to = 1;
    int32_t length() const { return from >= to ? from - to + 1 : 0; }
};
// Empty on an empty table.
ttjwalk tjwalk(const t_s_dm& dm, int32_t stop);

// The statistics of one value over one walk.
struct ttjstat {
    int32_t hits = 0;        // draws showing the value
    int32_t maxrun = 1;      // longest run of consecutive such draws, never below 1
    int32_t ylavg = 0;       // trunc(sum of the gaps after the first / hits); 0 without hits
    int32_t ylmax = novalue; // largest gap, the current open one included
    int32_t curyl = 0;       // draws before the first hit; the walk's length without one

    friend bool operator==(const ttjstat&, const ttjstat&) = default;
};

// Gathers a ttjstat in one pass. A gap is the run of draws that do not show the value,
// between two that do or between one and an end of the walk.
class ttjcounter {
public:
    // Steps that show the value, in increasing order; a repeated step counts once.
    void hit(int32_t step);
    ttjstat result(int32_t walklength) const;

private:
    int32_t hits_ = 0, first_ = -1, last_ = -1;
    int32_t run_ = 0, maxrun_ = 0, ylmax_ = novalue;
    int64_t ylsum_ = 0;
};

// One counter per value lo..hi; values outside the range are not counted.
class ttjcounters {
public:
    static constexpr int64_t maxvalues = 1 << 20;
    // An empty range when lo > hi; more than maxvalues values raises erangeerror.
    ttjcounters(int32_t lo, int32_t hi);
    void show(int32_t v, int32_t step);
    // Index v - lo.
    std::vector<ttjstat> results(int32_t walklength) const;

private:
    int32_t lo_, hi_;
    std::vector<ttjcounter> counters_;
};

// recnos[v] for v = lo..hi, settled in one walk back from the start record: the first
// record shown to hold v; record 1 for a value never shown. Checks that recnos has room
// for every index lo..hi (erangeerror otherwise, nothing written).
class ttjlastrecno {
public:
    ttjlastrecno(std::span<int32_t> recnos, int32_t hi, int32_t lo);
    bool done() const { return left_ == 0; }
    void show(int32_t v, int32_t recno);
    void finish();

private:
    std::span<int32_t> recnos_;
    int32_t lo_, hi_;
    std::vector<bool> found_;
    int64_t left_;
};

// The field family over s.workdm; field 0..60, else erangeerror. min..max clamps the
// field value: raised to min when below it, then lowered to max when above it.
int32_t tjdm_hits(const tpublic& s, int32_t v, int32_t field, int32_t stop, int32_t max, int32_t min);
int32_t tjdm_maxrun(const tpublic& s, int32_t v, int32_t field, int32_t stop, int32_t max, int32_t min);
void tjdm_yl(const tpublic& s, int32_t v, int32_t field, int32_t stop, int32_t& ylavg, int32_t& ylmax,
             int32_t max, int32_t min);
int32_t tjdm_curyl(const tpublic& s, int32_t v, int32_t field, int32_t stop, int32_t max, int32_t min);
// For v = lo..hi the latest record at or before start (kept within the table) whose field,
// clamped to lo..hi, equals v; 1 when none. Nothing is written on an empty table.
void tjdm_lastrecno(const tpublic& s, std::span<int32_t> recnos, int32_t start, int32_t hi, int32_t lo,
                    int32_t field);
// Every value min..max at once; index v - min.
std::vector<ttjstat> tjdm_stats(const tpublic& s, int32_t field, int32_t stop, int32_t max, int32_t min);

// values[0..count) become the distinct values ordered by frequency, count their number:
// order 1 the least frequent first, any other the most frequent first; equal
// frequencies keep ascending value order. A value outside 0..999 or a count outside
// 0..values.size() raises erangeerror and changes nothing.
void sortbyfreq(std::span<int32_t> values, int32_t& count, int32_t order);
