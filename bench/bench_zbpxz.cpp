// The indicator analysis window: opening it on 100,000 working draws (initview with the
// occurrence tab active, repainted) and one redraw of the moving-average image.
#include "bench_support.h"
#include "f_zbpxz.h"
#include "u_zbpxzpaint.h"

#include <QApplication>
#include <QTabWidget>

namespace {

// The series: the sum of the first three numbers of each draw.
tpublic& zbpxzstate(int32_t count)
{
    return benchstate("zbpxz" + std::to_string(count), [count](tpublic& s) {
        fillworkset(s, count, 10, 20);
        for (int32_t r = 1; r <= count; ++r) {
            tdraw_rec& rec = s.workdm.editrecord(r);
            rec.fields[zbpxz_field] = rec.fields[1] + rec.fields[2] + rec.fields[3];
        }
    });
}

tzbpxzseries sumseries()
{
    tzbpxzseries series;
    series.minvalue = 6;
    series.maxvalue = 27;
    series.caption = "和值（过滤助手）";
    series.zbcaption = "和值";
    return series;
}

void BM_zbpxz_open_100000(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = zbpxzstate(100000);
    Tf_zbpxz f(s);
    f.resize(991, 600);
    f.pc_zbpxz->setCurrentWidget(f.ts_tjt);
    f.show();
    QApplication::processEvents();
    for (auto _ : state) {
        s.workdm.last();
        s.workdm.moveby(-zbpxz_lookback);
        f.setseries(sumseries());
        QApplication::processEvents(); // the charts and combos repaint
        benchmark::DoNotOptimize(f.tjlist.tjqs);
    }
}
BENCHMARK(BM_zbpxz_open_100000)->Unit(benchmark::kMillisecond);

void BM_zbpxz_jzzs_66(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = zbpxzstate(1000);
    const std::array<bool, jz_lines> all{true, true, true, true, true, true};
    const QSize size(931, 470);
    const QFont font = QApplication::font();
    for (auto _ : state) {
        tjzzsimage img = jzzsimage(s.workdm, zbpxz_field, 6, 27, 900, 66, size.width(), size.height());
        const QImage picture = paintjzzs(img, s.workdm, all, size, font);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_zbpxz_jzzs_66)->Unit(benchmark::kMillisecond);

} // namespace
