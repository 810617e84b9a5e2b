#pragma once
// 出号设置: a number-hit condition (chosen numbers and the accepted counts of drawn numbers
// among them), with a filter assistant over the history.
#include <QDialog>

#include <cstdint>
#include <vector>

struct tpublic;
class tchecklist;
class tzbpxzview;
class QCheckBox;
class QLabel;
class QPushButton;

class Tf_selfcond : public QDialog {
    Q_OBJECT
public:
    explicit Tf_selfcond(tpublic& pub, QWidget* parent = nullptr);

    void setzbpxz(tzbpxzview* view);

    // Item i of clb_selfcond stands for number zmin + i, item i of clb_gs for count i.
    std::vector<int32_t> checkednumbers() const;
    std::vector<int32_t> checkedcounts() const;
    void checknumber(int32_t n);

    tchecklist* clb_selfcond;
    QLabel* label_choosegs;
    tchecklist* clb_gs;
    QCheckBox* cb_selfcondrc;
    QPushButton* b_selall;
    QPushButton* b_reverse;
    QPushButton* b_allnot;
    QPushButton* b_reset;
    QPushButton* b_ok;
    QPushButton* Button1;
    QPushButton* b_filterzs;

public slots:
    void b_resetClick();
    void b_okClick();
    void b_filterzsClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
    tzbpxzview* zbpxz_ = nullptr;
    int32_t firstnumber_ = 0; // zmin when the list was built
};
