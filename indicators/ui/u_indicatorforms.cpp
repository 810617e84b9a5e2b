#include "u_indicatorforms.h"

#include "f_addselfzb.h"
#include "f_condchoice.h"
#include "f_coldhotset.h"
#include "f_filter_zbpxz.h"
#include "f_formwait.h"
#include "f_fqfw.h"
#include "f_fzsr.h"
#include "f_getchoiceextend.h"
#include "f_getchoiceextend_plus.h"
#include "f_groupfilter.h"
#include "f_hint.h"
#include "f_memo.h"
#include "f_loadsyszb.h"
#include "f_qh.h"
#include "f_quickqz.h"
#include "f_searchcond.h"
#include "f_searchgs.h"
#include "f_selectwh.h"
#include "f_selfcond.h"
#include "f_selfsh_set.h"
#include "f_wsset.h"
#include "f_xtqz.h"
#include "f_zbchoose.h"
#include "f_zbcode.h"
#include "f_zbps.h"
#include "f_zj1.h"
#include "f_zbpxz.h"
#include "u_public.h"

void tindicatorforms::create(tpublic& pub, QWidget* parent)
{
    f_formwait = &createformwait(pub.exepath, parent);
    f_hint = new Tf_hint(parent);
    f_qh = new Tf_qh(pub, parent);
    f_condchoice = new Tf_condchoice(parent);
    f_coldhotset = new Tf_coldhotset(parent);
    f_getchoiceextend_plus = new Tf_getchoiceextend_plus(pub, parent);
    f_getchoiceextend = new Tf_getchoiceextend(pub, parent);
    f_xtqz = new Tf_xtqz(pub, parent);
    f_selectwh = new Tf_selectwh(*pub.notifier, parent);
    f_quickqz = new Tf_quickqz(pub, *f_hint, parent);
    f_selfcond = new Tf_selfcond(pub, parent);
    f_wsset = new Tf_wsset(pub, parent);
    f_filter_zbpxz = new Tf_filter_zbpxz(pub, parent);
    f_selfsh_set = new Tf_selfsh_set(parent);
    f_zbchoose = new Tf_zbchoose(pub, parent);
    f_groupfilter = new Tf_groupfilter(pub, parent);
    f_zbpxz = new Tf_zbpxz(pub, parent);
    f_fzsr = new Tf_fzsr(pub, parent);
    f_addselfzb = new Tf_addselfzb(pub, *f_fzsr, parent);
    f_zbcode = new Tf_zbcode(pub, parent);
    f_memo = new Tf_memo(parent);
    f_zbchoose->setfzsr(f_fzsr);
    f_getchoiceextend_plus->setzbpxz(f_zbpxz);
    f_xtqz->setzbpxz(f_zbpxz);
    f_quickqz->setzbpxz(f_zbpxz);
    f_selfcond->setzbpxz(f_zbpxz);
    f_wsset->setzbpxz(f_zbpxz);
    f_loadsyszb = new Tf_loadsyszb(pub, parent);
    f_zbps = new Tf_zbps(pub, *f_loadsyszb, parent);
    f_searchcond = new Tf_searchcond(pub, *f_qh, *f_loadsyszb, *f_zbps, parent);
    f_searchcond->setzbpxz(f_zbpxz);
    f_zj1 = new Tf_zj1(pub, parent);
    f_fqfw = new Tf_fqfw(pub, parent);
    f_zbpxz->setdialogs({f_filter_zbpxz, f_zbcode, f_zj1, f_fqfw});
    f_searchgs = new Tf_searchgs(pub, parent);
    f_searchgs->setzbchoose(f_zbchoose);
}
