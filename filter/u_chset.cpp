#include "u_chset.h"

#include "u_condgroup.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zh.h"

#include <algorithm>

namespace {

constexpr char tolerancemark[] = "容";
constexpr char distinctmark[] = "不";
constexpr int32_t maxnumber = 255; // numbers are stored as bytes

// Cuts line before mark when it holds it: the flag it stands for.
bool cutat(std::string& line, const char* mark)
{
    const std::size_t at = line.find(mark);
    if (at == std::string::npos)
        return false;
    line = trimright(line.substr(0, at));
    return true;
}

std::vector<int32_t> listnumbers(std::string_view text)
{
    thmlist list{};
    parsehmlist(text, list);
    return {list.begin(), list.begin() + list[hmlist_countindex]};
}

template <class F>
std::string joined(const tselfcond_item& row, F number)
{
    std::string text;
    for (int32_t i = 0; i < row.n; ++i)
        text += (i ? " " : "") + number(row.numbers[static_cast<std::size_t>(i)]);
    text += "=";
    for (std::size_t i = 0; i < row.hits.size(); ++i)
        text += (i ? " " : "") + std::to_string(row.hits[i]);
    return text;
}

std::string plain(int32_t n)
{
    return std::to_string(n);
}

void rebuild(tzhpage& page, bool tails)
{
    tails ? page.showwssetlist() : page.showselfcondlist();
}

} // namespace

std::string chsline(const tselfcond_item& row)
{
    return joined(row, inttostr2) + (row.tolerance ? " 容错" : "");
}

std::string whsline(const tselfcond_item& row)
{
    return joined(row, plain) + (row.isdistinct() ? " 不计相同" : "") + (row.tolerance ? " 容错" : "");
}

std::size_t chsseparator(std::string_view line)
{
    const std::size_t colon = line.find(':');
    return colon != std::string_view::npos ? colon : line.find('=');
}

std::string noseparator(int32_t n)
{
    return "第" + std::to_string(n) + "行没有=或:作为分隔符";
}

tchsread readchsline(std::string_view text, bool tails, int32_t n, tselfcond_item& row, std::string& error)
{
    std::string line = trim(text);
    if (line.empty())
        return tchsread::blank;
    row = tselfcond_item{};
    row.tolerance = cutat(line, tolerancemark) ? 1 : 0;
    if (tails)
        row.distinct = cutat(line, distinctmark) ? 1 : 0;
    const std::size_t sep = chsseparator(line);
    if (sep == std::string::npos) {
        error = noseparator(n);
        return tchsread::bad;
    }
    const std::string where = "第" + std::to_string(n) + "行";
    std::vector<int32_t> numbers;
    try {
        numbers = listnumbers(trimright(line.substr(0, sep)));
        row.hits = listnumbers(trimleft(line.substr(sep + 1)));
    } catch (const erangeerror&) {
        error = where + "的号码或命中个数超过" + std::to_string(cond_maxvalues) + "个";
        return tchsread::bad;
    } catch (const econverterror& e) { // a number past the integer range
        error = where + "：" + e.what();
        return tchsread::bad;
    }
    if (numbers.size() > static_cast<std::size_t>(selfcond_maxnums)) {
        error = where + "的号码超过" + std::to_string(selfcond_maxnums) + "个";
        return tchsread::bad;
    }
    if (!numbers.empty() && numbers.back() > maxnumber) {
        error = where + "的号码" + std::to_string(numbers.back()) + "超过" + std::to_string(maxnumber);
        return tchsread::bad;
    }
    if (const std::string why = condrowerror(row); !why.empty()) {
        error = where + "：" + why;
        return tchsread::bad;
    }
    row.n = static_cast<uint8_t>(numbers.size());
    std::copy(numbers.begin(), numbers.end(), row.numbers.begin());
    return tchsread::row;
}

tchstable chstable(tpublic& pub, bool tails)
{
    return tails ? tchstable{pub.selfcond_ws_list, pub.selfcond_ws_count, true}
                 : tchstable{pub.selfcond_list, pub.selfcond_count, false};
}

bool loadchslines(tzhpage& page, bool tails, const std::vector<std::string>& lines, bool replace)
{
    tchstable table = chstable(page.pub, tails);
    if (replace)
        table.count = 0;
    const int32_t capacity = static_cast<int32_t>(table.rows.size()) - 1;
    std::string error;
    for (std::size_t i = 0; i < lines.size() && error.empty(); ++i) {
        const int32_t n = static_cast<int32_t>(i + 1);
        tselfcond_item row;
        const tchsread read = readchsline(lines[i], tails, n, row, error);
        if (read == tchsread::row && table.count >= capacity)
            error = "第" + std::to_string(n) + "行：" + condtablefull(capacity);
        else if (read == tchsread::row)
            table.rows[static_cast<std::size_t>(++table.count)] = std::move(row);
    }
    tails ? page.reloadwssetlist() : page.reloadselfcondlist();
    if (error.empty())
        return true;
    page.pub.notifier->showmessage(error);
    return false;
}

bool savechsfile(tzhpage& page, bool tails)
{
    tpublic& pub = page.pub;
    const std::string ext = tails ? ".whs" : ".chs";
    const std::string filter = "出号设置条件格式(*" + ext + ")|*" + ext + "| 记事本格式(*.txt)|*.txt";
    // The name takes the extension of the filter chosen, unless it holds it already; the
    // dialog asks about replacing the file so named.
    const auto withfilterext = [&ext](const std::string& name, int32_t chosen) {
        return withext(name, chosen == 1 ? ".txt" : ext);
    };
    const tfilechoice chosen =
        pub.notifier->choosefile({"保存出号设置", filter, pub.exepath, {}, true, withfilterext});
    if (chosen.path.empty())
        return false;
    const std::string file = withfilterext(chosen.path, chosen.filter);
    const tchstable table = chstable(pub, tails);
    std::vector<std::string> lines;
    for (int32_t r = 1; r <= table.count; ++r) {
        const tselfcond_item& row = table.rows[static_cast<std::size_t>(r)];
        lines.push_back(tails ? whsline(row) : chsline(row));
    }
    if (savetextlines(file, lines))
        return true;
    pub.notifier->showmessage(withsavefaultcause("文件" + file + "无法写入！", file));
    return false;
}

bool loadchsfile(tzhpage& page, bool tails, const std::string& folder)
{
    tpublic& pub = page.pub;
    const std::string w = !tails || pub.curcp().ltorsz == 1 ? "尾号" : "出号";
    const std::string filter = tails ? w + "设置条件格式(*.whs)|*.whs| 记事本格式(*.txt)|*.txt"
                                     : "出号设置条件格式(*.chs)|*.chs| 记事本格式(*.txt)|*.txt";
    const std::string title = tails ? "载入" + w + "设置" : "载入出号设置";
    const std::string file = pub.notifier->pickfilein(title, filter, folder, false);
    if (file.empty())
        return false;
    // Only a file that cannot be read as a whole (a pipe or device, over its cap, unreadable)
    // is refused before the question; a bad line ends the load at that line.
    const auto lines = readlinesortell(*pub.notifier, file, file, "文件" + file + "无法读取！");
    if (!lines)
        return false;
    const tanswer answer =
        pub.notifier->ask("如果需覆盖载入请选“是”，如果需追加载入请选“否”。", "选择", taskbuttons::yesno);
    return loadchslines(page, tails, *lines, answer == tanswer::yes);
}

bool clearchs(tzhpage& page, bool tails)
{
    tpublic& pub = page.pub;
    const std::string text = tails ? "是否清除尾号设置列表中的所有条件？" : "是否清除出号设置列表中的所有条件？";
    if (pub.notifier->ask(text, "提示", taskbuttons::yesno) != tanswer::yes)
        return false;
    chstable(pub, tails).count = 0;
    rebuild(page, tails);
    return true;
}

void setchstolerance(tzhpage& page, bool tails, const std::vector<int32_t>* lines, bool on)
{
    const tchstable table = chstable(page.pub, tails);
    for (int32_t l = 0; l < table.count; ++l)
        if (!lines || std::find(lines->begin(), lines->end(), l) != lines->end())
            table.rows[static_cast<std::size_t>(l + 1)].tolerance = on ? 1 : 0;
    rebuild(page, tails);
}

std::string chslinehint(int32_t line, int32_t count)
{
    return "当前行:" + std::to_string(line + 1) + " 总行数:" + std::to_string(count);
}

namespace {

// The condition a packed row becomes: its formula and its name.
void packedcondition(const tselfcond_item& row, bool tails, bool lotto, std::string& code, std::string& name)
{
    std::string list;
    code = tails ? std::string("e_whzh(0,") + (row.isdistinct() ? "1" : "0") : "e_hmzh(0";
    for (int32_t i = 0; i < row.n; ++i) {
        const int32_t v = row.numbers[static_cast<std::size_t>(i)];
        code += "," + std::to_string(v);
        list += (i ? "," : "") + (!tails && lotto ? inttostr2(v) : std::to_string(v));
    }
    code += ")";
    name = (tails ? "尾号组" : "号码组") + list + "的命中个数" + (tails && row.isdistinct() ? "(重复号码不累加)" : "");
}

} // namespace

bool packchsrows(tzhpage& page, bool tails, ttjfz& editor, const std::vector<int32_t>* lines,
                 std::vector<int32_t>& packed)
{
    tpublic& pub = page.pub;
    // The group needs a row of 自定义指标; asked first, so that no row is packed in vain.
    if (!page.hasroom(tzhpage::tcondtable::selfzb))
        return false;
    pub.notifier->showmessage(std::string(tails ? "尾号设置" : "出号设置") +
                              "条件不管原来容错与否，加入条件分组内后都将服从本级容错。");
    editor.prepare();
    packed.clear();
    const tchstable table = chstable(pub, tails);
    const bool lotto = pub.curcp().ltorsz == 1;
    for (int32_t l = 0; l < table.count; ++l) {
        if (lines && std::find(lines->begin(), lines->end(), l) == lines->end())
            continue;
        std::string code, name;
        const tselfcond_item& row = table.rows[static_cast<std::size_t>(l + 1)];
        packedcondition(row, tails, lotto, code, name);
        if (!editor.addrow(name, code, row.hits))
            break;
        packed.push_back(l);
    }
    return true;
}

void finishchspack(tzhpage& page, bool tails, const ttjfz& editor, const std::vector<int32_t>& packed, bool all)
{
    // The group first: its rows go only once it holds them.
    if (!addcondgroup(page, editor))
        return;
    tails ? page.deletewsset(packed) : page.deleteselfcond(packed);
    page.pub.notifier->showmessage(std::string("已将") + (all ? "全部" : "选中") + "的" +
                                   (tails ? "尾号设置" : "出号设置") + "条件打包成条件分组，并转至自定义指标列表中。");
    page.showselfzblist();
}
