#pragma once
// The line-and-bar chart of 扩展系列一/二, 指标组合 and 形态走势: bar series 0 "振幅" and line
// series 1 "走势图" over the working draws. The values stay in arrays and the series hold
// only the page in view; the scroll bar, 放大 and 缩小 move that page. The forecast frame
// and the crosshair are drawn over the chart by a transparent overlay, so a mouse move
// repaints two thin lines instead of the chart.
#include "u_chartsets.h"
#include "u_fxdseries.h"

#include <QChartView>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QLineSeries;
class QMenu;
class QAction;
class QScrollBar;
class QValueAxis;
class tfxdoverlay;

class tfxdchart : public QChartView {
    Q_OBJECT
public:
    // sb is the tab's horizontal scroll bar, driven by the chart.
    tfxdchart(const char* name, QScrollBar* sb, QWidget* parent = nullptr);

    // Evaluates formula on every working draw and shows the last page; a formula that does
    // not compile leaves the chart empty (the message is shown) and gives false.
    [[nodiscard]] bool refresh(tpublic& pub, const std::string& formula);
    void settitle(const QString& title);
    // Which series show (走势图, 振幅条形图).
    void showseries(bool line, bool bars);
    // 放大 and 缩小.
    void zoomin();
    void zoomout();
    void scrollto(int position);
    // The chart settings on the line series; the bar series keeps its look. 3D gives both
    // series depth.
    void applylook(const tchartlook& look);
    // The crosshair at (x, y) in the chart's coordinates; (-1, -1) for none.
    void setcross(int x, int y);
    QPoint cross() const { return cross_; }
    // The forecast frame in the chart's coordinates; empty while the last point is no
    // forecast or lies outside the page.
    QRect forecastframe() const;
    // The plot area in the chart's coordinates.
    QRect plotrect() const;

    const tfxdseries& data() const { return data_; }
    const tfxdwindow& window() const { return window_; }
    const tchartlook& look() const { return look_; }

    QBarSeries* bars;
    QBarSet* barset;
    QLineSeries* line;
    QCategoryAxis* axisx;
    QBarCategoryAxis* barx;
    QValueAxis* axisy;
    QScrollBar* sb;
    QMenu* pm_chart_set;
    QAction* n_chart_set; // 图表设置

signals:
    void mousemoved(int x, int y);
    void chartsetrequested();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showpage();
    void setbar();

    tfxdseries data_;
    tfxdwindow window_;
    tchartlook look_;
    QPoint cross_{-1, -1};
    tfxdoverlay* overlay_;
    bool settingbar_ = false;
};
