#pragma once
// 出号设置 and 尾号设置: a number-hit condition (chosen numbers and the accepted counts of
// drawn numbers among them) and a tail-count condition (chosen tails and the accepted counts
// of drawn numbers ending in them), each with a filter assistant over the history.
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

class Tf_wsset : public QDialog {
    Q_OBJECT
public:
    explicit Tf_wsset(tpublic& pub, QWidget* parent = nullptr);

    void setzbpxz(tzbpxzview* view);
    // clb_gs with the counts 0..zcount, unchecked.
    void setcounts(int32_t zcount);

    std::vector<int32_t> checkedtails() const;
    std::vector<int32_t> checkedcounts() const;

    tchecklist* cb1;
    tchecklist* clb_gs;
    QCheckBox* cb_onlyone;
    QCheckBox* cb_selfcond_ws_rc;
    QPushButton* b_selall;
    QPushButton* b_allnot;
    QPushButton* b_reverse;
    QPushButton* b_ok;
    QPushButton* Button1;
    QPushButton* b_filterzs;

public slots:
    void b_okClick();
    void b_filterzsClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
    tzbpxzview* zbpxz_ = nullptr;
};
