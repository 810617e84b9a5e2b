#pragma once
// 极限条件搜索: the indicators to search on the left, the features, rules and region in the
// middle, the conditions found on the right. The commands live in tsearchcond; the form
// reads its controls into it before each and shows the result after.
#include "u_dialogrun.h"
#include "u_searchcond.h"

#include <QDialog>

#include <array>

struct tpublic;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QLineEdit;
class tupdown;
class Tf_history_param;
class Tf_loadsyszb;
class Tf_qh;
class Tf_yhzl;
class Tf_zbps;
class tissuemodel;
class tzbpxzview;

class Tf_searchcond : public QDialog, public tsearchprogress {
    Q_OBJECT
public:
    Tf_searchcond(tpublic& pub, Tf_qh& qh, Tf_loadsyszb& loadsyszb, Tf_zbps& zbps, QWidget* parent = nullptr);

    // The analysis window 指标剖析 opens; the button stays hidden without one.
    void setzbpxz(tzbpxzview* view);

    tsearchcond sc; // the dialog's state, kept from one showing to the next

    QPlainTextEdit* m_searchcond;
    QListWidget* m_fitcond;
    std::array<QCheckBox*, searchcond_featurecount> cb_tx{};
    QComboBox* combo_tx_ys;
    QCheckBox* cb_ll_yclimit;
    QCheckBox* cb_ll_xl;
    QComboBox* combo_ll_xl_from;
    QComboBox* combo_ll_xl_to;
    QRadioButton* rb_allqs;
    QRadioButton* rb_nearqs;
    QRadioButton* rb_selfqs;
    QLineEdit* e_nearqs;
    tupdown* ud_nearqs;
    QComboBox* cb_startfrom;
    QComboBox* cb_to;
    QCheckBox* cb_rc;
    QProgressBar* pb1;
    QPushButton* b_syszb;
    QPushButton* b_zbps;
    QPushButton* b_load;
    QPushButton* b_save;
    QPushButton* b_clearsearch;
    QPushButton* b_clearfit;
    QPushButton* b_all;
    QPushButton* b_default;
    QPushButton* b_search;
    QPushButton* b_check;
    QPushButton* b_hitory;
    QPushButton* b_yhzl;
    QPushButton* b_fitcond_zbpx;
    QPushButton* b_gencond;
    QPushButton* b_close;
    Tf_history_param* f_history_param;
    Tf_yhzl* f_yhzl;

    // tsearchprogress: the caption and the bar, then the window repaints; a command ends
    // where it is once the window went (the forced close hides it).
    void setcaption(const std::string& caption) override;
    [[nodiscard]] bool setprogress(int32_t position, int32_t max) override;

    void b_searchClick();
    void b_checkClick();
    void b_hitoryClick();
    void b_yhzlClick();
    void b_fitcond_zbpxClick();
    void b_gencondClick();
    void b_syszbClick();
    void b_zbpsClick();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildlayout();
    void connectregion();
    // The controls into sc, and sc back into the controls.
    void readcontrols();
    void showlists();
    // N of 近 from its box; false, with the message, for a text that is no count of draws.
    bool takenearqs();
    // The asked evenness limit; none when cancelled or, with the message, when no number.
    std::optional<int32_t> asklimit();
    void showregion(const std::pair<std::string, std::string>& texts);
    void applyregion();
    // A command runs with every command disabled and the close box refused.
    template <class F>
    void run(F command);
    void appendsearchlines(const std::vector<std::string>& lines);

    tpublic& pub_;
    Tf_qh& qh_;
    Tf_loadsyszb& loadsyszb_;
    Tf_zbps& zbps_;
    tzbpxzview* zbpxz_ = nullptr;
    tissuemodel* issues_;
    bool busy_ = false;
    tdialogrun run_{*this, 0}; // the command that runs; events at every step
    bool settingregion_ = false; // the region combos are being set, not changed by the user
};
