#pragma once
// The tool group of the value picker and of the number tiles: each tool is switched on by
// its check box, which enables its own controls; b_tjxz applies the tools that are on.
#include "u_choicesel.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

struct tchoicetoolset {
    int32_t lastdivisor = choice_lastdivisor; // remainder tools 除3余数 .. 除<last>余数
    bool picker = true;  // 尾数, 升降 and 文本方式输入, 取值范围 as combo boxes of 0..2000
    bool twojz = false;  // 二期均值 shown and applied
    int changedigits = 3;
    const char* applycaption = " 按以上条件设置取值        ";
};

class tchoicetoolbox : public QGroupBox {
    Q_OBJECT
public:
    tchoicetoolbox(const tchoicetoolset& set, QWidget* parent = nullptr);

    // Every tool off as a showing leaves them; the text mode keeps its state.
    void reset();
    // The tools as the controls hold them (the typed list is the caller's to read).
    tchoicetools tools() const;
    void setrange(int32_t from, int32_t to);

    QCheckBox* cb_jo;
    QRadioButton* rb_js;
    QRadioButton* rb_os;
    QCheckBox* cb_zh;
    QRadioButton* rb_zs;
    QRadioButton* rb_hs;
    QCheckBox* cb_ws = nullptr;
    QLineEdit* e_ws = nullptr;
    std::array<QCheckBox*, choice_divisors> cb_cys{};                                   // cb_c3ys ..
    std::array<std::array<QCheckBox*, choice_lastdivisor>, choice_divisors> cb_cy{};   // cb_c3y0 ..
    QCheckBox* cb_change;
    QLineEdit* me_changefrom;
    QLineEdit* me_changeto;
    QCheckBox* cb_sj = nullptr;
    QRadioButton* rb_sj_s = nullptr;
    QRadioButton* rb_sj_j = nullptr;
    QCheckBox* cb_qzfw;
    QComboBox* qzfwcombofrom = nullptr; // picker: me_qzfwfrom, me_qzfwto
    QComboBox* qzfwcomboto = nullptr;
    QLineEdit* qzfweditfrom = nullptr;  // tiles: me_qzfwfrom, me_qzfwto
    QLineEdit* qzfweditto = nullptr;
    QCheckBox* cb_textsr = nullptr;
    QLineEdit* e_textsr = nullptr;
    QPushButton* b_textsr_load = nullptr;
    QPushButton* b_textsr_save = nullptr;
    QCheckBox* cb_twojz;
    QLineEdit* me_twojzfrom;
    QLineEdit* me_twojzto;
    QPushButton* b_tjxz;

private:
    void pairswitched(QCheckBox* box, QRadioButton* first, QRadioButton* second);
    void remainderswitched(int d);
    void editsswitched(QCheckBox* box, QLineEdit* from, QLineEdit* to);
    void qzfwswitched();
    void textsrswitched();

    tchoicetoolset set_;
};
