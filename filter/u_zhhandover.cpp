#include "u_zhhandover.h"

#include "u_text.h"
#include "u_zh.h"

bool handselfcond(tzhpage& page, const tselfcond_item& row, const std::string& line)
{
    tpublic& s = page.pub;
    if (!appendcondrow(s.selfcond_list, s.selfcond_count, row, *s.notifier))
        return false;
    page.lb_selfcond.push_back(line);
    return true;
}

bool handselfcond_ws(tzhpage& page, const tselfcond_item& row, const std::string& line)
{
    tpublic& s = page.pub;
    if (!appendcondrow(s.selfcond_ws_list, s.selfcond_ws_count, row, *s.notifier))
        return false;
    page.lb_wsset.push_back(line);
    return true;
}

bool handselfzb(tzhpage& page, const tselfzbnode& row, const std::string& line)
{
    tpublic& s = page.pub;
    if (!appendcondrow(s.selfzb_list, s.selfzb_count, row, *s.notifier))
        return false;
    page.lb_selfzb.push_back(line);
    return true;
}

bool handfqselfzb(tzhpage& page, const tselfzbnode& row, const std::string& line)
{
    tpublic& s = page.pub;
    const bool lh = s.fcount == 1;
    if (!appendcondrow(lh ? s.lhselfzb_list : s.fqselfzb_list, lh ? s.lhselfzb_count : s.fqselfzb_count, row,
                       *s.notifier))
        return false;
    (lh ? page.lb_lhgl_selfzb : page.lb_fqgl_selfzb).push_back(line);
    return true;
}

bool handresult(tzhpage& page, const std::vector<std::vector<uint8_t>>& groups)
{
    tpublic& s = page.pub;
    if (groups.size() > static_cast<std::size_t>(tzh_result::capacity)) {
        s.notifier->showmessage("组号超过" + std::to_string(tzh_result::capacity) + "注，无法转至投注。");
        return false;
    }
    int32_t count = 0;
    for (const std::vector<uint8_t>& group : groups) {
        tzh_result_item& item = s.zh_result->row(++count);
        item.fill(0);
        for (std::size_t b = 0; b < group.size() && b < item.size(); ++b)
            item[b] = group[b];
    }
    s.zh_result_count = count;
    page.resultsize = s.zcount; // the list shows and filters zcount numbers a group
    page.resultvalid = 1;
    page.resultprized = 0;
    page.l_zhgl_tzresult = "投注结果：共" + std::to_string(count) + "注";
    page.resultpage = 1;
    page.showresultpage();
    page.b_contfilter = true;
    return true;
}
