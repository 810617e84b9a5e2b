#pragma once
// The 行列式 tab: every working draw drawn as a determinant of number cells in a static or
// dynamic order, the pick area after the newest draw, and three filter sub-tabs that hand
// the determinant to the number-group page. The logic lives in u_hns.
#include "u_hns.h"

#include <QWidget>

#include <array>

class QCheckBox;
class tzbpxzview;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class tupdown;
class QTabWidget;
class Tf_hns_save;
class Tf_jzset;
class thnsimage;
struct tfxdforms;

class Tf_hns : public QWidget {
    Q_OBJECT
public:
    Tf_hns(tpublic& pub, const tfxdforms& forms, QWidget* parent = nullptr);

    // The program's matrix dialog and save dialog; without them the tab makes its own.
    // The stand-alone indicator analysis window; none: its commands do nothing.
    void setzbpxz(tzbpxzview* view) { zbpxz_ = view; }
    void setdialogs(Tf_jzset* jzset, Tf_hns_save* save);

    // The operations the filters share.
    void makehnssx(bool next);
    int32_t gethnsnum(int32_t position, bool next);
    void drawhns();

    void ts_hnsShow();
    void cb_sortChange();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button13Click();
    void Button14Click();
    void sizechosen();
    void selfsizechanged();
    void cb_hns_whClick();
    void modechosen();
    void b_genrandsxClick();
    void b_saverandsxClick();
    void b_loadrandsxClick();
    void b_modrandsxClick();
    void i_hnsMouseDown(int x, int y, Qt::MouseButton button);
    void b_dcfilterClick();
    void b_resetClick();
    void b_hns_glzsClick();
    void filtershown();
    void formulahistory(bool pattern);
    void formulatofilter(bool pattern);
    void b_hns_filter2_resetClick();

    thnsstate hns;

    QTabWidget* pc_hns;
    QLineEdit* e_hnsqs;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button13;
    QPushButton* Button14;
    QComboBox* cb_hns_showqs;
    QComboBox* cb_hns_x_count;
    std::array<QRadioButton*, 4> rb_size{}; // rb_66, rb_57, rb_75, rb_49
    QRadioButton* rb_selfsize;
    QComboBox* cb_selfsize_col;
    QComboBox* cb_selfsize_row;
    QCheckBox* cb_hns_wh;
    QRadioButton* rb_hns_static;
    QComboBox* cb_sort;
    QRadioButton* rb_hns_dynamic;
    QComboBox* combo_hns_dynamic;
    QLineEdit* e_hns_dynamic_qs;
    tupdown* Up_hns_dynamic_qs;
    QComboBox* combo_hns_sort_sx;
    QPushButton* b_genrandsx;
    QPushButton* b_saverandsx;
    QPushButton* b_loadrandsx;
    QPushButton* b_modrandsx;
    QLineEdit* e_hns_qm;
    QLineEdit* e_hns_c;
    QLineEdit* e_hns_r;
    thnsimage* i_hns;

    std::array<QCheckBox*, hns_boxes> cb_r{}; // 一 .. 十一
    std::array<QCheckBox*, hns_boxes> cb_c{}; // 1 .. 11
    QLineEdit* e_chgs;
    QCheckBox* cb_hns_rc;
    QCheckBox* cb_onlyone;
    QPushButton* b_dcfilter;
    QPushButton* b_reset;
    QPushButton* b_hns_glzs;

    // 空行空列 (index 0) and 行列形态 (index 1).
    std::array<std::array<QRadioButton*, 3>, 2> rb_kind{};
    std::array<QLineEdit*, 2> e_filter_n{}, e_filter_h{};
    std::array<QPushButton*, 2> b_filter_history{}, b_filter_tofilter{};
    QLineEdit* e_hns_filter2;
    QCheckBox* cb_hns_filter2_rc;
    QPushButton* b_hns_filter2_reset;

private:
    QWidget* buildoper();
    QWidget* buildfilter1();
    QWidget* buildformulatab(int index);
    thnsorder order() const;
    void sizeofradios(int32_t& cols, int32_t& rows) const;
    void setsize(int32_t cols, int32_t rows);
    void tocustom(const std::string& name);
    thnschoice choice() const;
    thnsformula currentformula(bool pattern) const;
    [[nodiscard]] bool writeorder(const std::string& path, const std::vector<std::string>& lines);
    std::string chosenpath(int32_t slotindex, bool asfile, bool& cancelled);
    Tf_jzset* jzset();
    Tf_hns_save* hnssave();

    tpublic& pub_;
    const tfxdforms& forms_;
    tzbpxzview* zbpxz_ = nullptr;
    Tf_jzset* jzset_ = nullptr;
    Tf_hns_save* hnssave_ = nullptr;
    int32_t periods_ = 5; // the periods last taken from e_hns_dynamic_qs
};
