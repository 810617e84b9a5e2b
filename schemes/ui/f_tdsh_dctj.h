#pragma once
// 随机统计演绎: the 不定位杀号 schemes filled with random formulas again and again, the numbers
// they kill counted in three stages. The schemes really change; closing stores them.
#include <QDialog>

#include <cstdint>

struct tpublic;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Tf_tdsh;

class Tf_tdsh_dctj : public QDialog {
    Q_OBJECT
public:
    Tf_tdsh_dctj(tpublic& pub, Tf_tdsh& page, QWidget* parent = nullptr);

    QComboBox* combo_fa_from;
    QComboBox* combo_fa_to;
    QLineEdit* e_cs;
    QLineEdit* e_tjqs;
    QComboBox* cb_gsgs;
    QLineEdit* e_1_csfrom;
    QLineEdit* e_1_csto;
    QLineEdit* e_2_csfrom;
    QLineEdit* e_2_csto;
    QLineEdit* e_3_csfrom;
    QLineEdit* e_3_csto;
    QComboBox* cb_gszb;
    QPushButton* b_starttj;
    QPushButton* b_stop;
    QPushButton* b_save;
    QPlainTextEdit* m_tj;
    uint8_t stopflag = 0;

    void b_starttjClick();
    void b_stopClick() { stopflag = 1; }
    void b_saveClick();

    // FormClose: the 不定位杀号 tab stores its formula edit and writes its schemes.
    void done(int result) override;

private:
    void setrunning(bool running);

    tpublic& pub_;
    Tf_tdsh& page_;
    bool running_ = false;
};
