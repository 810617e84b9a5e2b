#pragma once
// The kind dialog "彩种": chooses the current lottery kind and edits the kinds' counts,
// ranges and names. Selecting a kind makes it current at once; 确定修改 stores the boxes
// into the kind and rewrites database/cps.typ. However it is closed (确定, 取消, Esc, the
// close box) the dialog ends with OK: the kind last selected stays current.
#include "u_cpstyle.h"
#include "u_public.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tf_cpstyle : public QDialog {
    Q_OBJECT
public:
    explicit Tf_cpstyle(tpublic& pub, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    std::array<QRadioButton*, cp_kindcount> rb{}; // rb0 .. rb20
    QLineEdit* e_cpmm;
    QComboBox* combo_zhgs;
    QComboBox* combo_zh_from;
    QComboBox* combo_zh_to;
    QCheckBox* cb_hasspec;
    QComboBox* combo_fhgs;
    QComboBox* combo_spec_from;
    QComboBox* combo_spec_to;
    QComboBox* combo_ltorsz;
    QCheckBox* cb_run;
    QPushButton* Button1; // 确定修改
    QPushButton* b_ok;
    QPushButton* Button3; // 取消
    QLabel* Label3;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void rbClick(int n);
    void cb_hasspecClick();
    void Button1Click();
    tcpstyletexts boxtexts() const;

    tpublic& pub_;
};
