// The special zones as a user waits for them: 蓝号过滤 of 1..16 with every fixed row and a
// 自定义指标 over 1,000 draws, 副区过滤 of the 66 pairs of 1..12 with the five fixed rows, and
// 双区匹配: 全组合匹配 into 50,000 tickets, 对奖 over them, and the ticket grid's first paint.
#include "bench_support.h"
#include "f_printzh.h"
#include "f_xgzh.h"
#include "f_zhsqzh.h"
#include "u_bluefilter.h"
#include "u_fqfilter.h"
#include "u_sqzh.h"
#include "u_zh.h"

#include <QTableView>

#include <filesystem>
#include <random>

namespace {

// Six of 1..33 and (f special numbers) the last field a random special number of 1..fmax.
tpublic& specstate(int32_t f)
{
    return benchstate("spec_c33_6_f" + std::to_string(f), [f](tpublic& s) {
        std::filesystem::create_directories(s.exepath);
        usesetkind(s, 6, 33, 1000, 11);
        s.fcount = f;
        s.fmin = 1;
        s.fmax = f == 1 ? 16 : 12;
        s.curcp().spec_label = "蓝号";
        std::mt19937 random(5);
        for (int32_t r = 1; r <= s.workdm.recordcount(); ++r)
            for (int32_t j = 1; j <= f; ++j)
                s.workdm.editrecord(r).fields[6 + j] = static_cast<int32_t>(random() % static_cast<uint32_t>(s.fmax)) + j;
    });
}

void BM_bluefilter_16(benchmark::State& state)
{
    tpublic& s = specstate(1);
    tzhpage page(s);
    tbluefilter blue(page);
    for (int32_t i = 0; i < lh_rowcount; ++i)
        blue.tick(i, true);
    for (int32_t i = lh_firstlist; i < lh_firstaverage; ++i)
        for (int32_t v = 0; v <= 30; ++v)
            blue.rows[static_cast<std::size_t>(i)].values.push_back(v);
    blue.rc.on = true;
    blue.rc.from = "0";
    blue.rc.to = "15";
    for (int32_t i = 0; i < lh_rowcount; ++i)
        blue.rows[static_cast<std::size_t>(i)].rc = true;
    (void)blue.selfzb().add("遗漏", "ylz(f_num1)", true, {0, 1, 2, 3, 4, 5});
    for (auto _ : state)
        benchmark::DoNotOptimize(blue.run());
    state.counters["kept"] = s.fq_result_count;
}
BENCHMARK(BM_bluefilter_16)->Unit(benchmark::kMillisecond);

void BM_fqfilter_66(benchmark::State& state)
{
    tpublic& s = specstate(2);
    tzhpage page(s);
    tfqfilter fq(page);
    fq.resetfqgl();
    for (tspecrow& row : fq.rows) {
        row.ticked = true;
        row.rc = true;
        for (int32_t v = 0; v <= 24; ++v)
            row.values.push_back(v);
    }
    fq.rc.on = true;
    fq.rc.from = "0";
    fq.rc.to = "2";
    for (auto _ : state)
        benchmark::DoNotOptimize(fq.run());
    state.counters["pairs"] = s.fq_result_count;
}
BENCHMARK(BM_fqfilter_66)->Unit(benchmark::kMillisecond);

// 500 main groups with 100 special numbers.
tpublic& matchstate()
{
    tpublic& s = specstate(1);
    s.zh_result_count = 500;
    for (int32_t g = 1; g <= 500; ++g)
        s.zh_result->row(g) = {1, 2, 3, 4, 5, static_cast<uint8_t>(6 + g % 28)};
    s.fq_result_count = 100;
    for (int32_t r = 1; r <= 100; ++r)
        s.fq_result.row(r) = {static_cast<uint8_t>(1 + r % 16), 0};
    return s;
}

void BM_sqzh_fullmatch_50k(benchmark::State& state)
{
    tsqzh sq(matchstate());
    for (auto _ : state)
        benchmark::DoNotOptimize(sq.b_kszhclick("全组合匹配"));
    state.counters["tickets"] = sq.sqzh_count();
}
BENCHMARK(BM_sqzh_fullmatch_50k)->Unit(benchmark::kMillisecond);

void BM_sqzh_reward_50k(benchmark::State& state)
{
    tsqzh sq(matchstate());
    benchmark::DoNotOptimize(sq.b_kszhclick("全组合匹配"));
    const auto tickets = sq.sqzh_result;
    for (auto _ : state) {
        state.PauseTiming();
        sq.sqzh_result = tickets;
        state.ResumeTiming();
        benchmark::DoNotOptimize(sq.button14click("01-02-03-04-05-20", "7"));
    }
}
BENCHMARK(BM_sqzh_reward_50k)->Unit(benchmark::kMillisecond);

void BM_sqzh_gridpaint_50k(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = matchstate();
    Tf_xgzh xgzh;
    Tf_printzh printzh;
    Tf_zhsqzh tab(s, xgzh, printzh);
    tab.resize(900, 600);
    benchmark::DoNotOptimize(tab.logic.b_kszhclick("全组合匹配"));
    for (auto _ : state) {
        tab.showtickets();
        benchmark::DoNotOptimize(tab.sg_sqzh->grab());
    }
}
BENCHMARK(BM_sqzh_gridpaint_50k)->Unit(benchmark::kMillisecond);

} // namespace
