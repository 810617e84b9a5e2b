#include "u_gxsjq.h"

#include "u_drawentry.h"
#include "u_startup.h"
#include "u_codec.h"
#include "u_text.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace {

int32_t specialcols(const tpublic& pub)
{
    return pub.cp_fcount;
}

const std::string& speclabel(const tpublic& pub)
{
    return pub.cpstylelist[pub.cur_cpindex].spec_label;
}

// A special text of nothing but blanks and the mask's separators is empty.
bool blanknumbers(std::string_view text)
{
    for (char c : text)
        if (c != '-' && static_cast<unsigned char>(c) > ' ')
            return false;
    return true;
}

// The checks 修改 and 添加 share: the issue's length and the special text first, as the
// dialog always asked, then the numbers read and the draw checked as every entry path
// checks it. The first fault is reported.
bool readdraw(tpublic& pub, std::string_view qs, std::string_view zh, std::string_view spec, int32_t& issue,
              std::vector<int32_t>& numbers)
{
    tnotifier& say = *pub.notifier;
    if (gbklength(trim(qs)) != drawentry_issuelength) {
        say.showmessage(drawentry_issuemsg);
        return false;
    }
    if (pub.cp_fcount > 0 && blanknumbers(spec)) {
        say.showmessage("请输入" + pub.curcp().spec_label);
        return false;
    }
    std::vector<int32_t> mains, specials;
    std::string why = readnumberlist(zh, '-', mains);
    if (why.empty())
        why = readnumberlist(spec, '-', specials);
    if (why.empty())
        why = checkdraw(pub, qs, mains, specials, issue);
    if (!why.empty()) {
        say.showmessage(why);
        return false;
    }
    numbers = std::move(mains);
    numbers.insert(numbers.end(), specials.begin(), specials.end());
    return true;
}

} // namespace

int32_t gxsjqcolumncount(const tpublic& pub)
{
    return pub.cp_zcount + specialcols(pub) + 3;
}

int32_t gxsjqdigits(const tpublic& pub, bool special)
{
    const tcpstyle& cp = pub.cpstylelist[pub.cur_cpindex];
    return cp.ltorsz == 1 || (special ? cp.spec_to : cp.zh_to) >= 10 ? 2 : 1;
}

std::string gxsjqheader(const tpublic& pub, int32_t col)
{
    const int32_t m = pub.cp_zcount, s = specialcols(pub);
    if (col == 0)
        return "序号";
    if (col == 1)
        return "期数";
    if (col >= 2 && col <= m + 1)
        return "第" + std::to_string(col - 1) + "位";
    if (col >= m + 2 && col <= m + s + 1)
        return s == 1 ? speclabel(pub) : speclabel(pub) + std::to_string(col - m - 1);
    if (col == m + s + 2)
        return "开奖日期";
    return {};
}

std::string gxsjqcell(const tpublic& pub, int32_t recno, int32_t col)
{
    if (recno < 1 || recno > pub.basedm.recordcount())
        return {};
    const tdraw_rec& r = pub.basedm.record(recno);
    const int32_t numbers = pub.cp_zcount + specialcols(pub);
    if (col == 0)
        return std::to_string(recno);
    if (col == 1)
        return r.fields[0] == qh_predict ? "预测区" : std::to_string(r.fields[0]);
    if (col >= 2 && col <= numbers + 1 && col - 1 < dm_fieldcount)
        return inttostr2(r.fields[col - 1]);
    if (col == numbers + 2) {
        const std::size_t len = std::min<std::size_t>(r.timelen, dm_timetextsize);
        return gbktoutf8(std::string_view(r.timetext, len));
    }
    return {};
}

std::string gxsjqnextissue(const tpublic& pub)
{
    // The forecast and candidate rows are no issues to follow.
    for (int32_t n = pub.basedm.recordcount(); n >= 1; --n) {
        const int32_t issue = pub.basedm.record(n).fields[0];
        if (issue < qh_candidate)
            return std::to_string(int64_t{issue} + 1);
    }
    return {};
}

tgxsjqtexts gxsjqdrawtexts(const tpublic& pub, int32_t recno)
{
    if (recno < 1 || recno > pub.basedm.recordcount())
        return {};
    const tdraw_rec& r = pub.basedm.record(recno);
    const int32_t m = std::min(pub.cp_zcount, dm_fieldcount - 1);
    const int32_t s = std::min(specialcols(pub), dm_fieldcount - 1 - m);
    return {std::to_string(r.fields[0]), numberstext(std::span(r.fields + 1, static_cast<std::size_t>(m)), "-"),
            numberstext(std::span(r.fields + 1 + m, static_cast<std::size_t>(s)), "-")};
}

bool gxsjqhasrow(const tpublic& pub, int32_t recno, const char* message)
{
    if (recno >= 1 && recno <= pub.basedm.recordcount())
        return true;
    pub.notifier->showmessage(message);
    return false;
}

int32_t gxsjqmodify(tpublic& pub, int32_t recno, std::string_view qs, std::string_view zh, std::string_view spec)
{
    if (!gxsjqhasrow(pub, recno, gxsjq_nomodifyrowmsg))
        return 0;
    pub.basedm.setrecno(recno); // a refused edit leaves the table on the chosen draw
    int32_t issue = 0;
    std::vector<int32_t> numbers;
    if (!readdraw(pub, qs, zh, spec, issue, numbers))
        return 0;
    t_s_dm& dm = pub.basedm;
    if (findissue(dm, issue, recno) > 0) {
        pub.notifier->showmessage(drawentry_existsmsg);
        return 0;
    }
    tdraw_rec& r = dm.editrecord(recno);
    r.fields[0] = issue;
    std::copy(numbers.begin(), numbers.end(), r.fields + 1);
    const int32_t at = placesorted(dm, recno);
    dm.edit(); // written at the close
    return at;
}

int32_t gxsjqadd(tpublic& pub, std::string_view qs, std::string_view zh, std::string_view spec,
                 std::string_view timetext)
{
    if (gbklength(trim(qs)) < 6) {
        pub.notifier->showmessage(gxsjq_badissuemsg);
        return 0;
    }
    int32_t issue = 0;
    std::vector<int32_t> numbers;
    if (!readdraw(pub, qs, zh, spec, issue, numbers) || !storedraw(pub, issue, numbers, false))
        return 0;
    pub.basedm.settimetext(std::string(timetext));
    const int32_t recno = pub.basedm.recno();
    (void)savenewdraw(pub); // a failure is said; the draw stays in memory for the close
    keepreplaceddrawfile(pub);
    return recno;
}

bool gxsjqdelete(tpublic& pub, int32_t recno)
{
    if (!gxsjqhasrow(pub, recno, gxsjq_nodeleterowmsg))
        return false;
    const std::string issue = gxsjqcell(pub, recno, 1);
    if (pub.notifier->ask("确定要删除第" + issue + "期的开奖数据吗？", "确认", taskbuttons::yesno) != tanswer::yes)
        return false;
    pub.basedm.setrecno(recno);
    pub.basedm.delete_(false); // written at the close
    return true;
}

bool gxsjqclear(tpublic& pub)
{
    if (pub.notifier->ask(gxsjq_clearmsg, "确认", taskbuttons::yesno) != tanswer::yes)
        return false;
    pub.basedm.clearall(false); // written at the close
    return true;
}

bool gxsjqsetlimit(tpublic& pub, bool ticked, std::string_view overqs, std::string_view retainqs)
{
    tgxsjqset& set = pub.curdatainfo().gxsjq;
    set.b_gxsjq_limit = ticked ? 1 : 0;
    if (!ticked)
        return true;
    int32_t over = 0, retain = 0;
    for (auto [text, value] : {std::pair{overqs, &over}, std::pair{retainqs, &retain}}) {
        const std::string t = trim(text);
        const std::optional<int32_t> v = textint(t);
        if (!v) {
            pub.notifier->showmessage(notintmsg(t));
            return false;
        }
        *value = *v;
    }
    set.i_gxsjq_over_qs = over;
    set.i_gxsjq_retain_qs = retain;
    return true;
}

void gxsjqsetoverjq(tpublic& pub, bool ticked)
{
    pub.curdatainfo().gxsjq.b_gxsjq_overjq = ticked ? 1 : 0;
}

int32_t gxsjqtimeoutms(tpublic& pub, std::string_view text)
{
    const std::string t = trim(text);
    const std::optional<int32_t> v = textint(t);
    if (!v) {
        pub.notifier->showmessage(notintmsg(t));
        return 0;
    }
    // No time at all would end the fetch before it is sent.
    if (*v < 1 || *v > gxsjq_mosttimeout) {
        pub.notifier->showmessage("“超时”必须是1到" + std::to_string(gxsjq_mosttimeout) + "之间的整数");
        return 0;
    }
    return *v * 1000;
}
