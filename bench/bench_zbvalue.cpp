// Indicator evaluation: a key looked up by text on every call, against the function the
// formula compiler binds once.
#include "u_public.h"
#include "u_zbvalue.h"
#include "u_zones.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <random>
#include <string_view>

namespace {

constexpr int drawcount = 1000;
constexpr std::array<std::string_view, 5> keys = {"z_hz", "xh21", "z_num1yl", "z_ac", "z_cmgs"};

// 1000 ten-place draws of 1..10, cursor on the last.
tpublic& fixture()
{
    static tpublic s("");
    static const bool filled = [](tpublic& p) {
        p.zcount = 10;
        p.zmin = 1;
        p.zmax = 10;
        buildfqtables(p);
        std::mt19937 rng(11);
        for (int i = 1; i <= drawcount; ++i) {
            p.workdm.append();
            tdraw_rec& r = p.workdm.record(i);
            r.fields[0] = 2000000 + i;
            for (int f = 1; f <= 10; ++f)
                r.fields[f] = f;
            std::shuffle(r.fields + 1, r.fields + 11, rng);
        }
        return true;
    }(s);
    (void)filled;
    s.workdm.last();
    return s;
}

void BM_getzbvalue(benchmark::State& state)
{
    tpublic& s = fixture();
    const std::string_view key = keys[state.range(0)];
    state.SetLabel(std::string(key));
    for (auto _ : state)
        benchmark::DoNotOptimize(getzbvalue(s, false, key));
}
BENCHMARK(BM_getzbvalue)->DenseRange(0, keys.size() - 1);

// The bound function: a plain key's table entry, for z_num1yl the omission of z_num1.
void BM_boundfunction(benchmark::State& state)
{
    tpublic& s = fixture();
    const std::string_view key = keys[state.range(0)];
    state.SetLabel(std::string(key));
    if (const tzbfuncentry* e = findzbfunc(key)) {
        const tzbfunc f = e->func;
        for (auto _ : state)
            benchmark::DoNotOptimize(f(s, false));
    } else {
        const tzbfunc base = findzbfunc(key.substr(0, key.size() - 2))->func;
        for (auto _ : state)
            benchmark::DoNotOptimize(getfuncyl(s, false, base));
    }
}
BENCHMARK(BM_boundfunction)->DenseRange(0, keys.size() - 1);

} // namespace
