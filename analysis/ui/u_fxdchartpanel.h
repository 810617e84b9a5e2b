#pragma once
// The chart part of a line-and-bar tab: the chart, its scroll bar, the check boxes
// "走势图" and "振幅条形图", "放大" and "缩小", and a row for the tab's own buttons. The
// crosshair follows the pointer and the position is kept in the page's state.
#include "u_fxdchart.h"

#include <QWidget>

#include <functional>
#include <span>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
struct tfxdstate;

// Object names of one panel's controls.
struct tfxdpanelnames {
    const char* chart;
    const char* zsd;
    const char* bar;
    const char* sb;
    const char* larger;
    const char* smaller;
};

class tfxdchartpanel : public QWidget {
    Q_OBJECT
public:
    // refresh runs when a check box is clicked.
    tfxdchartpanel(const tfxdpanelnames& names, tfxdstate& fxd, std::function<void()> refresh, QWidget* parent);

    // Clears the series and switches them by the check boxes, then charts formula under
    // title (the title stays when the formula does not compile).
    [[nodiscard]] bool show(tpublic& pub, const std::string& formula, const QString& title);

    tfxdchart* chart;
    QScrollBar* sb;
    QCheckBox* zsd;
    QCheckBox* bar;
    QPushButton* larger;
    QPushButton* smaller;
    QHBoxLayout* buttons; // the tab's buttons go here

signals:
    void chartsetrequested();
};

// Repaints the chart's crosshair at (x, y).
void draw_chart_cross(tfxdchart& chart, int x, int y);

class Tf_zbpx;
// 指标剖析: the indicator manager analyses formula under its own text, over every draw.
void fxd_tozbpx(Tf_zbpx* zbpx, const std::string& formula);
// 转至过滤: formula as code and caption of a condition of the number-group page.
void fxd_tofilter(tpublic& pub, const std::string& formula);
// A button of the tab's row.
QPushButton* addpanelbutton(tfxdchartpanel* panel, const char* name, const char* caption);
// A combo of fixed items, the first selected.
class QComboBox;
QComboBox* listcombo(QWidget* parent, const char* name, std::span<const char* const> items);
// The indicator chooser on a box holding "name code" (or a bare code, split as
// fxd_boxparts says): on OK the box holds the chosen name, a blank and the code without
// blanks. False when not confirmed.
class QLineEdit;
class Tf_zbchoose;
[[nodiscard]] bool pickzb(Tf_zbchoose* chooser, QLineEdit* box, bool barecode = true);
