// The number-group window's speed a user feels: showing page 1 of 1,000,000 groups in the
// result grid (the page logic, the model reset and one paint of the table), and one paint of
// the common-indicator grid with a full table of 1,800 lines.
#include "bench_support.h"
#include "u_gridview.h"
#include "u_s_gridpaint.h"
#include "u_zh.h"
#include "u_zhgrid.h"
#include "u_zhresultmodel.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

tpublic& pagestate()
{
    return benchstate("zhpage_c33_6", [](tpublic& s) {
        std::filesystem::create_directories(s.exepath);
        usesetkind(s, 6, 33, 100, 1);
        for (int32_t g = 1; g <= tzh_result::capacity; ++g)
            for (int32_t j = 0; j < 6; ++j)
                s.zh_result->row(g)[static_cast<std::size_t>(j)] = static_cast<uint8_t>((g + j * 5) % 33 + 1);
        s.zh_result_count = tzh_result::capacity;
    });
}

void BM_zhresultpage_1m(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = pagestate();
    tzhpage page(s);
    tzhresultmodel model(page);
    QTableView view;
    view.setModel(&model);
    view.setItemDelegate(new tzhresultdelegate(&view));
    view.verticalHeader()->hide();
    view.resize(900, 400);
    QImage target(900, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        page.resultpage = 1;
        page.showresultpage();
        model.reload();
        view.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_zhresultpage_1m)->Unit(benchmark::kMillisecond);

void BM_zhregulargrid_paint(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = pagestate();
    tzhpage page(s);
    for (int32_t i = 0; i < loadallinfo_lines; ++i) {
        const bool header = i % 20 == 0;
        page.tloadallinfo[static_cast<std::size_t>(i)] = {header ? -1 : page.tloadzbinfo_count, "指标" + std::to_string(i)};
        if (header)
            continue;
        tloadzbinfo_data& row = page.tloadzbinfo[static_cast<std::size_t>(page.tloadzbinfo_count++)];
        row.name = "指标" + std::to_string(i);
        row.code = "z_hz";
        row.selected = i % 3 == 0;
        row.values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
    page.tloadallinfo_count = loadallinfo_lines;
    page.sb_loadzb_v = 900;
    t_s_grid grid(regulargrid_cols, regulargrid_rows);
    grid.setrect({0, 0, 760, 880});
    t_s_gridpainter painter;
    QImage target(760, 880, QImage::Format_RGB32);
    constexpr std::array<int32_t, regulargrid_usedcols> widths = {40, 170, 22, 230, 40};
    for (auto _ : state) {
        drawregularzb(page, grid, widths);
        QPainter p(&target);
        painter.paint(grid, p);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_zhregulargrid_paint)->Unit(benchmark::kMillisecond);

} // namespace
