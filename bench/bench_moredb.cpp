// The more-charts page: one scroll step of the 尾号图 with ten positions (110 columns, 38
// visible rows: fill and paint), and the association table over 10,000 draws, all passing,
// with three indicators in force.
#include "bench_support.h"
#include "u_moredb.h"
#include "u_s_gridpaint.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t imagewidth = 2400, imageheight = 20 + 40 * 20; // 38 data rows

void BM_moredb_whfbscrollstep(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = benchstate("moredb_whfb", 1000, 10, 11);
    tmoredb m(s);
    t_s_gridpainter painter;
    QImage image(imagewidth, imageheight, QImage::Format_RGB32);
    const auto step = [&](int32_t position) {
        groupedscroll(m.whfb, s, position);
        filltxfb(m, 0, imagewidth, imageheight);
        image.fill(Qt::white);
        QPainter p(&image);
        painter.paint(m.whfb.grid, p);
    };
    step(500); // the font and the glyph cache load once: not part of the figure
    int32_t position = 500;
    for (auto _ : state) {
        step(position);
        position = position == 500 ? 501 : 500;
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["columns"] = m.whfb.grid.usedcols;
    state.counters["rows"] = m.whfb.grid.visrows;
}
BENCHMARK(BM_moredb_whfbscrollstep)->Unit(benchmark::kMillisecond);

void BM_moredb_calcglfx(benchmark::State& state)
{
    tpublic& s = benchstate("moredb_glfx", 10000, 5, 12);
    tmoredb m(s);
    m.glfx_zbon = {1, 1, 1};
    tglfxinput in;
    in.gs = {"z_hz", "z_kd", "z_jsgs"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(calcglfx(m, in));
        benchmark::DoNotOptimize(m.glfx.cells.data());
    }
    state.counters["rows"] = m.glfx.rows;
}
BENCHMARK(BM_moredb_calcglfx)->Unit(benchmark::kMillisecond);

} // namespace
