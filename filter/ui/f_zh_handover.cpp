// The number-group window's side of the hand-overs of other pages: the rows appended with the
// caller's line, the special zone's numbers and the blue-number result written into the
// filters of their tabs (what their runs and 双区匹配 read), and the tab brought forward.
#include "f_zh.h"

#include "f_zhfqgl.h"
#include "f_zhlhgl.h"
#include "u_zh.h"

#include <QTabWidget>

bool Tf_zh::appendselfcond(const tselfcond_item& row, const std::string& line)
{
    if (!handselfcond(page, row, line))
        return false;
    showlists();
    return true;
}

bool Tf_zh::appendselfcond_ws(const tselfcond_item& row, const std::string& line)
{
    if (!handselfcond_ws(page, row, line))
        return false;
    showlists();
    return true;
}

bool Tf_zh::appendselfzb(const tselfzbnode& row, const std::string& line)
{
    if (!handselfzb(page, row, line))
        return false;
    showlists();
    return true;
}

bool Tf_zh::appendfqselfzb(const tselfzbnode& row, const std::string& line)
{
    if (!handfqselfzb(page, row, line))
        return false;
    showlists();
    return true;
}

void Tf_zh::setfqnumbers(bool dm, const std::vector<bool>& flagged, const std::string& text)
{
    fqgl->logic.handnumbers(dm, flagged, text);
    fqgl->showstate();
}

void Tf_zh::setbluefilter(const std::vector<int32_t>& numbers)
{
    lhgl->logic.handresult(numbers);
    lhgl->showstate();
}

bool Tf_zh::replaceresult(const std::vector<std::vector<uint8_t>>& groups)
{
    if (!handresult(page, groups))
        return false;
    showresult();
    return true;
}

void Tf_zh::showplace(tzhplace place)
{
    switch (place) {
    case tzhplace::selfcond:
        p_hmzh->setCurrentWidget(ts_zqgl);
        PageControl2->setCurrentWidget(ts_zh_selfcond);
        break;
    case tzhplace::selfzb: // the condition tab alone; the outer page stays where the user left it
        PageControl2->setCurrentWidget(ts_zh_selfzb);
        break;
    case tzhplace::selfcond_ws:
        p_hmzh->setCurrentWidget(ts_zqgl);
        PageControl2->setCurrentWidget(ts_zh_selfcond_ws);
        break;
    case tzhplace::bluefilter: p_hmzh->setCurrentWidget(ts_lhgl); break;
    case tzhplace::fqgl: p_hmzh->setCurrentWidget(ts_fqgl); break;
    }
}
