#include "u_drawentry.h"

#include "u_startup.h"

#include "u_codec.h"
#include "u_errors.h"
#include "u_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

bool textint(std::string_view text, int32_t& value)
{
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+')
        ++b;
    int32_t v = 0;
    const auto r = std::from_chars(b, e, v);
    if (b == e || r.ec != std::errc() || r.ptr != e)
        return false;
    value = v;
    return true;
}

std::string notintmsg(std::string_view text)
{
    return "“" + std::string(text) + "”不是有效的整数值";
}

bool readissue(std::string_view text, int32_t& issue, tnotifier& notifier)
{
    const std::string t = trim(text);
    if (gbklength(t) != drawentry_issuelength) {
        notifier.showmessage(drawentry_issuemsg);
        return false;
    }
    if (!textint(t, issue)) {
        notifier.showmessage(notintmsg(t));
        return false;
    }
    return true;
}

bool readnumbers(std::string_view text, int32_t count, std::vector<int32_t>& numbers, tnotifier& notifier)
{
    numbers.clear();
    if (count == 0 && trim(text).empty())
        return true;
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find('-', from);
        parts.push_back(trim(text.substr(from, at == std::string_view::npos ? at : at - from)));
        if (at == std::string_view::npos)
            break;
        from = at + 1;
    }
    if (std::cmp_greater(parts.size(), count)) {
        notifier.showmessage("本彩票中，开奖号码不能多于" + std::to_string(count) + "个");
        return false;
    }
    parts.resize(static_cast<std::size_t>(count)); // missing parts are empty: no integer
    for (const std::string& p : parts) {
        int32_t v = 0;
        if (!textint(p, v)) {
            notifier.showmessage(notintmsg(p));
            return false;
        }
        numbers.push_back(v);
    }
    return true;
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
        std::swap(dm.record(n - 1), dm.record(n));
        --n;
    }
    while (n < dm.recordcount() && dm.record(n + 1).fields[0] < issue) {
        std::swap(dm.record(n + 1), dm.record(n));
        ++n;
    }
    dm.setrecno(n);
    return n;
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
        dm.append();
        recno = dm.recno();
    }
    tdraw_rec& rec = dm.record(recno);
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
    const std::string t = trim(issuetext);
    if (gbklength(t) != drawentry_issuelength) {
        say.showmessage(drawentry_issuemsg);
        return false;
    }
    if (!entry.complete()) {
        say.showmessage("本彩票中，添加的开奖数据不能少于" + std::to_string(entry.m() + entry.s()) + "个");
        return false;
    }
    int32_t issue = 0;
    if (!readissue(t, issue, say))
        return false;
    const std::vector<int32_t> numbers = entry.numbers();
    if (!storedraw(pub, issue, numbers, overwrite))
        return false;
    savebasedm(pub); // a failure is reported; the draw stays in memory
    return true;
}

bool checkrewardlookup(tpublic& pub, std::string_view issuetext, std::string& zh, std::string& spec)
{
    const std::string t = trim(issuetext);
    int32_t issue = 0;
    if (gbklength(t) <= 6 || !textint(t, issue))
        return false;
    t_s_dm& dm = pub.workdm;
    dm.setkey();
    dm.setfield(0, issue);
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
