#include "u_zhfile.h"

#include "u_czb.h"
#include "u_errors.h"
#include "u_gstext.h"
#include "u_text.h"

#include <array>
#include <string_view>

namespace {

// The section headers in file order; a section's state is its index.
enum tsection { general, regular, self, numrows, tailrows, adv };
constexpr std::array<std::string_view, 6> headers = {"{常规参数}", "{常用指标}", "{自定义指标}",
                                                     "{出号设置}", "{尾号设置}", "{高级条件}"};
constexpr int32_t advrowcapacity = 100;

std::string field(std::string_view text)
{
    return quotefield(oneline(text), '\\');
}

std::string flag(bool on)
{
    return on ? "1" : "0";
}

template <class T>
std::string joined(const std::vector<T>& items)
{
    std::string r;
    for (std::size_t i = 0; i < items.size(); ++i)
        r += (i ? "," : "") + std::to_string(items[i]);
    return r;
}

std::string flagsof(const std::vector<uint8_t>& flags)
{
    std::string r;
    for (std::size_t i = 0; i < flags.size(); ++i)
        r += (i ? "," : "") + flag(flags[i] != 0);
    return r;
}

std::string line4(const std::string& a, const std::string& b, const std::string& c, const std::string& d)
{
    return a + "\\" + b + "\\" + c + "\\" + d;
}

// Why reading stops; the line number is added by the caller.
class tlineerror : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void needfields(const std::vector<std::string>& f, std::size_t n)
{
    if (f.size() < n)
        throw tlineerror("数据项不足");
}

int32_t number(const std::string& text)
{
    try {
        return czbparam(text);
    } catch (const econverterror&) {
        throw tlineerror(notintmsg(text));
    }
}

std::vector<int32_t> numbers(const std::string& list, int32_t capacity)
{
    std::vector<int32_t> r;
    for (const std::string& item : splitlist(list, ','))
        r.push_back(number(item));
    if (static_cast<int32_t>(r.size()) > capacity)
        throw tlineerror("取值超过" + std::to_string(capacity) + "个");
    return r;
}

template <class Row>
Row& nextrow(std::vector<Row>& rows, int32_t capacity)
{
    if (static_cast<int32_t>(rows.size()) >= capacity)
        throw tlineerror("条件超过" + std::to_string(capacity) + "条");
    return rows.emplace_back();
}

void readgeneral(const std::vector<std::string>& f, tzhfileset& set)
{
    needfields(f, 3);
    const std::vector<std::string> checks = splitlist(f[2], ',');
    if (checks.size() < 6)
        throw tlineerror("数据项不足");
    set.general = true;
    set.zsel.clear();
    set.zdm.clear();
    for (const std::string& item : splitlist(f[0], ','))
        set.zsel.push_back(item == "1");
    for (const std::string& item : splitlist(f[1], ','))
        set.zdm.push_back(item == "1");
    set.nothistory = checks[0] == "1";
    set.notequaldist = checks[1] == "1";
    set.specnext = checks[2] == "1";
    set.rcnumlimit = checks[3] == "1";
    set.rcnum_from = checks[4];
    set.rcnum_to = checks[5];
}

void readzb(const std::vector<std::string>& f, std::vector<tselfzbnode>& rows, bool keepname)
{
    needfields(f, 4);
    tselfzbnode row;
    if (keepname)
        row.name = f[0];
    row.code = f[1];
    row.values = numbers(f[2], cond_maxvalues);
    row.tolerance = f[3] == "1";
    nextrow(rows, selfzb_rows) = std::move(row);
}

void readhits(const std::vector<std::string>& f, std::vector<tselfcond_item>& rows, int32_t capacity)
{
    needfields(f, 4);
    tselfcond_item row;
    const std::vector<std::string> nums = splitlist(f[0], ',');
    if (static_cast<int32_t>(nums.size()) > selfcond_maxnums)
        throw tlineerror("号码超过" + std::to_string(selfcond_maxnums) + "个");
    for (const std::string& item : nums) {
        const int32_t c = number(item);
        if (c < 0 || c > 255)
            throw tlineerror("号码" + item + "超出0到255的范围");
        row.numbers[row.n++] = static_cast<uint8_t>(c);
    }
    row.hits = numbers(f[1], cond_maxvalues);
    const int32_t distinct = number(f[2]); // kept as stored; only 1 counts as distinct
    if (distinct < 0 || distinct > 255)
        throw tlineerror("重复号码标志" + f[2] + "超出0到255的范围");
    row.distinct = static_cast<uint8_t>(distinct);
    row.tolerance = f[3] == "1";
    nextrow(rows, capacity) = std::move(row);
}

void readadv(const std::vector<std::string>& f, int32_t advrows, std::vector<tfuncpart_collect_data>& rows)
{
    needfields(f, 4);
    tfuncpart_collect_data entry;
    entry.text = f[0];
    entry.formula = f[1];
    entry.row = number(f[2]);
    if (entry.row < 0 || entry.row >= advrows)
        throw tlineerror("高级条件行号" + f[2] + "不存在");
    entry.tolerance = f[3] == "1";
    nextrow(rows, advrowcapacity) = std::move(entry);
}

} // namespace

std::vector<std::string> zhfilelines(const tzhfileset& set)
{
    std::vector<std::string> lines;
    lines.emplace_back(headers[general]);
    const std::string checks = flag(set.nothistory) + "," + flag(set.notequaldist) + "," + flag(set.specnext) + "," +
                               flag(set.rcnumlimit) + "," + quotefield(oneline(set.rcnum_from), ',') + "," +
                               quotefield(oneline(set.rcnum_to), ',');
    lines.push_back(line4(flagsof(set.zsel), flagsof(set.zdm), field(checks), ""));
    lines.emplace_back(headers[regular]);
    for (const tselfzbnode& r : set.regular)
        lines.push_back(line4(field(r.name), field(r.code), joined(r.values), flag(r.tolerance != 0)));
    lines.emplace_back(headers[self]);
    for (const tselfzbnode& r : set.self)
        lines.push_back(line4(field(delspace(r.name)), field(r.code), joined(r.values), flag(r.tolerance != 0)));
    const auto hitlines = [&lines](const std::vector<tselfcond_item>& rows) {
        for (const tselfcond_item& r : rows) {
            const std::vector<int32_t> nums(r.numbers.begin(), r.numbers.begin() + std::min<int32_t>(r.n, selfcond_maxnums));
            lines.push_back(line4(joined(nums), joined(r.hits), std::to_string(r.distinct), flag(r.tolerance != 0)));
        }
    };
    lines.emplace_back(headers[numrows]);
    hitlines(set.numrows);
    lines.emplace_back(headers[tailrows]);
    hitlines(set.tailrows);
    lines.emplace_back(headers[adv]);
    for (const tfuncpart_collect_data& e : set.adv)
        lines.push_back(line4(field(e.text), field(e.formula), std::to_string(e.row), flag(e.tolerance != 0)));
    return lines;
}

bool parsezhfile(const std::vector<std::string>& lines, int32_t advrows, tzhfileset& set, std::size_t& badline,
                 std::string& error)
{
    set = {};
    int32_t state = general;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only a header written exactly as a header is one; anything else (a blank line, a
        // header with blanks around it) is a data line, and one without fields ends the load.
        const std::string& line = lines[i];
        bool header = false;
        for (std::size_t h = 0; h < headers.size(); ++h)
            if (line == headers[h]) {
                state = static_cast<int32_t>(h);
                header = true;
            }
        if (header)
            continue;
        const std::vector<std::string> f = splitlist(line, '\\');
        try {
            switch (state) {
            case general: readgeneral(f, set); break;
            case regular: readzb(f, set.regular, false); break;
            case self: readzb(f, set.self, true); break;
            case numrows: readhits(f, set.numrows, selfcond_rows); break;
            case tailrows: readhits(f, set.tailrows, selfcond_ws_rows); break;
            default: readadv(f, advrows, set.adv); break;
            }
        } catch (const tlineerror& e) {
            badline = i + 1;
            error = e.what();
            return false;
        }
    }
    return true;
}

std::string zhfilename(const std::string& name)
{
    return name.find(".zh") != std::string::npos ? name : name + ".zh";
}

void tjlq::push()
{
    if (oldest == -1) {
        oldest = 0;
        newest = 0;
        return;
    }
    newest = (newest + 1) % zh_restorepoints;
    if (newest == oldest)
        oldest = (newest + 1) % zh_restorepoints;
    if (count <= 3)
        ++count;
}

void tjlq::pop()
{
    --count;
    newest = newest == 0 ? zh_restorepoints - 1 : newest - 1;
}

std::string restorepointname(int32_t slot)
{
    return "hfset" + std::to_string(slot) + ".zh";
}
