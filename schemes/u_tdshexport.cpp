#include "u_tdshexport.h"

#include "u_text.h"

namespace {

// GBK-free cut: the first n characters of a UTF-8 text.
std::string firstchars(const std::string& s, std::size_t n)
{
    std::size_t at = 0;
    for (std::size_t k = 0; k < n && at < s.size(); ++k) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80)
            ++at;
    }
    return s.substr(0, at);
}

} // namespace

std::vector<std::string> xlsxrow(const tfxgrid& g, int32_t r)
{
    std::vector<std::string> row;
    row.reserve(static_cast<std::size_t>(g.colcount));
    for (int32_t c = 0; c < g.colcount; ++c) {
        const std::string& t = g.cell(c, r);
        const std::size_t at = t.find(" 正确");
        row.push_back(at == std::string::npos ? t : trim(t.substr(0, at)));
    }
    return row;
}

std::vector<std::string> exportlines(const tfxgrid& g, ttdshtab tab, int32_t n)
{
    const bool tail = tab == ttdshtab::hmsw;
    const int32_t first = gridlayout(tab).first;
    std::string header = " 期 数 ";
    for (int32_t i = 1; i <= n; ++i)
        header += "公式" + std::to_string(i) + " ";
    std::vector<std::string> lines{header};
    for (int32_t r = 1; r <= forecastrow(g) && g.rowcount >= 4; ++r) {
        std::string line = g.cell(1, r) + "  " + (r == forecastrow(g) ? " " : "");
        for (int32_t i = 1; i <= n; ++i)
            line += firstchars(trim(g.cell(first + i - 1, r)), tail ? 1 : 2) + (tail ? "      " : "     ");
        lines.push_back(std::move(line));
    }
    return lines;
}

texportdialog exportdialog(ttdshtab tab)
{
    switch (tab) {
    case ttdshtab::lmsh: return {"杀号数据文件(*.txt)|*.txt", "保存杀号数据"};
    case ttdshtab::fqtd: return {"定胆数据文件(*.txt)|*.txt", "保存定胆数据"};
    case ttdshtab::hmsw: return {"杀尾数据文件(*.txt)|*.txt", "保存杀尾数据"};
    default: return {nullptr, nullptr};
    }
}
