#include "u_zbpxztxd.h"

#include "u_numlist.h"
#include "u_s_dm.h"
#include "u_zones.h"

#include <array>
#include <vector>

namespace {

enum class tzjkind : uint8_t { ws, jo, zh, xd, zone, rem };

struct tzjkindinfo {
    tzjkind kind;
    int32_t n; // the columns
};

constexpr std::array<std::string_view, 13> cnnumbers = {"三", "四", "五",  "六",  "七",  "八",  "九",
                                                        "十", "十一", "十二", "十三", "十四", "十五"};

// The kind and columns of a caption; n = 0 for no kind.
tzjkindinfo kindof(std::string_view caption)
{
    struct tfixed {
        std::string_view caption;
        tzjkindinfo info;
    };
    static constexpr tfixed fixed[] = {{"尾号", {tzjkind::ws, 10}},
                                       {"奇偶", {tzjkind::jo, 2}},
                                       {"质合", {tzjkind::zh, 2}},
                                       {"小大", {tzjkind::xd, 2}}};
    for (const tfixed& f : fixed)
        if (caption == f.caption)
            return f.info;
    for (std::size_t i = 0; i < cnnumbers.size(); ++i) {
        const std::string cn(cnnumbers[i]);
        const auto n = static_cast<int32_t>(i + 3);
        if (caption == cn + "区")
            return {tzjkind::zone, n};
        if (caption == "除" + cn + "余数")
            return {tzjkind::rem, n};
    }
    return {tzjkind::ws, 0};
}

// The zone (0-based) of v among n zones of min..max; a value below falls into the first,
// one above all into none.
int32_t zoneof(int32_t n, int32_t v, int32_t minvalue, int32_t maxvalue)
{
    std::vector<int32_t> bound(static_cast<std::size_t>(n) + 1);
    splitfq(n, minvalue, maxvalue, bound);
    for (int32_t k = 1; k <= n; ++k)
        if (bound[static_cast<std::size_t>(k)] >= v)
            return k - 1;
    return -1;
}

} // namespace

int32_t zj1columns(std::string_view caption)
{
    return kindof(caption).n;
}

std::vector<std::string> zj1labels(std::string_view caption)
{
    const tzjkindinfo k = kindof(caption);
    switch (k.kind) {
    case tzjkind::jo: return {"奇", "偶"};
    case tzjkind::zh: return {"质", "合"};
    case tzjkind::xd: return {"小", "大"};
    case tzjkind::zone: {
        std::vector<std::string> labels;
        for (int32_t i = 1; i <= k.n; ++i) {
            std::string text;
            getcnnum(uint8_t(i), text);
            labels.push_back(text);
        }
        return labels;
    }
    default: {
        std::vector<std::string> labels;
        for (int32_t i = 0; i < k.n; ++i)
            labels.push_back(std::to_string(i));
        return labels;
    }
    }
}

int32_t txdclass(std::string_view caption, int32_t v, int32_t minvalue, int32_t maxvalue)
{
    const tzjkindinfo k = kindof(caption);
    if (k.n == 0)
        return -1;
    switch (k.kind) {
    case tzjkind::ws:
    case tzjkind::rem: return v < 0 ? -1 : v % k.n;
    case tzjkind::jo: return v % 2 != 0 ? 0 : 1;
    case tzjkind::zh: return iszs(v) ? 0 : 1;
    case tzjkind::xd: return zoneof(2, v, minvalue, maxvalue) == 0 ? 0 : 1; // above zone 1: big
    case tzjkind::zone: return zoneof(k.n, v, minvalue, maxvalue);
    }
    return -1;
}

void zj1build(tzbpxz_zj1& list, const std::vector<std::string>& captions)
{
    list.count = 0;
    int32_t column = 1;
    for (const std::string& caption : captions) {
        if (list.count == tzbpxz_zj1::capacity)
            break;
        tzj_list_items& item = list.items[++list.count];
        item.caption = caption;
        item.firstcolumn = static_cast<uint8_t>(column);
        item.columncount = static_cast<uint8_t>(zj1columns(caption));
        column += item.columncount;
    }
}

std::vector<std::string> zj1startusing()
{
    return {"尾号", "奇偶", "质合", "小大", "三区", "四区", "除三余数", "除四余数"};
}

std::vector<std::string> zj1startusable()
{
    std::vector<std::string> usable;
    for (std::size_t i = 2; i < cnnumbers.size(); ++i)
        usable.push_back(std::string(cnnumbers[i]) + "区");
    for (std::size_t i = 2; i < cnnumbers.size(); ++i)
        usable.push_back("除" + std::string(cnnumbers[i]) + "余数");
    return usable;
}

ttxdtable txdtable(const t_s_dm& dm, int field, const tzbpxz_zj1& list, int32_t minvalue, int32_t maxvalue,
                   int32_t first, int32_t last)
{
    ttxdtable t;
    t.list = list;
    t.first = first;
    t.last = std::max(last, first - 1);
    t.components = list.count;
    t.classes.reserve(static_cast<std::size_t>(t.rows()) * list.count);
    for (int32_t r = t.first; r <= t.last; ++r) {
        const int32_t v = dm.record(r).fields[static_cast<std::size_t>(field)];
        for (int k = 1; k <= list.count; ++k)
            t.classes.push_back(static_cast<int16_t>(txdclass(list.items[k].caption, v, minvalue, maxvalue)));
    }
    return t;
}

int32_t txdcomponentof(const tzbpxz_zj1& list, int32_t c)
{
    for (int k = 1; k <= list.count; ++k)
        if (list.items[k].firstcolumn + list.items[k].columncount > c && c >= list.items[k].firstcolumn)
            return k;
    return 0;
}

int32_t txdclasscolumns(const tzbpxz_zj1& list)
{
    return list.count == 0 ? 0 : list.items[list.count].firstcolumn + list.items[list.count].columncount - 1;
}

std::vector<std::string> fqfwblock(int32_t n, int32_t from, int32_t to)
{
    std::vector<int32_t> bound(static_cast<std::size_t>(std::max(n, 1)) + 1);
    splitfq(n, from, to, bound);
    std::string line = "第1分区<" + std::to_string(from) + ".." + std::to_string(bound[1]) + ">;  ";
    for (int32_t z = 2; z <= n; ++z)
        line += "第" + std::to_string(z) + "分区<" + std::to_string(bound[static_cast<std::size_t>(z - 1)] + 1) + ".." +
                std::to_string(bound[static_cast<std::size_t>(z)]) + ">;  ";
    return {"(" + std::to_string(n) + "分区的分区设定)", line, ""};
}
