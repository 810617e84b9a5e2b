#pragma once
// The pie and bar chart pair of a statistics tab of the indicator analysis window: one
// point per value or class, the bars paged 20 at a time by a scroll bar.
#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QChartView;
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

    // Two charts titled pietitle and bartitle, and the bar chart's scroll bar.
    tzbpxzcharts(QWidget* parent, const QString& pietitle, const QString& bartitle);

    QChartView* pie;
    QChartView* bar;
    QScrollBar* sb_bar;

    // The points of x = firstx, firstx + 1, ...; percent labels shares instead of counts;
    // allonepage shows every bar at once.
    void fill(const std::vector<tchartpoint>& points, int32_t firstx, bool percent, bool allonepage);

    // The bar labels in the order shown, and the bar heights.
    std::vector<std::string> barlabels() const;
    std::vector<double> barvalues() const;
    // The slice labels.
    std::vector<std::string> slicelabels() const;
    // The first and last bar on the page.
    std::pair<int, int> page() const;

private:
    void scrollto(int position);

    QPieSeries* pieseries_;
    QBarSeries* barseries_;
    QBarSet* barset_;
    QBarCategoryAxis* xaxis_;
    QValueAxis* yaxis_;
    int pointcount_ = 0;
    int pagesize_ = perpage;
};
