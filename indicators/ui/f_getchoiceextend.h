#pragma once
// 取值选择 with number tiles: the selectable or fixed numbers of the number-group page,
// one coloured tile per number, with tools that select numbers by rule.
#include "u_gstext.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <cstdint>

struct tpublic;
class tchoicetoolbox;
class QGroupBox;
class QLabel;
class QPushButton;

class Tf_getchoiceextend : public QDialog {
    Q_OBJECT
public:
    explicit Tf_getchoiceextend(tpublic& pub, QWidget* parent = nullptr);

    static inline const QColor selectedcolour{227, 28, 199};
    static inline const QColor normalcolour{53, 191, 202};

    // Shows tiles first..last, 20 to a row, with the tools and buttons fitted below; value
    // is the reference of 振幅 and 二期均值. A range outside the 100 tiles is refused with
    // a message and the tiles stay as they were.
    [[nodiscard]] bool layoutchoicelabels(int32_t first, int32_t last, int32_t value);

    int32_t minvalue = 0;
    int32_t maxvalue = 0;
    int32_t curvalue = 0;
    // -1 or -2: the flagged numbers are selected when the dialog shows.
    int32_t presetmode = 0;
    std::array<uint8_t, 101> presetflags{}; // numbers 1..100

    bool isselected(int32_t n) const;
    void setselected(int32_t n, bool selected);

    std::array<QLabel*, choicelabelcount> valuelabels{};
    tchoicetoolbox* GroupBox1;
    QGroupBox* gb_oper;
    QPushButton* b_reset;
    QPushButton* b_allsel;
    QPushButton* b_allnotsel;
    QPushButton* b_reverse;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QPushButton* b_filterzs; // hidden: the numbers have no series to analyse

public slots:
    void b_resetClick();
    void b_tjxzClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class F>
    void forrange(F f);

    tpublic& pub_;
};
