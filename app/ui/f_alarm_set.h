#pragma once
// 警报设置: describes one alarm by kind and parameters; on 确定 the builder's texts are in
// formulas, captions and params (one entry, or one per number for 任意码).
#include "u_alarmbuild.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class tupdown;
struct tindicatorforms;
struct tpublic;

class Tf_alarm_set : public QDialog {
    Q_OBJECT
public:
    Tf_alarm_set(tpublic& pub, const tindicatorforms& forms, QWidget* parent = nullptr);

    std::vector<std::string> formulas, captions, params;
    bool addition = false;

    // The controls as plain fields, and back (修改 fills the dialog from a parameter text).
    talarminput input() const;
    void setinput(const talarminput& in);

    QRadioButton *rb_dm, *rb_fs, *rb_whz, *rb_xt, *rb_zb;
    QComboBox *combo_dm_hm, *combo_dm_style, *combo_dm_compare;
    // The draws and count edits keep what is typed, an empty text included, until 确定
    // converts the ones the alarm uses.
    QLineEdit* e_dm_qs;
    tupdown* ud_dm_qs;
    QLineEdit* e_dm_cs;
    tupdown* ud_dm_cs;
    QLabel* l_dm_cs;
    QCheckBox* cb_dm_onlyone;
    QLineEdit* e_fs_hm;
    QComboBox *combo_fs_style, *combo_fs_compare;
    QLineEdit *e_fs_qs, *e_fs_cs;
    tupdown *ud_fs_qs, *ud_fs_cs;
    QLabel* l_fs_cs;
    QLineEdit* e_whz_hm;
    QComboBox *combo_whz_style, *combo_whz_compare;
    QLineEdit *e_whz_qs, *e_whz_cs;
    tupdown *ud_whz_qs, *ud_whz_cs;
    QLabel* l_whz_cs;
    QComboBox *combo_xt_w, *combo_xt_xt;
    QLineEdit* e_xt_qs;
    tupdown* ud_xt_qs;
    QLineEdit* e_zb_sel;
    QPushButton* b_zb_sel;
    QRadioButton *rb_zb_yl, *rb_zb_yc, *rb_zb_cs;
    QLineEdit *e_zb_yl_z, *e_zb_cs_z;
    QLineEdit *e_zb_yl_qs, *e_zb_cs_qs, *e_zb_cs_cs;
    tupdown *ud_zb_yl_qs, *ud_zb_cs_qs, *ud_zb_cs_cs;
    QLineEdit* e_zb_yc_qs;
    tupdown* ud_zb_yc_qs;
    QComboBox* combo_zb_cs_compare;
    QPushButton* Button1; // 确定
    QPushButton* Button2; // 取消

    void Button1Click();
    void e_fs_hmClick();
    void b_zb_selClick();
    // The value picker for the values box of 值遗漏 or 值出现次数.
    void pickvalues(QLineEdit* box);
    void combo_styleChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    tpublic& pub_;
    const tindicatorforms& forms_;
};
