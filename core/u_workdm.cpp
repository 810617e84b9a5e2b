#include "u_workdm.h"

#include "u_drawentry.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"
#include "u_text.h"

#include "u_files.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char sitesep = '+';
constexpr std::string_view weisign = "位";
constexpr std::string_view budingwei = "不定位";

// The UTF-8 characters of a text, each as its own bytes.
std::vector<std::string_view> utf8chars(std::string_view s)
{
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        len = std::min(len, s.size() - i);
        chars.push_back(s.substr(i, len));
        i += len;
    }
    return chars;
}

// Raw field named by one character of a positions text, 0 when it names none.
int32_t sitefield(std::string_view ch, bool special)
{
    if (ch.size() != 1)
        return 0;
    if (ch[0] >= '1' && ch[0] <= '9')
        return ch[0] - '0';
    return !special && ch[0] == 'a' ? 10 : 0;
}

// One part of a positions text into raw field numbers; empty when usable, else why.
std::string parsesitepart(std::string_view part, bool special, int32_t rawfields,
                          std::array<int32_t, workdm_maxsite>& fields, int32_t& count)
{
    const auto chars = utf8chars(part);
    const char* what = special ? "特别号部分" : "主号部分";
    if (chars.size() > static_cast<std::size_t>(workdm_maxsite))
        return std::string(what) + "超过" + std::to_string(workdm_maxsite) + "个位置";
    count = 0;
    for (std::string_view ch : chars) {
        const int32_t field = sitefield(ch, special);
        if (field == 0)
            return std::string(what) + "中的“" + std::string(ch) + "”不是有效的位置";
        if (field > rawfields)
            return "位置“" + std::string(ch) + "”超出当前彩种的号码个数" + std::to_string(rawfields);
        fields[count++] = field;
    }
    return {};
}

void placeholder(tpublic& pub)
{
    t_s_dm& work = pub.workdm;
    work.clearall(false);
    work.append();
    tdraw_rec& r = work.editrecord(1);
    r.fields[0] = 1;
    const int32_t m = std::clamp<int32_t>(pub.cp_zcount, 0, dm_fieldcount - 1);
    for (int32_t i = 1; i <= m; ++i)
        r.fields[i] = i;
    pub.zcount = pub.cp_zcount;
    pub.workdm_placeholder = true;
}

void appendrecord(t_s_dm& dm, const tdraw_rec& rec)
{
    dm.append();
    dm.editrecord(dm.recordcount()) = rec;
}

} // namespace

std::string parseplaywaysite(std::string_view text, int32_t rawfields, tplaywaysite& site)
{
    const auto plus = text.find(sitesep);
    const std::string_view main = text.substr(0, plus);
    const std::string_view special = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
    if (main.empty())
        return "主号部分为空";
    tplaywaysite parsed;
    std::string why = parsesitepart(main, false, rawfields, parsed.z, parsed.zcount);
    if (why.empty())
        why = parsesitepart(special, true, rawfields, parsed.f, parsed.fcount);
    if (why.empty())
        site = parsed;
    return why;
}

bool rebuildworkdm(tpublic& pub, tquitcheck quit)
{
    t_s_dm& base = pub.basedm;
    if (!base.isempty()) {
        base.last();
        if (base.field(0) == qh_predict) {
            base.delete_(false); // the file keeps the row until the next save
        }
    }
    if (base.isempty()) {
        placeholder(pub);
        return true;
    }
    // Checked before anything changes: the working set is never half built.
    const std::string& text = pub.curdatainfo().str_playway_site;
    tplaywaysite site;
    const std::string why = parseplaywaysite(text, pub.cp_zcount + pub.cp_fcount, site);
    if (!why.empty()) {
        pub.notifier->showmessage("玩法的数据位置“" + text + "”无效：" + why + "。请在玩法设置中修改，工作数据未更新。");
        if (pub.workdm.isempty())
            placeholder(pub);
        return false;
    }
    buildworkdm(pub, site, quit);
    applyjgcl(pub);
    sortworkdm(pub, quit);
    return true;
}

tshape stateshape(const tpublic& pub)
{
    if (pub.workdm_placeholder) {
        tplaywaysite site;
        if (parseplaywaysite(pub.cpdatainfo.cp[pub.cur_cpindex].str_playway_site, pub.cp_zcount + pub.cp_fcount, site).empty())
            return {site.zcount, site.fcount};
    }
    return {pub.zcount, pub.fcount};
}

void buildworkdm(tpublic& pub, const tplaywaysite& site, tquitcheck quit)
{
    t_s_dm& base = pub.basedm;
    t_s_dm& work = pub.workdm;
    work.clearall(false);
    pub.fcount = site.fcount;
    pub.zcount = site.zcount;
    pub.workdm_placeholder = false;
    pub.zmin = pub.curcp().zh_from;
    pub.zmax = pub.curcp().zh_to;
    const int32_t n = base.recordcount();
    // Room for the whole history at once, nothing in it filled: appending then moves no
    // record.
    work.reserve(n);
    for (int32_t r = 1; r <= n; ++r) {
        checkquit(quit);
        const tdraw_rec& raw = base.record(r);
        work.append();
        tdraw_rec& w = work.editrecord(r);
        w.fields[0] = raw.fields[0];
        for (int32_t i = 0; i < site.zcount; ++i)
            w.fields[1 + i] = raw.fields[site.z[i]];
        for (int32_t j = 0; j < site.fcount; ++j)
            w.fields[1 + site.zcount + j] = raw.fields[site.f[j]];
        w.timelen = raw.timelen;
        std::memcpy(w.timetext, raw.timetext, sizeof w.timetext);
    }
    // Where a walk over the raw table leaves it.
    base.last();
    base.next();
}

void applyjgcl(tpublic& pub)
{
    const tcpdatainfotype& info = pub.curdatainfo();
    t_s_dm& work = pub.workdm;
    t_s_dm& jg = pub.jgcldm;
    work.first();
    jg.clearall(false);
    if (info.b_jgcl_style == 1 && info.i_jgcl_qs >= 1) {
        work.copyto(jg);
        // Every k-th draw, counted back from the last so that the next issue n+1 falls on
        // the same step; the offset moves the start on.
        const int64_t n = jg.recordcount();
        const int64_t k = static_cast<int64_t>(info.i_jgcl_qs) + 1;
        int64_t start = n % k + 1 + info.i_jgcl_offset;
        if (start > n)
            start = 1;
        if (start < 1) // no such record: the copy's cursor stays on its last record
            start = n;
        work.clearall(false);
        for (int64_t r = start; r <= n; r += k)
            appendrecord(work, jg.record(static_cast<int32_t>(r)));
    } else if (info.b_jgcl_style == 2) {
        work.copyto(jg);
        const int32_t n = jg.recordcount();
        auto kept = [&](int32_t r) { return jg.record(r).fields[0] % 10 == info.b_jgcl_qwh; };
        int32_t keep = 0;
        for (int32_t r = 1; r <= n; ++r)
            keep += kept(r) ? 1 : 0;
        // An empty working set would leave every analysis without a draw.
        if (keep == 0) {
            pub.notifier->showmessage("没有期号尾数为" + std::to_string(info.b_jgcl_qwh) +
                                      "的开奖数据，按期号尾数选取未生效，仍使用全部开奖数据。");
            return;
        }
        work.clearall(false);
        for (int32_t r = 1; r <= n; ++r)
            if (kept(r))
                appendrecord(work, jg.record(r));
    }
}

void sortworkdm(tpublic& pub, tquitcheck quit)
{
    if (pub.curdatainfo().b_permstyle != 1)
        return;
    t_s_dm& work = pub.workdm;
    const int32_t n = work.recordcount();
    for (int32_t r = 1; r <= n; ++r) {
        checkquit(quit);
        int32_t* f = work.editrecord(r).fields;
        std::sort(f + 1, f + 1 + pub.zcount);
    }
}

bool getdwpos(const tpublic& pub, std::string_view text, tdwpos& positions, int32_t& count)
{
    const auto wei = text.find(weisign);
    if (text.find(budingwei) != std::string_view::npos || wei == std::string_view::npos) {
        if (pub.zcount > workdm_maxsite)
            return false;
        count = std::max<int32_t>(pub.zcount, 0);
        for (int32_t i = 0; i < count; ++i)
            positions[i] = i + 1;
        return true;
    }
    const auto chars = utf8chars(text.substr(0, wei));
    if (chars.size() > static_cast<std::size_t>(std::min<int32_t>(pub.zcount, workdm_maxsite)))
        return false;
    tdwpos named{};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char c = chars[i].size() == 1 ? chars[i][0] : '\0';
        // "1".."9" name places 1..9, letters count on from "a" = 10.
        const int32_t p = c >= '1' && c <= '9' ? c - '0' : c >= 'a' && c <= 'z' ? c - 87 : 0;
        if (p < 1 || p > pub.zcount)
            return false;
        named[i] = p;
    }
    positions = named;
    count = static_cast<int32_t>(chars.size());
    return true;
}

std::string playwayline(std::string_view name, std::string_view site)
{
    return trim(name) + "      " + trim(site);
}

void splitplaywayline(std::string_view line, std::string& name, std::string& site)
{
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) {
        name.clear();
        site = trim(line);
        return;
    }
    name = trim(line.substr(0, blank));
    site = trim(line.substr(blank + 1));
}

bool playwaysiteok(std::string_view site, tnotifier& notifier)
{
    if (!trim(site).empty())
        return true;
    notifier.showmessage("数据位置文本框内不能为空!");
    return false;
}

bool tplaywaylist::load(const tpublic& pub)
{
    const std::string file = pub.path(playway_file);
    const bool refusedbefore = !readok_;
    treadfault fault = treadfault::none;
    std::vector<std::string> read = readtextlines(file, listfile_maxbytes, fault);
    if (fault != treadfault::none && fault != treadfault::missing) {
        pub.notifier->showmessage(readfaultmessage(fault, file, playway_file, listfile_maxbytes) + "玩法的修改将不会保存。");
        // Keep the file as it is rather than replace it by this list. What the user added
        // since an earlier refusal stays in the list, to be said lost at the saves.
        if (!refusedbefore) {
            readok_ = false;
            lines.clear();
            itemindex = -1;
            refusedsaves().settle(file, lines);
        }
        return false;
    }
    readok_ = true;
    itemindex = -1;
    if (fault == treadfault::missing) {
        lines = {playway_defaultline};
        if (!savetextlines(file, lines))
            pub.notifier->showmessage(withsavefaultcause("无法创建玩法文件" + std::string(playway_file) + "。", file));
        return true;
    }
    lines = std::move(read);
    loadedwhole(file); // the list is the file: its save writes what came from it
    return true;
}

bool tplaywaylist::save(const tpublic& pub) const
{
    const std::string path = pub.path(playway_file);
    if (!readok_) {
        (void)refusedsaves().skipped(*pub.notifier, path, lines, "玩法"); // said when there is a loss
        return false;
    }
    if (savetextlines(path, lines))
        return true;
    pub.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
    return false;
}

int tplaywaylist::find(std::string_view site) const
{
    std::string n, s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        splitplaywayline(lines[i], n, s);
        if (s == site)
            return static_cast<int>(i);
    }
    return -1;
}

void tplaywaylist::selected(std::string& name, std::string& site) const
{
    name.clear();
    site.clear();
    if (itemindex >= 0 && itemindex < static_cast<int>(lines.size()))
        splitplaywayline(lines[itemindex], name, site);
}

void tplaywaylist::add(std::string_view name, std::string_view site)
{
    lines.push_back(playwayline(name, site));
}

namespace {

// The selected line, or -1 after reporting "请先在左边列表中选中要<verb>的条目！".
int selectedline(const tplaywaylist& list, const char* verb, tnotifier& notifier)
{
    if (list.itemindex >= 0 && list.itemindex < static_cast<int>(list.lines.size()))
        return list.itemindex;
    notifier.showmessage(std::string("请先在左边列表中选中要") + verb + "的条目！");
    return -1;
}

} // namespace

bool tplaywaylist::modify(std::string_view name, std::string_view site, tnotifier& notifier)
{
    const int i = selectedline(*this, "修改", notifier);
    if (i < 0)
        return false;
    lines[i] = playwayline(name, site);
    return true;
}

bool tplaywaylist::remove(tnotifier& notifier)
{
    const int i = selectedline(*this, "删除", notifier);
    if (i < 0)
        return false;
    lines.erase(lines.begin() + i);
    itemindex = -1;
    return true;
}

bool tplaywaylist::moveup(tnotifier& notifier)
{
    const int i = selectedline(*this, "上移", notifier);
    if (i < 0)
        return false;
    if (i > 0) {
        std::swap(lines[i], lines[i - 1]);
        itemindex = i - 1;
    }
    return true;
}

bool tplaywaylist::movedown(tnotifier& notifier)
{
    const int i = selectedline(*this, "下移", notifier);
    if (i < 0)
        return false;
    if (i + 1 < static_cast<int>(lines.size())) {
        std::swap(lines[i], lines[i + 1]);
        itemindex = i + 1;
    }
    return true;
}

void setforecastrow(tpublic& pub, std::span<const int32_t> numbers)
{
    t_s_dm& dm = pub.workdm;
    int32_t at = findissue(dm, qh_predict);
    if (at == 0) {
        dm.append();
        at = dm.recordcount();
    }
    tdraw_rec& r = dm.editrecord(at);
    r = tdraw_rec{};
    r.fields[0] = qh_predict;
    for (std::size_t i = 0; i < numbers.size() && i + 1 < dm_fieldcount; ++i)
        r.fields[i + 1] = numbers[i];
    dm.setrecno(at);
}

bool removeforecastrow(tpublic& pub)
{
    t_s_dm& dm = pub.workdm;
    const int32_t at = findissue(dm, qh_predict);
    if (at == 0)
        return false;
    dm.setrecno(at);
    dm.delete_(false);
    return true;
}
