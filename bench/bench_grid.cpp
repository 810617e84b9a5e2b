// One full paint of the largest self-drawn grid: 300 columns by 150 rows, every cell with
// text and borders, a tile in every fifth cell and a line through every column.
#include "bench_support.h"
#include "u_s_gridpaint.h"

#include <QPainter>

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int cols = 300, rows = 150, colwidth = 20, rowheight = 18;

void fill(t_s_grid& g)
{
    for (int c = 0; c < cols; ++c) {
        g.setcolwidth(c, colwidth);
        g.setcolcolor(c, palettecolor(g.palette, g.palettecount, c / 10));
    }
    for (int r = 0; r < rows; ++r)
        g.setrowheight(r, rowheight);
    g.usedcols = cols;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            t_s_cell& cell = g.cell(c, r);
            cell.text = std::to_string((c * 7 + r) % 100);
            if ((c + r) % 5 == 0) {
                cell.pickind = pktile;
                cell.tileindex = uint8_t(r % 9);
            }
            if (r + 1 < rows) {
                cell.hasline = (c + r) % 10 == 0;
                cell.lineto = {c, r + 1};
            }
        }
}

void BM_gridpaint_300x150(benchmark::State& state)
{
    ensureguiapp();
    t_s_grid g(cols, rows);
    fill(g);
    g.setrect({0, 0, cols * colwidth, rows * rowheight});
    t_s_gridpainter painter;
    QImage target(cols * colwidth, rows * rowheight, QImage::Format_RGB32);
    {
        // The first paint loads the font and fills the glyph cache: not part of the figure.
        QPainter p(&target);
        painter.paint(g, p);
    }
    for (auto _ : state) {
        QPainter p(&target);
        painter.paint(g, p);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_gridpaint_300x150)->Unit(benchmark::kMillisecond);

} // namespace
