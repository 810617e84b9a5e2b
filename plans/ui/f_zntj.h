#pragma once
// 智能推荐: single bets and a duplex recommended by index arithmetic over every group of the
// play way, their checks, the scheme files, and the result handed to the number-group page.
#include "u_zntj.h"

#include <QDialog>

#include <optional>
#include <utility>

#include <vector>

struct tpublic;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;
class Tf_dztj_yh;
class Tf_hint;
class Tf_history_check_fw;
class Tf_luckyparam;
class Tf_printzh;
class Tf_qh;
class Tf_qqq;
class tfsgridmodel;
class tissuemodel;
class tupdown;

class Tf_zntj : public QDialog {
    Q_OBJECT
public:
    Tf_zntj(tpublic& pub, Tf_qh& qh, Tf_hint& hint, QWidget* parent = nullptr);

    QTabWidget* pc_zntj;
    QWidget* ts_dztj;
    QWidget* ts_fstj;
    // 单注推荐
    QLineEdit* e_tjzs;
    tupdown* ud_tjzs;
    QComboBox* cb_fa;
    QComboBox* cb_ycqh;
    QPushButton *b_js, *b_reward, *b_yh, *b_history, *b_save, *b_load, *b_luckyparam, *b_qqq, *Button1, *b_dzzh,
        *b_cancel;
    QPlainTextEdit* m_dztj;
    // 复式推荐
    QComboBox* cb_fstj_qsq;
    QComboBox* cb_fstj_fa;
    QLineEdit* e_fstj_zh;
    tupdown* ud_fstj_zh;
    QLineEdit* e_fstj_fh;
    QPushButton *b_fstj_js, *b_fstj_yh, *b_fstj_savefa, *cb_fstj_loadfa, *b_fstj_lucky, *b_fstj_qqq, *b_fstj_dzzh,
        *b_fstj_cancel;
    QTableView* sg_fstj; // over fs_model
    tfsgridmodel* fs_model;
    QPlainTextEdit* m_fstj;
    QProgressBar* pb_fstj;

    Tf_luckyparam* f_luckyparam;
    Tf_qqq* f_qqq;
    Tf_history_check_fw* f_history_check_fw;
    Tf_dztj_yh* f_dztj_yh;
    Tf_printzh* f_printzh;

    tzntj_falist fa{};
    std::vector<tzntj_group> bets;
    tzntj_export exportreq;
    // The duplex calculation or its optimiser removed a forecast row since the window showed.
    bool forecastdropped = false;

    // The main window's closing step: writes both scheme files of the kind.
    void savefa();
    void calcfs();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildsingle();
    void buildduplex();
    void b_jsClick();
    void rewardclick();
    void historyclick();
    void yhclick(bool duplex);
    void luckyclick(bool duplex);
    void qqqclick(bool duplex);
    void savefaclick(bool duplex);
    void loadfaclick(bool duplex);
    void saveresultclick();
    void dzzhclick(bool duplex);
    void recalc(bool duplex);
    tzntj_fa& scheme(bool duplex);
    // The typed counts, converted (nullopt after the message): 推荐注数, and the duplex's K and L.
    std::optional<int32_t> tjzs() const;
    std::optional<std::pair<int32_t, int32_t>> fstjcounts() const;

    tpublic& pub_;
    Tf_qh& qh_;
    Tf_hint& hint_;
    tzntj_space space_;
    std::vector<std::string> lines_;
    tissuemodel* ycqhissues_; // the issues of cb_ycqh, then 未开奖期
    tissuemodel* qsqissues_;  // the issues of cb_fstj_qsq
};
