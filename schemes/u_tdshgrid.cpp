#include "u_tdshgrid.h"

#include "u_errors.h"
#include "u_text.h"

#include <algorithm>
#include <array>

namespace {

// In the order of ttdshtab.
constexpr std::array<tgridlayout, tdsh_tabcount> layouts = {{
    {3, 8, 5, tlistkind::twodigit, trowfill::percell}, // 不定位杀号
    {3, 6, 3, tlistkind::twodigit, trowfill::perrow},  // 蓝码杀号
    {3, 8, 5, tlistkind::twodigit, trowfill::percell}, // 不定位定胆
    {3, 8, 5, tlistkind::twodigit, trowfill::percell}, // 副区定胆
    {3, 8, 5, tlistkind::tail, trowfill::percell},     // 红码杀尾
    {4, 4, 0, tlistkind::none, trowfill::verdict},     // 大底推荐
    {4, 7, 3, tlistkind::words, trowfill::perrow},     // 形态及常用指标荐杀
    {4, 7, 3, tlistkind::selfsh, trowfill::perrow},    // 自定义杀
}};

constexpr std::string_view rightword = "正确";

} // namespace

const tgridlayout& gridlayout(ttdshtab t)
{
    return layouts[static_cast<std::size_t>(t)];
}

int32_t gridformulas(const tfxgrid& g, ttdshtab t)
{
    return g.rowcount < 4 ? 0 : std::max(0, g.colcount - gridlayout(t).extra);
}

std::optional<int32_t> gridcount(const tfxgrid& g, ttdshtab t, std::string_view text, std::string& message)
{
    const std::optional<int32_t> n = textint(text);
    if (!n) {
        message = notintmsg(text);
        return std::nullopt;
    }
    return std::clamp(*n, 0, gridformulas(g, t));
}

int32_t griddraws(const tfxgrid& g)
{
    return std::max(0, g.rowcount - 4);
}

bool isbodyrow(const tfxgrid& g, int32_t row)
{
    return g.rowcount >= 4 && row >= 1 && row <= forecastrow(g);
}

std::string valuetext(std::string_view cell)
{
    const std::size_t at = cell.find(rightword);
    return trim(at == std::string_view::npos ? cell : cell.substr(0, at));
}

std::optional<int32_t> cellvalue(std::string_view cell)
{
    return textint(valuetext(cell));
}

std::string novaluemessage(const tfxgrid& g, int32_t row, int32_t first, int32_t last)
{
    for (int32_t c = first; c <= last; ++c)
        if (!cellvalue(g.cell(c, row)))
            return notintmsg(valuetext(g.cell(c, row)));
    return {};
}

std::vector<std::string> splitwords(std::string_view text, std::string_view seps)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || seps.find(c) != std::string_view::npos) {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}
