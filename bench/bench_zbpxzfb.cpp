// The analysis window's segments and omission list on 100,000 draws, and one redraw of
// each of its four category and figure images.
#include "bench_support.h"
#include "u_zbpxz.h"
#include "u_zbpxzfbpaint.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

namespace {

constexpr int32_t draws = 100000;
const QSize imagesize(931, 470);

// The series: the first two numbers of each draw as one two-digit value (11..109).
tpublic& pairstate()
{
    return benchstate("zbpxzpair" + std::to_string(draws), [](tpublic& s) {
        fillworkset(s, draws, 10, 21);
        for (int32_t r = 1; r <= draws; ++r) {
            tdraw_rec& rec = s.workdm.editrecord(r);
            rec.fields[zbpxz_field] = rec.fields[1] * 10 + rec.fields[2];
        }
    });
}

void BM_zbpxz_calcqd_100000(benchmark::State& state)
{
    tpublic& s = pairstate();
    const auto figure = tqdfigure(state.range(0));
    for (auto _ : state) {
        const std::vector<tqditem> qd = calcqd(s.workdm, zbpxz_field, 2, 1, figure);
        benchmark::DoNotOptimize(qd.data());
    }
    state.SetLabel(std::string(qdfigures[std::size_t(state.range(0))]));
}
BENCHMARK(BM_zbpxz_calcqd_100000)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_zbpxz_calcyllist_100000(benchmark::State& state)
{
    tpublic& s = pairstate();
    for (auto _ : state) {
        const tyllist yl = calcyllist(s.workdm, zbpxz_field, 23);
        benchmark::DoNotOptimize(yl.items.data());
    }
}
BENCHMARK(BM_zbpxz_calcyllist_100000)->Unit(benchmark::kMillisecond);

// One redraw as a tab's handler does it: the frame and points, then the painting.
void BM_zbpxz_redraw_sjfbd(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = pairstate();
    const tfbdgroups order = buildfbd(11, 109, 3);
    const QFont font = QApplication::font();
    for (auto _ : state) {
        trowimage img = sjfbdimage(s.workdm, zbpxz_field, order, draws - 66, 66, imagesize.width(), imagesize.height());
        const QImage picture = paintrowimage(img, s.workdm, imagesize, font, false);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_zbpxz_redraw_sjfbd)->Unit(benchmark::kMillisecond);

void BM_zbpxz_redraw_tyzsd(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = pairstate();
    const std::vector<std::string> rows = {"11 12 13 21 22 23", "31 32 33 41 42", "51 52 53 61 62", "71 72 81 82",
                                           "91 92 93 101 102", "14 24 34", "44 54 64", "74 84 94", "15 25 35 45",
                                           "55 65 75 85"};
    const QFont font = QApplication::font();
    const int row1 = QFontMetrics(font).horizontalAdvance(QString::fromStdString(rows[0]));
    for (auto _ : state) {
        trowimage img = tyzsdimage(s.workdm, zbpxz_field, rows, 10, draws - 66, 66, imagesize.width(),
                                   imagesize.height(), row1);
        const QImage picture = paintrowimage(img, s.workdm, imagesize, font, true);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_zbpxz_redraw_tyzsd)->Unit(benchmark::kMillisecond);

// The redraw paints the segments already computed; the computation has its own figure.
void BM_zbpxz_redraw_qd(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = pairstate();
    const std::vector<tqditem> qd = calcqd(s.workdm, zbpxz_field, 2, 1, tqdfigure::sum);
    const QFont font = QApplication::font();
    for (auto _ : state) {
        tqdimage img = qdimage(qd, 20, false, imagesize.width(), imagesize.height());
        const QImage picture = paintqd(img, s.workdm, imagesize, font);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_zbpxz_redraw_qd)->Unit(benchmark::kMillisecond);

void BM_zbpxz_redraw_dgqzyl(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = pairstate();
    const tyllist yl = calcyllist(s.workdm, zbpxz_field, 23);
    const QFont font = QApplication::font();
    for (auto _ : state) {
        tylimage img = dgqzylimage(yl, yl.ylfirst, "23", false, imagesize.width(), imagesize.height());
        const QImage picture = paintdgqzyl(img, s.workdm, imagesize, font);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_zbpxz_redraw_dgqzyl)->Unit(benchmark::kMillisecond);

} // namespace
