#include "u_choicelist.h"

#include "u_errors.h"
#include "u_text.h"

#include <array>

namespace {

struct talphabet {
    std::string_view name;
    uint8_t count;
    std::array<std::string_view, 3> states;
    std::string_view groupsuffix; // 012路 names its states "0路" ... in group names
};

// In the order the names are tested ("单选大小" before "单选大中小" ...).
constexpr std::array<talphabet, 12> alphabets{{
    {"奇偶", 2, {"奇", "偶", ""}, ""},
    {"质合", 2, {"质", "合", ""}, ""},
    {"大小", 2, {"大", "小", ""}, ""},
    {"大中小", 3, {"大", "中", "小"}, ""},
    {"012路", 3, {"0", "1", "2"}, "路"},
    {"复隔中", 3, {"复", "隔", "中"}, ""},
    {"邻孤传", 3, {"邻", "孤", "传"}, ""},
    {"阴阳", 2, {"阴", "阳", ""}, ""},
    {"升降", 2, {"升", "降", ""}, ""},
    {"升平降", 3, {"升", "平", "降"}, ""},
    {"上下平", 3, {"上", "下", "平"}, ""},
    {"冷温热", 3, {"冷", "温", "热"}, ""},
}};

constexpr std::array<std::string_view, 4> countwords{"", "一", "两", "三"};

constexpr std::string_view twodigitmark = "二码";

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The multisets of k states out of b, each as its sorted state indices, in lexicographic order.
std::vector<std::array<uint8_t, 3>> multisets(uint8_t b, int32_t k)
{
    std::vector<std::array<uint8_t, 3>> sets;
    for (uint8_t a = 0; a < b; ++a)
        for (uint8_t c = a; c < b; ++c) {
            if (k == 2) {
                sets.push_back({a, c, 0});
                continue;
            }
            for (uint8_t d = c; d < b; ++d)
                sets.push_back({a, c, d});
        }
    return sets;
}

// Only groups written in ascending digit order are "组选号码" groups.
bool ascendingdigits(int32_t i)
{
    const int32_t h = i / 100, t = i / 10 % 10, u = i % 10;
    return h <= t && t <= u;
}

} // namespace

tchoicestyle choicestyle(std::string_view name)
{
    tchoicestyle style;
    if (name == "单选号码" || name == "组选号码") {
        style.render = tchoicerender::number;
        style.zxhm = name == "组选号码";
        return style;
    }
    const std::size_t at = name.find(twodigitmark);
    if (at != std::string_view::npos && at + twodigitmark.size() == name.size()) {
        style.render = tchoicerender::twodigit;
        return style;
    }
    for (const bool ordered : {true, false})
        for (uint8_t a = 0; a < alphabets.size(); ++a) {
            const std::string key = std::string(ordered ? "单选" : "组选") + std::string(alphabets[a].name);
            if (contains(name, key)) {
                style.render = tchoicerender::pattern;
                style.ordered = ordered;
                style.alphabet = a;
                return style;
            }
        }
    return style;
}

int32_t choicefontsize(int32_t min, int32_t max)
{
    const int64_t w = int64_t(max) - min;
    if (w < 10)
        return 20;
    if (w < 50)
        return 18;
    if (w < 100)
        return 16;
    if (w < 150)
        return 14;
    if (w < 1000)
        return 12;
    return 8;
}

int32_t patternpositions(int32_t zcount)
{
    return zcount == 2 ? 2 : 3;
}

int32_t patterncount(uint8_t alphabet, bool ordered, int32_t k)
{
    const int32_t b = alphabets[alphabet].count;
    if (ordered)
        return k == 2 ? b * b : b * b * b;
    return static_cast<int32_t>(multisets(static_cast<uint8_t>(b), k).size());
}

std::string patternname(uint8_t alphabet, bool ordered, int32_t k, int32_t v)
{
    if (alphabet >= alphabets.size() || v < 0 || v >= patterncount(alphabet, ordered, k))
        return {};
    const talphabet& a = alphabets[alphabet];
    std::string name;
    if (ordered) {
        // The value in base b, first position most significant.
        int32_t weight = k == 2 ? a.count : a.count * a.count;
        for (int32_t p = 0; p < k; ++p, weight /= a.count)
            name += a.states[v / weight % a.count];
        return name;
    }
    const std::array<uint8_t, 3> set = multisets(a.count, k)[v];
    std::array<int32_t, 3> counts{};
    for (int32_t p = 0; p < k; ++p)
        ++counts[set[p]];
    for (uint8_t s = 0; s < a.count; ++s)
        if (counts[s] > 0)
            name.append(countwords[counts[s]]).append(a.states[s]).append(a.groupsuffix);
    return name;
}

tchoicelist buildchoicelist(std::string_view name, int32_t min, int32_t max, int32_t zcount)
{
    const int64_t n = int64_t(max) - min + 1;
    if (n > choice_maxvalues)
        throw erangeerror("取值范围过大：最多只能列出" + std::to_string(choice_maxvalues) + "个取值");
    const tchoicestyle style = choicestyle(name);
    tchoicelist list;
    list.fontsize = choicefontsize(min, max);
    list.columns = 5;
    if (style.render == tchoicerender::pattern) {
        list.columns = contains(name, "组选") ? 1 : 2;
        list.fontsize = 12;
    }
    const int32_t k = patternpositions(zcount);
    for (int64_t i = 0; i < n; ++i) {
        const int32_t v = static_cast<int32_t>(min + i);
        std::string text = std::to_string(v);
        switch (style.render) {
        case tchoicerender::plain: break;
        case tchoicerender::number: text = padstr(text, "0", zcount, false); break;
        case tchoicerender::twodigit: text = inttostr2(v); break;
        case tchoicerender::pattern:
            // A value outside the vocabulary has no name: it shows as the bare value.
            if (std::string p = patternname(style.alphabet, style.ordered, k, v); !p.empty())
                text += "=  " + p;
            break;
        }
        if (style.zxhm && i < 1000 && !ascendingdigits(static_cast<int32_t>(i)))
            text = "X";
        list.items.push_back(std::move(text));
    }
    return list;
}
