#pragma once
// The 结果处理 menu (pm_result) of the number-group window: its 18 commands, the dialogs they
// show (its own created once with the window; 交集运算, 滤除组号 and 组号格式 the program's
// shared ones) and the wiring to the button b_result and the result
// grid's context menu. Each handler reads its dialog, calls the result tools and has the
// window show the list again.
#include "u_zhresulttools.h"

#include <QObject>

#include <cstdint>

class Tf_jqys;
class Tf_lcfslh;
class Tf_printzh;
class Tf_xgzh;
class Tf_zh;
class Tf_zh_gs;
class Tf_zq_lczh;
class QAction;
class QMenu;
struct tgroupforms;
struct tindicatorforms;

class tzhresultmenu final : public QObject {
    Q_OBJECT
public:
    tzhresultmenu(Tf_zh& form, const tindicatorforms& forms, const tgroupforms& groups);

    tzhresulttools tools;
    QMenu* pm_result;
    Tf_jqys* f_jqys;
    Tf_zq_lczh* f_zq_lczh;
    Tf_lcfslh* f_lcfslh;
    Tf_printzh* f_printzh;
    Tf_zh_gs* f_zh_gs;
    Tf_xgzh* f_xgzh;

    // The menu item of a handler's name ("n_dtoz", "N5" ...); null for none.
    QAction* item(const char* name) const;
    // The group of the grid row selected; 0 for none.
    int32_t selectedgroup() const;

    void n_dtozClick();
    void n_ztodClick();
    void n_copyzhClick();
    void n_savezhClick();
    void n_loadzhClick();
    void n_printzhClick();
    void n_zh_gsClick();
    void N5Click();
    void n_clearpredictClick();
    void N6Click();
    void N7Click();
    void n_xgzhClick();
    void n_zq_lczhClick();
    void n_zq_clearzhClick();
    void n_jqysClick();
    void n_returntoysjgClick();
    void n_zqrewardClick();
    void N_lcfslhClick();

private:
    // The entry dialog for one group: caption, text, only the numbers box shown. False on Cancel.
    [[nodiscard]] bool entergroup(const char* caption, const std::string& text, std::string& typed);
    void shown();

    Tf_zh& form_;
    const tindicatorforms& forms_;
};
