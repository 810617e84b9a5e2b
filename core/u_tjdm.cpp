#include "u_tjdm.h"

#include "u_basic.h"
#include "u_errors.h"
#include "u_public.h"

#include <algorithm>
#include <array>

ttjwalk tjwalk(const t_s_dm& dm, int32_t stop)
{
    const int32_t from = dm.isempty() ? 0 : dm.recno();
    return {from, stop >= 1 && stop <= from ? stop : 1};
}

// ---- ttjcounter

void ttjcounter::hit(int32_t step)
{
    if (step == last_)
        return;
    const int32_t gap = step - last_ - 1;
    ylmax_ = std::max(ylmax_, gap);
    if (hits_ > 0) // the first gap is the current miss: in the largest, not in the average
        ylsum_ += gap;
    run_ = hits_ > 0 && gap == 0 ? run_ + 1 : 1;
    maxrun_ = std::max(maxrun_, run_);
    if (first_ < 0)
        first_ = step;
    last_ = step;
    ++hits_;
}

ttjstat ttjcounter::result(int32_t walklength) const
{
    ttjstat r;
    r.hits = hits_;
    r.maxrun = std::max(1, maxrun_);
    r.curyl = first_ >= 0 ? first_ : walklength;
    r.ylmax = ylmax_;
    int64_t sum = ylsum_;
    if (last_ < walklength - 1) { // the stretch from the earliest hit down to the walk's end
        const int32_t gap = walklength - 1 - last_;
        r.ylmax = std::max(r.ylmax, gap);
        if (hits_ > 0)
            sum += gap;
    }
    r.ylavg = hits_ > 0 ? static_cast<int32_t>(sum / hits_) : 0;
    return r;
}

// ---- ttjcounters

ttjcounters::ttjcounters(int32_t lo, int32_t hi) : lo_(lo), hi_(hi)
{
    const int64_t n = int64_t{hi} - lo + 1;
    if (n > maxvalues)
        throw erangeerror("统计的值域过大");
    counters_.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
}

void ttjcounters::show(int32_t v, int32_t step)
{
    if (v >= lo_ && v <= hi_)
        counters_[static_cast<std::size_t>(int64_t{v} - lo_)].hit(step);
}

std::vector<ttjstat> ttjcounters::results(int32_t walklength) const
{
    std::vector<ttjstat> out;
    out.reserve(counters_.size());
    for (const ttjcounter& c : counters_)
        out.push_back(c.result(walklength));
    return out;
}

// ---- ttjlastrecno

ttjlastrecno::ttjlastrecno(std::span<int32_t> recnos, int32_t hi, int32_t lo)
    : recnos_(recnos), lo_(lo), hi_(hi), left_(std::max<int64_t>(0, int64_t{hi} - lo + 1))
{
    if (left_ > 0 && (lo < 0 || int64_t{hi} >= static_cast<int64_t>(recnos.size())))
        throw erangeerror("记录号数组容不下所统计的值");
    found_.resize(static_cast<std::size_t>(left_));
}

void ttjlastrecno::show(int32_t v, int32_t recno)
{
    if (v < lo_ || v > hi_ || found_[v - lo_])
        return;
    found_[v - lo_] = true;
    recnos_[v] = recno;
    --left_;
}

void ttjlastrecno::finish()
{
    for (int64_t v = lo_; v <= hi_; ++v)
        if (!found_[v - lo_])
            recnos_[v] = 1;
    left_ = 0;
}

// ---- the field family

namespace {

void checkfield(int32_t field)
{
    if (field < 0 || field >= dm_fieldcount)
        throw erangeerror("字段序号超出范围");
}

int32_t clampedfield(const tdraw_rec& rec, int32_t field, int32_t max, int32_t min)
{
    int32_t v = rec.fields[field];
    if (v < min)
        v = min;
    if (v > max)
        v = max;
    return v;
}

// Reads records by number, so the cursor never moves.
ttjstat tjdm_stat(const tpublic& s, int32_t v, int32_t field, int32_t stop, int32_t max, int32_t min)
{
    checkfield(field);
    const ttjwalk w = tjwalk(s.workdm, stop);
    ttjcounter c;
    for (int32_t step = 0; step < w.length(); ++step)
        if (clampedfield(s.workdm.record(w.from - step), field, max, min) == v)
            c.hit(step);
    return c.result(w.length());
}

} // namespace

int32_t tjdm_hits(const tpublic& s, int32_t v, int32_t field, int32_t stop, int32_t max, int32_t min)
{
    return tjdm_stat(s, v, field, stop, max, min).hits;
}

int32_t tjdm_maxrun(const tpublic& s, int32_t v, int32_t field, int32_t stop, int32_t max, int32_t min)
{
    return tjdm_stat(s, v, field, stop, max, min).maxrun;
}

void tjdm_yl(const tpublic& s, int32_t v, int32_t field, int32_t stop, int32_t& ylavg, int32_t& ylmax,
             int32_t max, int32_t min)
{
    const ttjstat r = tjdm_stat(s, v, field, stop, max, min);
    ylavg = r.ylavg;
    ylmax = r.ylmax;
}

int32_t tjdm_curyl(const tpublic& s, int32_t v, int32_t field, int32_t stop, int32_t max, int32_t min)
{
    return tjdm_stat(s, v, field, stop, max, min).curyl;
}

void tjdm_lastrecno(const tpublic& s, std::span<int32_t> recnos, int32_t start, int32_t hi, int32_t lo,
                    int32_t field)
{
    checkfield(field);
    ttjlastrecno last(recnos, hi, lo);
    const int32_t count = s.workdm.recordcount();
    if (count == 0)
        return;
    for (int32_t r = std::clamp(start, 1, count); r >= 1 && !last.done(); --r) {
        const int32_t v = s.workdm.record(r).fields[field];
        // A value above the range counts for hi only when hi is not lo as well: the one
        // value of a one-value range takes what lies below it, not above.
        if (hi == lo && v > hi)
            continue;
        last.show(clampedfield(s.workdm.record(r), field, hi, lo), r);
    }
    last.finish();
}

std::vector<ttjstat> tjdm_stats(const tpublic& s, int32_t field, int32_t stop, int32_t max, int32_t min)
{
    checkfield(field);
    ttjcounters counters(min, max);
    const ttjwalk w = tjwalk(s.workdm, stop);
    for (int32_t step = 0; step < w.length(); ++step)
        counters.show(clampedfield(s.workdm.record(w.from - step), field, max, min), step);
    return counters.results(w.length());
}

// ---- sortbyfreq

void sortbyfreq(std::span<int32_t> values, int32_t& count, int32_t order)
{
    constexpr int32_t valuecount = 1000;
    if (count < 0 || static_cast<std::size_t>(count) > values.size())
        throw erangeerror();
    std::array<int32_t, valuecount> freq{};
    for (int32_t i = 0; i < count; ++i) {
        if (values[i] < 0 || values[i] >= valuecount)
            throw erangeerror();
        ++freq[values[i]];
    }
    // Items go in by ascending value and the sort is stable, so equal counts keep it.
    tsortseqlist list;
    for (int32_t v = 0; v < valuecount; ++v)
        if (freq[v] > 0)
            list.adddata(static_cast<float>(freq[v]), v);
    list.sort(order != 1);
    count = list.count();
    for (int32_t i = 1; i <= count; ++i)
        values[i - 1] = list.get(i).data;
}
