// The result menu's commands over a full list, as a user waits for them: 直转组 and 对奖 on
// 1,000,000 groups, 组转直 of 166,666 three-number groups (999,996 orderings), the two
// removals over 1,000,000 groups, 载入组号 of a 1,000,000-line file, and 交集 and 并集 of two
// 1,000,000-line group files.
#include "bench_support.h"
#include "f_jqys.h"
#include "u_files.h"
#include "u_zh.h"
#include "u_zhresulttools.h"

#include <QListWidget>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

namespace {

constexpr int32_t fullcount = tzh_result::capacity;

// Random groups of k numbers out of 1..33, in drawn order (no number twice in a group).
std::vector<tzh_result_item> randomgroups(int32_t count, int32_t k, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<tzh_result_item> rows(static_cast<std::size_t>(count));
    std::vector<uint8_t> numbers(33);
    for (tzh_result_item& row : rows) {
        std::iota(numbers.begin(), numbers.end(), uint8_t{1});
        for (int32_t j = 0; j < k; ++j) {
            std::swap(numbers[static_cast<std::size_t>(j)], numbers[j + random() % (33 - j)]);
            row[static_cast<std::size_t>(j)] = numbers[static_cast<std::size_t>(j)];
        }
    }
    return rows;
}

tpublic& resultstate()
{
    return benchstate("zhresult_c33_6", [](tpublic& s) {
        std::filesystem::create_directories(s.exepath);
        usesetkind(s, 6, 33, 100, 7);
    });
}

// Each iteration on a fresh copy of rows; the copy is not timed.
template <class F>
void timeonlist(benchmark::State& state, int32_t k, const std::vector<tzh_result_item>& rows, F command)
{
    tpublic& s = resultstate();
    const int32_t zcount = s.zcount;
    s.zcount = k;
    tzhpage page(s);
    tzhresulttools tools(page);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(rows.begin(), rows.end(), &s.zh_result->row(1));
        s.zh_result_count = static_cast<int32_t>(rows.size());
        state.ResumeTiming();
        command(tools);
        benchmark::DoNotOptimize(s.zh_result_count);
    }
    state.counters["groups_after"] = s.zh_result_count;
    s.zcount = zcount;
}

void BM_zhdtoz_1m(benchmark::State& state)
{
    static const std::vector<tzh_result_item> rows = randomgroups(fullcount, 6, 1);
    timeonlist(state, 6, rows, [](tzhresulttools& t) { t.n_dtoz(); });
}
BENCHMARK(BM_zhdtoz_1m)->Unit(benchmark::kMillisecond);

void BM_zhreward_1m(benchmark::State& state)
{
    static const std::vector<tzh_result_item> rows = randomgroups(fullcount, 6, 2);
    const std::string issue = std::to_string(resultstate().workdm.record(50).fields[0]);
    timeonlist(state, 6, rows, [&](tzhresulttools& t) { t.n_zqreward(issue); });
}
BENCHMARK(BM_zhreward_1m)->Unit(benchmark::kMillisecond);

void BM_zhztod_166666x3(benchmark::State& state)
{
    static const std::vector<tzh_result_item> rows = randomgroups(166666, 3, 3);
    timeonlist(state, 3, rows, [](tzhresulttools& t) { t.n_ztod(); });
}
BENCHMARK(BM_zhztod_166666x3)->Unit(benchmark::kMillisecond);

void BM_zhlczh_1m(benchmark::State& state)
{
    static const std::vector<tzh_result_item> rows = randomgroups(fullcount, 6, 4);
    std::vector<std::string> typed; // 1,000 of the groups, typed as the dialog takes them
    for (std::size_t i = 0; i < rows.size(); i += 1000) {
        std::string line;
        for (int32_t j = 0; j < 6; ++j)
            line += (j ? " " : "") + std::string(rows[i][static_cast<std::size_t>(j)] < 10 ? "0" : "") +
                    std::to_string(rows[i][static_cast<std::size_t>(j)]);
        typed.push_back(line);
    }
    timeonlist(state, 6, rows, [&](tzhresulttools& t) { t.n_zq_lczh(typed); });
}
BENCHMARK(BM_zhlczh_1m)->Unit(benchmark::kMillisecond);

void BM_zhlcfslh_1m(benchmark::State& state)
{
    static const std::vector<tzh_result_item> rows = randomgroups(fullcount, 6, 5);
    const std::vector<std::string> compounds = {"01 02 03 04 05 06 07 08 09 10", "11 13 15 17 19 21 23 25",
                                                "33 32 31 30 29 28 27"};
    timeonlist(state, 6, rows, [&](tzhresulttools& t) { t.n_lcfslh(compounds); });
}
BENCHMARK(BM_zhlcfslh_1m)->Unit(benchmark::kMillisecond);

// A result file of count lotto lines of six numbers.
std::string groupfile(const std::string& name, int32_t count, uint32_t seed)
{
    const std::string path = resultstate().exepath + name;
    if (fileexists(path))
        return path;
    const std::vector<tzh_result_item> rows = randomgroups(count, 6, seed);
    benchmark::DoNotOptimize(savetextlines(path, zhgrouplines(rows, 6, true, 1)));
    return path;
}

void BM_zhloadzh_1m(benchmark::State& state)
{
    const std::string path = groupfile("load_1m.txt", fullcount, 6);
    tpublic& s = resultstate();
    tzhpage page(s);
    tzhresulttools tools(page);
    for (auto _ : state)
        benchmark::DoNotOptimize(tools.loadzhresult(path));
    state.counters["groups"] = s.zh_result_count;
}
BENCHMARK(BM_zhloadzh_1m)->Unit(benchmark::kMillisecond);

void BM_zhsetop_1m(benchmark::State& state)
{
    // Two files sharing about half their lines: the second from the same groups, reseeded.
    const std::vector<std::string> files = {groupfile("set_a.txt", fullcount, 8), groupfile("set_b.txt", fullcount, 9)};
    const auto op = static_cast<tsetop>(state.range(0));
    std::vector<std::string> result;
    for (auto _ : state) {
        benchmark::DoNotOptimize(groupfilesetop(files, op, result, silentnotifier()));
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["lines"] = static_cast<double>(result.size());
}
BENCHMARK(BM_zhsetop_1m)
    ->Arg(static_cast<int>(tsetop::jq))
    ->Arg(static_cast<int>(tsetop::pq))
    ->ArgName("op")
    ->Unit(benchmark::kMillisecond);

// 开始运算 as the dialog runs it: the set operation and its result shown in the memo.
void BM_zhjqysdialog_1m(benchmark::State& state)
{
    ensureguiapp();
    std::string folder = resultstate().exepath;
    Tf_jqys dialog(silentnotifier(), folder);
    for (const char* name : {"set_a.txt", "set_b.txt"})
        dialog.ListBox1->addItem(QString::fromStdString(groupfile(name, fullcount, name[4] == 'a' ? 8 : 9)));
    dialog.rb_ja->setChecked(true);
    for (auto _ : state)
        dialog.b_startClick();
    state.counters["lines"] = static_cast<double>(dialog.resultlines().size());
}
BENCHMARK(BM_zhjqysdialog_1m)->Unit(benchmark::kMillisecond);

} // namespace
