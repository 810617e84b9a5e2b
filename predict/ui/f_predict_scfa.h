#pragma once
// 优化: the magic scheme optimiser's dialog. The launcher fills the mode and the items,
// shows it, and after 确定 takes the items or the four result formulas.
#include "u_dialogrun.h"
#include "u_predict_scfa.h"

#include <QDialog>

#include <functional>

#include <array>
#include <string>
#include <vector>

struct tpublic;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class tissuemodel;

class Tf_predict_scfa : public QDialog {
    Q_OBJECT
public:
    explicit Tf_predict_scfa(tpublic& pub, QWidget* parent = nullptr);

    QComboBox *cb_ssfw_from, *cb_ssfw_to;
    QRadioButton *rb_randsc, *rb_sssc;
    QLineEdit *e_mbzqlfrom, *e_mbzqlto;
    QCheckBox *cb_fags_lastlc, *cb_contwrong, *cb_fa_contwrong, *cb_wronggs_per_qs, *cb_simple;
    QComboBox *combo_fags_lastlc, *combo_contwrong, *combo_fa_contwrong, *combo_wronggs_per_qs;
    QPushButton *b_yh, *b_stopyh, *b_ok, *b_cancel;

    // Set by the launcher; read after 确定.
    int mode = 0;
    std::vector<tmlszh_fa_data> items;
    std::array<std::string, 4> result;
    // The source of random formulas a search uses (the program's generator when empty).
    std::function<std::string(bool)> randgs;

    void b_yhClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool limits(tscfa_limits& out);
    void setrunning(bool running);

    tpublic& pub_;
    tdialogrun run_{*this}; // 停止优化, and the dialog's close, end the search
    tissuemodel* issues_; // the issues of both search range boxes
};
