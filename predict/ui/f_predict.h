#pragma once
// 预测集锦: the page with its three tabs 魔力定杀组合, 魔力胆组 and 魔力断组. Each tab runs
// its back-test from the chosen start issue (u_predict) and shows the grid; the buttons and
// pop-up menus hand the forecast to the number-group page or open the error history in the
// indicator analysis window.
#include "u_predictcond.h"
#include "u_predictgrid.h"
#include "u_returnshow.h"

#include <QWidget>

#include <cstdint>
#include <functional>

struct tindicatorforms;
struct tpublic;
class QCheckBox;
class QComboBox;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class Tf_fwfs;
class Tf_mlszh_set;
class Tf_predict_scfa;
class tissuemodel;
class Tf_zh;
class tpredictmodel;

class Tf_predict : public QWidget {
    Q_OBJECT
public:
    Tf_predict(tpublic& pub, const tindicatorforms& forms, QWidget* parent = nullptr);

    // Set by the main window: the number-group page conditions go to, the scheme file.
    Tf_zh* zh = nullptr;
    tmlszhfiles* files = nullptr;

    QTabWidget* pc_predict;
    QProgressBar* pb_predict;
    // 魔力定杀组合
    QWidget* ts_mlszh;
    QComboBox* cb_mlszh_qsq;
    QPushButton *b_mlszh_start, *b_mlszh_history, *b_mlszh_tjz, *b_mlszh_dtj, *b_mlszh_yhfa, *b_mlsz_yhfa_gss;
    QCheckBox* cb_mlszh_showzbz;
    QTableView* sg_mlszh;
    QSplitter* Splitter1;
    QListWidget* lb_mlszh;
    QListWidget* clb_mlszh;
    QPushButton *b_mlszh_addfa, *b_mlszh_modifyfa, *b_mlszh_delete, *b_mlszh_up, *b_mlszh_down, *b_gl;
    QMenu* pm_mlszh_fa;
    QAction *n_mlszh_clear, *N_mlszh_addaclone, *n_mlszh_clone;
    QMenu* pm_mlszh;
    QAction* n_mlszh_tj;
    // 魔力胆组
    QWidget* ts_mldz;
    QComboBox *cb_mldz_qsq, *cb_mldz_faz_from, *cb_mldz_faz_to, *cb_mldz_dzgs;
    QPushButton *b_mldz_start, *b_mldz_tjz, *b_mldz_history_rc, *b_mldz_dtj;
    QTableView* sg_mldz;
    QMenu* pm_mldz;
    QAction *n_mldz_tj, *n_mldz_sjfx;
    // 魔力断组
    QWidget* ts_dz;
    QComboBox *cb_dz_qsq, *cb_faz_from, *cb_faz_to;
    QPushButton *b_dz_start, *b_dz_tjz, *b_dz_history_rc, *b_dz_dtj;
    QTableView* sg_dz;
    QMenu* pm_dz;
    QAction* n_dz_tj;

    Tf_mlszh_set* f_mlszh_set;
    Tf_fwfs* f_fwfs;
    Tf_predict_scfa* f_predict_scfa;

    // The current scheme (from 0), -1 when there is none; the cell last right-clicked.
    int32_t curfa() const { return curfa_; }
    int32_t clickcol = 0, clickrow = 0;
    const tfxgrid& grid(tpredicttab tab) const;

    // The change messages of the main window.
    void wm_datachanged();
    void wm_playwaychanged();
    void FormShow();

    void b_mlszh_startClick();
    void b_mldz_startClick();
    void b_dz_startClick();
    void lb_mlszhClick();
    void b_mlszh_addfaClick();
    void b_mlszh_modifyfaClick();
    void b_mlszh_deleteClick();
    void b_mlszh_upClick();
    void b_mlszh_downClick();
    void n_mlszh_clearClick();
    void N_mlszh_addacloneClick();
    void n_mlszh_cloneClick();
    void b_mlszh_tjzClick();
    void b_mldz_tjzClick();
    void b_dz_tjzClick();
    void n_mlszh_tjClick();
    void n_mldz_tjClick();
    void n_dz_tjClick();
    void b_mlszh_historyClick();
    void b_mldz_history_rcClick();
    void b_dz_history_rcClick();
    void n_mldz_sjfxClick();
    void b_mlszh_yhfaClick();
    void b_mlsz_yhfa_gssClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildmlszh();
    QWidget* buildmldz();
    QWidget* builddz();
    void connectall();
    void popupat(QTableView* view, QMenu* menu, const QPoint& pos);
    void runtab(int index);
    int32_t startqh(const QComboBox* combo) const;
    void fillfalist();
    void fillitems();
    void tickstoenabled();
    // The last run's scheme with the items ticked in the check list now: the commands on
    // "the ticked items" take these (none after 清除).
    tmlszh_fa tickedfa() const;
    void selectfa(int32_t index);
    [[nodiscard]] bool falistfull() const;
    // The forecast as one condition group through the group editor.
    void formgroup(const std::vector<tpredictcond>& conds);
    // Appends one row to 自定义指标; false when the page refused it.
    [[nodiscard]] bool appendselfzb(const tpredictcond& cond, bool tolerance);
    void history(const tpredicthistory& h);
    void showgrid(tpredicttab tab, tfxgrid g);
    // Runs a tab's back-test and shows its grid; true when the run filled it. A run the
    // session's end stops shows nothing.
    bool runshown(tpredicttab tab, const std::function<tfxgrid()>& run);
    tpredictmodel* model(tpredicttab tab) const;
    QTableView* view(tpredicttab tab) const;
    int32_t combovalue(const QComboBox* combo) const;

    tpublic& pub_;
    const tindicatorforms& forms_;
    int32_t curfa_ = -1;
    bool filling_ = false;
    tissuemodel* issues_; // the start-issue lists of the three tabs
    tpredictmodel *m_mlszh_, *m_mldz_, *m_dz_;
    // The scheme the last kill/fix run used, as it was then.
    tmlszh_fa runfa_;
    treturnshow returnshow_; // whether a showing shows the active tab afresh
};
