#pragma once
// The pie and bar chart pair of a statistics tab of the indicator analysis window: one
// point per value or class, the bars paged by a scroll bar, both charts drawn with depth
// (三维图) or flat.
#include <QColor>
#include <QObject>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QChartView;
class QGraphicsItem;
class QPieSeries;
class QScrollBar;
class QValueAxis;
class QWidget;

struct tchartpoint {
    std::string label;
    int32_t count = 0;
};

class tzbpxzcharts : public QObject {
    Q_OBJECT
public:
    static constexpr int perpage = 20;
    // How far the largest slice stands out of the pie, as a share of its radius.
    static constexpr qreal pie_explode = 0.2;

    // Two charts titled pietitle and bartitle, and the bar chart's scroll bar.
    tzbpxzcharts(QWidget* parent, const QString& pietitle, const QString& bartitle);

    QChartView* pie;
    QChartView* bar;
    QScrollBar* sb_bar;

    // The points of x = firstx, firstx + 1, ...; percent labels shares instead of counts;
    // allonepage sets 0 points per page (every bar at once), else perpage. The scroll bar
    // runs over the points' x when a page cannot hold them all, and the bars show the first
    // page (all of them with 0 points per page).
    void fill(const std::vector<tchartpoint>& points, int32_t firstx, bool percent, bool allonepage);
    // Both charts with depth (the bars' faces to the upper right, the pie on a rim below) or flat.
    void setdepth(bool on);
    bool depth() const { return depth_; }

    // The bar labels in the order shown, and the bar heights.
    std::vector<std::string> barlabels() const;
    std::vector<double> barvalues() const;
    // The slice labels.
    std::vector<std::string> slicelabels() const;
    // The first and last bar on the page.
    std::pair<int, int> page() const;
    // The colour the depth of a face of colour c is drawn in.
    static QColor shade(const QColor& c);

private:
    void scrollto(int position);
    void firstpage();
    void showbars(int first, int last);

    QPieSeries* pieseries_;
    QBarSeries* barseries_;
    QBarSet* barset_;
    QBarCategoryAxis* xaxis_;
    QValueAxis* yaxis_;
    QGraphicsItem* bardepth_;
    QGraphicsItem* piedepth_;
    int pointcount_ = 0;
    int32_t firstx_ = 0;
    int pagesize_ = perpage;
    bool depth_ = false;
};
