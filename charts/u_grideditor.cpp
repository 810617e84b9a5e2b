#include "u_grideditor.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_inifile.h"
#include "u_text.h"
#include "u_tjgs.h"

#include <algorithm>

namespace {

constexpr char section[] = "grid";
// Formulas, instructions and texts are read back whole, however long the column made them.
constexpr std::size_t subchart_maxtext = std::size_t{1} << 20;

bool needsinstruction(uint8_t gridtype)
{
    return gridtype == gt_distribution || gridtype == gt_list || gridtype == gt_group;
}

// The fields a column takes from the controls, shared by adding and modifying.
void fillcolumn(titem_data_info& c, const tcolumnform& form, const std::string& code, int32_t upper, int32_t lower)
{
    c.str_zb = code;
    c.str_caption = form.title;
    c.str_note.clear();
    // As a memo's lines: a text ending in a line break has no empty last line.
    std::size_t start = 0;
    while (start < form.note.size()) {
        const std::size_t end = std::min(form.note.find('\n', start), form.note.size());
        std::string line = form.note.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        c.str_note += line + "\r\n";
        start = end + 1;
    }
    c.tzstyle = form.tz ? static_cast<uint8_t>(std::clamp(form.tzindex, 0, 10) + 1) : 0;
    c.gridtype = form.gridtype;
    if (form.gridtype == gt_group) {
        c.i_qz_from = 1;
        c.i_qz_to = static_cast<int32_t>(splitlist(form.instruction, '\\').size()) - 1;
    } else {
        c.i_qz_from = lower;
        c.i_qz_to = upper;
    }
    c.b_szws = form.szws ? static_cast<uint8_t>(std::clamp(form.szwsdigits, 0, 9)) : 0;
    c.bln_showcyli = form.showcyli;
    c.bln_vari_bgcolor = form.vari_bgcolor;
    c.str_a = form.wz ? trim(form.wztext) : std::string();
}

} // namespace

std::string gridlistline(const titem_data_info& item)
{
    if (item.tzstyle == 0 || item.tzstyle > tz_captions.size())
        return item.str_caption;
    return item.str_caption + "（特征：" + tz_captions[item.tzstyle - 1] + "）";
}

titem_data_info makecolumn(const tcolumnform& form, const std::string& code, int32_t upper, int32_t lower)
{
    titem_data_info c;
    fillcolumn(c, form, code, upper, lower);
    c.str_b = needsinstruction(form.gridtype) ? form.instruction : std::string();
    c.bln_drawlinkline = 1;
    c.bln_showylz = 1;
    return c;
}

void modifycolumn(titem_data_info& item, const tcolumnform& form, const std::string& code, int32_t upper,
                  int32_t lower)
{
    fillcolumn(item, form, code, upper, lower);
    item.str_b = form.instruction;
}

tcolumnform columnform(const titem_data_info& item)
{
    tcolumnform f;
    f.title = item.str_caption;
    f.note = item.str_note;
    f.gridtype = item.gridtype;
    f.tz = item.tzstyle > 0;
    f.tzindex = item.tzstyle > 0 ? item.tzstyle - 1 : 0;
    f.szws = item.b_szws > 0;
    f.szwsdigits = item.b_szws;
    f.showcyli = item.bln_showcyli;
    f.wz = !item.str_a.empty();
    f.wztext = item.str_a;
    f.vari_bgcolor = f.wz && item.bln_vari_bgcolor;
    f.instruction = item.str_b;
    return f;
}

bool hasroom(const tgrid_item& chart, int32_t n)
{
    return chart.itemcount() + n <= ver_maxcolumns;
}

std::string fullchartmessage()
{
    return "一个图表最多只能有" + std::to_string(ver_maxcolumns) + "列，不能再添加子图。";
}

bool addcolumn(tgrid_item& chart, titem_data_info item, tnotifier& notifier)
{
    if (!hasroom(chart, 1)) {
        notifier.showmessage(fullchartmessage());
        return false;
    }
    chart.items.push_back(std::move(item));
    return true;
}

bool checkinstruction(const std::string& instruction, uint8_t gridtype, bool groupneeds, tnotifier& notifier)
{
    const bool needs = gridtype == gt_distribution || gridtype == gt_list || (groupneeds && gridtype == gt_group);
    if (needs && trim(instruction).empty()) {
        notifier.showmessage(grideditor_noinstruction);
        return false;
    }
    return true;
}

bool readmasks(const std::string& upper, const std::string& lower, int32_t& up, int32_t& low, tnotifier& notifier)
{
    // The upper mask is converted first, as the column takes it first; the first that is no
    // whole number is named.
    const std::optional<int32_t> u = textint(upper);
    const std::optional<int32_t> l = u ? textint(lower) : std::nullopt;
    if (!u || !l) {
        notifier.showmessage(notintmsg(trim(u ? lower : upper)));
        return false;
    }
    up = *u;
    low = *l;
    return true;
}

bool coderange(tpublic& pub, const std::string& code, int32_t& upper, int32_t& lower)
{
    try {
        return getgstextmaxmin(pub, code, 1, pub.workdm.recordcount(), upper, lower);
    } catch (const ezizerror&) {
        return false; // a formula failing on some draw has no range either
    }
}

// ---- enabling rules

namespace {

enum class teop : uint8_t { enable, disable, clear, empty, text };
struct teffect {
    teditctl ctl;
    teop op;
    const char* text = nullptr;
};
struct terule {
    teditclick click;
    bool whenchecked; // the check box rules: which state of the box the row is for
    std::initializer_list<teffect> effects;
};

using enum teop;
// One row per click; check box rows for the ticked and the cleared box.
const terule editrules[] = {
    {teditclick::sjd, false,
     {{ec_tz, enable}, {ec_szws, enable}, {ec_wz, enable}, {ec_instr, empty}, {ec_instr, disable}, {ec_cyli, clear},
      {ec_cyli, disable}, {ec_from, enable}, {ec_to, enable}, {ec_zbjg, enable}, {ec_nxzb, enable}}},
    {teditclick::zsd, false,
     {{ec_tz, enable}, {ec_szws, enable}, {ec_wz, enable}, {ec_from, enable}, {ec_to, enable}, {ec_cyli, enable},
      {ec_zbjg, enable}, {ec_nxzb, enable}, {ec_instr, empty}, {ec_instr, disable}}},
    {teditclick::fbd, false,
     {{ec_tz, clear}, {ec_tz, disable}, {ec_szws, enable}, {ec_wz, enable}, {ec_instr, empty}, {ec_instr, enable},
      {ec_from, enable}, {ec_to, enable}, {ec_cyli, enable}, {ec_zbjg, disable}, {ec_nxzb, disable}}},
    {teditclick::fzd, false,
     {{ec_tz, clear}, {ec_tz, disable}, {ec_szws, enable}, {ec_wz, enable}, {ec_instr, empty}, {ec_instr, enable},
      {ec_from, enable}, {ec_to, enable}, {ec_cyli, enable}, {ec_zbjg, disable}, {ec_nxzb, disable}}},
    {teditclick::lb, false,
     {{ec_tz, clear}, {ec_tz, disable}, {ec_szws, clear}, {ec_szws, disable}, {ec_wz, clear}, {ec_wz, disable},
      {ec_cyli, clear}, {ec_cyli, disable}, {ec_instr, empty}, {ec_instr, enable}, {ec_from, disable},
      {ec_to, disable}, {ec_zbjg, disable}, {ec_nxzb, disable}}},
    {teditclick::kn, false,
     {{ec_title, text, "空列"}, {ec_tz, clear}, {ec_tz, disable}, {ec_szws, disable}, {ec_szwslist, text, "15"},
      {ec_wz, disable}, {ec_instr, empty}, {ec_instr, disable}, {ec_from, text, "0"}, {ec_from, disable},
      {ec_to, text, "20"}, {ec_to, enable}, {ec_cyli, disable}, {ec_zbjg, disable}, {ec_nxzb, disable}}},
    {teditclick::tz, true,
     {{ec_tzlist, enable}, {ec_wz, clear}, {ec_wz, disable}, {ec_wztext, empty}, {ec_szws, clear}, {ec_szws, disable}}},
    {teditclick::tz, false, {{ec_tzlist, disable}, {ec_wz, enable}, {ec_szws, enable}}},
    {teditclick::wz, true, {{ec_wztext, enable}, {ec_vari, enable}, {ec_szws, clear}, {ec_szws, disable}}},
    {teditclick::wz, false, {{ec_wztext, disable}, {ec_szws, enable}, {ec_vari, clear}, {ec_vari, disable}}},
    {teditclick::szws, true, {{ec_szwslist, enable}}},
    {teditclick::szws, false, {{ec_szwslist, disable}, {ec_szwslist, text, "0"}}},
};

bool isbox(teditctl c)
{
    return c == ec_tz || c == ec_wz || c == ec_szws;
}

teditclick boxclick(teditctl c)
{
    return c == ec_tz ? teditclick::tz : c == ec_wz ? teditclick::wz : teditclick::szws;
}

bool isboxclick(teditclick c)
{
    return c == teditclick::tz || c == teditclick::wz || c == teditclick::szws;
}

teditctl clickbox(teditclick c)
{
    return c == teditclick::tz ? ec_tz : c == teditclick::wz ? ec_wz : ec_szws;
}

} // namespace

teditclick kindclick(uint8_t gridtype)
{
    static constexpr teditclick kinds[] = {teditclick::sjd, teditclick::zsd, teditclick::fbd,
                                           teditclick::lb,  teditclick::fzd, teditclick::kn};
    return kinds[std::min<uint8_t>(gridtype, 5)];
}

void applyeditrule(teditorstate& s, teditclick click)
{
    const bool checked = isboxclick(click) && s[clickbox(click)].checked;
    for (const terule& rule : editrules) {
        if (rule.click != click || (isboxclick(click) && rule.whenchecked != checked))
            continue;
        // Check marks first, each with its own rule; then the row's states.
        for (const teffect& e : rule.effects)
            if (e.op == clear && s[e.ctl].checked) {
                s[e.ctl].checked = false;
                if (isbox(e.ctl))
                    applyeditrule(s, boxclick(e.ctl));
            }
        for (const teffect& e : rule.effects) {
            tctlstate& c = s[e.ctl];
            if (e.op == enable || e.op == disable)
                c.enabled = e.op == enable;
            else if (e.op == empty)
                c.text.clear();
            else if (e.op == text)
                c.text = e.text;
        }
        return;
    }
}

// ---- bulk additions and ranges

int32_t batchadd(tpublic& pub, tgrid_item& chart, const tcolumnform& form, const std::vector<std::string>& lines,
                 tnotifier& notifier)
{
    int32_t added = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string line = trim(lines[n]);
        const std::size_t blank = line.find(' '); // a tab is no separator
        if (blank == std::string::npos)
            continue;
        tcolumnform f = form;
        f.title = trim(line.substr(0, blank));
        const std::string code = trim(line.substr(blank + 1));
        int32_t upper = 0, lower = 0;
        if (!coderange(pub, code, upper, lower)) {
            notifier.showmessage("第" + std::to_string(n + 1) + "行指标代码有误");
            return added;
        }
        if (!hasroom(chart, 1)) {
            notifier.showmessage("一个图表最多只能有" + std::to_string(ver_maxcolumns) + "列，本次已添加" +
                                 std::to_string(added) + "列。");
            return added;
        }
        chart.items.push_back(makecolumn(f, code, upper, lower));
        ++added;
    }
    return added;
}

bool batchfeatures(tgrid_item& chart, tcolumnform form, const std::string& code, int32_t upper, int32_t lower,
                   tnotifier& notifier)
{
    const int32_t n = static_cast<int32_t>(tz_captions.size());
    if (!hasroom(chart, n)) {
        notifier.showmessage("一个图表最多只能有" + std::to_string(ver_maxcolumns) + "列，批量特征需要" +
                             std::to_string(n) + "列的空位。");
        return false;
    }
    form.gridtype = gt_trend;
    form.tz = true;
    for (int32_t k = 0; k < n; ++k) {
        form.tzindex = k;
        chart.items.push_back(makecolumn(form, code, upper, lower));
    }
    return true;
}

void refreshranges(tpublic& pub, tgrid_item& chart)
{
    for (titem_data_info& item : chart.items) {
        if (item.gridtype == gt_group || item.gridtype == gt_empty)
            continue;
        int32_t upper = 0, lower = 0;
        if (coderange(pub, item.str_zb, upper, lower)) {
            item.i_qz_from = lower;
            item.i_qz_to = upper;
        }
    }
}

// ---- sub-chart file

std::string subchartname(const std::string& name)
{
    return name.find(".ini") == std::string::npos ? name + ".ini" : name;
}

bool savesubchart(const std::string& path, const titem_data_info& item)
{
    const tsaveread merging; // other sections stay: the file is read first
    tinifile ini(path);
    ini.erasesection(section); // the keys in their own order, nothing of an older column
    ini.writestring(section, "str_zb", item.str_zb);
    ini.writestring(section, "str_caption", item.str_caption);
    ini.writestring(section, "str_note", item.str_note);
    ini.writeinteger(section, "tzstyle", item.tzstyle);
    ini.writeinteger(section, "gridtype", item.gridtype);
    ini.writeinteger(section, "i_qz_from", item.i_qz_from);
    ini.writeinteger(section, "i_qz_to", item.i_qz_to);
    ini.writeinteger(section, "b_szws", item.b_szws);
    ini.writebool(section, "bln_showcyli", item.bln_showcyli);
    ini.writebool(section, "bln_vari_bgcolor", item.bln_vari_bgcolor);
    ini.writestring(section, "str_a", item.str_a);
    ini.writestring(section, "str_b", item.str_b);
    ini.writebool(section, "bln_drawlinkline", item.bln_drawlinkline);
    ini.writebool(section, "bln_showylz", item.bln_showylz);
    return ini.updatefile();
}

bool loadsubchart(const std::string& path, titem_data_info& item)
{
    if (!fileexists(path))
        return false;
    const tinifile ini(path);
    if (ini.unreadable() || ini.toolarge())
        return false;
    const int32_t tz = ini.readinteger(section, "tzstyle", 0);
    const int32_t kind = ini.readinteger(section, "gridtype", 0);
    const int32_t digits = ini.readinteger(section, "b_szws", 0);
    if (tz < 0 || tz > 11 || kind < 0 || kind > 5 || digits < 0 || digits > 9)
        return false;
    titem_data_info c;
    c.str_zb = ini.readstring(section, "str_zb", "", subchart_maxtext);
    c.str_caption = ini.readstring(section, "str_caption", "", subchart_maxtext);
    c.str_note = ini.readstring(section, "str_note", "", subchart_maxtext);
    c.tzstyle = static_cast<uint8_t>(tz);
    c.gridtype = static_cast<uint8_t>(kind);
    c.i_qz_from = ini.readinteger(section, "i_qz_from", 0);
    c.i_qz_to = ini.readinteger(section, "i_qz_to", 9);
    c.b_szws = static_cast<uint8_t>(digits);
    c.bln_showcyli = ini.readbool(section, "bln_showcyli", false);
    c.bln_vari_bgcolor = ini.readbool(section, "bln_vari_bgcolor", false);
    c.str_a = ini.readstring(section, "str_a", "", subchart_maxtext);
    c.str_b = ini.readstring(section, "str_b", "", subchart_maxtext);
    c.bln_drawlinkline = ini.readbool(section, "bln_drawlinkline", true);
    c.bln_showylz = ini.readbool(section, "bln_showylz", true);
    item = std::move(c);
    return true;
}

// ---- class editor

std::vector<std::string> readclassnames(const std::vector<std::string>& rows)
{
    std::vector<std::string> names;
    for (std::size_t r = 1; r < rows.size() && names.size() < grid_maxclasses; ++r) {
        std::string name = trim(rows[r]);
        if (name.empty())
            break;
        names.push_back(std::move(name));
    }
    return names;
}

bool setclassnames(tpublic& pub, const std::vector<std::string>& names)
{
    for (const tgrid_item& g : pub.grid_admin.setting.grids)
        if (g.classindex < 0 || g.classindex >= static_cast<int32_t>(names.size())) {
            pub.notifier->showmessage("图表“" + g.str_grid_mm + "”所在的类别" + std::to_string(g.classindex) +
                                      "将不存在，请保留该类别或先删除该图表。");
            return false;
        }
    pub.grid_admin.classes.classnames = names;
    return true;
}

int32_t newchartclass(const tpublic& pub, const tvernode* node)
{
    const std::vector<std::string>& names = pub.grid_admin.classes.classnames;
    const int32_t last = static_cast<int32_t>(names.size()) - 1;
    if (!node)
        return last;
    if (!node->isclass)
        return node->classindex;
    const auto it = std::find(names.begin(), names.end(), node->text);
    return it == names.end() ? last : static_cast<int32_t>(it - names.begin());
}
