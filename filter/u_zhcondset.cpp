#include "u_zhcondset.h"

#include "u_btree_node.h"
#include "u_drawentry.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zh.h"
#include "u_zhcheck.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr char showcond_file[] = "database/showcond.txt";
constexpr char cgset_file[] = "save/cgset.zh";

// The draw's numbers as the group tests read them.
std::vector<uint8_t> drawbytes(const std::vector<int32_t>& draw)
{
    std::vector<uint8_t> g;
    for (const int32_t n : draw)
        g.push_back(static_cast<uint8_t>(std::clamp(n, 0, 255)));
    return g;
}

std::string listtext(const std::vector<int32_t>& values, const char* sep)
{
    std::string text;
    for (const int32_t v : values)
        text += std::to_string(v) + sep;
    return text;
}

std::vector<int32_t> flagged(const tnumflags& flags, int32_t lo, int32_t hi)
{
    std::vector<int32_t> numbers;
    for (int32_t n = std::max(lo, 0); n <= std::min(hi, zh_maxnum); ++n)
        if (flags[static_cast<std::size_t>(n)])
            numbers.push_back(n);
    return numbers;
}

// The formula evaluated once on the current draw gives one of the row's values; a formula
// that no longer compiles is wrong.
bool zbright(tpublic& pub, const tselfzbnode& row)
{
    try {
        const std::unique_ptr<tbtreenode> tree = pub.mycompiler.compile(row.code);
        if (!tree)
            return false;
        const int32_t v = tree->evaluate();
        return std::find(row.values.begin(), row.values.end(), v) != row.values.end();
    } catch (const ezizerror&) {
        return false;
    }
}

void zbsection(std::vector<tcondline>& lines, tpublic& pub, const char* header, const tselfzb& table, int32_t count,
               bool judge)
{
    lines.push_back({""});
    lines.push_back({header});
    for (int32_t k = 1; k <= count; ++k) {
        const tselfzbnode& row = table[static_cast<std::size_t>(k)];
        lines.push_back({"<" + std::to_string(k) + ">" + row.name + "：" + listtext(row.values, ",") +
                             (row.tolerance ? "（容错）" : ""),
                         judge, judge && zbright(pub, row)});
    }
}

void hitsection(std::vector<tcondline>& lines, const std::vector<tselfcond_item>& table, int32_t count, bool tails,
                const std::vector<uint8_t>* group)
{
    lines.push_back({""});
    lines.push_back({tails ? "尾号设置：" : "出号设置："});
    for (int32_t k = 1; k <= count; ++k) {
        const tselfcond_item& row = table[static_cast<std::size_t>(k)];
        std::vector<int32_t> numbers(row.numbers.begin(), row.numbers.begin() + row.n);
        std::string text = "<" + std::to_string(k) + (tails ? ">尾号组：" : ">号码组：") + listtext(numbers, "，") +
                           "命中个数：" + listtext(row.hits, "，") + (row.tolerance ? "（容错）" : "");
        if (tails && row.isdistinct())
            text += "（重复号不累加）";
        bool right = true;
        if (group) {
            const thitrow hit(row);
            const auto k2 = static_cast<int32_t>(group->size());
            right = hit.accepts(tails ? tailhits(hit, group->data(), k2) : numberhits(hit, group->data(), k2));
        }
        lines.push_back({text, group != nullptr, right});
    }
}

void writeshowcond(tpublic& pub, const std::vector<std::string>& lines)
{
    const std::string file = pub.path(showcond_file);
    if (!savetextlines(file, lines)) {
        pub.notifier->showmessage(withsavefaultcause("文件" + file + "无法写入！", file));
        return;
    }
    pub.notifier->opentext(file);
}

} // namespace

std::vector<tcondline> condsetlines(tzhpage& page, const std::vector<int32_t>* draw)
{
    tpublic& pub = page.pub;
    page.collectregularzb();
    const bool judge = draw != nullptr;
    const std::vector<uint8_t> group = judge ? drawbytes(*draw) : std::vector<uint8_t>{};
    const std::vector<int32_t> sel = flagged(page.zsel, pub.zmin, pub.zmax);
    const std::vector<int32_t> dm = flagged(page.zdm, pub.zmin, pub.zmax);
    const auto has = [&group](int32_t n) { return std::find(group.begin(), group.end(), n) != group.end(); };
    const auto k = static_cast<int32_t>(group.size());

    std::vector<tcondline> lines;
    lines.push_back({"可选号码：" + listtext(sel, "，"), judge,
                     std::all_of(group.begin(), group.end(), [&](uint8_t n) { return n <= zh_maxnum && page.zsel[n]; })});
    lines.push_back({"胆码：" + listtext(dm, "，"), judge, std::all_of(dm.begin(), dm.end(), has)});
    lines.push_back({""});
    if (page.cb_nothistory)
        lines.push_back({"不允许和历史数据相同"});
    if (page.cb_notequaldist)
        lines.push_back({"去除等间距组合", judge, !equaldistance(group.data(), k)});
    if (page.cb_specnext)
        lines.push_back({"去除特殊连号", judge, !specialruns(group.data(), k)});
    if (page.cb_rcnumlimit) {
        lines.push_back({"已设定了容错个数"});
        lines.push_back({page.combo_rcnum_from + "<=总容错<=" + page.combo_rcnum_to});
    }
    zbsection(lines, pub, "系统指标过滤设置：", pub.regularzb_list, pub.regularzb_count, judge);
    zbsection(lines, pub, "自定义指标过滤设置：", pub.selfzb_list, pub.selfzb_count, judge);
    hitsection(lines, pub.selfcond_list, pub.selfcond_count, false, judge ? &group : nullptr);
    hitsection(lines, pub.selfcond_ws_list, pub.selfcond_ws_count, true, judge ? &group : nullptr);
    return lines;
}

std::vector<std::string> judgedtext(const std::vector<tcondline>& lines, int32_t mode)
{
    std::vector<std::string> text;
    for (const tcondline& line : lines) {
        if (!line.judged)
            text.push_back(line.text);
        else if (mode == 1 || (mode == 2 && line.right) || (mode != 2 && !line.right))
            text.push_back((line.right ? "正确 " : "错误 ") + line.text);
    }
    return text;
}

void n11click(tzhpage& page)
{
    std::vector<std::string> text;
    for (const tcondline& line : condsetlines(page, nullptr))
        text.push_back(line.text);
    writeshowcond(page.pub, text);
}

int32_t n13record(tzhpage& page, const std::string& issuetext)
{
    tpublic& pub = page.pub;
    const std::optional<int32_t> issue = textint(issuetext);
    if (!issue) {
        pub.notifier->showmessage(notintmsg(trim(issuetext)));
        return 0;
    }
    const int32_t r = *issue != qh_predict ? findissue(pub.workdm, *issue) : 0;
    if (r == 0)
        pub.notifier->showmessage("期号" + trim(issuetext) + "不存在");
    return r;
}

bool n13click(tzhpage& page, const std::string& issuetext, int32_t mode)
{
    const int32_t r = n13record(page, issuetext);
    if (r > 0)
        n13judge(page, r, mode);
    return r > 0;
}

void n13judge(tzhpage& page, int32_t r, int32_t mode)
{
    tpublic& pub = page.pub;
    std::vector<std::string> text;
    {
        const tcursorguard cursor(pub.workdm);
        pub.workdm.setrecno(r);
        std::vector<int32_t> draw;
        for (int32_t j = 1; j <= pub.zcount; ++j)
            draw.push_back(pub.workdm.field(j));
        text = judgedtext(condsetlines(page, &draw), mode);
    }
    writeshowcond(pub, text);
}

namespace {

// Loads one of the fixed condition files; missing is said only where nothing stands at all:
// a folder or pipe of that name is named as what it is by the load.
void loadfixedzhfile(tzhpage& page, const std::string& file, const char* missing)
{
    if (!filemissing(file))
        (void)page.loadzhfile(file); // reported
    else
        page.pub.notifier->showmessage(missing);
}

} // namespace

void n14click(tzhpage& page, std::string& folder)
{
    tpublic& pub = page.pub;
    folder = pub.exepath + "save/";
    loadfixedzhfile(page, pub.path(cgset_file), "常规过滤条件的文件不存在，请先设置好常用的过滤条件，再覆盖常规过滤条件");
}

void n15click(tzhpage& page)
{
    (void)page.savezhfile(page.pub.path(cgset_file)); // reported
}

void n17click(tzhpage& page)
{
    loadfixedzhfile(page, page.pub.exepath + "exitset.zh", "你是第一次使用，上次退出前的过滤条件的文件并不存在");
}

void n18click(tzhpage& page, std::string& folder)
{
    if (!page.restorering.isempty())
        folder = page.pub.exepath;
    page.restorelast();
}

bool batchfilter(tzhpage& page, const std::vector<std::string>& files)
{
    tpublic& pub = page.pub;
    // Each line keeps its place: only line 0 starts afresh, a later file filters what the
    // list holds, also when the files before it were missing.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        if (filemissing(file))
            continue; // one that cannot be told is named with its cause by the load
        // Every finished run writes a restore point, so the ring moves exactly when a run got
        // to its end; one that stopped has said why.
        const int32_t before = page.restorering.newest;
        bool done = false;
        if (page.loadzhfile(file) == tpartload::whole) {
            i == 0 ? page.b_filterclick(false) : page.b_contfilterclick();
            done = page.restorering.newest != before;
        }
        if (quitrequested())
            return false; // the session ends: a run it stopped is no fault of the file
        if (!done) {
            pub.notifier->showmessage("批量过滤在" + file + "处中止");
            return false;
        }
    }
    pub.notifier->showmessage("批量过滤完毕");
    return true;
}
