#pragma once
// 尾号设置: a tail-count condition (chosen tails and the accepted counts of drawn numbers
// ending in them), with a filter assistant over the history.
#include <QDialog>

#include <cstdint>
#include <vector>

struct tpublic;
class tchecklist;
class tzbpxzview;
class QCheckBox;
class QPushButton;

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
