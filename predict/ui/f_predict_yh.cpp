// The two optimiser buttons of 魔力定杀组合: the current scheme's magic formulas or formula
// items searched in the 优化 dialog and taken after 确定.
#include "f_predict.h"
#include "f_predict_scfa.h"
#include "u_notifier.h"
#include "u_predict_scfa.h"
#include "u_public.h"

#include <QCheckBox>
#include <QPushButton>

void Tf_predict::b_mlszh_yhfaClick()
{
    if (curfa() < 0 || curfa() >= static_cast<int32_t>(pub_.mlszh_fa_list.size()))
        return;
    tickstoenabled();
    pub_.notifier->showmessage(scfa_magicnotice);
    Tf_predict_scfa& d = *f_predict_scfa;
    d.items = scfaitems(pub_.mlszh_fa_list[static_cast<std::size_t>(curfa())], 0);
    d.mode = 0;
    d.setWindowTitle("优化当前方案中的魔力杀");
    d.cb_simple->hide();
    // Taken formulas are in force; a file that cannot be written is said before the run.
    if (d.exec() == QDialog::Accepted)
        (void)setmagicgs(pub_, d.result); // reported
    b_mlszh_start->click();
}

void Tf_predict::b_mlsz_yhfa_gssClick()
{
    if (curfa() < 0 || curfa() >= static_cast<int32_t>(pub_.mlszh_fa_list.size()))
        return;
    tickstoenabled();
    tmlszh_fa& fa = pub_.mlszh_fa_list[static_cast<std::size_t>(curfa())];
    Tf_predict_scfa& d = *f_predict_scfa;
    d.items = scfaitems(fa, 1);
    d.mode = 1;
    d.setWindowTitle("优化当前方案中的公式杀");
    d.cb_simple->show();
    if (d.exec() != QDialog::Accepted)
        return;
    scfaapply(fa, d.items);
    fillitems();
    b_mlszh_start->click();
}
