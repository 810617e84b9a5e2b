// The tolerance combiner of the filter's condition rows over ten conditions, and the
// omission functions, evaluated on every draw of a 100,000-draw working set.
#include "bench_support.h"
#include "u_btree_node.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int32_t drawcount = 100000;

// 100,000 random draws of five places of 1..10.
tpublic& state() { return benchstate("combine", drawcount, 5, 7); }

const char* const formulas[] = {
    // ten conditions, no tolerance: the evaluation stops at the first that fails
    "combine_cond(z_num1>2,z_num2<9,in(z_num3,1,2,3,4,5,6),range(z_hz,15,35),e_fq(0,3,1)>0,"
    "z_num4=z_num5=0,e_ys(0,2,1)<4,z_kd>3,e_cz(1)<3,z_num5%3>0,0,0)",
    // the same conditions that all hold, so every one is evaluated
    "combine_cond(z_num1>0,z_num2<11,in(z_num3,1,2,3,4,5,6,7,8,9,10),range(z_hz,0,99),e_fq(0,3,1)>-1,"
    "z_num4>0,e_ys(0,2,1)<6,z_kd>-1,e_cz(1)<11,z_num5%3>-1,0,0)",
    // omissions: of a value among five formulas, of each number, and an earlier gap
    "combine_num_ylz(z_num1,z_num2,z_num3,z_num4,z_num5,7)",
    "e_ylz(0,1,3)",
    "e_hmzh(2,1,4,7,10)",
    "combine_num_ylz_last(z_num1,z_num2,z_num3,z_num4,z_num5,7,3)",
};

void BM_combine(benchmark::State& st)
{
    tpublic& s = state();
    const char* text = formulas[st.range(0)];
    st.SetLabel(std::string(text).substr(0, 40));
    const std::unique_ptr<tbtreenode> root = s.mycompiler.compile(text);
    if (!root) {
        st.SkipWithError("no formula");
        return;
    }
    timeeverydraw(st, s.workdm, drawcount, [&] { return root->evaluate(); });
    st.SetItemsProcessed(st.iterations() * drawcount);
}
BENCHMARK(BM_combine)->DenseRange(0, std::size(formulas) - 1)->Unit(benchmark::kMillisecond);

} // namespace
