#pragma once
// Shared fixtures of the benchmarks: random ziZIz draws and the states built from them
// once per process.
#include "u_public.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <string>

// Appends count draws, issues 2000001.., each a fresh shuffle of 1..10 whose first places
// numbers go into fields 1..places. The same seed gives the same draws.
void appendrandomdraws(t_s_dm& dm, int32_t count, int32_t places, uint32_t seed);

// A lotto kind of k numbers out of 1..hi kept sorted, with its zones, and count working draws
// (issues 2000001..), each the first k numbers of a fresh shuffle of 1..hi, sorted.
void usesetkind(tpublic& s, int32_t k, int32_t hi, int32_t count, uint32_t seed);

// A working set of count random draws of places numbers 1..10 (zcount = places).
void fillworkset(tpublic& s, int32_t count, int32_t places, uint32_t seed);

// The state called name, built by fill on its first use and kept for the process: a state
// cannot be copied, and building it is not part of any figure.
tpublic& benchstate(const std::string& name, const std::function<void(tpublic&)>& fill);

// The state called name whose working set fillworkset gave.
tpublic& benchstate(const std::string& name, int32_t count, int32_t places, uint32_t seed);

// Times value() over draws 1..count of dm, the cursor on each in turn; the sum of the
// values (int64 for integers) is kept from the optimiser.
template <class F>
void timeeverydraw(benchmark::State& state, t_s_dm& dm, int32_t count, F value)
{
    for (auto _ : state) {
        decltype(value() + int64_t{}) total = 0;
        for (int32_t r = 1; r <= count; ++r) {
            dm.setrecno(r);
            total += value();
        }
        benchmark::DoNotOptimize(total);
    }
}

// The counter "per_draw": the time of one iteration spread over count draws.
void setperdraw(benchmark::State& state, int32_t count);

// The one QApplication of the benchmarks (painting and forms need it); offscreen without a
// display.
void ensureguiapp();

// The fixture of class T for 100,000 or 1,000,000 draws (T(draws)), each built once, on its
// first use, so that a run of the small figures never builds the large one.
template <class T>
T& drawsfixture(int64_t draws)
{
    static T small(100000);
    if (draws <= 100000)
        return small;
    static T large(1000000);
    return large;
}
