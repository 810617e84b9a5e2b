#include "u_tdshpaint.h"

#include "u_text.h"

#include <functional>

namespace {

using namespace tdshcolours;

bool isshape(ttdshtab t)
{
    return t == ttdshtab::xtjs;
}

trgb rowfill(const tfxgrid& g, ttdshtab t, int32_t row)
{
    switch (gridlayout(t).fill) {
    case trowfill::percell: return white;
    case trowfill::perrow: return g.cell(g.colcount - 2, row) == "0" ? right : white;
    case trowfill::verdict: {
        const std::string& verdict = g.cell(3, row);
        if (verdict == "是")
            return right;
        return verdict.empty() || verdict == "否" ? white : except;
    }
    }
    return white;
}

// Fixed-width items cut from the list text: item i is width characters at i × step.
void slotitems(tcellpaint& p, const std::string& s, std::size_t width, std::size_t step,
               const std::function<bool(const std::string&)>& drawn)
{
    for (std::size_t i = 0, at = 0; at < s.size(); ++i, at = i * step) {
        const std::string item = s.substr(at, width);
        p.items.push_back({item, drawn(item) ? red : black, static_cast<int32_t>(i)});
    }
}

void listitems(tcellpaint& p, const tfxgrid& g, ttdshtab t, int32_t col, int32_t row)
{
    const std::string& cell = g.cell(col, row);
    const std::string& draw = g.cell(2, row);
    auto indraw = [&draw](const std::string& item) { return !item.empty() && draw.find(item) != std::string::npos; };
    p.listcell = true;
    switch (gridlayout(t).list) {
    case tlistkind::twodigit:
        p.slotsample = "012";
        slotitems(p, trim(cell), 2, 3, indraw);
        break;
    case tlistkind::tail:
        p.slotsample = "01";
        p.slotleft = 1;
        slotitems(p, trim(cell), 1, 2, indraw);
        break;
    case tlistkind::selfsh: {
        p.slotsample = "0123";
        const std::string& actual = g.cell(3, row);
        const std::optional<int32_t> v = textint(actual);
        if (actual.empty() || actual == " " || !v)
            break; // no indicator value on this row: the cell stays empty
        const std::string padded = padnum(*v, 3, true);
        std::string s = cell;
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        slotitems(p, s, 3, 4, [&padded](const std::string& item) { return padded.find(item) != std::string::npos; });
        break;
    }
    case tlistkind::words: {
        const std::string& actual = g.cell(3, row);
        for (const std::string& word : splitwords(cell))
            p.items.push_back({word, word == actual ? red : black, 0});
        break;
    }
    case tlistkind::none: p.listcell = false; break;
    }
}

} // namespace

tcellpaint cellpaint(const tfxgrid& g, ttdshtab t, int32_t col, int32_t row)
{
    tcellpaint p;
    p.fill = white;
    p.text = black;
    if (row == 0 || row == g.rowcount - 2) {
        p.fill = header;
        return p;
    }
    if (row == g.rowcount - 1) {
        p.fill = accuracy;
        p.normaltext = true;
        return p;
    }
    p.fill = rowfill(g, t, row);
    const tgridlayout& layout = gridlayout(t);
    if (col == 0) {
        p.text = blue;
    } else if (col == 1) {
        p.text = issue;
    } else if (col == 2) {
        p.text = isshape(t) ? shapedraw : red;
    } else if (col == 3 && isshape(t)) {
        p.text = red;
    } else if (layout.listback && col == g.colcount - layout.listback) {
        listitems(p, g, t, col, row);
    } else if (g.cell(col, row).find("正确") != std::string::npos) {
        p.text = righttext;
        if (layout.fill == trowfill::percell)
            p.fill = right;
    } else {
        p.text = isshape(t) ? red : other;
    }
    return p;
}
