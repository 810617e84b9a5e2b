// 开始剖析 of the indicator manager on 100,000 working draws: the formula compiled, its
// value written into every draw, and the analysis window set up on it and repainted.
#include "bench_support.h"
#include "f_zbpxz.h"
#include "u_zbpx.h"

#include <QApplication>
#include <QTabWidget>

namespace {

// The window as the page opens it, shown already instead of modally so the loop goes on.
class tshownview final : public tzbpxzview {
public:
    explicit tshownview(Tf_zbpxz& f) : f_(f) {}
    int viewfield() const override { return f_.viewfield(); }
    void showseries(const tzbpxzseries& series) override
    {
        f_.setseries(series);
        QApplication::processEvents(); // the charts and combos repaint
    }

private:
    Tf_zbpxz& f_;
};

void BM_zbpx_start_z_hz_100000(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = benchstate("zbpx100000", 100000, 10, 26);
    Tf_zbpxz f(s);
    f.resize(991, 600);
    f.pc_zbpxz->setCurrentWidget(f.ts_tjt);
    f.show();
    QApplication::processEvents();
    tshownview view(f);
    tzbpxsource src;
    src.yyzbtext = "z_hz";
    src.zbmm = "和值";
    for (auto _ : state)
        benchmark::DoNotOptimize(zbpxstart(s, view, src));
}
BENCHMARK(BM_zbpx_start_z_hz_100000)->Unit(benchmark::kMillisecond);

} // namespace
