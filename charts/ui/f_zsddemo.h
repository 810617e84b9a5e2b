#pragma once
// "号码走势": the last 100 working draws of one place as a trend table (a tile where the
// number was drawn, its omission elsewhere) above the trend painter's line of the same
// draws, each point under its column.
#include "u_s_zsd.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QPushButton;
class QScrollArea;
class tzsdview;
struct tpublic;

constexpr int zsddemo_draws = 100;

class Tf_zsddemo : public QDialog {
    Q_OBJECT
public:
    explicit Tf_zsddemo(tpublic& pub, QWidget* parent = nullptr);

    QComboBox* cb_site;  // 第1位 .. 第zcount位
    QScrollArea* sb_view;
    tzsdview* zsdview;
    QPushButton* b_close;

    t_s_zsd zsd;
    int32_t site = 1;

    // The picture of the place shown.
    const QImage& picture() const;

private:
    void showsite(int32_t newsite);
    void painttable(QImage& canvas) const;

    tpublic& pub_;
};
