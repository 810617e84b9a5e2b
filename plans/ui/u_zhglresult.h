#pragma once
// The plans page's group result panel p_zh_result: the memo m_zh_result with its count
// label, the button BitBtn1 "计划组号结果处理" and its menu pm_result. The group list and its
// commands are tzhglgroups; the dialogs are the ones the number-group page uses too.
#include "u_zhglzh.h"

#include <QObject>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class Tf_jqys;
class Tf_zh_gs;
class Tf_zq_lczh;
struct tgroupforms;

class tzhglresult final : public QObject {
    Q_OBJECT
public:
    // Builds its widgets into panel; groups: the program's group-list dialogs.
    tzhglresult(tpublic& pub, QFrame* panel, const tgroupforms& groups);

    tzhglgroups list;
    QPlainTextEdit* m_zh_result;
    QLabel* l_zh_count;
    QPushButton* BitBtn1;
    QMenu* pm_result;
    QAction* n_ssjh_seperate;
    Tf_zh_gs* f_zh_gs;
    Tf_zq_lczh* f_zq_lczh;
    Tf_jqys* f_jqys;

    // The menu item of a handler's name ("n_dtoz" ...); null for none.
    QAction* item(const char* name) const;
    // showgrouplist: the memo and the count label from the list.
    void showgrouplist();
    // readgrouplist: the list from the memo's lines.
    void readgrouplist();

private:
    void n_dtozClick();
    void n_ztodClick();
    void n_copyzhClick();
    void n_savezhClick();
    std::vector<std::string> memolines() const;
    void n_loadzhClick();
    void n_printzhClick();
    void n_zh_gsClick();
    void n_zq_lczhClick();
    void n_zq_clearzhClick();
    void n_jqysClick();
};
