#include "u_fxdseries.h"

#include "u_drawrun.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_s_dm.h"
#include "u_text.h"
#include "u_vergrid.h"

#include <cmath>
#include <cstdlib>

std::vector<int32_t> fxd_amplitudes(const std::vector<int32_t>& values)
{
    std::vector<int32_t> amps(values.size(), 0);
    for (std::size_t i = 1; i < values.size(); ++i)
        amps[i] = std::abs(values[i] - values[i - 1]);
    return amps;
}

bool calcfxdseries(tpublic& pub, const std::string& formula, tfxdseries& series)
{
    series = {};
    const tnodeptr root = compiletext(pub, formula);
    if (!root) {
        pub.notifier->showmessage(fxd_badformula);
        return false;
    }
    t_s_dm& dm = pub.workdm;
    const int32_t count = dm.recordcount();
    series.values.reserve(std::size_t(count));
    series.labels.reserve(std::size_t(count));
    try {
        rundraws(dm, 1, count, [&](int32_t r) {
            const int32_t issue = dm.record(r).fields[0];
            series.labels.push_back(issue == qh_predict ? fxd_predictlabel : inttostr2(issue));
            series.values.push_back(root->evaluate());
        });
    } catch (const equit&) {
        series = {}; // the session ended: a stopped run shows nothing and says nothing
        return false;
    } catch (const ezizerror&) {
        series = {};
        pub.notifier->showmessage(fxd_badformula);
        return false;
    }
    series.amps = fxd_amplitudes(series.values);
    return true;
}

void tfxdwindow::refresh(int32_t n)
{
    if (n - 1 < perpage) {
        sbmin = sbmax = sbpos = 0;
        return;
    }
    sbmin = 0;
    sbmax = n - 1;
    sbpos = n - perpage + 1;
    axismin = n - perpage + 1;
    axismax = n;
}

void tfxdwindow::scroll(int32_t p)
{
    sbpos = p;
    axismin = p;
    axismax = p + perpage + sbmin - 1;
}

bool tfxdwindow::zoomin()
{
    if (std::lround(axismin + 5) > sbmax)
        return false;
    axismin += 5;
    afterzoom();
    return true;
}

bool tfxdwindow::zoomout()
{
    if (std::lround(axismin - 5) < sbmin)
        return false;
    axismin -= 5;
    afterzoom();
    return true;
}

void tfxdwindow::afterzoom()
{
    perpage = int32_t(std::lround(axismax - axismin + 1));
    sbpos = int32_t(std::lround(axismin));
}
