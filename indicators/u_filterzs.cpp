#include "u_filterzs.h"

#include "u_btree_node.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Cursor 36 draws back from the last, as the window starts its view; the guard of the
// caller puts it back afterwards.
void showfromlookback(t_s_dm& dm, const tzbpxzseries& series, tzbpxzview& view)
{
    dm.last();
    dm.moveby(-filterzs_lookback);
    view.showseries(series);
}

} // namespace

bool filterzs_formula(tpublic& s, const std::string& code, const std::string& caption, const std::string& zbcaption,
                      tzbpxzview& view)
{
    t_s_dm& dm = s.workdm;
    const tcursorguard guard(dm);
    try {
        const std::unique_ptr<tbtreenode> root = s.mycompiler.compile(code);
        if (!root) {
            s.notifier->showmessage("公式有误");
            return false;
        }
        tzbpxzseries series{-novalue, novalue, caption, zbcaption};
        for (int32_t r = 1; r <= dm.recordcount(); ++r) {
            dm.setrecno(r);
            const int32_t v = root->evaluate();
            dm.record(r).fields[filterzs_field] = v;
            series.minvalue = std::min(series.minvalue, v);
            series.maxvalue = std::max(series.maxvalue, v);
        }
        if (series.minvalue == series.maxvalue)
            series.maxvalue = static_cast<int32_t>(
                std::min<int64_t>(int64_t(series.minvalue) + s.zcount - 1, std::numeric_limits<int32_t>::max()));
        s.tofilter_zb = code;
        showfromlookback(dm, series, view);
        return true;
    } catch (const ezizerror& e) {
        s.notifier->showmessage(e.what());
        return false;
    }
}

void filterzs_count(tpublic& s, const std::string& caption, const tdrawcount& count, tzbpxzview& view)
{
    t_s_dm& dm = s.workdm;
    const tcursorguard guard(dm);
    const int32_t n = std::clamp(s.zcount, 0, dm_fieldcount - 1);
    for (int32_t r = 1; r <= dm.recordcount(); ++r) {
        tdraw_rec& rec = dm.record(r);
        rec.fields[filterzs_field] = count(std::span<const int32_t>(rec.fields + 1, std::size_t(n)));
    }
    s.tofilter_zb.clear();
    s.tofilter_gs.clear();
    showfromlookback(dm, {0, s.zcount, caption, caption}, view);
}

int32_t selfcondhits(std::span<const int32_t> numbers, std::span<const uint8_t> chosen)
{
    return static_cast<int32_t>(std::ranges::count_if(numbers, [&](int32_t n) {
        return n >= 0 && std::size_t(n) < chosen.size() && chosen[std::size_t(n)];
    }));
}

std::string selfcondcaption(std::span<const int32_t> chosen)
{
    std::string caption = "号码组：";
    for (int32_t n : chosen)
        caption += inttostr2(n) + ",";
    return caption + " 的出现奖号个数走势图（过滤助手）";
}

int32_t wssethits(std::span<const int32_t> numbers, std::span<const bool, 10> tails, bool onlyone)
{
    std::array<bool, 10> seen{};
    int32_t hits = 0;
    for (int32_t n : numbers) {
        const int32_t t = n % 10;
        if (t < 0 || !tails[std::size_t(t)])
            continue;
        if (onlyone && seen[std::size_t(t)])
            continue;
        seen[std::size_t(t)] = true;
        ++hits;
    }
    return hits;
}

std::string wssetcaption(std::span<const bool, 10> tails, bool onlyone)
{
    std::string caption = "号码组：";
    for (std::size_t t = 0; t < tails.size(); ++t)
        if (tails[t])
            caption += std::to_string(t) + ",";
    caption += " 的出现个数走势图（过滤助手）";
    if (onlyone)
        caption += "(相同号仅计算一次)";
    return caption;
}
