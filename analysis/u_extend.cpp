#include "u_extend.h"

#include "u_errors.h"
#include "u_fxdseries.h"
#include "u_public.h"
#include "u_text.h"
#include "u_tjgs.h"
#include "u_vergrid.h"
#include "u_zones.h"

#include <algorithm>

const std::array<textend1kind, extend1_count> extend1_kinds = {{
    {"rb_c_lwr", "次数相关：", "e_cs", nullptr, 3,
     {{{"cb_c_lwr_1", "5", 0, "期数"}, {"cb_c_lwr_2", "0", 0, ""}, {"cb_c_lwr_3", "2", 0, "<=出现次数<="}}}, ""},
    {"rb_c_same", "类似性相关：", "e_same", nullptr, 2,
     {{{"cb_c_same_1", "10", 1, "期数"}, {"cb_c_same_2", "2", 0, "相同个数"}, {}}}, ""},
    {"rb_c_ylz", "遗漏值相关：", "e_ylz", "cb_c_ylz_3", 2,
     {{{"cb_c_ylz_1", "1", 0, ""}, {"cb_c_ylz_2", "1", 0, "<=遗漏值<="}, {}}}, ""},
    {"rb_c_gqch", "隔期出号相关：", "e_gqch", "cb_c_gqch_3", 2,
     {{{"cb_c_gqch_1", "1", 0, ""}, {"cb_c_gqch_2", "1", 0, "<=所隔期数<="}, {}}}, ""},
    {"rb_c_fq", "分区相关：", "e_fq", "cb_c_fq_style", 2,
     {{{"cb_c_fq_1", "4", 1, "分区数"}, {"cb_c_fq_2", "1", 1, "第"}, {}}}, "分区"},
    {"rb_c_ys", "余数相关：", "e_ys", "cb_c_ys_style", 2,
     {{{"cb_c_ys_1", "6", 1, "除"}, {"cb_c_ys_2", "0", 0, "余"}, {}}}, ""},
    {"rb_c_cz", "差值相关：", "e_cz", nullptr, 1, {{{"cb_c_cz", "2", 0, ""}, {}, {}}}, ""},
    {"rb_c_hz", "和值相关：", "e_hz", nullptr, 1, {{{"cb_c_hz", "9", 0, ""}, {}, {}}}, ""},
    {"rb_c_xw_cz", "与上期差值相关：", "e_xw_cz", nullptr, 1, {{{"cb_c_xw_cz", "2", 0, ""}, {}, {}}}, ""},
    {"rb_c_xw_hz", "与上期和值相关：", "e_xw_hz", nullptr, 1, {{{"cb_c_xw_hz", "9", 0, ""}, {}, {}}}, ""},
}};

namespace {

std::string call(std::string_view func, const std::vector<std::string>& args)
{
    std::string f = std::string(func) + "(";
    for (std::size_t i = 0; i < args.size(); ++i)
        f += (i ? "," : "") + args[i];
    return f + ")";
}

std::string withoutblanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

} // namespace

std::string extend1_formula(int kind, std::string_view modetext, const std::vector<std::string>& boxes)
{
    if (kind < 0 || kind >= extend1_count)
        return {};
    const textend1kind& k = extend1_kinds[std::size_t(kind)];
    std::vector<std::string> args;
    if (k.mode)
        args.push_back(modetext == extend_modes[0] ? "0" : "1");
    for (int i = 0; i < k.boxcount; ++i)
        args.push_back(i < int(boxes.size()) ? trim(boxes[std::size_t(i)]) : std::string());
    return call(k.func, args);
}

std::string extend2_formula(const textend2& c)
{
    switch (c.kind) {
    case ex2_twyc:
        return call("e_twyc", {std::to_string(c.twyc_mode), std::to_string(c.twyc_kind), trim(c.twyc_gap)});
    case ex2_selffq:
        return call("e_selffq", {std::to_string(c.selffq_mode), c.selffq_from, c.selffq_to});
    case ex2_whzh:
        return call("e_whzh", {std::to_string(c.whzh_kind), c.whzh_onlyone ? "1" : "0", c.whzh_tails});
    case ex2_hmzh:
        return call("e_hmzh", {std::to_string(c.hmzh_kind), c.hmzh_numbers});
    case ex2_zbfq:
        return zbfq_formula(zbfq_code(c.zbfq_zb), c.zbfq_byvalue, c.zbfq_fq);
    default:
        return {};
    }
}

bool whzh_onlyonevisible(int whzh_kind)
{
    return whzh_kind == 0 || whzh_kind == 1;
}

std::string zbfq_code(std::string_view box)
{
    const std::size_t blank = box.find(' ');
    return withoutblanks(trim(blank == std::string_view::npos ? box : box.substr(blank + 1)));
}

std::string zbfq_formula(const std::string& code, bool byvalue, const std::string& fq)
{
    std::string f = "e_zbfq(" + code + "," + (byvalue ? "0" : "1");
    for (const std::string& part : splitat(fq, '\\'))
        f += part.empty() ? ",jgf" : "," + part + ",jgf";
    if (f.ends_with(",jgf"))
        f.resize(f.size() - 4);
    return f + ")";
}

int32_t zbfq_partcount(const std::string& fq)
{
    return int32_t(splitat(fq, '\\').size());
}

bool zbfq_count(tpublic& pub, std::string_view text, int32_t& k)
{
    const std::optional<int32_t> n = textint(text);
    if (!n || *n < 1 || *n > 100) {
        pub.notifier->showmessage("分区个数应为1到100之间的整数");
        return false;
    }
    k = *n;
    return true;
}

bool zbfq_range(tpublic& pub, const std::string& code, bool byvalue, int32_t& lo, int32_t& hi)
{
    const tnodeptr root = compiletext(pub, code);
    if (!root) {
        pub.notifier->showmessage(fxd_badformula);
        return false;
    }
    if (!byvalue) {
        lo = 0;
        hi = 9;
        return true;
    }
    try {
        getgsmaxmin(pub, *root, 1, pub.workdm.recordcount(), hi, lo);
    } catch (const ezizerror&) {
        pub.notifier->showmessage(fxd_badformula);
        return false;
    }
    return lo <= hi;
}

namespace {

std::string zonestext(const std::vector<std::vector<int32_t>>& zones, bool keepempty)
{
    std::string text;
    bool first = true;
    for (const auto& zone : zones) {
        if (zone.empty() && !keepempty)
            continue;
        if (!first)
            text += '\\';
        first = false;
        for (std::size_t i = 0; i < zone.size(); ++i)
            text += (i ? "," : "") + std::to_string(zone[i]);
    }
    return text;
}

} // namespace

std::string zbfq_even(int32_t lo, int32_t hi, int32_t k)
{
    std::vector<int32_t> bound(std::size_t(k) + 1);
    splitfq(k, lo, hi, bound);
    std::vector<std::vector<int32_t>> zones(static_cast<std::size_t>(k));
    for (int32_t i = 1; i <= k; ++i)
        for (int32_t v = bound[std::size_t(i) - 1] + 1; v <= bound[std::size_t(i)]; ++v)
            zones[std::size_t(i) - 1].push_back(v);
    return zonestext(zones, false);
}

std::string zbfq_random(int32_t lo, int32_t hi, int32_t k, std::mt19937& gen)
{
    std::vector<std::vector<int32_t>> zones(static_cast<std::size_t>(k));
    std::uniform_int_distribution<int32_t> pick(0, k - 1);
    for (int32_t v = lo; v <= hi; ++v)
        zones[std::size_t(pick(gen))].push_back(v);
    return zonestext(zones, true);
}

std::vector<std::string> whitems()
{
    std::vector<std::string> items;
    for (int d = 0; d <= 9; ++d)
        items.push_back(std::to_string(d));
    return items;
}

std::vector<std::string> hmitems(int32_t zmin, int32_t zmax)
{
    std::vector<std::string> items;
    for (int32_t n = zmin; n <= zmax; ++n)
        items.push_back(inttostr2(n));
    return items;
}

std::vector<bool> pickeditems(std::string_view text, const std::vector<std::string>& items)
{
    std::vector<bool> picked;
    for (const std::string& item : items)
        picked.push_back(text.find(item) != std::string_view::npos);
    return picked;
}

std::string joinpicked(const std::vector<std::string>& items, const std::vector<bool>& checked)
{
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < checked.size(); ++i)
        if (checked[i])
            text += (text.empty() ? "" : ",") + items[i];
    return text;
}
