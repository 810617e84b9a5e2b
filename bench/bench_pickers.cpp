// The value picker over its widest range: initchoice(0, 2000), then 按以上条件设置取值 with
// every tool switched on, as the user waits for it; and the computation alone.
#include "bench_support.h"
#include "f_getchoiceextend_plus.h"
#include "u_checklist.h"
#include "u_choicelist.h"
#include "u_choicesel.h"
#include "u_choicetools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {

// Every tool on, set so that many values pass deep into the chain.
std::string everynumber()
{
    std::string text;
    for (int v = 0; v <= 2000; ++v)
        text += std::to_string(v) + " ";
    return text;
}

void switchall(tchoicetoolbox& t)
{
    for (QCheckBox* b : {t.cb_jo, t.cb_zh, t.cb_ws, t.cb_change, t.cb_sj, t.cb_qzfw, t.cb_textsr})
        b->setChecked(true);
    for (int d = 0; d < choice_divisors; ++d) {
        t.cb_cys[d]->setChecked(true);
        for (QCheckBox* r : t.cb_cy[d])
            if (r)
                r->setChecked(true);
    }
    t.rb_hs->setChecked(true); // composites: most values
    t.rb_sj_j->setChecked(true);
    t.me_changefrom->setText("0");
    t.me_changeto->setText("999");
    t.qzfwcombofrom->setCurrentText("0");
    t.qzfwcomboto->setCurrentText("2000");
    t.e_textsr->setText(QString::fromStdString(everynumber()));
}

void BM_picker_initchoice_select_0_2000(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = benchstate("picker", 200, 5, 17);
    s.workdm.last();
    Tf_getchoiceextend_plus dlg(s);
    dlg.zbcode = "z_num1*200";
    dlg.e_zbmm->setText("和值");
    dlg.show();
    switchall(*dlg.tools);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dlg.initchoice(0, 2000));
        dlg.tools->b_tjxz->click();
        benchmark::DoNotOptimize(dlg.CheckListBox1->count());
    }
    state.counters["checked"] = double(dlg.checkedvalues().size());
}
BENCHMARK(BM_picker_initchoice_select_0_2000)->Unit(benchmark::kMillisecond);

void BM_choice_list_and_selection_0_2000(benchmark::State& state)
{
    tchoicetools t;
    t.textsr = true;
    t.textnumbers = parsechoicetext(everynumber());
    t.jo = tpairtool::second;
    t.zh = tpairtool::second;
    t.ws = true;
    t.wstext = "0 1 2 3 4 5 6 7 8 9";
    for (int d = 0; d < choice_divisors; ++d) {
        t.cys[d] = true;
        t.cy[d].fill(true);
    }
    t.change = true;
    t.changefrom = "0";
    t.changeto = "999";
    t.sj = tpairtool::second;
    t.qzfw = true;
    t.qzfwfrom = "0";
    t.qzfwto = "2000";
    for (auto _ : state) {
        const tchoicelist list = buildchoicelist("和值", 0, 2000, 5);
        const tchoiceselection sel = selectchoices(t, 0, 2000, 1000);
        benchmark::DoNotOptimize(list.items.data());
        benchmark::DoNotOptimize(sel.checked.size());
    }
}
BENCHMARK(BM_choice_list_and_selection_0_2000)->Unit(benchmark::kMillisecond);

} // namespace
