// 统计区: a run of six positions 直选 over 5,000 draws (151,200 groups) as the computation
// and as the page with its grid filled, and a sort of those rows by a column; the walk once
// per group and the row-by-row exchange sort at smaller sizes as reference figures.
#include "bench_support.h"
#include "f_tjq.h"
#include "u_tjq.h"
#include "u_tjqmodel.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int32_t drawcount = 5000;
const std::vector<int> sixpositions = {1, 2, 3, 4, 5, 6};

tpublic& drawstate()
{
    return benchstate("tjq", drawcount, 10, 43);
}

void BM_tjq_stats(benchmark::State& st)
{
    tpublic& s = drawstate();
    const auto k = static_cast<std::size_t>(st.range(0));
    const std::vector<int> positions(sixpositions.begin(), sixpositions.begin() + static_cast<std::ptrdiff_t>(k));
    for (auto _ : st)
        benchmark::DoNotOptimize(tjq_stats(s.workdm, 1, drawcount, positions, false));
    st.counters["groups"] = static_cast<double>(tjq_groups(static_cast<int>(k), false).size());
}
BENCHMARK(BM_tjq_stats)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

// The page: 开始查询 with six positions ticked, the grid's model filled and the view shown.
void BM_tjq_page(benchmark::State& st)
{
    ensureguiapp();
    tpublic& s = drawstate();
    Tf_tjq page(s);
    page.resize(1150, 700);
    page.show();
    page.wm_datachanged();
    for (std::size_t p = 0; p < page.cb.size(); ++p)
        page.cb[p]->setChecked(p < 6);
    QApplication::processEvents();
    for (auto _ : st) {
        page.tjgroups();
        QApplication::processEvents();
    }
    st.counters["rows"] = page.model->rowCount();
}
BENCHMARK(BM_tjq_page)->Unit(benchmark::kMillisecond);

// One header click's sort of the 151,200 rows by a column, alternately up and down.
void BM_tjq_sort(benchmark::State& st)
{
    static std::unique_ptr<ttjq> tjq;
    if (!tjq) {
        tjq = std::make_unique<ttjq>(drawstate());
        std::array<bool, tjq_positioncount> ticked{};
        std::fill(ticked.begin(), ticked.begin() + 6, true);
        benchmark::DoNotOptimize(tjq->tjgroups(ticked, false, {false, drawcount, {}, {}}));
    }
    const int col = static_cast<int>(st.range(0));
    bool descending = false;
    for (auto _ : st) {
        tjq->sortcol(col == tjq_groupcol, descending, col);
        descending = !descending;
    }
    st.counters["rows"] = tjq->rowcount();
}
BENCHMARK(BM_tjq_sort)->Arg(0)->Arg(1)->Arg(2)->Arg(6)->Arg(12)->Arg(13)->Unit(benchmark::kMillisecond);

// Reference: four positions (5,040 groups) over 1,000 draws, walked once per group, against
// the one pass on the same draws.
void BM_tjq_walk_reference(benchmark::State& st)
{
    tpublic& s = benchstate("tjq_small", 1000, 10, 7);
    const std::vector<int> positions = {1, 2, 3, 4};
    const bool fast = st.range(0) != 0;
    for (auto _ : st) {
        if (fast)
            benchmark::DoNotOptimize(tjq_stats(s.workdm, 1, 1000, positions, false));
        else
            benchmark::DoNotOptimize(tjq_walkstats(s.workdm, 1, 1000, positions, false));
    }
}
BENCHMARK(BM_tjq_walk_reference)->ArgName("onepass")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Reference: the exchange sort row by row against its order computed in one sweep, on the
// 当前遗漏 of 5,040 groups (many ties).
void BM_tjq_exchangesort_reference(benchmark::State& st)
{
    tpublic& s = benchstate("tjq_small", 1000, 10, 7);
    const ttjqresult r = tjq_stats(s.workdm, 1, 1000, std::vector<int>{1, 2, 3, 4}, false);
    const std::vector<int64_t>& keys = r.values[6];
    const bool fast = st.range(0) != 0;
    for (auto _ : st) {
        if (fast)
            benchmark::DoNotOptimize(tjq_exchangeorder(keys));
        else
            benchmark::DoNotOptimize(tjq_exchangesort(keys));
    }
    st.counters["rows"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_tjq_exchangesort_reference)->ArgName("sweep")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The sweep on 151,200 random keys of a given number of distinct values: ties spread among
// smaller keys are its costliest input (the queue of each key turns between its ties).
void BM_tjq_exchangeorder_random(benchmark::State& st)
{
    std::mt19937 gen(5);
    std::uniform_int_distribution<int64_t> value(0, st.range(0) - 1);
    std::vector<int64_t> keys(151200);
    for (int64_t& k : keys)
        k = value(gen);
    for (auto _ : st)
        benchmark::DoNotOptimize(tjq_exchangeorder(keys));
}
BENCHMARK(BM_tjq_exchangeorder_random)->ArgName("values")->Arg(10)->Arg(400)->Arg(5000)->Arg(151200)->Unit(benchmark::kMillisecond);

} // namespace
