// The vertical trend chart of the analysis page: six trend columns over 0..9 (60
// sub-columns with omissions, omission bars and link lines) on a 1,200 x 800 picture of
// 20 px cells. A refresh computes the columns and paints; a scroll step only paints.
#include "bench_support.h"
#include "u_bundledfont.h"
#include "u_s_gridpaint.h"
#include "u_vergrid.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int width = 1200, height = 800;

tpublic& chartstate(int32_t draws)
{
    return benchstate("vergrid" + std::to_string(draws), [draws](tpublic& s) {
        fillworkset(s, draws, 10, 36);
        s.grid_admin.classes.classnames = {"走势"};
        tgrid_item chart;
        for (int i = 1; i <= 6; ++i) {
            titem_data_info c;
            c.str_caption = "第" + std::to_string(i) + "位";
            c.str_zb = "z_num" + std::to_string(i);
            c.gridtype = gt_trend;
            c.i_qz_from = 0;
            c.i_qz_to = 9;
            c.bln_showylz = c.bln_showcyli = c.bln_drawlinkline = 1;
            chart.items.push_back(c);
        }
        s.grid_admin.setting.grids.push_back(chart);
    });
}

struct tchartbench {
    tverzsd v;
    t_s_gridpainter painter;
    QImage image{width, height, QImage::Format_RGB32};
    QFont font{bundledfontfamily()};

    explicit tchartbench(tpublic& s) : v(s)
    {
        font.setPointSize(8);
        v.qh_from = s.workdm.record(1).fields[0];
        v.qh_to = s.workdm.record(s.workdm.recordcount()).fields[0];
    }
    void paint()
    {
        const QFontMetrics metrics(font);
        image.fill(Qt::white);
        fill_ver_zsd(v, width, height, [&metrics](const std::string& t) {
            return metrics.horizontalAdvance(QString::fromStdString(t));
        });
        QPainter p(&image);
        painter.paint(v.vergrid, p);
    }
};

void BM_vergrid_refresh(benchmark::State& state)
{
    ensureguiapp();
    tchartbench b(chartstate(static_cast<int32_t>(state.range(0))));
    b.paint(); // loads the font: not part of the figure
    for (auto _ : state) {
        b.v.vergrid.toprow = 0;
        benchmark::DoNotOptimize(calc_ver_zsd(b.v));
        b.paint();
        benchmark::DoNotOptimize(b.image.constBits());
    }
}
BENCHMARK(BM_vergrid_refresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_vergrid_scrollstep(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = chartstate(static_cast<int32_t>(state.range(0)));
    tchartbench b(s);
    benchmark::DoNotOptimize(calc_ver_zsd(b.v));
    b.paint();
    const int32_t last = s.workdm.recordcount();
    int32_t step = 0;
    for (auto _ : state) {
        // One draw up per step, as the scroll bar's arrow moves it.
        b.v.vergrid.toprow = last - 100 - (step++ % 50);
        b.paint();
        benchmark::DoNotOptimize(b.image.constBits());
    }
}
BENCHMARK(BM_vergrid_scrollstep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
