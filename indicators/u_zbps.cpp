#include "u_zbps.h"

#include "u_errors.h"
#include "u_public.h"
#include "u_searchcond.h"
#include "u_text.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <optional>
#include <random>
#include <ranges>

namespace {

constexpr char linegap[] = "    ";

// Every box read as a whole number, or one message and nothing.
template <std::size_t n>
std::optional<std::array<int32_t, n>> intsof(tpublic& s, const std::array<std::string_view, n>& texts)
{
    std::array<int32_t, n> values{};
    for (std::size_t i = 0; i < n; ++i) {
        const std::optional<int32_t> v = textint(texts[i]);
        if (!v) {
            s.notifier->showmessage(notintmsg(trim(texts[i])));
            return std::nullopt;
        }
        values[i] = *v;
    }
    return values;
}

std::string replaced(std::string_view pattern, char key1, std::string_view text1, char key2, std::string_view text2)
{
    std::string out;
    for (char c : pattern)
        out += c == key1 ? std::string(text1) : c == key2 ? std::string(text2) : std::string(1, c);
    return out;
}

int32_t uniform(std::mt19937& g, int32_t lo, int32_t hi)
{
    return std::uniform_int_distribution<int32_t>(lo, hi)(g);
}

} // namespace

std::vector<std::string> cgflines(std::string_view source, const std::array<bool, zbps_cgfcount>& boxes,
                                  std::string_view n, std::string_view front, std::string_view after)
{
    std::string name, code;
    splitzbline(source, name, code);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < zbpsforms.size(); ++i) {
        if (!boxes[i])
            continue;
        const tzbpsform& form = zbpsforms[i];
        std::string newcode, newname;
        if (i + 1 == zbpsforms.size()) {
            newcode = trim(front) + code + trim(after);
            newname = std::string(form.name) + newcode;
        } else {
            // The names hold no ASCII "X", "A" or "N" of their own, the codes none but these.
            newcode = replaced(form.code, 'X', code, 'N', n);
            newname = replaced(form.name, 'A', name, 'N', n);
        }
        lines.push_back(newname + linegap + newcode);
    }
    return lines;
}

bool tzbps::cgfgenerate()
{
    dropblanklines(sourcelist);
    resultlist.clear();
    // The omission limit goes into the codes as typed; it must be a number all the same, said
    // at the first line that writes it, with the lines before it made.
    const std::string n = trim(yllimitqs);
    std::array<bool, zbps_cgfcount> boxes = cgf;
    bool badn = false;
    if (!sourcelist.empty() && !textint(n))
        for (std::size_t i = 0; i < zbpsforms.size(); ++i)
            if (boxes[i] && zbpsforms[i].code.find('N') != std::string_view::npos) {
                std::fill(boxes.begin() + std::ptrdiff_t(i), boxes.end(), false);
                badn = true;
                break;
            }
    if (badn) {
        resultlist = cgflines(sourcelist.front(), boxes, n, codefront, codeafter);
        pub.notifier->showmessage(notintmsg(n));
        return false;
    }
    for (const std::string& line : sourcelist) {
        const std::vector<std::string> made = cgflines(line, cgf, n, codefront, codeafter);
        resultlist.insert(resultlist.end(), made.begin(), made.end());
    }
    return true;
}

bool tzbps::zhfgenerate()
{
    dropblanklines(sourcelist);
    const auto v = intsof<2>(pub, {sczs, zbcount});
    if (!v)
        return false;
    const auto [count, k] = *v;
    if (count > zbps_mostlines) {
        pub.notifier->showmessage("产生个数不能大于" + std::to_string(zbps_mostlines) + "。");
        return false;
    }
    if (k < 1 || k > zbps_maxk) {
        pub.notifier->showmessage("组合中指标的个数应在1到" + std::to_string(zbps_maxk) + "之间。");
        return false;
    }
    if (int64_t(sourcelist.size()) < k) {
        pub.notifier->showmessage("组合中设定的指标个数不能大于可用指标个数。");
        return false;
    }
    resultlist.clear();
    const int32_t sources = int32_t(sourcelist.size());
    for (int32_t line = 0; line < count; ++line) {
        std::vector<int32_t> chosen;
        while (int32_t(chosen.size()) < k) {
            const int32_t pick = uniform(pub.randomgen, 0, sources - 1);
            if (std::ranges::find(chosen, pick) == chosen.end())
                chosen.push_back(pick);
        }
        const int32_t c = randomtz ? uniform(pub.randomgen, 0, zbps_tzcount - 1) : std::clamp(tz, 0, zbps_tzcount - 1);
        std::string codes, names;
        for (int32_t pick : chosen) {
            std::string name, code;
            splitzbline(sourcelist[std::size_t(pick)], name, code);
            if (zhf_ws) {
                code = "(" + code + ")%10";
                name += "的尾";
            }
            codes += code + ",";
            names += (names.empty() ? "" : ",") + name;
        }
        resultlist.push_back(names + "的组合的" + std::string(zbpstz[std::size_t(c)]) + linegap + "combine(" + codes +
                             std::to_string(c) + ")");
    }
    return true;
}

bool tzbps::hmzgenerate()
{
    dropblanklines(sourcelist);
    const auto v = intsof<3>(pub, {zs, hmfrom, hmto});
    if (!v)
        return false;
    const auto [count, lo, hi] = *v;
    if (count > zbps_mostgroups) {
        pub.notifier->showmessage("随机产生的条数不能大于" + std::to_string(zbps_mostgroups) + "。");
        return false;
    }
    const int32_t zmin = pub.zmin, numbers = pub.zmax - pub.zmin + 1;
    if (std::max(lo, hi) > numbers || lo < 0) {
        pub.notifier->showmessage("每条指标包含号码的个数应在0到" + std::to_string(std::max(numbers, 0)) + "之间。");
        return false;
    }
    resultlist.clear();
    // The table by number (entry k holds number zmin + k), shuffled in place; it keeps its
    // order from one line to the next. Number i changes place with number zmin + r, r drawn
    // from 0 .. i - 1 (0 for i = 0): for kinds from 0 never with itself, for kinds from 1
    // with itself or an earlier one. For kinds from elsewhere that place could lie outside
    // the table, so there r is drawn from 0 .. i - zmin, the places up to i's own.
    std::vector<int32_t> table(static_cast<std::size_t>(numbers));
    std::iota(table.begin(), table.end(), zmin);
    const bool aswritten = zmin == 0 || zmin == 1;
    for (int32_t line = 0; line < count; ++line) {
        const int32_t m = hi < lo ? lo : lo + uniform(pub.randomgen, 0, hi - lo);
        for (int32_t i = zmin; i <= pub.zmax; ++i) {
            const int32_t r = uniform(pub.randomgen, 0, aswritten ? std::max(i - 1, 0) : i - zmin);
            std::swap(table[std::size_t(i - zmin)], table[std::size_t(r)]);
        }
        std::string text = "e_hmzh(0";
        for (int32_t i = 0; i < m; ++i)
            text += "," + std::to_string(table[std::size_t(i)]);
        resultlist.push_back(text + ")");
    }
    return true;
}
