#pragma once
// The condition-group editor 条件分组: the conditions of one group (tjfz_cond_list), its
// name, range, 保留/滤除 and total-tolerance switch, its .fz files and three analyses over
// the history. The opener fills data before showing and reads it after OK.
#include "u_condgroup.h"

#include <QDialog>

#include <vector>

struct tindicatorforms;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

class Tf_tjfz : public QDialog {
    Q_OBJECT
public:
    Tf_tjfz(tpublic& pub, const tindicatorforms& forms, QWidget* parent);

    ttjfz data;
    // The opening page's current folder, where 保存 starts and which a file chosen moves; the
    // program folder when null.
    std::string* folder = nullptr;

    QLineEdit* e_fzcaption;
    QListWidget* lb_tjfz;
    QLabel* l_count;
    QLineEdit* e_rcfrom;
    QLineEdit* e_rcto;
    QRadioButton* rb_retain;
    QRadioButton* rb_exclude;
    QCheckBox* cb_rc;
    QPushButton* b_add;
    QPushButton* b_modify;
    QPushButton* b_delete;
    QPushButton* b_clear;
    QPushButton* b_historyrorw;
    QPushButton* b_save;
    QPushButton* b_load;
    QPushButton* Button1;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QPushButton* b_advance;
    QMenu* pm1;

    // Controls to data and back.
    void pull();
    void push();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<int32_t> selected() const;
    int32_t oneselected(const char* message) const;
    void b_addClick();
    void b_modifyClick();
    void b_deleteClick();
    void b_okClick();
    void b_saveClick();
    void b_loadClick();
    void Button1Click();
    // The shared filter assistant on formula; historic hides the window first and keeps
    // its 过滤设置 off.
    void analyse(const std::string& formula, const std::string& caption, const std::string& name, bool historic);

    tpublic& pub_;
    const tindicatorforms& forms_;
};
