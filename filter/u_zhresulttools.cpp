#include "u_zhresulttools.h"

#include "u_drawentry.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_workdm.h"
#include "u_zh.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <utility>

namespace {

constexpr char printfile[] = "temppadnote.txt";
constexpr int32_t maxpermsize = 7; // orderings of up to 7 numbers (5040 a group)

// Rows 1..count of the list as one span.
std::span<tzh_result_item> listrows(tpublic& pub)
{
    return {&pub.zh_result->row(1), static_cast<std::size_t>(pub.zh_result_count)};
}

// The hit byte of a row of n numbers; a group of 11 numbers has none.
void sethit(tzh_result_item& row, int32_t n, uint8_t value)
{
    if (n < tzh_result::rowsize)
        row[static_cast<std::size_t>(n)] = value;
}

// Rows that hold the same first n bytes, found by an open-addressing table of row indices:
// a million groups without a node allocation each.
class trowset {
public:
    trowset(std::span<const tzh_result_item> rows, int32_t n) : rows_(rows), n_(static_cast<std::size_t>(n))
    {
        std::size_t size = 16;
        while (size < rows.size() * 2)
            size *= 2;
        slots_.assign(size, -1);
    }
    // False when an earlier inserted row holds the same bytes.
    bool insert(int32_t index)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t s = hash(rows_[static_cast<std::size_t>(index)]) & mask;; s = (s + 1) & mask) {
            const int32_t at = slots_[s];
            if (at < 0) {
                slots_[s] = index;
                return true;
            }
            if (std::memcmp(rows_[static_cast<std::size_t>(at)].data(), rows_[static_cast<std::size_t>(index)].data(), n_) == 0)
                return false;
        }
    }

private:
    std::size_t hash(const tzh_result_item& row) const
    {
        uint64_t h = 1469598103934665603ULL;
        for (std::size_t j = 0; j < n_; ++j)
            h = (h ^ row[j]) * 1099511628211ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    std::span<const tzh_result_item> rows_;
    std::size_t n_;
    std::vector<int32_t> slots_;
};


} // namespace

tzhresulttools::tzhresulttools(tzhpage& page) : page(page), pub(page.pub), folder(page.pub.exepath) {}

bool tzhresulttools::islotto() const
{
    return pub.curcp().ltorsz == 1;
}

void tzhresulttools::setresultlabel()
{
    page.l_zhgl_tzresult = "投注结果：共" + std::to_string(pub.zh_result_count) + "注";
}

void tzhresulttools::showchanged()
{
    setresultlabel();
    page.showresultpage();
    page.chimes();
}

// ---- Texts and files

std::vector<std::string> tzhresulttools::resultlines(const std::string& sep) const
{
    return zhgrouplines(listrows(pub), page.groupsize(), islotto(), pub.cpdatainfo.i_zh_count_per_row, sep);
}

std::string tzhresulttools::copytext() const
{
    const std::vector<std::string> lines = resultlines();
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && !islotto())
            text += "\r\n";
        text += lines[i];
        if (islotto())
            text += "\r\n";
    }
    return text;
}

bool tzhresulttools::n_savezh()
{
    const std::string path = pickresultfile(*pub.notifier, "保存组号结果", folder, true);
    return !path.empty() && savezhresult(path);
}

bool tzhresulttools::savezhresult(const std::string& path)
{
    if (savetextlines(path, resultlines()))
        return true;
    pub.notifier->showmessage(withsavefaultcause("文件" + path + "无法写入！", path));
    return false;
}

bool tzhresulttools::n_loadzh()
{
    const std::string path = pickresultfile(*pub.notifier, " 打开组号结果存储文件", folder, false);
    return !path.empty() && loadzhresult(path);
}

bool tzhresulttools::loadzhresult(const std::string& path)
{
    const auto lines = readlinesortell(*pub.notifier, path, path, "文件" + path + "无法读取！");
    if (!lines)
        return false;
    tzhgroups groups;
    if (const std::string what = readzhgrouplines(*lines, islotto(), pub.zcount, groups); !what.empty()) {
        pub.notifier->showmessage(what);
        return false;
    }
    // A file without a single group (another kind of file, NUL bytes) leaves the list as it is.
    if (groups.rows.empty()) {
        pub.notifier->showmessage("文件" + path + "中没有组号，组号列表未改变。");
        return false;
    }
    replacelist(groups);
    return true;
}

void tzhresulttools::replacelist(const tzhgroups& groups)
{
    std::copy(groups.rows.begin(), groups.rows.end(), &pub.zh_result->row(1));
    pub.zh_result_count = static_cast<int32_t>(groups.rows.size());
    page.resultsize = groups.size;
    page.resultvalid = 1;
    page.resultprized = 0;
    page.resultpage = 1;
    page.b_contfilter = true;
    showchanged();
}

void tzhresulttools::n_printzh(const std::string& sep)
{
    const std::string path = folder + printfile;
    if (!savetextlines(path, resultlines(islotto() ? separator(sep) : " "))) {
        pub.notifier->showmessage(withsavefaultcause("文件" + path + "无法写入！", path));
        return;
    }
    pub.notifier->opentext(path);
}

bool tzhresulttools::n_zh_gs(const std::string& text)
{
    const std::optional<int32_t> perrow = textint(text);
    if (!perrow) {
        pub.notifier->showmessage(notintmsg(trim(text)));
        return false;
    }
    if (*perrow < 1) {
        pub.notifier->showmessage("每排注数应是不小于1的整数。");
        return false;
    }
    pub.cpdatainfo.i_zh_count_per_row = *perrow;
    return true;
}

// ---- Single groups

int32_t tzhresulttools::selectedgroup(int32_t modelrow) const
{
    if (modelrow < 0 || page.resultfirst + modelrow > page.resultlast)
        return 0;
    return page.resultfirst + modelrow;
}

void tzhresulttools::n5(int32_t g)
{
    if (g < 1) {
        pub.notifier->showmessage("请先在上边的列表中选择一组号码");
        return;
    }
    const tzh_result_item& row = pub.zh_result->row(g);
    std::vector<int32_t> fields(row.begin(), row.begin() + std::clamp(pub.zcount, 0, tzh_result::rowsize));
    fields.push_back(1);
    fields.push_back(2);
    setforecastrow(pub, fields);
    if (page.views)
        page.views->notifyviews();
}

void tzhresulttools::n_clearpredict()
{
    page.n_clearpredictclick();
}

bool tzhresulttools::n6(const std::string& text)
{
    std::vector<int32_t> numbers;
    if (const std::string what = readtypedgroup(text, '-', numbers); !what.empty()) {
        pub.notifier->showmessage(what);
        return false;
    }
    if (pub.zh_result_count >= tzh_result::capacity) {
        pub.notifier->showmessage("投注结果已有" + std::to_string(tzh_result::capacity) + "注，不能再添加组号。");
        return false;
    }
    tzh_result_item& row = pub.zh_result->row(++pub.zh_result_count);
    row = {};
    std::copy(numbers.begin(), numbers.end(), row.begin());
    showchanged();
    return true;
}

bool tzhresulttools::canmodify(int32_t g) const
{
    if (g >= 1)
        return true;
    pub.notifier->showmessage("请先在上边的列表中选择一组需要修改的号码");
    return false;
}

std::string tzhresulttools::xgzhtext(int32_t g) const
{
    const tzh_result_item& row = pub.zh_result->row(g);
    const std::vector<int32_t> numbers(row.begin(), row.begin() + page.groupsize());
    return numberstext(numbers, "-");
}

bool tzhresulttools::n_xgzh(int32_t g, const std::string& text)
{
    if (!canmodify(g))
        return false;
    std::vector<int32_t> numbers;
    if (const std::string what = readtypedgroup(text, '-', numbers); !what.empty()) {
        pub.notifier->showmessage(what);
        return false;
    }
    // The numbers only: the group keeps its hit value.
    std::copy(numbers.begin(), numbers.end(), pub.zh_result->row(g).begin());
    page.showresultpage();
    page.chimes();
    return true;
}

bool tzhresulttools::n7(int32_t g)
{
    if (g < 1 || g > pub.zh_result_count) {
        pub.notifier->showmessage("请先在上边的列表中选择一组需要删除的号码");
        return false;
    }
    const std::span<tzh_result_item> rows = listrows(pub);
    std::copy(rows.begin() + g, rows.end(), rows.begin() + (g - 1));
    --pub.zh_result_count;
    showchanged();
    return true;
}

// ---- Removals and conversions

bool tzhresulttools::allowedinplayway() const
{
    if (!page.isrxplayway())
        return true;
    pub.notifier->showmessage("任选玩法中，此功能不能用！");
    return false;
}

void tzhresulttools::removeflagged(const std::vector<bool>& drop)
{
    const std::span<tzh_result_item> rows = listrows(pub);
    const int32_t n = page.groupsize();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (drop[i])
            continue;
        rows[kept] = rows[i];
        sethit(rows[kept++], n, 0);
    }
    pub.zh_result_count = static_cast<int32_t>(kept);
}

int32_t parselczhlines(const std::vector<std::string>& lines, int32_t zcount, std::vector<std::vector<uint8_t>>& groups)
{
    groups.clear();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string digits = digitsonly(lines[l]);
        if (digits.empty())
            continue;
        std::vector<uint8_t>& group = groups.emplace_back();
        for (int32_t j = 0; j < zcount; ++j) {
            const auto at = static_cast<std::size_t>(2 * j);
            if (at >= digits.size())
                return static_cast<int32_t>(l + 1);
            group.push_back(static_cast<uint8_t>(std::stoi(digits.substr(at, 2))));
        }
    }
    return 0;
}

void tzhresulttools::n_zq_lczh(const std::vector<std::string>& lines)
{
    const int32_t n = page.groupsize();
    std::vector<std::vector<uint8_t>> groups;
    if (const int32_t bad = parselczhlines(lines, n, groups); bad > 0) {
        // The hit values were cleared before the bad line was met: the column goes too.
        for (tzh_result_item& row : listrows(pub))
            sethit(row, n, 0);
        page.resultprized = 0;
        page.showresultpage();
        pub.notifier->showmessage("第" + std::to_string(bad) + "行号码组有误，请正确填入");
        return;
    }
    std::unordered_set<std::string> typed;
    for (const std::vector<uint8_t>& group : groups)
        typed.emplace(group.begin(), group.end());
    const std::span<tzh_result_item> rows = listrows(pub);
    std::vector<bool> drop(rows.size());
    std::string key(static_cast<std::size_t>(n), '\0');
    for (std::size_t i = 0; i < rows.size() && !typed.empty(); ++i) {
        std::copy(rows[i].begin(), rows[i].begin() + n, key.begin());
        drop[i] = typed.contains(key);
    }
    removeflagged(drop);
    page.resultprized = 0;
    showchanged();
}

tcompounds::tcompounds(const std::vector<std::string>& lines, bool lotto)
{
    for (const std::string& line : lines) {
        const std::string text = trim(line);
        if (text.empty())
            continue;
        std::array<int32_t, 256>& at = positions_.emplace_back();
        at.fill(0);
        if (lotto) {
            const std::string digits = digitsonly(text);
            for (std::size_t i = 0; i < digits.size(); i += 2) {
                int32_t& p = at[static_cast<std::size_t>(std::stoi(digits.substr(i, 2)))];
                if (p == 0)
                    p = static_cast<int32_t>(i / 2 + 1);
            }
            continue;
        }
        std::string packed = text;
        std::erase(packed, ' ');
        for (int32_t v = 0; v < 256; ++v)
            if (const std::size_t p = packed.find(std::to_string(v)); p != std::string::npos)
                at[static_cast<std::size_t>(v)] = static_cast<int32_t>(p + 1);
    }
}

bool tcompounds::adjacent(std::span<const uint8_t> group) const
{
    std::array<bool, 256> seen{};
    for (uint8_t v : group) {
        if (seen[v])
            return false;
        seen[v] = true;
    }
    for (const std::array<int32_t, 256>& at : positions_) {
        int32_t lo = INT32_MAX, hi = 0;
        for (uint8_t v : group) {
            lo = std::min(lo, at[v]);
            hi = std::max(hi, at[v]);
        }
        if (lo > 0 && hi - lo + 1 == static_cast<int32_t>(group.size()))
            return true;
    }
    return false;
}

void tzhresulttools::n_lcfslh(const std::vector<std::string>& lines)
{
    const tcompounds compounds(lines, islotto());
    const auto n = static_cast<std::size_t>(page.groupsize());
    const std::span<tzh_result_item> rows = listrows(pub);
    std::vector<bool> drop(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        drop[i] = compounds.adjacent(std::span<const uint8_t>(rows[i].data(), n));
    removeflagged(drop);
    page.resultprized = 0;
    showchanged();
}

void tzhresulttools::n_dtoz()
{
    if (!allowedinplayway())
        return;
    pub.notifier->showwait("正在转换中，请稍候...");
    const int32_t n = page.groupsize();
    const std::span<tzh_result_item> rows = listrows(pub);
    for (tzh_result_item& row : rows)
        std::sort(row.begin(), row.begin() + n);
    trowset seen(rows, n);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The table holds only rows before kept, which stay where they are.
        rows[kept] = rows[i];
        if (!seen.insert(static_cast<int32_t>(kept)))
            continue;
        sethit(rows[kept++], n, 0);
    }
    pub.zh_result_count = static_cast<int32_t>(kept);
    showchanged();
    pub.notifier->showwait("");
}

int64_t ztodorderings(int32_t n)
{
    int64_t orderings = 1;
    for (int32_t i = 2; i <= n; ++i)
        orderings *= i;
    return orderings;
}

std::string ztodoverflow(int64_t total)
{
    if (total <= tzh_result::capacity)
        return {};
    return "组转直后共有" + std::to_string(total) + "注，超过" + std::to_string(tzh_result::capacity) + "注，无法转换。";
}

void tzhresulttools::n_ztod()
{
    if (!allowedinplayway())
        return;
    const int32_t n = page.groupsize();
    const int64_t total = n == 0 ? 0 : ztodorderings(n) * pub.zh_result_count;
    if (n > maxpermsize) {
        pub.notifier->showmessage("组转直只能转换不超过" + std::to_string(maxpermsize) + "个号码的组号。");
        return;
    }
    if (const std::string why = ztodoverflow(total); !why.empty()) {
        pub.notifier->showmessage(why);
        return;
    }
    pub.notifier->showwait("正在转换中，请稍候...");
    std::vector<tzh_result_item> out(static_cast<std::size_t>(total));
    std::vector<int32_t> numbers(static_cast<std::size_t>(n) + 1);
    tpermdata perm;
    std::size_t next = 0;
    for (const tzh_result_item& row : listrows(pub)) {
        std::copy(row.begin(), row.begin() + n, numbers.begin() + 1);
        buildpermzh(perm, numbers, n);
        for (int32_t r = 1; r <= perm.permcount; ++r)
            std::copy(perm.row(r) + 1, perm.row(r) + 1 + n, out[next++].begin());
    }
    std::copy(out.begin(), out.end(), &pub.zh_result->row(1));
    pub.zh_result_count = static_cast<int32_t>(total);
    page.resultprized = 0; // the hit values belong to the groups that are gone
    showchanged();
    pub.notifier->showwait("");
}

// ---- Prize check and set operation

void tzhresulttools::n_zqreward(const std::string& issuetext)
{
    const std::optional<int32_t> issue = textint(issuetext);
    if (!issue) {
        pub.notifier->showmessage(notintmsg(trim(issuetext)));
        return;
    }
    const int32_t r = findissue(pub.workdm, *issue);
    if (r == 0) {
        pub.notifier->showmessage("期号" + issuetext + "不存在");
        return;
    }
    const tdraw_rec& draw = pub.workdm.record(r);
    std::array<bool, 256> drawn{};
    for (int32_t j = 1; j <= pub.zcount && j < dm_fieldcount; ++j)
        if (draw.fields[j] >= 0 && draw.fields[j] <= 255)
            drawn[static_cast<std::size_t>(draw.fields[j])] = true;
    page.resultprized = 1;
    pub.notifier->showwait("正在对奖中，请稍候...");
    const int32_t n = page.groupsize();
    const std::span<tzh_result_item> rows = listrows(pub);
    std::vector<uint8_t> hits(rows.size());
    std::array<std::size_t, tzh_result::rowsize + 2> start{}; // per hit count, where it goes
    for (std::size_t i = 0; i < rows.size(); ++i) {
        uint8_t h = 0;
        for (int32_t j = 0; j < n; ++j)
            h += drawn[rows[i][static_cast<std::size_t>(j)]];
        hits[i] = h;
        ++start[static_cast<std::size_t>(h)];
    }
    // Highest first, equal counts in list order.
    std::size_t at = 0;
    for (int32_t h = tzh_result::rowsize; h >= 0; --h)
        at += std::exchange(start[static_cast<std::size_t>(h)], at);
    std::vector<tzh_result_item> sorted(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        tzh_result_item& row = sorted[start[hits[i]]++];
        row = rows[i];
        sethit(row, n, hits[i]);
    }
    std::copy(sorted.begin(), sorted.end(), rows.begin());
    pub.notifier->showwait("");
    page.showresultpage();
}

bool tzhresulttools::n_jqys(const std::vector<std::string>& lines)
{
    tzhgroups groups;
    if (const std::string what = readzhsetlines(lines, islotto(), pub.zcount, groups); !what.empty()) {
        pub.notifier->showmessage(what);
        return false;
    }
    replacelist(groups);
    return true;
}
