// 频率统计器 over 1 MB of pasted text: lines of lotto numbers with mixed separators.
#include "bench_support.h"
#include "f_hmtj.h"
#include "u_hmtj.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> pastedtext(std::size_t bytes)
{
    std::vector<std::string> lines;
    std::size_t size = 0;
    uint32_t seed = 12345;
    while (size < bytes) {
        std::string line;
        for (int k = 0; k < 7; ++k) {
            seed = seed * 1103515245u + 12345u;
            line += std::to_string(seed % 33 + 1) + (k % 3 == 0 ? "," : k % 3 == 1 ? " " : "号");
        }
        size += line.size() + 1;
        lines.push_back(std::move(line));
    }
    return lines;
}

void BM_hmtj_1mb(benchmark::State& state)
{
    const std::vector<std::string> lines = pastedtext(1 << 20);
    for (auto _ : state) {
        thmtj r = hmtj("1", "33", lines, true);
        benchmark::DoNotOptimize(r.result.data());
    }
}
BENCHMARK(BM_hmtj_1mb)->Unit(benchmark::kMillisecond);

// What the user waits for after 开始统计: the memo's text read, counted, written back cleaned
// and the result shown.
void BM_hmtj_window_1mb(benchmark::State& state)
{
    ensureguiapp();
    tpublic& pub = benchstate("hmtj", [](tpublic& s) { usesetkind(s, 7, 33, 10, 1); });
    Tf_hmtj w(pub);
    w.e_qzfrom->setText("1");
    w.e_qzto->setText("33");
    QStringList text;
    for (const std::string& line : pastedtext(1 << 20))
        text << QString::fromStdString(line);
    const QString pasted = text.join('\n');
    for (auto _ : state) {
        state.PauseTiming();
        w.memo1->setPlainText(pasted);
        state.ResumeTiming();
        w.Button1Click();
    }
}
BENCHMARK(BM_hmtj_window_1mb)->Unit(benchmark::kMillisecond);

} // namespace
