// Indicator evaluation: a key looked up by text on every call, against the function the
// formula compiler binds once.
#include "bench_support.h"
#include "u_zbvalue.h"
#include "u_zones.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string_view>

namespace {

constexpr int drawcount = 1000;
constexpr std::array<std::string_view, 5> keys = {"z_hz", "xh21", "z_num1yl", "z_ac", "z_cmgs"};

// 1000 ten-place draws of 1..10, cursor on the last.
tpublic& fixture()
{
    tpublic& s = benchstate("zbvalue", [](tpublic& p) {
        fillworkset(p, drawcount, 10, 11);
        buildfqtables(p);
    });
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
