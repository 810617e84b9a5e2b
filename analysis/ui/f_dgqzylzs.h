#pragma once
// The 号码遗漏走势 tab: one main number's omissions and their amplitudes as two line charts
// with a crosshair, scrolled 36 entries at a time, and 指标剖析 on the omission series.
#include "u_zbpxzqd.h"

#include <QWidget>

#include <string>

struct tpublic;
class QComboBox;
class QGroupBox;
class QPushButton;
class QScrollBar;
class tzbpxzimage;
class tzbpxzview;

class Tf_dgqzylzs : public QWidget {
    Q_OBJECT
public:
    explicit Tf_dgqzylzs(tpublic& pub, QWidget* parent = nullptr);

    // The stand-alone indicator analysis window 指标剖析 opens; none: the button does nothing.
    void setzbpxz(tzbpxzview* view) { zbpxz_ = view; }

    void ts_dgqzylzsShow(); // also the number box's change
    void calc_dgqzyl(int32_t number);
    void paint_dgqzyl();
    void sb_dgqzylzs_hChange(int position);
    void Button42Click();
    void i_hzzsMouseMove(int x, int y);

    tyllist dgqzyl_series; // with the greatest omission and the first entry shown
    int32_t zbzs_lastx = -1, zbzs_lasty = -1;

    tzbpxzimage* i_dgqzylzs;
    QScrollBar* sb_dgqzylzs_h;
    QGroupBox* gb_dgqzylzs;
    QComboBox* cb_dgqzylzs;
    QPushButton* Button42;

private:
    tpublic& pub_;
    tzbpxzview* zbpxz_ = nullptr;
    // The box's text the series was made for: the titles and 指标剖析 name it, so that a text
    // refused since leaves the picture as it was, a repaint included.
    std::string seriestext_ = "01";
};
