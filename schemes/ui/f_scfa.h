#pragma once
// 优化方案 / 单个公式搜索: random formulas over one indicator for a tab of the fix/kill
// page, taken as drawn or searched under an accuracy band and miss-run rules. The search
// is tscfasearch; the dialog reads its settings and steps it from its timer.
#include "u_scfa.h"
#include "u_scfalaunch.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

struct tpublic;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class Tf_zbchoose;
class tissuemodel;

class Tf_scfa : public QDialog {
    Q_OBJECT
public:
    Tf_scfa(tpublic& pub, QWidget* parent = nullptr);
    ~Tf_scfa() override;

    // What a launcher sets before showing.
    void launch(const tscfalaunch& l, int32_t fagsgs);
    // After OK: the formulas to take, "[q]" in front while 精简算法 is ticked.
    const std::vector<std::string>& result() const { return result_; }
    // The chooser of 选择指标 (null: the button does nothing).
    Tf_zbchoose* zbchoose = nullptr;
    // Where candidates draw from; the program's generator when empty.
    tscfasearch::tdraw draw;

    QRadioButton* rb_randsc;
    QRadioButton* rb_sssc;
    QLineEdit* cb_gszb;
    QPushButton* b_gszb_select;
    QCheckBox* cb_quick;
    QLineEdit* e_hsqs;
    QLineEdit* e_qzfrom;
    QLineEdit* e_qzto;
    QComboBox* cb_ssfw_from;
    QComboBox* cb_ssfw_to;
    QLineEdit* e_mbzqlfrom;
    QLineEdit* e_mbzqlto;
    QComboBox* combo_yhcount;
    QCheckBox* cb_contwrong;
    QComboBox* combo_contwrong;
    QCheckBox* cb_fa_contwrong;
    QComboBox* combo_fa_contwrong;
    QComboBox* cb_gsgs;
    QCheckBox* cb_wronggs_per_qs;
    QComboBox* combo_wronggs_per_qs;
    QComboBox* combo_wronggs_gsgs;
    QCheckBox* cb_fags_lastlc;
    QComboBox* combo_fags_lastlc;
    QComboBox* combo_fags_lastlc_gsgs;
    QPushButton* b_beginsc;
    QPushButton* b_apply;
    QPushButton* b_cancel;
    QProgressBar* pb1;
    QTimer* Timer1;

    void b_beginscClick();
    void Timer1Timer();
    void endsearch();
    void b_applyClick();
    void b_gszb_selectClick();
    bool running() const;
    // 取消 and closing the window: a run in progress stops first.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void rulesclicked();
    void setrunning(bool on);
    // The settings the controls hold; empty message when they are sound.
    std::string readsettings(tscfasettings& s);

    tpublic& pub_;
    bool schememode_ = false;
    tscfakind kind_ = tscfakind::hmsh;
    int32_t ddstyle_ = 0;
    std::string targetgs_;
    int32_t count_ = 1, fagsgs_ = 1;
    std::unique_ptr<tscfasearch> search_;
    std::vector<std::string> result_;
    std::vector<QWidget*> schemeonly_;
    tissuemodel* issues_; // the issues of both search range boxes
};
