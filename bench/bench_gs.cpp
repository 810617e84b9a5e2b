// A simple ("[q]") formula of five terms over every draw of a 10,000-draw working set,
// read from the compiled cache and read afresh each time.
#include "u_gs.h"
#include "u_public.h"
#include "u_zbvalue.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>

namespace {

constexpr int32_t drawcount = 10000;
constexpr const char* formula = "[-1]z_num1+z_num2*3-z_hz%7+(z_num3>5)";

// A state with 10,000 random draws of five numbers 1..10 in the working set.
tpublic& state()
{
    static tpublic s((std::filesystem::temp_directory_path() / "ziz_bench_gs").string());
    static const bool filled = [] {
        s.zcount = 5;
        s.zmin = 1;
        s.zmax = 10;
        std::mt19937 rng(11);
        for (int32_t i = 1; i <= drawcount; ++i) {
            s.workdm.append();
            tdraw_rec& r = s.workdm.record(i);
            r.fields[0] = 2000000 + i;
            int32_t nums[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            std::shuffle(std::begin(nums), std::end(nums), rng);
            for (int f = 1; f <= 5; ++f)
                r.fields[f] = nums[f - 1];
        }
        return true;
    }();
    (void)filled;
    return s;
}

template <bool cached>
void evaluateall(benchmark::State& st)
{
    tpublic& s = state();
    for (auto _ : st) {
        int64_t total = 0;
        for (int32_t r = 1; r <= drawcount; ++r) {
            s.workdm.setrecno(r);
            int32_t v = 0;
            if (cached)
                s.mygs.check(s, formula, v);
            else
                s.mygs.scan(s, formula, v);
            total += v;
        }
        benchmark::DoNotOptimize(total);
    }
    st.SetItemsProcessed(st.iterations() * drawcount);
}

void BM_gs_cached(benchmark::State& st) { evaluateall<true>(st); }
void BM_gs_uncached(benchmark::State& st) { evaluateall<false>(st); }
BENCHMARK(BM_gs_cached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gs_uncached)->Unit(benchmark::kMillisecond);

// The amplitude routine as the group filter calls it, once per draw.
void BM_gs_getzf(benchmark::State& st)
{
    tpublic& s = state();
    for (auto _ : st) {
        int64_t total = 0;
        for (int32_t r = 1; r <= drawcount; ++r) {
            s.workdm.setrecno(r);
            total += gs_getzf(s, false, "z_num1+z_num2");
        }
        benchmark::DoNotOptimize(total);
    }
    st.SetItemsProcessed(st.iterations() * drawcount);
}
BENCHMARK(BM_gs_getzf)->Unit(benchmark::kMillisecond);

} // namespace
