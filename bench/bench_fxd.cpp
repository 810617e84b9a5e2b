// The analysis page's number views: the omission table over a 10,000-draw range of an
// 80-number kind (20 numbers a draw), and one repaint of the distribution chart (both
// charts, 10 numbers of 1..49 a draw) on a 1,000 x 700 picture.
#include "bench_support.h"
#include "u_bundledfont.h"
#include "u_fbd.h"
#include "u_s_gridpaint.h"
#include "u_zhyltb.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// count draws of picks numbers out of 1..zmax, issues 2000001..
void fillkind(tpublic& s, int32_t count, int32_t zmax, int32_t picks, uint32_t seed)
{
    s.zmin = 1;
    s.zmax = zmax;
    s.zcount = picks;
    s.cpstylelist[0].zh_label = "号码";
    std::mt19937 random(seed);
    std::vector<int32_t> numbers(zmax);
    std::iota(numbers.begin(), numbers.end(), 1);
    s.workdm.clear();
    for (int32_t i = 0; i < count; ++i) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        s.workdm.append();
        tdraw_rec& r = s.workdm.editrecord(s.workdm.recordcount());
        r = tdraw_rec{};
        r.fields[0] = 2000001 + i;
        std::copy_n(numbers.begin(), picks, r.fields + 1);
    }
}

void BM_fill_zhyltb_80numbers(benchmark::State& state)
{
    tpublic& s = benchstate("zhyltb80", [](tpublic& p) { fillkind(p, 10000, 80, 20, 34); });
    tzhyltb table;
    for (auto _ : state) {
        fill_zhyltb(s, {1, 10000, 0, 3}, table);
        benchmark::DoNotOptimize(table.cells.data());
    }
}
BENCHMARK(BM_fill_zhyltb_80numbers)->Unit(benchmark::kMillisecond);

void BM_refresh_fbd(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = benchstate("fbd49", [](tpublic& p) { fillkind(p, 2000, 49, 10, 35); });
    tfbd f;
    f.lwr = state.range(0) != 0;
    QImage image(1000, 700, QImage::Format_RGB32);
    t_s_gridpainter painter;
    QFont font(bundledfontfamily());
    font.setPointSize(8);
    const QFontMetrics metrics(font);
    for (auto _ : state) {
        image.fill(Qt::white);
        refresh_fbd(s, f, 0, image.width(), image.height(),
                    [&metrics](const std::string& t) { return metrics.horizontalAdvance(QString::fromStdString(t)); });
        QPainter p(&image);
        painter.paint(f.grid_fbd, p);
    }
}
BENCHMARK(BM_refresh_fbd)->Arg(0)->Arg(1)->ArgNames({"lwr"})->Unit(benchmark::kMillisecond);

} // namespace
