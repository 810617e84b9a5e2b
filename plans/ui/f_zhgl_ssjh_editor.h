#pragma once
// 编辑计划项目: the plan items as lines of a name and a plan type, added, changed, moved,
// deleted, saved to and loaded from text files. Each line remembers the item it came from.
#include "u_zhgl_ssjh_editor.h"

#include <QDialog>

#include <vector>

struct tpublic;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class Tf_zbchoose;

class Tf_zhgl_ssjh_editor : public QDialog {
    Q_OBJECT
public:
    Tf_zhgl_ssjh_editor(tpublic& pub, Tf_zbchoose* zbchoose, QWidget* parent = nullptr);

    // The page fills the list with its items before showing the dialog.
    void setitems(const tzhgl_ssjh_item& set);
    // The lines after 确定, each with the item it came from.
    std::vector<tjhxmentry> entries() const;

    QListWidget* lb_jhxm;
    QLineEdit* e_jhmm;
    QComboBox* combo_jhlx;
    QGroupBox* gb_zb;
    QLineEdit* e_zb_caption;
    QLineEdit* e_zb_code;
    QPushButton* b_sel;
    QPushButton* b_add;
    QPushButton* b_modify;
    QPushButton* b_delete;
    QPushButton* b_clear;
    QPushButton* b_up;
    QPushButton* b_down;
    QPushButton* b_savelist;
    QPushButton* b_loadlist;
    QPushButton* b_ok;
    QPushButton* b_cancel;

private:
    void combo_jhlxChange();
    void lb_jhxmClick();
    void b_selClick();
    // The line the controls describe; nothing when refused (and said why).
    [[nodiscard]] std::optional<std::string> controlsline();
    void additem(const std::string& line, int32_t source);
    void b_addClick();
    void b_modifyClick();
    void move(int by);
    void b_savelistClick();
    void b_loadlistClick();

    tpublic& pub_;
    Tf_zbchoose* zbchoose_;
};
