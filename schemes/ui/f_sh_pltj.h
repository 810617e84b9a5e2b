#pragma once
// 多方案频率统计: over a range of custom-kill schemes, per issue in how many schemes each value
// of the range was given by many formulas, and the series of the drawn value's counts shown
// in the indicator analysis window.
#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

struct tpublic;
struct tpltjparams;
struct ttjcs;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Tf_tdsh;

class Tf_sh_pltj : public QDialog {
    Q_OBJECT
public:
    Tf_sh_pltj(tpublic& pub, Tf_tdsh& page, QWidget* parent = nullptr);

    QComboBox* combo_fa_from;
    QComboBox* combo_fa_to;
    QComboBox* cb_gsgs;
    QLineEdit* e_tjq;
    QRadioButton* rb_tjcs;
    QLineEdit* e_tjcs_from;
    QLineEdit* e_tjcs_to;
    QRadioButton* rb_onlyhighest;
    QPushButton* b_starttj;
    QPushButton* b_hitory;
    QPushButton* b_save;
    QPlainTextEdit* m_tj;

    // Set by the launcher.
    int32_t qzfrom = 0, qzto = 0;
    int32_t saved_faindex = 0, saved_qsqindex = 0, saved_gsgs = 0;

    void b_starttjClick();
    void b_hitoryClick();
    void b_saveClick();

private:
    // The counts of both commands; clearmemo (开始统计) empties the memo once the boxes are read.
    [[nodiscard]] std::optional<std::vector<ttjcs>> gather(tpltjparams& p, bool clearmemo);

    tpublic& pub_;
    Tf_tdsh& page_;
};
