#pragma once
// 取值: a plain check list of indicator values that its caller fills, with a tolerance
// box and a filter assistant.
#include <QDialog>

#include <string>

struct tpublic;
class tchecklist;
class tzbpxzview;
class QCheckBox;
class QLineEdit;
class QPushButton;

class Tf_xtqz : public QDialog {
    Q_OBJECT
public:
    explicit Tf_xtqz(tpublic& pub, QWidget* parent = nullptr);

    std::string zbcode;

    void setzbpxz(tzbpxzview* view);

    tchecklist* cb_xtqz;
    QLineEdit* e_zbmm;
    QCheckBox* cb_xtqz_rc;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QPushButton* b_allnot;
    QPushButton* b_all;
    QPushButton* b_reverse;
    QPushButton* b_glzs;

public slots:
    void b_glzsClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
    tzbpxzview* zbpxz_ = nullptr;
};
