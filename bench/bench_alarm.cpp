// The alarm evaluation after a data change: 200 builder alarms of every kind on the last of
// 10,000 ten-place draws, compiled and evaluated as each data change does.
#include "bench_support.h"
#include "u_alarm.h"
#include "u_alarmbuild.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t drawcount = 10000;
constexpr std::size_t alarmcount = 200;

// Inputs of every kind and type, taken round-robin until there are enough alarms.
talarmlist builderalarms(const tpublic& pub)
{
    const talarmshape shape{pub.zcount, pub.zmin, pub.zmax, "普通玩法"};
    std::vector<talarminput> inputs;
    for (int32_t n = 1; n <= 10; ++n)
        for (int32_t style = 0; style < 2; ++style) {
            talarminput i;
            i.dm_hm = n;
            i.dm_style = style;
            i.dm_qs = 10 + n;
            i.dm_onlyone = n % 2 == 0;
            inputs.push_back(i);
        }
    for (int32_t style = 0; style < 2; ++style) {
        for (const char* group : {"01,02", "03,05,07", "02,04,06,08"}) {
            talarminput i;
            i.kind = 1;
            i.fs_hm = group;
            i.fs_style = style;
            i.fs_qs = 30;
            inputs.push_back(i);
        }
        for (const char* tail : {"0", "12", "345", "6789"}) {
            talarminput i;
            i.kind = 2;
            i.whz_hm = tail;
            i.whz_style = style;
            i.whz_qs = 30;
            inputs.push_back(i);
        }
    }
    for (int32_t w = 0; w < 10; ++w)
        for (int32_t x = 0; x < 10; ++x) {
            talarminput i;
            i.kind = 3;
            i.xt_w = w;
            i.xt_xt = (x / 2 == 2 && w >= 5) ? x % 2 : x; // 龙虎 only for the first five
            i.xt_qs = 8;
            inputs.push_back(i);
        }
    for (int32_t sub = 0; sub < 3; ++sub) {
        talarminput i;
        i.kind = 4;
        i.zb_sel = "前二和 z_num1+z_num2";
        i.zb_sub = sub;
        i.zb_cs_qs = 50;
        i.zb_yl_qs = 20;
        inputs.push_back(i);
    }
    talarmlist list;
    for (std::size_t k = 0; list.size() < alarmcount; ++k) {
        const talarmbuilt b = buildalarms(inputs[k % inputs.size()], shape);
        for (std::size_t j = 0; j < b.formulas.size() && list.size() < alarmcount; ++j)
            list.push_back({b.captions[j], b.formulas[j], b.params[j], false});
    }
    return list;
}

void BM_calcalarms(benchmark::State& state)
{
    tpublic& pub = benchstate("alarms", drawcount, 10, 48);
    pub.zmin = 1;
    pub.zmax = 10;
    talarms a;
    a.alarm_list = builderalarms(pub);
    for (auto _ : state) {
        calcalarms(pub, a);
        benchmark::DoNotOptimize(a.alarm_calc.b_cur);
    }
    if (!a.broken.empty())
        state.SkipWithError("a builder alarm did not evaluate");
    state.counters["alarms"] = double(a.alarm_list.size());
}
BENCHMARK(BM_calcalarms)->Unit(benchmark::kMillisecond);

} // namespace
