#include "u_coordinate.h"

#include "u_s_dm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr char forecastlabel[] = "2111111111";

float perunit(float pixels, int64_t span)
{
    return span == 0 ? 0.0f : static_cast<float>(pixels / double(span));
}

int32_t stepcount(int64_t span, int32_t step)
{
    return step <= 0 ? 0 : static_cast<int32_t>(span / step);
}

int64_t absspan(int32_t from, int32_t to)
{
    return std::abs(int64_t(to) - from);
}

} // namespace

int32_t coordround(double v)
{
    return static_cast<int32_t>(std::nearbyint(std::clamp(v, -1e9, 1e9)));
}

void calccoord(tcoordinate& c)
{
    const int64_t xspan = absspan(c.xmin, c.xmax);
    const int64_t yspan = absspan(c.ymin, c.ymax);
    c.xscale = perunit(c.plotwidth, xspan);
    c.yscale = perunit(c.plotheight, yspan);
    c.xminorpx = static_cast<float>(double(c.xminorstep) * c.xscale);
    c.xmajorpx = static_cast<float>(double(c.xmajorstep) * c.xscale);
    c.yminorpx = static_cast<float>(double(c.yminorstep) * c.yscale);
    c.ymajorpx = static_cast<float>(double(c.ymajorstep) * c.yscale);
    c.xminorcount = stepcount(xspan, c.xminorstep);
    c.xmajorcount = stepcount(xspan, c.xmajorstep);
    c.yminorcount = stepcount(yspan, c.yminorstep);
    c.ymajorcount = stepcount(yspan, c.ymajorstep);
}

tcoordframe coordaxes(tcoordinate& c, const std::string& title, int32_t titlewidth)
{
    calccoord(c);
    tcoordframe f;
    const int32_t plotw = coordround(c.plotwidth);
    const int32_t ploth = coordround(c.plotheight);
    if (!title.empty())
        f.texts.push_back({c.x0 + coordround(c.plotwidth / 2) - titlewidth / 2, c.y0 - ploth - 20, title});

    for (int32_t k = 1; k <= c.xminorcount; ++k) {
        const int32_t x = c.x0 + coordround(k * double(c.xminorpx));
        f.minorticks.push_back({x, c.y0, x, c.y0 - c.minorticklen});
    }
    for (int32_t k = 1; k <= c.yminorcount; ++k) {
        const int32_t y = c.y0 - coordround(k * double(c.yminorpx));
        f.minorticks.push_back({c.x0, y, c.x0 + c.minorticklen, y});
    }

    // Labels past the array are never read, whatever count the owner set.
    const int32_t xlabels = std::min<int32_t>(c.xlabelcount, coord_maxlabels);
    for (int32_t k = 1; k <= c.xmajorcount; ++k) {
        const int32_t x = c.x0 + coordround(k * double(c.xmajorpx));
        f.majorticks.push_back({x, c.y0, x, c.y0 - c.majorticklen});
        if (k > xlabels)
            break;
        const std::string& label = c.xlabels[k];
        f.texts.push_back({x - c.xlabelwidth / 2, c.y0 + 5, label == forecastlabel ? "预测区" : label});
    }
    const int32_t ylabels = std::min<int32_t>(c.ylabelcount, coord_maxlabels);
    for (int32_t k = 1; k <= c.ymajorcount; ++k) {
        const int32_t y = c.y0 - coordround(k * double(c.ymajorpx));
        f.majorticks.push_back({c.x0, y, c.x0 + c.majorticklen, y});
        if (k > ylabels)
            break;
        f.texts.push_back({c.x0 - c.ylabelwidth - 7, y - c.ylabelheight / 2, c.ylabels[k]});
    }

    f.axes.push_back({c.x0, c.y0, c.x0, c.y0 - ploth});
    f.axes.push_back({c.x0, c.y0, c.x0 + plotw, c.y0});
    return f;
}

QPoint coordpixel(const tcoordinate& c, int32_t x, int32_t y)
{
    return {c.x0 + coordround(double(absspan(c.xmin, x)) * c.xscale),
            c.y0 - coordround(double(absspan(c.ymin, y)) * c.yscale)};
}

tcoordbox coordforecastbox(const tcoordinate& c, QPoint pixel)
{
    const int32_t hw = coordround(c.xminorpx / 2.0);
    return {pixel.x() - hw, coordround(c.y0 - double(c.plotheight)), pixel.x() + hw, c.y0};
}

bool coordforecastcolumn(t_s_dm& workdm)
{
    if (workdm.isempty())
        return false;
    workdm.next();
    if (workdm.eof())
        return workdm.field(0) == qh_predict;
    workdm.prior();
    return false;
}
