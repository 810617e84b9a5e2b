#include "u_drawentry.h"

#include "u_startup.h"

#include "u_codec.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_text.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

std::string readnumberlist(std::string_view text, char sep, std::vector<int32_t>& numbers, bool skipempty)
{
    numbers.clear();
    if (trim(text).empty())
        return {};
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t at = std::min(text.find(sep, from), text.size());
        const std::string part = trim(text.substr(from, at - from));
        from = at + 1;
        if (part.empty() && skipempty)
            continue;
        const std::optional<int32_t> v = textint(part);
        if (!v)
            return notintmsg(part);
        numbers.push_back(*v);
    }
    return {};
}

namespace {

// One part of a draw: the main or the special numbers.
struct tdrawpart {
    const std::string& label;
    std::span<const int32_t> numbers;
    int32_t count, from, to;
};

std::string checkcount(const tdrawpart& part)
{
    const auto got = static_cast<int64_t>(part.numbers.size());
    if (got == part.count)
        return {};
    const std::string wanted = part.label + "应有" + std::to_string(part.count) + "个号码，";
    return got < part.count ? wanted + "缺少" + std::to_string(part.count - got) + "个"
                            : wanted + "多了" + std::to_string(got - part.count) + "个";
}

std::string checkvalues(const tdrawpart& part, bool distinct)
{
    for (std::size_t i = 0; i < part.numbers.size(); ++i) {
        const int32_t v = part.numbers[i];
        if (v < part.from || v > part.to)
            return "号码" + std::to_string(v) + "不在" + std::to_string(part.from) + "到" + std::to_string(part.to) +
                   "之间";
        if (distinct && std::find(part.numbers.begin(), part.numbers.begin() + i, v) != part.numbers.begin() + i)
            return part.label + "中号码" + std::to_string(v) + "重复出现";
    }
    return {};
}

// The close writes a new file beside the old one and renames it over: both must be writable.
bool drawfilewritable(const std::string& file)
{
    if (file.empty())
        return true; // a table without a file is never saved
    const std::string folder = std::filesystem::path(file).parent_path().string();
    return (filemissing(file) || iswritable(file)) && iswritable(folder.empty() ? "." : folder);
}

} // namespace

std::string checkdraw(const tpublic& pub, std::string_view issuetext, std::span<const int32_t> mains,
                      std::span<const int32_t> specials, int32_t& issue)
{
    if (pub.basedm_loadfailed)
        return drawentry_loadfailedmsg;
    if (!drawfilewritable(pub.basedm.filename()))
        return drawentry_readonlymsg;
    const std::string t = trim(issuetext);
    if (gbklength(t) != drawentry_issuelength)
        return drawentry_issuemsg;
    const std::optional<int32_t> parsed = textint(t);
    if (!parsed)
        return notintmsg(t);
    const int32_t n = *parsed;
    if (n <= 0)
        return drawentry_issuemsg;
    const tcpstyle& cp = pub.cpstylelist[pub.cur_cpindex];
    // A kind without special numbers counts whatever follows the main numbers with them.
    const bool hasspecials = pub.cp_fcount > 0;
    std::vector<int32_t> allmains;
    if (!hasspecials && !specials.empty()) {
        allmains.assign(mains.begin(), mains.end());
        allmains.insert(allmains.end(), specials.begin(), specials.end());
        mains = allmains;
        specials = {};
    }
    const tdrawpart parts[] = {
        {cp.zh_label, mains, pub.cp_zcount, pub.zmin, pub.zmax},
        {cp.spec_label, specials, pub.cp_fcount, pub.fmin, pub.fmax},
    };
    for (const tdrawpart& part : parts)
        if (std::string why = checkcount(part); !why.empty())
            return why;
    for (const tdrawpart& part : parts)
        if (std::string why = checkvalues(part, cp.ltorsz == 1); !why.empty())
            return why;
    issue = n;
    return {};
}

std::string numberstext(std::span<const int32_t> numbers, std::string_view sep)
{
    std::string s;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            s += sep;
        s += inttostr2(numbers[i]);
    }
    return s;
}

int32_t findissue(const t_s_dm& dm, int32_t issue, int32_t except)
{
    for (int32_t n = 1; n <= dm.recordcount(); ++n)
        if (n != except && dm.record(n).fields[0] == issue)
            return n;
    return 0;
}

int32_t placesorted(t_s_dm& dm, int32_t recno)
{
    const int32_t issue = dm.record(recno).fields[0];
    int32_t n = recno;
    while (n > 1 && dm.record(n - 1).fields[0] > issue) {
        std::swap(dm.editrecord(n - 1), dm.editrecord(n));
        --n;
    }
    while (n < dm.recordcount() && dm.record(n + 1).fields[0] < issue) {
        std::swap(dm.editrecord(n + 1), dm.editrecord(n));
        ++n;
    }
    dm.setrecno(n);
    return n;
}

std::string drawfileroom(const tpublic& pub)
{
    const uint64_t count = static_cast<uint64_t>(pub.basedm.recordcount());
    if ((count + 1) * sizeof(tdraw_rec) <= dm_maxfilebytes)
        return {};
    return "数据文件“" + pub.basedm.filename() + "”已有" + std::to_string(count) + "期开奖数据，再添加一期就超过本软件能读取的大小（" +
           std::to_string(dm_maxfilebytes >> 20) + "MB），没有添加。";
}

bool storedraw(tpublic& pub, int32_t issue, std::span<const int32_t> numbers, bool overwrite)
{
    const int32_t total = pub.cp_zcount + pub.cp_fcount;
    if (std::cmp_greater(numbers.size(), total) || std::cmp_greater(numbers.size(), dm_fieldcount - 1)) {
        pub.notifier->showmessage("本彩票中，开奖号码不能多于" + std::to_string(total) + "个");
        return false;
    }
    t_s_dm& dm = pub.basedm;
    int32_t recno = findissue(dm, issue);
    if (recno > 0 && !overwrite) {
        pub.notifier->showmessage(drawentry_existsmsg);
        return false;
    }
    if (recno == 0) {
        if (const std::string full = drawfileroom(pub); !full.empty()) {
            pub.notifier->showmessage(full);
            return false;
        }
        dm.append();
        recno = dm.recno();
    }
    tdraw_rec& rec = dm.editrecord(recno);
    rec.fields[0] = issue;
    std::copy(numbers.begin(), numbers.end(), rec.fields + 1);
    placesorted(dm, recno);
    dm.edit();
    return true;
}

void tdrawentry::reset(int32_t m, int32_t s, int32_t zmin, int32_t zmax, int32_t fmin, int32_t fmax)
{
    m_ = std::clamp(m, 0, drawentry_maxboxes);
    s_ = std::clamp(s, 0, drawentry_maxboxes - m_);
    zmin_ = zmin;
    zmax_ = zmax;
    fmin_ = fmin;
    fmax_ = fmax;
    nextbox_ = 1;
    mainchosen_.assign(static_cast<std::size_t>(addsj_tilecount + 1), false);
    specchosen_.assign(static_cast<std::size_t>(addsj_tilecount + 1), false);
    boxes_.assign(static_cast<std::size_t>(m_ + s_), 0);
}

void tdrawentry::reset(const tpublic& pub)
{
    reset(pub.cp_zcount, pub.cp_fcount, pub.zmin, pub.zmax, pub.fmin, pub.fmax);
}

tdrawentry::tclick tdrawentry::click(int32_t v)
{
    if (complete())
        return tclick::full;
    if (v < 1 || v > addsj_tilecount)
        return tclick::refused;
    const bool special = nextbox_ > m_;
    // A number outside the part's range cannot be drawn, so it is not taken.
    if (special ? v < fmin_ || v > fmax_ : v < zmin_ || v > zmax_)
        return tclick::refused;
    std::vector<bool>& chosen = special ? specchosen_ : mainchosen_;
    chosen[static_cast<std::size_t>(v)] = true;
    fillboxes(chosen, special ? m_ + 1 : 1);
    return tclick::chosen;
}

void tdrawentry::fillboxes(const std::vector<bool>& chosen, int32_t first)
{
    int32_t box = first;
    for (int32_t v = 1; v <= addsj_tilecount; ++v)
        if (chosen[static_cast<std::size_t>(v)])
            boxes_[static_cast<std::size_t>(box++ - 1)] = v;
    nextbox_ = box;
}

int32_t tdrawentry::box(int32_t i) const
{
    return i >= 1 && i <= m_ + s_ ? boxes_[static_cast<std::size_t>(i - 1)] : 0;
}

std::string tdrawentry::boxtext(int32_t i) const
{
    const int32_t v = box(i);
    return v == 0 ? std::string() : inttostr2(v);
}

std::vector<int32_t> tdrawentry::numbers() const
{
    return {boxes_.begin(), boxes_.begin() + (nextbox_ - 1)};
}

bool addentrydraw(tpublic& pub, std::string_view issuetext, const tdrawentry& entry, bool overwrite)
{
    tnotifier& say = *pub.notifier;
    if (gbklength(trim(issuetext)) != drawentry_issuelength) {
        say.showmessage(drawentry_issuemsg);
        return false;
    }
    if (!entry.complete()) {
        say.showmessage("本彩票中，添加的开奖数据不能少于" + std::to_string(entry.m() + entry.s()) + "个");
        return false;
    }
    const std::vector<int32_t> numbers = entry.numbers();
    const auto m = static_cast<std::size_t>(entry.m());
    int32_t issue = 0;
    if (std::string why = checkdraw(pub, issuetext, std::span(numbers).first(m), std::span(numbers).subspan(m), issue);
        !why.empty()) {
        say.showmessage(why);
        return false;
    }
    const int32_t before = pub.basedm.recordcount();
    if (!storedraw(pub, issue, numbers, overwrite))
        return false;
    // A failure is reported; the draw stays in memory.
    if (pub.basedm.recordcount() > before) {
        (void)savenewdraw(pub);
        keepreplaceddrawfile(pub);
    } else {
        (void)savebasedm(pub);
    }
    return true;
}

bool checkrewardlookup(tpublic& pub, std::string_view issuetext, std::string& zh, std::string& spec)
{
    const std::string t = trim(issuetext);
    const std::optional<int32_t> issue = textint(t);
    if (gbklength(t) <= 6 || !issue)
        return false;
    t_s_dm& dm = pub.workdm;
    dm.setkey();
    dm.setfield(0, *issue);
    if (!dm.gotokey())
        return false;
    const tdraw_rec& r = dm.current();
    const auto* first = r.fields + 1;
    const int32_t zc = std::clamp(pub.zcount, 0, dm_fieldcount - 1);
    const int32_t fc = std::clamp(pub.fcount, 0, dm_fieldcount - 1 - zc);
    zh = numberstext(std::span(first, static_cast<std::size_t>(zc)), "-");
    spec = numberstext(std::span(first + zc, static_cast<std::size_t>(fc)), "-");
    return true;
}
