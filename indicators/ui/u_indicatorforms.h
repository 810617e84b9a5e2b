#pragma once
// The dialogs of this subsystem, created once with the main window as their parent and
// kept until the program ends.
#include <string>

struct tpublic;
class QWidget;
class Tf_addselfzb;
class Tf_condchoice;
class Tf_coldhotset;
class Tf_filter_zbpxz;
class Tf_fqfw;
class Tf_formwait;
class Tf_fzsr;
class Tf_getchoiceextend;
class Tf_getchoiceextend_plus;
class Tf_groupfilter;
class Tf_hint;
class Tf_memo;
class Tf_loadsyszb;
class Tf_qh;
class Tf_quickqz;
class Tf_searchcond;
class Tf_searchgs;
class Tf_selectwh;
class Tf_selfcond;
class Tf_selfsh_set;
class Tf_wsset;
class Tf_xtqz;
class Tf_zbchoose;
class Tf_zbcode;
class Tf_zj1;
class Tf_zbps;
class Tf_zbpxz;

struct tindicatorforms {
    Tf_formwait* f_formwait = nullptr;
    Tf_hint* f_hint = nullptr;
    Tf_qh* f_qh = nullptr;
    Tf_condchoice* f_condchoice = nullptr;
    Tf_coldhotset* f_coldhotset = nullptr;
    Tf_getchoiceextend_plus* f_getchoiceextend_plus = nullptr;
    Tf_getchoiceextend* f_getchoiceextend = nullptr;
    Tf_xtqz* f_xtqz = nullptr;
    Tf_quickqz* f_quickqz = nullptr;
    Tf_selfcond* f_selfcond = nullptr;
    Tf_wsset* f_wsset = nullptr;
    Tf_filter_zbpxz* f_filter_zbpxz = nullptr;
    Tf_selfsh_set* f_selfsh_set = nullptr;
    Tf_zbchoose* f_zbchoose = nullptr;
    Tf_groupfilter* f_groupfilter = nullptr;
    Tf_zbpxz* f_zbpxz = nullptr; // the analysis window every filter assistant opens
    Tf_fzsr* f_fzsr = nullptr;   // the formula assistant wherever a formula is typed
    Tf_addselfzb* f_addselfzb = nullptr;
    Tf_zbcode* f_zbcode = nullptr;
    Tf_memo* f_memo = nullptr;
    Tf_loadsyszb* f_loadsyszb = nullptr;
    Tf_zbps* f_zbps = nullptr;
    Tf_searchcond* f_searchcond = nullptr;
    Tf_zj1* f_zj1 = nullptr;   // the analysis window's components
    Tf_fqfw* f_fqfw = nullptr; // the analysis window's range and zones
    Tf_searchgs* f_searchgs = nullptr; // 公式搜索
    Tf_selectwh* f_selectwh = nullptr; // 号码选择

    // The wait notice is placed over parent when it shows.
    void create(tpublic& pub, QWidget* parent);
};
