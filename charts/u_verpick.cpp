#include "u_verpick.h"

#include "u_drawrun.h"
#include "u_errors.h"
#include "u_gstext.h"
#include "u_text.h"
#include "u_zhadder.h"
#include "u_zhtable.h"

#include <algorithm>

namespace {

constexpr char badcolourformula[] = "函数指标有误!";
constexpr char pickrowcaption[] = "选号区";

int32_t pickrow(const t_s_grid& g)
{
    for (int32_t r = 0; r < g.rowcount; ++r)
        if (g.getcelltext(0, r).find(pickrowcaption) != std::string::npos)
            return r;
    return -1;
}

std::string xtgs(const std::string& formula, uint8_t tz)
{
    std::string out = formula;
    getxtgs(formula, tz, out);
    return out;
}

std::string xtcaption(uint8_t tz)
{
    std::string out;
    getxtcaption(tz, out);
    return out;
}

// The name a state or value takes in the sheet and the pick row.
std::string statename(const titem_data_info& item, int32_t v)
{
    const ttz_admin& t = ver_tzstates[item.tzstyle];
    return v >= 0 && v <= t.last ? t.names[v] : std::to_string(v);
}

void fillwindow(const titem_data_info& item, int32_t value, const std::string& prefix, txhqtogl& w)
{
    const std::string code = xtgs(item.str_zb, item.tzstyle);
    if (code != w.zbcode)
        w.e_qz.clear();
    w.zbcode = code;
    w.zbcaption = prefix + item.str_caption + xtcaption(item.tzstyle);
    w.pickvalue = value;
}

// Picks a trend value at offset j; false when j is the gap between two states.
bool picktrend(tverzsd& v, int32_t i, int32_t j, int32_t row, const std::string& prefix, txhqtogl* window)
{
    t_s_grid& g = v.vergrid;
    const titem_data_info& item = g.datainfo.items[i];
    const bool feature = hasfeature(item);
    if (feature && j % 2 != 0)
        return false;
    for (int32_t c = item.firstcol; c < item.firstcol + item.colspan; ++c)
        g.cell(c, row).clear(); // a trend column holds one pick
    const int32_t x = item.i_qz_from + j;
    const std::string text = feature ? ver_tzstates[item.tzstyle].names[j / 2]
                                     : verlabel(splitlist(item.str_a, '\\'), x, item.b_szws);
    markcell(g.cell(item.firstcol + j, row), text, palettecolor(g.markpalette, g.markpalettecount, i % 2));
    if (window)
        fillwindow(item, feature ? j / 2 : x, prefix, *window);
    return true;
}

} // namespace

std::string chartprefix(const tverzsd& v, bool chartnode)
{
    const tgridsetting& s = v.pub.grid_admin.setting;
    if (!chartnode || v.curgrid < 0 || v.curgrid >= s.gridcount())
        return {};
    return s.grids[v.curgrid].str_grid_mm + "之";
}

tpickresult verclick(tverzsd& v, int32_t c, int32_t r, bool left, const std::string& prefix, txhqtogl* window,
                     const std::function<void()>& unpicking)
{
    t_s_grid& g = v.vergrid;
    tpickresult res;
    if (c < 0 || r < 0 || c >= g.colcount || r >= g.rowcount)
        return res;
    res.repaint = true;
    if (g.getcelltext(0, r).find(pickrowcaption) == std::string::npos) {
        g.selrow = g.toprow + (r - g.fixedrows);
        return res;
    }
    const int32_t i = left ? vercolumnat(v, c) : -1;
    if (i < 0)
        return res;
    const titem_data_info& item = g.datainfo.items[i];
    const int32_t j = c - item.firstcol;
    t_s_cell& cell = g.cell(c, r);
    if (!cell.text.empty()) {
        cell.clear();
        res.unpicked = true;
        if (unpicking)
            unpicking();
        // A colour formula that fails leaves the pick row as saved and nothing is repainted,
        // but the pick was taken away: the pick-to-filter window still closes.
        if (item.gridtype == gt_distribution && !recolourpicks(v, i)) {
            tpickresult failed;
            failed.unpicked = true;
            return failed;
        }
    } else if (item.gridtype == gt_trend) {
        if (!picktrend(v, i, j, r, prefix, window))
            return {};
        res.trendpick = true;
    } else if (item.gridtype == gt_distribution) {
        const int32_t x = item.i_qz_from + j;
        if (x < 0 || x >= static_cast<int32_t>(v.pub.fbd_sel.size()))
            return {}; // the selection has no flag for it
        markcell(cell, verlabel(splitlist(item.str_a, '\\'), x, item.b_szws), clwhite);
        if (!recolourpicks(v, i))
            return {};
    }
    g.saverow(r);
    return res;
}

bool recolourpicks(tverzsd& v, int32_t i)
{
    tpublic& pub = v.pub;
    t_s_grid& g = v.vergrid;
    const titem_data_info& item = g.datainfo.items[i];
    const std::vector<std::string> parts = splitlist(item.str_b, '\\');
    const tnodeptr fc = parts.empty() ? nullptr : compiletext(pub, parts.back());
    const int32_t row = pickrow(g);
    if (!fc || row < 0) {
        pub.notifier->showmessage(badcolourformula);
        return false;
    }
    const int32_t top = static_cast<int32_t>(pub.fbd_sel.size()) - 1;
    pub.fbd_from = item.i_qz_from;
    pub.fbd_to = item.i_qz_to;
    for (int32_t x = std::max(0, pub.fbd_from); x <= std::min(top, pub.fbd_to); ++x)
        pub.fbd_sel[x] = 0;
    std::vector<int32_t> picked; // offsets
    for (int32_t j = 0; j < item.colspan; ++j) {
        const int32_t x = item.i_qz_from + j;
        if (g.cell(item.firstcol + j, row).tag == 1 && x >= 0 && x <= top) {
            pub.fbd_sel[x] = 1;
            picked.push_back(j);
        }
    }
    pub.fbd_selmode = 1;
    try {
        for (int32_t j : picked) {
            pub.fbd_num = item.i_qz_from + j;
            g.cell(item.firstcol + j, row).shapecolor =
                palettecolor(g.markpalette, g.markpalettecount, fc->evaluate());
        }
    } catch (const ezizerror&) {
        pub.notifier->showmessage(badcolourformula);
        return false;
    }
    return true;
}

// ---- column exports

tcolcond columncondition(const tverzsd& v, int32_t i, int32_t c, const std::string& prefix)
{
    const titem_data_info& item = v.vergrid.datainfo.items[i];
    tcolcond cond;
    if (item.gridtype == gt_group) {
        const int32_t d = c - item.firstcol;
        const std::vector<std::string> parts = splitlist(item.str_b, '\\');
        const std::vector<std::string> names = parts.empty() ? parts : splitlist(parts.back(), '$');
        const bool has = d >= 0 && d + 1 < static_cast<int32_t>(parts.size());
        cond.formula = has ? xtgs(parts[d], item.tzstyle) : std::string();
        cond.name = item.str_caption + "第" + std::to_string(d + 1) + "列(列名:" +
                    (d >= 0 && d < static_cast<int32_t>(names.size()) ? names[d] : std::string()) + ")";
    } else {
        cond.formula = xtgs(item.str_zb, item.tzstyle);
        cond.name = item.str_caption + xtcaption(item.tzstyle);
    }
    cond.prefixed = prefix + cond.name;
    return cond;
}

bool isnotindicator(const titem_data_info& item)
{
    return item.gridtype == gt_distribution || item.gridtype == gt_list || item.gridtype == gt_empty;
}

tvaluechoice valueitems(const titem_data_info& item, std::vector<std::string>& items)
{
    items.clear();
    if (hasfeature(item)) {
        const ttz_admin& t = ver_tzstates[item.tzstyle];
        for (int32_t k = 0; k <= t.last; ++k)
            items.push_back(std::to_string(k) + "= " + t.names[k] + (item.tzstyle == 6 ? "路" : ""));
        return tvaluechoice::items;
    }
    const std::vector<std::string> labels = splitlist(item.str_a, '\\');
    if (labels.size() > 1) {
        for (std::size_t k = 0; k < labels.size(); ++k)
            items.push_back(std::to_string(k) + " = " + labels[k]);
        return tvaluechoice::items;
    }
    if (item.b_szws == 0 || item.gridtype == gt_group)
        return tvaluechoice::filterpage;
    if (item.i_qz_to > 2000)
        return tvaluechoice::none;
    if (int64_t(item.i_qz_to) - item.i_qz_from + 1 > cond_maxvalues)
        return tvaluechoice::toomany;
    for (int32_t x = item.i_qz_from; x <= item.i_qz_to; ++x)
        items.push_back(padstr(std::to_string(x), "0", item.b_szws, false));
    return tvaluechoice::items;
}

std::vector<int32_t> checkedvalues(const std::vector<std::string>& items, const std::vector<int32_t>& checked)
{
    const bool indexes = !items.empty() && items[0].find('=') != std::string::npos;
    std::vector<int32_t> values;
    for (int32_t k : checked) {
        if (k < 0 || k >= static_cast<int32_t>(items.size()))
            continue;
        if (indexes)
            values.push_back(k);
        else if (const std::optional<int32_t> x = textint(items[k]))
            values.push_back(*x);
    }
    return values;
}

int32_t conditiontable(const tpublic& pub, const std::string& formula)
{
    if (isnotfnum(formula))
        return 0;
    return pub.fcount == 1 ? 1 : 2;
}

bool appendcondition(tpublic& pub, int32_t table, tselfzbnode row, const std::string& line)
{
    tselfzb* tables[] = {&pub.selfzb_list, &pub.lhselfzb_list, &pub.fqselfzb_list};
    int32_t* counts[] = {&pub.selfzb_count, &pub.lhselfzb_count, &pub.fqselfzb_count};
    if (!appendcondrow(*tables[table], *counts[table], std::move(row), *pub.notifier))
        return false;
    if (pub.zhadder) // the page tells the special tables apart by the kind, as conditiontable does
        pub.zhadder->addselfzbline(table != 0, line);
    return true;
}

std::string valuelisttext(const tselfzbnode& row)
{
    std::string text = row.name + "  取值: ";
    for (int32_t x : row.values)
        text += std::to_string(x) + "  ";
    return row.tolerance ? text + "  容错" : text;
}

std::string valueconditionmessage(tpublic& pub, int32_t table, const std::string& listtext)
{
    const std::string where = table == 0 ? std::string() : pub.curcp().spec_label;
    return "过滤条件设置结果是：" + listtext + "。现已成功导出到超强组号的" + where +
           "自定义指标条件中。如果点击超强组号中的过滤按钮即可得到组号结果。";
}

bool hitcountinput(const titem_data_info& item, const std::string& prefix, thitcountpick& pick, tnotifier& notifier)
{
    pick = {};
    const std::vector<std::string> labels = splitlist(item.str_a, '\\');
    const int64_t n = labels.empty() ? int64_t(item.i_qz_to) - item.i_qz_from + 1 : int64_t(labels.size());
    if (n > cond_maxvalues) {
        notifier.showmessage("该分布图的号码超过" + std::to_string(cond_maxvalues) + "个，不能形成过滤条件。");
        return false;
    }
    if (!labels.empty())
        for (std::size_t k = 0; k < labels.size(); ++k)
            pick.numbers.push_back(std::to_string(k) + "=" + labels[k]);
    else
        for (int32_t x = item.i_qz_from; x <= item.i_qz_to; ++x)
            pick.numbers.push_back(std::to_string(x));
    pick.formulas = splitlist(item.str_b, '\\');
    if (!pick.formulas.empty())
        pick.formulas.pop_back(); // the colour formula
    for (std::size_t k = 0; k <= pick.formulas.size(); ++k)
        pick.counts.push_back(std::to_string(k));
    pick.caption = prefix + item.str_caption;
    return true;
}

std::string hitlisttext(const tselfzbnode& row)
{
    std::string text = row.name + (row.tolerance ? "  容错" : "") + "  取值: ";
    for (int32_t x : row.values)
        text += std::to_string(x) + " ";
    return text;
}

std::string codelabel(const tcolcond& cond)
{
    return cond.name + "的指标代码";
}

void ver_zq(tverzsd& v, int32_t i, int32_t c, const std::string& prefix, tchartlinks& links)
{
    tpublic& pub = v.pub;
    tnotifier& notifier = *pub.notifier;
    const titem_data_info& item = v.vergrid.datainfo.items[i];
    if (item.gridtype == gt_list || item.gridtype == gt_empty) {
        notifier.showmessage(ver_nolistcond);
        return;
    }
    if (item.gridtype == gt_distribution) {
        thitcountpick pick;
        if (!hitcountinput(item, prefix, pick, notifier) || !links.choosehitcount(pick))
            return;
        tselfzbnode row{pick.condcaption, pick.condformula, uint8_t(pick.tolerance ? 1 : 0), pick.hits};
        const std::string name = row.name, line = hitlisttext(row);
        if (appendcondition(pub, 0, std::move(row), line))
            notifier.showmessage(name + "的过滤取值已设置好,可在超强组号的自定义指标中查看");
        return;
    }
    const tcolcond cond = columncondition(v, i, c, prefix);
    tvaluepick pick;
    pick.name = cond.prefixed;
    pick.formula = cond.formula;
    switch (valueitems(item, pick.items)) {
    case tvaluechoice::none:
        return;
    case tvaluechoice::toomany:
        notifier.showmessage("该子图的取值超过" + std::to_string(cond_maxvalues) + "个，不能形成过滤条件。");
        return;
    case tvaluechoice::filterpage:
        if (pub.zhadder) {
            if (isnotfnum(cond.formula))
                pub.zhadder->addforselfzb(cond.formula, cond.prefixed);
            else
                pub.zhadder->addforfqselfzb(cond.formula, cond.prefixed);
        }
        return;
    case tvaluechoice::items:
        break;
    }
    if (!links.choosextqz(pick))
        return;
    const int32_t table = conditiontable(pub, cond.formula);
    tselfzbnode row{pick.name, cond.formula, uint8_t(pick.tolerance ? 1 : 0), checkedvalues(pick.items, pick.checked)};
    const std::string text = valuelisttext(row);
    if (appendcondition(pub, table, std::move(row), text))
        notifier.showmessage(valueconditionmessage(pub, table, text));
}

// ---- workbook export

std::vector<std::string> tverexport::row(int32_t r) const
{
    if (r == 0)
        return header;
    const auto at = static_cast<std::size_t>(r - 1);
    std::vector<std::string> cells{inttostr2(issues[at])};
    cells.reserve(columns.size() + 1);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int32_t x = values[c][at];
        cells.push_back(hasfeature(columns[c]) ? statename(columns[c], x) : std::to_string(x));
    }
    return cells;
}

bool exportcells(tpublic& pub, const std::vector<titem_data_info>& columns, bool all, tverexport& sheet)
{
    t_s_dm& dm = pub.workdm;
    const int32_t n = dm.recordcount();
    sheet = {};
    sheet.header.push_back("期号");
    for (int32_t r = 1; r <= n; ++r)
        sheet.issues.push_back(dm.record(r).fields[0]);
    const int32_t keep = dm.recno();
    bool ok = true;
    for (const titem_data_info& item : columns) {
        if (all && (item.gridtype == gt_list || item.gridtype == gt_empty))
            continue; // no formula of their own
        // The header goes in first: a column whose formula fails keeps it, without values.
        sheet.header.push_back(hasfeature(item) ? xtcaption(item.tzstyle) : item.str_caption);
        const tnodeptr node = compiletext(pub, xtgs(item.str_zb, item.tzstyle));
        std::vector<int32_t> values;
        try {
            if (node) {
                values.reserve(static_cast<std::size_t>(n));
                rundraws(dm, 1, n, [&](int32_t) { values.push_back(node->evaluate()); });
            }
        } catch (const equit&) {
            sheet = {}; // the session ended: no sheet, nothing said
            return false;
        } catch (const ezizerror&) {
            values.clear();
        }
        if (!node || static_cast<int32_t>(values.size()) != n) {
            pub.notifier->showmessage("无权限使用该指标，或指标有误");
            ok = false;
            break;
        }
        sheet.columns.push_back(item);
        sheet.values.push_back(std::move(values));
    }
    if (n > 0)
        dm.setrecno(std::clamp(keep, 1, n));
    return ok;
}
