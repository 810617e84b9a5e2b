#pragma once
// 历史验证: the issues to validate (every working issue but the last) and whether each
// step prunes its conditions first.
#include <QDialog>

struct tpublic;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class tissuemodel;

class Tf_history_param : public QDialog {
    Q_OBJECT
public:
    explicit Tf_history_param(tpublic& pub, QWidget* parent = nullptr);

    QComboBox* cb_startfrom;
    QComboBox* cb_to;
    QLabel* l_count; // 共验证N期
    QCheckBox* cb_yhzl;
    QPushButton* b_ok;
    QPushButton* b_cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showcount();

    tpublic& pub_;
    tissuemodel* issues_;
};
