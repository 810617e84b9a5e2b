#pragma once
// 扩展系列二: 同位遗传, 自定义分区, 尾号组合, 号码组合 and 指标分区 with their pickers; only the
// checked kind's controls are enabled. The formula is charted with its amplitude.
#include "u_extend.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class tclickedit;
class tfxdchartpanel;
class tupdown;
struct tfxdforms;
struct tfxdstate;
struct tpublic;

class Tf_extend2 : public QWidget {
    Q_OBJECT
public:
    Tf_extend2(tpublic& pub, tfxdstate& fxd, const tfxdforms& forms, QWidget* parent = nullptr);

    // What the controls hold.
    textend2 controls() const;
    std::string extend2_formula() const;
    void refresh_extend2();
    void ts_extend2Show() { refresh_extend2(); }

    // Pickers and partitions.
    void e_hmzhClick();
    void e_hmzh2Click();
    void b_zbfq_chooseClick();
    void evenpartition();
    void b_zbfq_randClick();
    void e_zbfq_fqClick();

    std::array<QRadioButton*, extend2_count> radios{};
    QComboBox* cb_c_twyc_3;
    QComboBox* cb_c_twyc_1;
    QLineEdit* cb_c_twyc_2;
    tupdown* ud_twyc;
    QComboBox* combo_selffq;
    QLineEdit* cb_selffq_from;
    tupdown* ud_selffq_from;
    QLineEdit* cb_selffq_to;
    tupdown* ud_selffq_to;
    QComboBox* combo_hmzh;
    tclickedit* e_hmzh;
    QCheckBox* cb_hmzh_onlyone;
    QComboBox* combo_hmzh2;
    tclickedit* e_hmzh2;
    tclickedit* e_zbfq_zb;
    QPushButton* b_zbfq_choose;
    QComboBox* combo_zbfq_style;
    QComboBox* combo_zbfq_fqgs;
    QPushButton* b_zbfq_rand;
    tclickedit* e_zbfq_fq;
    tfxdchartpanel* panel;
    QPushButton* b_extend2_zbpx;
    QPushButton* b_extend2_tofilter;

signals:
    void chartsetrequested();

private:
    void build();
    void setenabled();
    void pickinto(tclickedit* box, const std::vector<std::string>& items);
    [[nodiscard]] bool partitionsource(int32_t& lo, int32_t& hi, int32_t& k);

    tpublic& pub_;
    const tfxdforms& forms_;
    std::array<std::vector<QWidget*>, extend2_count> owned_; // the controls of each radio
};
