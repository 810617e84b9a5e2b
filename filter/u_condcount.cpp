#include "u_condcount.h"

#include "u_condgroup.h"
#include "u_drawentry.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_onexit.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zh.h"
#include "u_zhconds.h"
#include "u_zhgen.h"
#include "u_zhlines.h"

#include <cmath>

namespace {

constexpr char condlcgs_file[] = "database/condlcgs.txt";

std::string commalist(const std::vector<int32_t>& values)
{
    return valueslist(values, ",");
}

// "：滤除注数13注，滤除比例65%": the share rounded to two decimals.
std::string removedtext(int64_t count, int64_t total)
{
    const double share = total > 0 ? std::round(static_cast<double>(count) * 10000.0 / static_cast<double>(total)) / 100.0 : 0.0;
    return "：滤除注数" + std::to_string(count) + "注，滤除比例" + floattostr(share) + "%";
}

std::string zbtext(const tselfzbnode& row)
{
    return row.name + ":" + commalist(row.values);
}

std::string hittext(const char* what, const tselfcond_item& row)
{
    return what + commalist(rownumbers(row)) + "命中个数:" + commalist(row.hits);
}

} // namespace

int64_t countedgroups(const tzhpage& page)
{
    return countzhspace(page.pub, page.pub.zmin - 1, page.pub.zmax).total;
}

std::optional<std::vector<int64_t>> countremoved(tzhpage& page, const std::string& waittext)
{
    tpublic& pub = page.pub;
    const int32_t unvalued = page.collectregularzb();
    if (unvalued >= 0)
        pub.notifier->showmessage("第" + std::to_string(unvalued + 1) + "个指标(" +
                                  page.tloadzbinfo[static_cast<std::size_t>(unvalued)].name + ")选中后，尚未取值,计算时将被忽略");
    page.collectfuncpart();
    const tonexit freetrees([&page] { page.freeconds(); });
    if (!page.compileconds())
        return std::nullopt;
    if (findissue(pub.workdm, qh_predict))
        page.n_clearpredictclick();
    const tcursorguard cursor(pub.workdm);
    pub.notifier->showwait(waittext);
    const tonexit hidewait([&pub] { pub.notifier->showwait(""); });
    page.splitbacktest();
    const tonexit backtest([&page] { page.restorebacktest(); });
    pub.workdm.last();
    const int32_t n = pub.regularzb_count + pub.selfzb_count + pub.selfcond_count + pub.selfcond_ws_count;
    try {
        return page.conds->countfailseach(n, pub.zmin - 1, pub.zmax);
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
        return std::nullopt;
    }
}

std::vector<std::string> condlcgslines(const tzhpage& page, const std::vector<int64_t>& counts, int64_t total)
{
    const tpublic& pub = page.pub;
    std::vector<std::string> lines = {"以下是用户设置的每个条件在单个条件过滤的情况下所滤除的注数："};
    std::size_t i = 0;
    // One list: its header before its first row, then a line per row.
    const auto list = [&](const char* header, bool blankbefore, int32_t rows, auto text) {
        if (rows <= 0)
            return;
        if (blankbefore)
            lines.emplace_back();
        lines.emplace_back(header);
        for (int32_t r = 1; r <= rows; ++r, ++i)
            lines.push_back("<" + std::to_string(r) + ">" + text(r) + removedtext(i < counts.size() ? counts[i] : 0, total));
    };
    list("系统指标过滤设置：", false, pub.regularzb_count,
         [&](int32_t r) { return zbtext(pub.regularzb_list[static_cast<std::size_t>(r)]); });
    list("自定义指标过滤设置：", true, pub.selfzb_count,
         [&](int32_t r) { return zbtext(pub.selfzb_list[static_cast<std::size_t>(r)]); });
    list("出号设置：", true, pub.selfcond_count,
         [&](int32_t r) { return hittext("号码组:", pub.selfcond_list[static_cast<std::size_t>(r)]); });
    list("尾号设置：", true, pub.selfcond_ws_count, [&](int32_t r) {
        const tselfcond_item& row = pub.selfcond_ws_list[static_cast<std::size_t>(r)];
        return hittext("尾号组:", row) + (row.isdistinct() ? "(重复号不累加)" : "");
    });
    return lines;
}

bool n_lcxd(tzhpage& page)
{
    tpublic& pub = page.pub;
    const std::optional<std::vector<int64_t>> counts = countremoved(page, "正在计算中，请稍候...");
    if (!counts)
        return false;
    const std::string path = pub.exepath + condlcgs_file;
    (void)makefolders(pub.exepath + "database"); // the save below names the failure
    if (!savetextlines(path, condlcgslines(page, *counts, countedgroups(page)))) {
        pub.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
        return false;
    }
    pub.notifier->opentext(path);
    return true;
}

void sortbyremoved(tzhpage& page)
{
    tpublic& pub = page.pub;
    const tanswer a = pub.notifier->ask(
        "选择\"是\"则将列表中自定义指标条件按所滤除注数从多到少的顺序排列，选择\"否\"则按从少到多的顺序排列", "选择",
        taskbuttons::yesnocancel);
    if (a != tanswer::yes && a != tanswer::no)
        return;
    const std::optional<std::vector<int64_t>> counts = countremoved(page, "正在排序中，请稍候...");
    if (!counts)
        return;
    const auto first = counts->begin() + pub.regularzb_count;
    sortselfzb(page, std::vector<int64_t>(first, first + pub.selfzb_count), a == tanswer::yes);
}
