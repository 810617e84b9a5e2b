#pragma once
// 魔力定杀方案设置: edits one magic kill/fix scheme, item by item, in a working copy that
// the page takes over after OK.
#include "u_mlszhset.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

struct tindicatorforms;
struct tpublic;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class Tf_mlszh_set : public QDialog {
    Q_OBJECT
public:
    Tf_mlszh_set(tpublic& pub, const tindicatorforms& forms, QWidget* parent = nullptr);

    tmlszhset data;
    // The plain random formula of a new formula item; the program's generator by default.
    std::function<std::string()> randgs;

    QLineEdit* e_fa_name;
    QListWidget* lb_mlszh;
    QRadioButton *rb_mls, *rb_gss;
    QComboBox* cb_mlszh_index;
    QGroupBox* gb_gss;
    QLineEdit *e_gs_code, *e_gs_caption;
    QPushButton* Button3;
    QRadioButton *rb_bdws, *rb_zbsz, *rb_dd, *rb_zbdz;
    QCheckBox* cb_show_ws;
    QComboBox *combo_show_ws, *combo_justify;
    QPushButton *b_add, *b_modify, *b_delete, *b_up, *b_down, *b_copy, *b_clear, *b_ok, *b_cancel;

    // 增加: an empty scheme; 修改: a copy of fa. True after OK (data.fa then holds it).
    [[nodiscard]] bool editnew();
    [[nodiscard]] bool edit(const tmlszh_fa& fa);

    void b_addClick();
    void b_modifyClick();
    void b_deleteClick();
    void b_upClick();
    void b_downClick();
    void b_copyClick();
    void lb_mlszhClick();

private:
    void refill(int selected = -1);
    uint8_t kind() const;
    std::vector<int32_t> selected() const;
    // The indicator's range offered in 取值范围, as typed; none after Cancel, a bad code, a
    // bound that is no whole number or a range upside down (each reported).
    [[nodiscard]] std::optional<std::pair<int32_t, int32_t>> zbrange(const std::string& code, bool cancancel);
    // A formula item's code checked and measured; none after its message.
    [[nodiscard]] bool checkformula(const std::string& code, int32_t from, int32_t to);
    void fillitem(tmlszh_fa_data& item) const;

    tpublic& pub_;
    const tindicatorforms& forms_;
};
