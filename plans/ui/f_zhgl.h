#pragma once
// 追号攻略: the plans page. Its tab 搜索计划 lists the plan items of the current kind, shows
// the selected item's controls and runs it on every change, writing the plan history and
// its summary into the memo. The computation is tzhgl and u_zhgl_ssjh; the form wires its
// controls to them.
#include "u_drawgrid.h"
#include "u_notifier.h"
#include "u_returnshow.h"
#include "u_zhgl.h"
#include "u_zhgldeliver.h"

#include <QWidget>

#include <memory>
#include <vector>

struct tgroupforms;
struct tpublic;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class Tf_qh;
class Tf_zbchoose;
class Tf_zhgl_ssjh_editor;
class Tf_zhgl_ssjh_gs_library;
class tssjhstore;
class tupdown;
class tzhglresult;
class Tf_jhfatj;
class Tf_memo;
class Tf_zhgl_searchgs;

class Tf_zhgl : public QWidget {
    Q_OBJECT
public:
    // FormCreate. qh: the issue chooser of the start issue; zbchoose: the indicator chooser
    // of the item editor (either may be null); groups: the group-list dialogs the page shares
    // with the number-group page.
    Tf_zhgl(tpublic& pub, Tf_qh* qh, Tf_zbchoose* zbchoose, const tgroupforms& groups, QWidget* parent = nullptr);
    ~Tf_zhgl() override;

    tzhgl& zhgl() { return zhgl_; }
    // Where the plan set is loaded from at a kind change; none: an empty set.
    tssjhstore* store = nullptr;

    // The page's answers to the main window's change messages.
    void wm_datachanged();
    void wm_playwaychanged();

    void showssjhitem();
    void applyssjh();
    // The selected item's index, -1 when none.
    int32_t currentitem() const;

    QTabWidget* pc_zhgl;
    QWidget* ts_ssjh;
    QListWidget* lb_ssjh_item_style;
    QComboBox* combo_ssjh_fa;
    QLineEdit* e_ssjh_gs;
    QPushButton* b_ssjh_apply;
    QPushButton* b_ssjh_rand;
    QPushButton* Button1; // 复制公式
    QLineEdit* e_ssjh_hmgs;
    tupdown* ud_ssjh_hmgs;
    QLineEdit* e_ssjh_zq;
    tupdown* ud_ssjh_zq;
    QComboBox* combo_ssjh_style;
    QRadioButton* rb_ssjh_qs;
    QLineEdit* e_ssjh_qs;
    tupdown* ud_ssjh_qs;
    QCheckBox* cb_ssjh_fix_qsq;
    QLineEdit* e_ssjh_fix_qsq;
    QRadioButton* rb_ssjh_onlytoday;
    QCheckBox* cb_ssjh_sort;
    QCheckBox* cb_ssjh_nolong;
    QCheckBox* cb_ssjh_getzh;
    QCheckBox* cb_ssjh_dym;
    QComboBox* combo_ssjh_dym_accord;
    QComboBox* combo_ssjh_dym_zdzx;
    QPushButton* b_ssjh_search;
    QPushButton* b_ssjh_editor;
    QPushButton* b_ssjh_loadgs;
    QPushButton* b_ssjh_savegs;
    QPushButton* b_ssjh_scwz;
    QPushButton* b_ssjh_more;
    QPushButton* b_deliver;
    QPushButton* b_cond;
    QPushButton* b_yctozh;
    QMenu* pm;
    QAction* n_ssjh_save_set;
    QAction* n_ssjh_load_set;
    QAction* N3; // 计划群发设置
    QAction* N4; // 计划参数设置
    QPlainTextEdit* m_ssjh;
    QFrame* p_zh_result;
    tzhglresult* zhresult; // m_zh_result, l_zh_count, BitBtn1, pm_result
    tdrawgrid* sg_ssjh_kjh = nullptr;
    QWidget* p_kj_info;
    QPushButton* p_ifshow;
    // 综合计划
    QWidget* ts_zhjh;
    QListWidget* lb_zhjh_group;
    QPlainTextEdit* m_zhjh;
    tdrawgrid* sg_zhjh_kjh;
    QPushButton* p_zhjh_ifshow;
    QPushButton* b_zhjh_set;
    QPushButton* b_zhjh_qf;
    QPushButton* b_fahz;
    Tf_jhfatj* f_jhfatj;
    Tf_zhgl_searchgs* f_zhgl_searchgs;
    Tf_memo* f_memo;
    // Where 群发当前计划 sends; the desktop's chat windows unless a test puts its own.
    std::unique_ptr<tchatwindows> chat;

    void deliverjh();
    void b_condClick();
    void b_yctozhClick();
    void b_ssjh_searchClick();
    void showzhjh();
    void filldrawlist();
    void fillzhjhdrawlist();
    void ts_zhjhShow();
    QAction* n_ssjh_seperate;
    QLabel* wb_kj; // the draw video page: a link to open in the browser, or a 1-pixel strip
    QTimer* Timer1;
    Tf_zhgl_ssjh_editor* f_zhgl_ssjh_editor;
    Tf_zhgl_ssjh_gs_library* f_zhgl_ssjh_gs_library;

    // The combined groups of the settings into lb_zhjh_group (after 综合计划设置).
    void fillzhjhgroups();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildssjh();
    void showzhpanel();
    // The second part of the page (f_zhgl_zhjh.cpp): the comprehensive tab, the dialogs,
    // the hand-overs and the draw lists.
    QWidget* buildzhjh();
    void builddialogs();
    void connectssjh2();
    tdrawgrid* drawgrid(QWidget* parent, const char* name);
    void sizedrawgrid(tdrawgrid* g);
    QPushButton* panelswitch(QWidget* parent, const char* name, QWidget* target);
    void fillitemlist();
    void setitemenabled(bool enabled);
    void showactivetab();
    void ts_ssjhShow();
    void b_ssjh_applyClick();
    void combo_ssjh_faChange();
    void rb_ssjh_qsClick();
    void combo_ssjh_dym_accordChange();
    void combo_ssjh_dym_zdzxChange();
    void ud_ssjh_qsMouseDown();
    void e_ssjh_qsKeyUp();
    // A key in 号码个数 or 计划周期: applies a whole number only, and a message the keys
    // before already gave is not given again until the field is left.
    void typedssjh(const QLineEdit* field);
    std::unique_ptr<tdistinctnotifier> typednotes_;
    void e_ssjh_fix_qsqClick();
    void b_ssjh_editorClick();
    void b_ssjh_loadgsClick();
    void b_ssjh_savegsClick();
    void b_ssjh_scwzClick();
    void n_ssjh_save_setClick();
    void n_ssjh_load_setClick();
    void Timer1Timer();

    tpublic& pub_;
    tzhgl zhgl_;
    Tf_qh* f_qh_;
    const tgroupforms& groups_;
    treturnshow returnshow_; // whether a showing shows the active tab afresh
};
