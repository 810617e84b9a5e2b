#pragma once
// 当前数据集的出号设置: a number-hit condition over the items of a chart's data set (how
// many of them take one of the checked numbers), with its accepted counts.
#include <QDialog>

#include <string>
#include <vector>

struct tpublic;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class tchecklist;
class tzbpxzview;

class Tf_sjq_selfcond : public QDialog {
    Q_OBJECT
public:
    explicit Tf_sjq_selfcond(tpublic& pub, QWidget* parent = nullptr);

    // Set by the caller: the formula texts of the data set's items.
    std::vector<std::string> items;
    // Built by 确定.
    std::string condformula, condcaption;
    // The analysis window behind 过滤助手.
    tzbpxzview* zbpxz = nullptr;

    // The checked counts of clb_gs: the accepted values.
    std::vector<int32_t> counts() const;

    QLineEdit* e_caption;
    tchecklist* clb_hm;
    QComboBox* combo_ws_sel;
    QPushButton* b_hm_all;
    QPushButton* b_hm_clear;
    QPushButton* b_hm_reverse;
    tchecklist* clb_gs;
    QCheckBox* cb_onlyone;
    QCheckBox* cb_selfcondrc;
    QPushButton* b_ok;
    QPushButton* Button1; // 取消
    QPushButton* b_filterzs;

    void combo_ws_selChange();
    void b_okClick();
    void b_filterzsClick();

private:
    std::vector<std::string> checkednumbers() const;
    void build();

    tpublic& pub_;
};
