#include "u_zhgl_ssjh.h"

#include "u_drawentry.h"
#include "u_files.h"
#include "u_inifile.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_savefault.h"
#include "u_ssjhstore.h"
#include "u_text.h"

#include <algorithm>
#include <cmath>

const std::array<const char*, 6> ssjh_accordtexts = {"按正确率", "按计划数", "按最大连错", "按当前连错", "按最大连对", "按当前连对"};

namespace {

constexpr std::array<uint8_t, 6> dymdirections = {0, 0, 1, 0, 0, 1};
constexpr char ini_regular[] = "regular";
// Twenty formulas, or an indicator's code, of any length.
constexpr std::size_t ini_maxvalue = std::size_t{1} << 20;

std::string itemsection(int32_t n)
{
    return "items" + std::to_string(n);
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The sections items0 .. items<count - 1> that the file holds (section names in any case).
int32_t itemsections(const tinifile& ini, int32_t count)
{
    int32_t present = 0;
    for (const std::string& name : ini.readsections()) {
        const std::string folded = lower(name);
        const std::optional<int32_t> n = folded.starts_with("items") ? textint(folded.substr(5)) : std::nullopt;
        present += n && *n >= 0 && *n < count && folded == itemsection(*n) ? 1 : 0;
    }
    return present;
}

std::string drawline(const tpublic& pub)
{
    const t_s_dm& dm = pub.workdm;
    if (dm.recordcount() == 0)
        return {};
    const tdraw_rec& d = dm.record(dm.recordcount());
    std::string s = "第" + std::to_string(d.fields[0]) + "期开奖号 ";
    for (int32_t p = 1; p <= pub.zcount; ++p)
        s += (p > 1 ? "," : "") + inttostr2(d.fields[p]);
    for (int32_t p = 1; p <= pub.fcount; ++p)
        s += (p > 1 ? "," : "-") + inttostr2(d.fields[pub.zcount + p]);
    return s;
}

} // namespace

uint8_t dymdirection(int32_t criterion)
{
    return criterion >= 0 && criterion < 6 ? dymdirections[static_cast<std::size_t>(criterion)] : 0;
}

void normalizessjhitem(tzhgl_ssjh_item_data& it)
{
    if (it.qs < 2)
        it.qs = 20;
    if (it.hmgs == 0)
        it.hmgs = 3;
    if (it.zq == 0)
        it.zq = 3;
}

int32_t windowstartissue(const t_s_dm& dm, int32_t periods)
{
    if (dm.recordcount() == 0)
        return 0;
    const int64_t row = int64_t{dm.recordcount()} - (int64_t{periods} - 1);
    return dm.record(static_cast<int32_t>(std::clamp<int64_t>(row, 1, dm.recordcount()))).fields[0];
}

int32_t fixedstyle(std::string_view type)
{
    if (type == "不定位胆码" || type == "尾胆")
        return 0;
    if (type == "不定位杀码" || type == "杀尾")
        return 1;
    return -1;
}

bool zhresultvisible(const tpublic& pub, bool getzh)
{
    const tcpstyle& cp = pub.cpstylelist[pub.cur_cpindex];
    if (cp.ltorsz != 1)
        return pub.zcount <= 3;
    return pub.zcount <= 5 && pub.zmax <= 15 &&
           (pub.cpdatainfo.cp[pub.cur_cpindex].b_permstyle != 0 || pub.zcount <= 3) && getzh;
}

std::optional<float> dymvalue(const tssjhrun& r, int32_t criterion)
{
    switch (criterion) {
    case 0:
        if (r.count == 0)
            return std::nullopt;
        return static_cast<float>(std::round(double(r.count - r.wrong) / r.count * 1000) / 1000 * 100);
    case 1:
        return static_cast<float>(r.count);
    case 2:
        return static_cast<float>(r.maxwrong);
    case 3:
        return static_cast<float>(r.curwrong);
    case 4:
        return static_cast<float>(r.maxright);
    default:
        return static_cast<float>(r.curright);
    }
}

int32_t choosessjhscheme(tzhgl& z, int32_t item)
{
    tzhgl_ssjh_item_data& it = z.item(item);
    const auto& set = z.pub.zhgl_ssjh.set;
    float high = -0.1f, low = 99999.9f;
    int32_t highfa = 0, lowfa = 0;
    const uint8_t chosen = it.fa;
    tssjhshare share; // the draws and the item's other fields are the same for every scheme
    for (int32_t k = 0; k < zhgl_schemes; ++k) {
        it.fa = static_cast<uint8_t>(k);
        tssjhrun r;
        try {
            if (!z.runssjhcounts(item, r, share))
                continue;
        } catch (const equit&) {
            it.fa = chosen; // the session ends: the item keeps the scheme it had, as saved
            throw;
        }
        const std::optional<float> v = dymvalue(r, set[ssjh_dymaccord]);
        if (!v)
            continue;
        if (*v > high) {
            high = *v;
            highfa = k;
        }
        if (*v < low) {
            low = *v;
            lowfa = k;
        }
    }
    it.fa = static_cast<uint8_t>(set[ssjh_dymzdzx] == 1 ? lowfa : highfa);
    return it.fa;
}

std::vector<std::string> ssjhmemo(const tpublic& pub, const tssjhrun& r)
{
    const tcpdatainfo& info = pub.cpdatainfo;
    std::vector<std::string> memo = r.lines;
    std::string separator;
    for (int k = 0; k < info.b_jhcs_zhjhjg; ++k)
        separator += info.str_jhcs_zhjhjg + " ";
    const auto add = [&](const std::string& text) {
        memo.push_back(separator);
        std::size_t from = 0;
        for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
            memo.push_back(text.substr(from, at - from));
        memo.push_back(text.substr(from));
    };
    if (info.b_jhcs_tj == 1)
        add(r.summary);
    if (info.b_jhcs_sm == 1)
        add(r.title);
    if (!info.str_jhcs_hint.empty())
        add(info.str_jhcs_hint);
    if (info.b_jhcs_last == 1)
        add(drawline(pub));
    return memo;
}

bool applyssjh(tzhgl& z, int32_t item, const tssjhcontrols& c, std::vector<std::string>& memo)
{
    // 动态显示方案 runs every scheme before the chosen one: a broken item is reported once.
    tdistinctnotifier once(*z.pub.notifier);
    const tnotifierswap use(z.pub.notifier, once);
    tzhgl_ssjh_item_data& it = z.item(item);
    it.style = static_cast<uint8_t>(std::clamp(c.style, 0, 1));
    it.fa = static_cast<uint8_t>(std::clamp(c.fa, 0, zhgl_schemes - 1));
    it.qs = c.qs;
    it.hmgs = c.hmgs;
    it.zq = c.zq;
    it.fix_qsq = c.fixqsq ? 1 : 0;
    it.fix_qsq_issue = c.fixissue;
    if (z.pub.zhgl_ssjh.set[ssjh_dym] != 0)
        choosessjhscheme(z, item);
    memo.clear();
    tssjhrun r;
    if (!z.runssjh(item, r))
        return false;
    memo = ssjhmemo(z.pub, r);
    return true;
}

std::optional<tzhgl_ssjh_gs_library> ssjhlibraryrecord(tpublic& pub, const tssjhlibraryinput& in,
                                                       const std::vector<std::string>& memo)
{
    const t_s_dm& dm = pub.workdm;
    const int32_t row = findissue(dm, in.fixissue);
    if (row == 0 || dm.recordcount() == 0) {
        pub.notifier->showmessage("起始期" + std::to_string(in.fixissue) + "不在开奖数据中，公式未保存。");
        return std::nullopt;
    }
    const auto fromend = [&memo](std::size_t k) { return memo.size() >= k ? memo[memo.size() - k] : std::string(); };
    tzhgl_ssjh_gs_library r;
    r.lib_gs = in.gs;
    r.lib_num = 100;
    r.lib_item = in.name;
    r.lib_style = in.styletext;
    r.lib_cpname = pub.curcp().cpname;
    r.lib_info = "从" + std::to_string(in.fixissue) + "期到" + std::to_string(dm.record(dm.recordcount()).fields[0]) +
                 "期（共" + std::to_string(dm.recordcount() - row + 1) + "期）的统计结果：" + fromend(4) + "；" +
                 fromend(3);
    r.lib_hmgs = in.hmgs;
    r.lib_zq = in.zq;
    return r;
}

std::string ssjhininame(std::string name)
{
    if (lower(name).find(".ini") == std::string::npos)
        name += ".ini";
    return name;
}

std::string plantextname(std::string name)
{
    if (name.find(".txt") == std::string::npos)
        name += ".txt";
    return name;
}

bool savessjhini(const tzhgl_ssjh_item& set, const std::string& path, tnotifier& notifier)
{
    const tsaveread merging; // its sections are replaced in place: the file is read first
    tinifile ini(path);
    for (const std::string& s : ini.readsections())
        ini.erasesection(s);
    const int32_t count = set.itemcount();
    ini.writeinteger(ini_regular, "i_items_count", count);
    for (int32_t n = 0; n < count; ++n) {
        const tzhgl_ssjh_item_data& it = set.items[static_cast<std::size_t>(n)];
        const std::string s = itemsection(n);
        ini.writestring(s, "str_ssjh_mm", it.mm);
        ini.writestring(s, "str_ssjh_item_type", it.item_type);
        ini.writeinteger(s, "b_ssjh_style", it.style);
        ini.writeinteger(s, "b_ssjh_fa", it.fa);
        ini.writeinteger(s, "b_ssjh_fix_qsq", it.fix_qsq);
        ini.writeinteger(s, "i_ssjh_qs", it.qs);
        ini.writeinteger(s, "i_ssjh_hmgs", it.hmgs);
        ini.writeinteger(s, "i_ssjh_zq", it.zq);
        std::string gs;
        for (int32_t k = 0; k < zhgl_schemes; ++k)
            gs += (k > 0 ? "\\" : "") + quotefield(oneline(it.gs[static_cast<std::size_t>(k)]), '\\');
        ini.writestring(s, "a_str_ssjh_gs", gs);
    }
    if (!ini.updatefile()) {
        notifier.showmessage(savefaultmessage(path, "“" + path + "”"));
        return false;
    }
    return true;
}

bool loadssjhini(tzhgl_ssjh_item& set, const std::string& path, tnotifier& notifier)
{
    const tinifile ini(path);
    if (const std::string fault = inireadfault(ini, path); !fault.empty()) {
        notifier.showmessage(fault);
        return false;
    }
    const int32_t count = ini.readinteger(ini_regular, "i_items_count", 0);
    const std::string damaged = "计划配置文件" + path + "已损坏：";
    // A count past the items present is damage, not a list of empty items.
    if (const int32_t present = itemsections(ini, count); present < count) {
        notifier.showmessage(damaged + "i_items_count为" + std::to_string(count) + "，但只有" + std::to_string(present) +
                             "个计划项目。计划项目未改变。");
        return false;
    }
    tzhgl_ssjh_item next = set;
    bool cut = count > zhgl_maxitems;
    for (int32_t n = 0; n < std::min(count, zhgl_maxitems); ++n) {
        tzhgl_ssjh_item_data& it = next.items[static_cast<std::size_t>(n)];
        const std::string s = itemsection(n);
        it.mm = ini.readstring(s, "str_ssjh_mm", "", ini_maxvalue);
        it.item_type = ini.readstring(s, "str_ssjh_item_type", "", ini_maxvalue);
        if (textchars(it.mm) > zhgl_maxnamechars || textchars(it.item_type) > zhgl_maxtypechars) {
            notifier.showmessage(damaged + s + "的计划名称或类型长于" + std::to_string(zhgl_maxnamechars) +
                                 "个字符。计划项目未改变。");
            return false;
        }
        it.style = static_cast<uint8_t>(std::clamp(ini.readinteger(s, "b_ssjh_style", 0), 0, 1));
        it.fa = static_cast<uint8_t>(std::clamp(ini.readinteger(s, "b_ssjh_fa", 0), 0, zhgl_schemes - 1));
        it.fix_qsq = static_cast<uint8_t>(ini.readinteger(s, "b_ssjh_fix_qsq", 0) == 1 ? 1 : 0);
        it.qs = ini.readinteger(s, "i_ssjh_qs", 50);
        it.hmgs = ini.readinteger(s, "i_ssjh_hmgs", 3);
        it.zq = ini.readinteger(s, "i_ssjh_zq", 3);
        const std::vector<std::string> pieces = splitlist(ini.readstring(s, "a_str_ssjh_gs", "", ini_maxvalue), '\\');
        cut = cut || pieces.size() > static_cast<std::size_t>(zhgl_schemes);
        for (std::size_t k = 0; k < std::min<std::size_t>(pieces.size(), zhgl_schemes); ++k)
            it.gs[k] = pieces[k];
    }
    set = std::move(next);
    if (cut)
        notifier.showmessage("配置文件中超过150个的计划项目和每项超过20个的公式未载入。");
    return true;
}
