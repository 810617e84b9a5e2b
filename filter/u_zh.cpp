#include "u_zh.h"

#include "u_btree_node.h"
#include "u_checkedint.h"
#include "u_czb.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_gstext.h"
#include "u_onexit.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_tjgs.h"
#include "u_zbcollect.h"
#include "u_zhconds.h"
#include "u_zhgen.h"
#include "u_zhlater.h"
#include "u_zhlines.h"
#include "u_workdm.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <system_error>

tzhpage::tzhpage(tpublic& p) : pub(p), team(std::make_unique<tzhteam>())
{
    for (int32_t c = std::max(pub.zmin, 0); c <= std::min(pub.zmax, zh_maxnum); ++c)
        zsel[static_cast<std::size_t>(c)] = 1;
}

tzhpage::~tzhpage() = default;

void tzhpage::countdm()
{
    int32_t n = 0;
    for (int32_t c = std::max(pub.zmin, 0); c <= std::min(pub.zmax, zh_maxnum); ++c)
        n += zdm[static_cast<std::size_t>(c)] != 0;
    dmcount = static_cast<uint8_t>(n);
}

std::vector<int32_t> tzhpage::selnums() const
{
    std::vector<int32_t> nums;
    for (int32_t c = std::max(pub.zmin, 0); c <= std::min(pub.zmax, zh_maxnum); ++c)
        if (zsel[static_cast<std::size_t>(c)])
            nums.push_back(c);
    return nums;
}

void tzhpage::fillhist()
{
    history.clear();
    // A check holds at most ten numbers (tzhcheckdata refuses more).
    const int32_t k = std::clamp(pub.zcount, 0, tzh_result::rowsize - 1);
    std::array<uint8_t, tzh_result::rowsize> nums{};
    for (int32_t r = pub.workdm.recordcount(); r >= 1; --r) {
        const tdraw_rec& rec = pub.workdm.record(r);
        bool usable = true;
        for (int32_t j = 0; j < k; ++j) {
            const int32_t c = rec.fields[j + 1];
            usable &= c >= 0 && c <= zh_maxnum; // a draw with another number equals no candidate
            nums[static_cast<std::size_t>(j)] = static_cast<uint8_t>(c);
        }
        if (usable)
            history.insert(historykey(nums.data(), k));
    }
}

bool tzhpage::compileconds()
{
    freeconds();
    if (pub.zmax > zh_maxnum || pub.zmin < 0) {
        pub.notifier->showmessage("当前彩种的号码超出0到" + std::to_string(zh_maxnum) + "的范围，不能组号过滤。");
        return false;
    }
    auto compiled = std::make_unique<tzhconds>(*this, *team);
    if (!compiled->error().empty()) {
        pub.notifier->showmessage(compiled->error());
        return false;
    }
    conds = std::move(compiled);
    return true;
}

void tzhpage::freeconds()
{
    conds.reset();
}

tzhconds& tzhpage::compiled()
{
    if (!conds)
        throw ezizerror("过滤条件尚未编译。");
    return *conds;
}

void tzhpage::genzh(std::span<const int32_t> zselnums)
{
    compiled().genzh(zselnums);
}

void tzhpage::filterresult()
{
    compiled().filterresult(spareresult_);
}

bool tzhpage::checkzh()
{
    return compiled().checkzh(curgroup.data() + 1);
}

bool tzhpage::checkcondzh(int32_t a)
{
    return compiled().checkcondzh(a, cur_zh.data() + 1);
}

void tzhpage::countcondzh(int32_t start, int32_t end, int32_t& counter, int32_t a)
{
    counter = checkedint32(int64_t{counter} + compiled().countfails(a, start, end));
}

void tzhpage::jxzh()
{
    jxzhgroups(pub, jxcount(me_jxzh));
}

void tzhpage::xzsgl(std::span<const int32_t> zselnums)
{
    const int32_t k = jxcount(me_jxzh);
    genzh(zselnums);
    jxafterfilter(pub, k);
}

int32_t jxcount(const std::string& text)
{
    const std::string t = trim(text);
    if (t.empty())
        return 10;
    const int32_t k = czbparam(t);
    if (k < 0 || k > tzh_result::capacity)
        throw erangeerror("机选注数应在0到" + std::to_string(tzh_result::capacity) + "之间。");
    return k;
}

// ---- The page's commands

namespace {

constexpr char waittext[] = "正在过滤中，请稍候...";
constexpr char summarytab[] = "取值汇总";
constexpr int32_t lastrealissue = 2111111109; // the candidate and forecast rows lie above

// The list a run fills stands in zh_result while it runs; the list shown before comes back
// unless the run commits.
class tresultstage {
public:
    tresultstage(tpublic& pub, std::unique_ptr<tzh_result>& spare) : pub_(pub), spare_(spare), count_(pub.zh_result_count)
    {
        if (!spare_)
            spare_ = std::make_unique<tzh_result>();
        std::swap(pub_.zh_result, spare_);
        pub_.zh_result_count = 0;
    }
    ~tresultstage()
    {
        if (committed_)
            return;
        std::swap(pub_.zh_result, spare_);
        pub_.zh_result_count = count_;
    }
    tresultstage(const tresultstage&) = delete;
    tresultstage& operator=(const tresultstage&) = delete;
    void commit() { committed_ = true; }

private:
    tpublic& pub_;
    std::unique_ptr<tzh_result>& spare_;
    int32_t count_;
    bool committed_ = false;
};

// The number in a box of the page, as the run converts it.
int32_t boxnumber(const std::string& text)
{
    return czbparam(trim(text));
}

int64_t microsecondssince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

// Moves the cursor of dm to the draw with issue; false when there is none.
bool findissue(t_s_dm& dm, int32_t issue)
{
    dm.setkey();
    dm.setfield(0, issue);
    return dm.gotokey();
}

std::string valuestext(const std::vector<int32_t>& values)
{
    std::string text;
    for (const int32_t v : values)
        text += std::to_string(v) + " ";
    return text;
}

// The flags of the numbers lo..hi of the page, in order.
std::vector<uint8_t> flagsof(const tnumflags& flags, int32_t lo, int32_t hi)
{
    std::vector<uint8_t> r;
    for (int32_t c = lo; c <= hi; ++c)
        r.push_back(flags[static_cast<std::size_t>(c)] != 0);
    return r;
}

bool compilezbtable(tpublic& pub, const tselfzb& table, int32_t count, std::vector<tnodeptr>& trees)
{
    trees.clear();
    for (int32_t r = 1; r <= count; ++r) {
        tnodeptr tree = pub.mycompiler.compile(table[static_cast<std::size_t>(r)].code);
        if (!tree) {
            trees.clear();
            pub.notifier->showmessage("第" + std::to_string(r) + "条自定义指标有误,请修正好");
            return false;
        }
        trees.push_back(std::move(tree));
    }
    return true;
}

} // namespace

std::string selfzbline(const tselfzbnode& row)
{
    if (row.name.find("E|") != std::string::npos)
        return row.name; // a condition group shows its own text
    return (row.name.empty() ? row.code : row.name) + (row.tolerance ? "  容错" : "") + "  取值：" + valuestext(row.values);
}

std::string selfcondline(const tselfcond_item& row)
{
    std::string text = "号码组:";
    for (int32_t i = 0; i < std::min<int32_t>(row.n, selfcond_maxnums); ++i)
        text += inttostr2(row.numbers[static_cast<std::size_t>(i)]) + " ";
    return text + "  命中个数" + valuestext(row.hits) + (row.tolerance ? "容错" : "");
}

std::string wssetline(const tselfcond_item& row, bool lotto)
{
    std::string text = lotto ? "尾号组" : "号码组:";
    for (int32_t i = 0; i < std::min<int32_t>(row.n, selfcond_maxnums); ++i)
        text += std::to_string(row.numbers[static_cast<std::size_t>(i)]) + " ";
    text += "  命中个数" + valuestext(row.hits) + (row.tolerance ? "容错" : "");
    if (row.isdistinct())
        text += lotto ? "(重复尾数不累加)" : "(重复号码不累加)";
    return text;
}

bool tzhpage::isrxplayway() const
{
    return pub.cpdatainfo.cp[pub.cur_cpindex].str_playway_name == zh_rxplayway;
}

void tzhpage::chimes()
{
    // Finding the file looks at the disk (its name in any case): once for the page.
    if (chimespath_.empty())
        chimespath_ = pub.path("sound/chimes.wav");
    pub.notifier->playsound(chimespath_);
}

void tzhpage::formcreate()
{
    loadfuncpart();
    combo_rcnum_from = "0";
    combo_rcnum_to = "3";
    restorering = tjlq();
    pub.zh_result_count = 0;
    resultvalid = 0;
    rb_cgzhclick();
    b_filter = "常规过滤 "; // the button's own caption, blank included, until a radio is clicked
    resetzqgl();
}

void tzhpage::resetzqgl()
{
    // Every number of the kind, 0 included for digit kinds: a number left unselectable
    // would reject every group holding it.
    zsel.fill(0);
    zdm.fill(0);
    m_zqkxhm.clear();
    for (int32_t c = std::max(pub.zmin, 0); c <= std::min(pub.zmax, zh_maxnum); ++c) {
        zsel[static_cast<std::size_t>(c)] = 1;
        m_zqkxhm += inttostr2(c) + " ";
    }
    m_zqdm.clear();
    cb_rcnumlimit = false;
    cb_nothistory = false;
    cb_rcnumlimitclick();
    pub.regularzb_count = 0;
    for (int32_t i = 0; i < tloadzbinfo_count; ++i) {
        tloadzbinfo_data& row = tloadzbinfo[static_cast<std::size_t>(i)];
        row.selected = 0;
        row.tolerance = 0;
        row.values.clear();
    }
    for (int32_t i = 0; i < tfuncpart_count; ++i) {
        const auto r = static_cast<std::size_t>(i);
        advsel[r] = false;
        advrc[r] = false;
        advtext[r].clear();
        tfuncpart[r].formula.clear();
    }
    pub.selfzb_count = 0;
    lb_selfzb.clear();
    clearselfcond(pub);
    clearselfcond_ws(pub);
    lb_selfcond.clear();
    lb_wsset.clear();
}

void tzhpage::b_filterclick(bool xzsgl)
{
    try {
        runfilter(xzsgl);
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
    }
}

void tzhpage::b_contfilterclick()
{
    try {
        runcontfilter();
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
    }
}

bool tzhpage::prepareconds()
{
    const int32_t unvalued = collectregularzb();
    if (unvalued >= 0)
        pub.notifier->showmessage("第" + std::to_string(unvalued + 1) + "个指标(" +
                                  tloadzbinfo[static_cast<std::size_t>(unvalued)].name + ")选中后，尚未取值,过滤时将被忽略");
    collectfuncpart();
    if (!compileconds())
        return false;
    resultprized = 0;
    const tcursorguard cursor(pub.workdm);
    if (!findissue(pub.workdm, qh_predict))
        return true;
    pub.notifier->showmessage("在过滤前，如果预测区存在，必须先清除预测区，否则条件设置可能存在错误。预测区已清除，请你重新设置条件。");
    n_clearpredictclick();
    return false;
}

void tzhpage::runfilter(bool xzsgl)
{
    const tonexit freetrees([this] { freeconds(); });
    if (!prepareconds())
        return;
    if (!rb_jxzh || xzsgl)
        compiled().prewake(std::numeric_limits<int64_t>::max()); // generation follows
    const tcursorguard cursor(pub.workdm);
    history.clear();
    pub.notifier->showwait(waittext);
    const tonexit hidewait([this] { pub.notifier->showwait(""); });
    rc_from = boxnumber(combo_rcnum_from);
    rc_to = boxnumber(combo_rcnum_to);
    b_contfilter = true;
    const auto started = std::chrono::steady_clock::now();
    // 任选玩法 generates groups of the picked size; zcount is the play way's again afterwards.
    const tonexit keepzcount([this, z = pub.zcount] { pub.zcount = z; });
    tresultstage stage(pub, spareresult_);
    {
        splitbacktest();
        const tonexit backtest([this] { restorebacktest(); });
        countdm();
        pub.workdm.last();
        const std::vector<int32_t> zselnums = selnums();
        if (cb_nothistory)
            fillhist();
        if (isrxplayway()) {
            if (rb_rx >= 1 && rb_rx <= 8)
                pub.zcount = rb_rx;
            if (pub.selfzb_count > 0 && rb_rx != 5) {
                pub.selfzb_count = 0;
                lb_selfzb.clear();
                pub.notifier->showmessage("在除任选五之外的其他任选玩法中，不支持自定义指标条件。过滤时，系统将自动清除所有的自定义指标条件!");
            }
        }
        if (!rb_jxzh || xzsgl) {
            if (const std::string why = genzhrefusal(pub); !why.empty()) {
                pub.notifier->showmessage(why);
                return;
            }
        }
        try {
            if (!rb_jxzh)
                genzh(zselnums);
            else if (xzsgl)
                this->xzsgl(zselnums);
            else
                jxzh();
        } catch (const erangeerror&) {
            if (pub.zh_result_count < tzh_result::capacity)
                throw;
            throw erangeerror("投注结果超过" + std::to_string(tzh_result::capacity) + "注，请增加过滤条件后再过滤。");
        }
    }
    stage.commit();
    finishrun(microsecondssince(started));
}

void tzhpage::runcontfilter()
{
    if (isrxplayway() && rb_rx != 5) {
        pub.notifier->showmessage("任选玩法中只有任选五才能使用继续过滤功能！");
        return;
    }
    const tonexit freetrees([this] { freeconds(); });
    if (!prepareconds())
        return;
    compiled().prewake(pub.zh_result_count);
    const tcursorguard cursor(pub.workdm);
    pub.notifier->showwait(waittext);
    const tonexit hidewait([this] { pub.notifier->showwait(""); });
    const auto started = std::chrono::steady_clock::now();
    rc_from = boxnumber(combo_rcnum_from);
    rc_to = boxnumber(combo_rcnum_to);
    countdm();
    history.clear();
    {
        splitbacktest();
        const tonexit backtest([this] { restorebacktest(); });
        pub.workdm.last();
        if (cb_nothistory)
            fillhist();
        filterresult(); // keeps the list as it was on an error
    }
    finishrun(microsecondssince(started));
}

void tzhpage::finishrun(int64_t micros)
{
    elapsed = micros;
    resultvalid = 1;
    resultsize = pub.zcount;
    restorering.push();
    saverestorepoint(pub.exepath + restorepointname(restorering.newest));
    resultpage = 1;
    showresultpage();
    chimes();
    // The time in microseconds, so that the unit text the page shows is true.
    l_zhgl_tzresult = "投注结果：共" + std::to_string(pub.zh_result_count) + "注  耗时" + std::to_string(elapsed) + "微秒";
}

void tzhpage::splitbacktest()
{
    pub.holddm.clear();
    if (cb_glqh == zh_nobacktest)
        return;
    const int32_t issue = boxnumber(cb_glqh);
    t_s_dm& dm = pub.workdm;
    if (!findissue(dm, issue))
        return;
    const int32_t b = dm.recno();
    for (int32_t r = b; r <= dm.recordcount(); ++r) {
        pub.holddm.append();
        pub.holddm.editrecord(pub.holddm.recno()) = dm.record(r);
    }
    dm.setrecordcount(b - 1);
}

void tzhpage::restorebacktest()
{
    t_s_dm& dm = pub.workdm;
    for (int32_t r = 1; r <= pub.holddm.recordcount(); ++r) {
        dm.append();
        dm.editrecord(dm.recno()) = pub.holddm.record(r);
    }
}

bool tzhpage::compilelhconds(std::vector<tnodeptr>& trees)
{
    return compilezbtable(pub, pub.lhselfzb_list, pub.lhselfzb_count, trees);
}

bool tzhpage::compilefqconds(std::vector<tnodeptr>& trees)
{
    return compilezbtable(pub, pub.fqselfzb_list, pub.fqselfzb_count, trees);
}

// ---- Condition files

tzhfileset tzhpage::zhfileset()
{
    tzhfileset set;
    set.general = true;
    const int32_t lo = std::max(pub.zmin, 0), hi = std::min(pub.zmax, zh_maxnum);
    set.zsel = flagsof(zsel, lo, hi);
    set.zdm = flagsof(zdm, lo, hi);
    set.nothistory = cb_nothistory;
    set.notequaldist = cb_notequaldist;
    set.specnext = cb_specnext;
    set.rcnumlimit = cb_rcnumlimit;
    set.rcnum_from = combo_rcnum_from;
    set.rcnum_to = combo_rcnum_to;
    const auto rows = [](const auto& table, int32_t count, auto& out) {
        out.assign(table.begin() + 1, table.begin() + 1 + count);
    };
    rows(pub.regularzb_list, pub.regularzb_count, set.regular);
    rows(pub.selfzb_list, pub.selfzb_count, set.self);
    rows(pub.selfcond_list, pub.selfcond_count, set.numrows);
    rows(pub.selfcond_ws_list, pub.selfcond_ws_count, set.tailrows);
    set.adv.assign(tfuncpart_collect.begin(), tfuncpart_collect.begin() + tfuncpart_collect_count);
    return set;
}

std::vector<std::string> tzhpage::zhlines()
{
    collectregularzb();
    collectfuncpart();
    return zhfilelines(zhfileset());
}

bool tzhpage::savedzh(const std::string& file, bool saved)
{
    if (!saved)
        pub.notifier->showmessage(savefaultmessage(file, "“" + file + "”"));
    return saved;
}

bool tzhpage::savezhfile(const std::string& name)
{
    const std::string file = zhfilename(name);
    return savedzh(file, savetextlines(file, zhlines()));
}

void tzhpage::saverestorepoint(const std::string& name)
{
    waitrestorepoint();
    restoresavefile_ = zhfilename(name);
    if (!restoresave_)
        restoresave_ = std::make_unique<tzhlater>();
    const std::vector<std::string> lines = zhlines();
    try {
        restoresave_->post([file = restoresavefile_, lines] { return savetextlines(file, lines); });
    } catch (const std::system_error&) {
        savedzh(restoresavefile_, savetextlines(restoresavefile_, lines)); // no thread to be had
    }
}

void tzhpage::waitrestorepoint()
{
    if (restoresave_ && !restoresave_->wait())
        savedzh(restoresavefile_, false);
}

tpartload tzhpage::loadzhfile(const std::string& name)
{
    const auto lines = readlinesortell(*pub.notifier, name, name, "无法读取过滤条件文件：" + name);
    if (!lines)
        return tpartload::none;
    tzhfileset set;
    std::size_t badline = 0;
    std::string error;
    const bool whole = parsezhfile(*lines, tfuncpart_count, set, badline, error);
    // What was read before a bad line stays in the tables.
    applyzhfile(set);
    if (whole)
        return tpartload::whole;
    // The close writes exitset.zh whatever was loaded: the file read only in part is kept first.
    if (std::error_code ec; std::filesystem::equivalent(name, pub.exepath + "exitset.zh", ec))
        exitsetpartial_ = true;
    pub.notifier->showmessage(partialreadmsg(name, "第" + std::to_string(badline) + "行", error));
    return tpartload::partial;
}

void tzhpage::applyzhfile(const tzhfileset& set)
{
    resetzqgl();
    const int32_t lo = std::max(pub.zmin, 0), hi = std::min(pub.zmax, zh_maxnum);
    if (set.general) {
        // Items beyond the kind's last number are not the kind's.
        for (std::size_t i = 0; i < set.zsel.size() && lo + static_cast<int32_t>(i) <= hi; ++i)
            zsel[static_cast<std::size_t>(lo) + i] = set.zsel[i];
        for (std::size_t i = 0; i < set.zdm.size() && lo + static_cast<int32_t>(i) <= hi; ++i)
            zdm[static_cast<std::size_t>(lo) + i] = set.zdm[i];
        cb_nothistory = set.nothistory;
        cb_notequaldist = set.notequaldist;
        cb_specnext = set.specnext;
        cb_rcnumlimit = set.rcnumlimit;
        cb_rcnumlimitclick();
        combo_rcnum_from = set.rcnum_from;
        combo_rcnum_to = set.rcnum_to;
    }
    const auto fill = [](const auto& rows, auto& table, int32_t& count) {
        std::copy(rows.begin(), rows.end(), table.begin() + 1);
        count = static_cast<int32_t>(rows.size());
    };
    fill(set.regular, pub.regularzb_list, pub.regularzb_count);
    fill(set.self, pub.selfzb_list, pub.selfzb_count);
    fill(set.numrows, pub.selfcond_list, pub.selfcond_count);
    fill(set.tailrows, pub.selfcond_ws_list, pub.selfcond_ws_count);
    std::copy(set.adv.begin(), set.adv.end(), tfuncpart_collect.begin());
    tfuncpart_collect_count = static_cast<int32_t>(set.adv.size());

    const bool lotto = pub.curcp().ltorsz == 1;
    if (lotto) {
        m_zqkxhm.clear();
        m_zqdm.clear();
        for (int32_t c = lo; c <= hi; ++c) {
            if (zsel[static_cast<std::size_t>(c)])
                m_zqkxhm += inttostr2(c) + " ";
            if (zdm[static_cast<std::size_t>(c)])
                m_zqdm += inttostr2(c) + " ";
        }
        for (const tselfcond_item& row : set.numrows)
            lb_selfcond.push_back(selfcondline(row));
    }
    for (const tselfcond_item& row : set.tailrows)
        lb_wsset.push_back(wssetline(row, lotto));
    for (const tselfzbnode& row : set.self)
        lb_selfzb.push_back(selfzbline(row));
    selectregularzb();
    showfuncpart();
}

void tzhpage::restorelast()
{
    waitrestorepoint();
    if (restorering.isempty()) {
        pub.notifier->showmessage("没有过滤条件可供恢复");
        return;
    }
    restorering.pop();
    const std::string file = pub.exepath + restorepointname(restorering.newest);
    if (filemissing(file)) {
        pub.notifier->showmessage("恢复上一次过滤条件的相关文件不存在：" + restorepointname(restorering.newest));
        return;
    }
    (void)loadzhfile(file); // reported
}

void tzhpage::saveexit()
{
    waitrestorepoint();
    const std::string exitset = pub.exepath + "exitset.zh";
    // A file of the last conditions that was loaded only in part is kept before it is written
    // over; when it cannot be kept it is not written.
    if (exitsetpartial_ && !keepdamagedfile(*pub.notifier, exitset, "过滤条件文件"))
        return;
    exitsetpartial_ = false;
    // Reported; the restore points then stay, the last conditions on disk.
    if (!savezhfile(exitset))
        return;
    // One left behind is harmless: the next run writes its ring afresh before reading it.
    for (int32_t n = 0; n < zh_restorepoints; ++n)
        (void)removeprogramfile(pub.exepath + restorepointname(n));
}

// ---- Common indicators and advanced rows

namespace {

// The lines of one of the page's own database files. A missing one is said in the page's own
// words, which name no file; one that is there but cannot be read is named with its fault.
std::optional<std::vector<std::string>> readpagefile(tpublic& pub, const std::string& name, const char* missing)
{
    const std::string path = pub.path(name);
    treadfault fault = treadfault::none;
    std::vector<std::string> lines = readtextlines(path, file_maxbytes, fault);
    if (fault == treadfault::none)
        return lines;
    pub.notifier->showmessage(fault == treadfault::missing ? std::string(missing)
                                                           : readfaultmessage(fault, path, name, file_maxbytes));
    return std::nullopt;
}

} // namespace

void tzhpage::loadregularzb()
{
    tc_regular.clear();
    tc_regular_index = 0;
    const std::string name = isrxplayway() ? std::string("database/zhzbcollect_prx.zbc")
                                           : "database/zhzbcollect_p" + std::to_string(pub.zcount) +
                                                 std::to_string(pub.fcount) + ".zbc";
    const auto lines = readpagefile(pub, name, "超强组号中缺少常用指标的相关文件。");
    if (!lines)
        return;
    int32_t rows = 0, shown = 0;
    bool full = false;
    for (const std::string& line : *lines) {
        std::string group;
        tzbcollect_node_data_type item;
        const tzbcollectline kind = parsezbcollectline(line, group, item);
        if (kind == tzbcollectline::empty)
            continue;
        full = shown >= loadallinfo_lines || (kind == tzbcollectline::item && rows >= loadzbinfo_rows);
        if (full)
            break;
        if (kind == tzbcollectline::group) {
            tloadallinfo[static_cast<std::size_t>(shown++)] = {-1, group};
            tc_regular.push_back(std::move(group));
        } else {
            tloadzbinfo_data& row = tloadzbinfo[static_cast<std::size_t>(rows)];
            row = tloadzbinfo_data();
            row.name = item.zb_name;
            row.code = item.zb_code;
            tloadallinfo[static_cast<std::size_t>(shown++)] = {rows++, std::move(item.zb_name)};
        }
    }
    tloadzbinfo_count = rows;
    tloadallinfo_count = shown;
    tc_regular.emplace_back(summarytab);
    sb_loadzb_v = 1;
    sb_loadzb_v_max = std::max(1, shown);
    if (full)
        pub.notifier->showmessage("常用指标文件超出了表格的容量（" + std::to_string(loadzbinfo_rows) + "个指标，" +
                                  std::to_string(loadallinfo_lines) + "行），其余部分已忽略。");
}

void tzhpage::loadfuncpart()
{
    const std::string name = "database/funcpart.fp";
    const auto lines = readpagefile(pub, name, "缺少高级条件的相关文件。");
    if (!lines)
        return;
    tfuncpart_count = 0;
    for (const std::string& line : *lines) {
        if (tfuncpart_count >= funcpart_rows) {
            pub.notifier->showmessage("高级条件文件中的条件类型超过" + std::to_string(funcpart_rows) + "个，其余部分已忽略。");
            break;
        }
        tfuncpart[static_cast<std::size_t>(tfuncpart_count++)] = {trim(line), ""};
    }
}

int32_t tzhpage::collectregularzb()
{
    int32_t unvalued = -1;
    pub.regularzb_count = 0;
    for (int32_t i = 0; i < tloadzbinfo_count; ++i) {
        const tloadzbinfo_data& row = tloadzbinfo[static_cast<std::size_t>(i)];
        if (!row.selected)
            continue;
        tselfzbnode& to = pub.regularzb_list[static_cast<std::size_t>(++pub.regularzb_count)];
        to.name = row.name;
        to.code = row.code;
        to.tolerance = row.tolerance;
        to.values = row.values;
        if (row.values.empty())
            unvalued = i;
    }
    return unvalued;
}

void tzhpage::collectfuncpart()
{
    tfuncpart_collect_count = 0;
    for (int32_t i = 0; i < tfuncpart_count; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (advsel[r])
            tfuncpart_collect[static_cast<std::size_t>(tfuncpart_collect_count++)] = {advtext[r], tfuncpart[r].formula, i,
                                                                                      advrc[r]};
    }
}

void tzhpage::selectregularzb()
{
    std::string missing;
    for (int32_t r = 1; r <= pub.regularzb_count; ++r) {
        const tselfzbnode& row = pub.regularzb_list[static_cast<std::size_t>(r)];
        const auto end = tloadzbinfo.begin() + tloadzbinfo_count;
        const auto found = std::find_if(tloadzbinfo.begin(), end, [&](const tloadzbinfo_data& d) { return d.code == row.code; });
        if (found != end) {
            found->selected = 1;
            found->tolerance = row.tolerance;
            found->values = row.values;
            continue;
        }
        tselfzbnode moved = row;
        moved.name = row.code;
        const std::string line = selfzbline(moved);
        if (appendcondrow(pub.selfzb_list, pub.selfzb_count, std::move(moved), *pub.notifier))
            lb_selfzb.push_back(line);
        missing += "指标" + std::to_string(r) + ":" + row.code + " ";
    }
    if (!missing.empty())
        pub.notifier->showmessage("由于用户对组号面版中常用指标的删减，以下指标在常用指标列表中已无法找到：" + missing +
                                  ",现已将这些指标保存内容转载到自定义指标过滤面版中，不影响过滤");
}

void tzhpage::showfuncpart()
{
    for (int32_t i = 0; i < tfuncpart_count; ++i) {
        const auto r = static_cast<std::size_t>(i);
        advsel[r] = false;
        advtext[r].clear();
        tfuncpart[r].formula.clear();
    }
    for (int32_t i = 0; i < tfuncpart_collect_count; ++i) {
        const tfuncpart_collect_data& e = tfuncpart_collect[static_cast<std::size_t>(i)];
        if (e.row < 0 || e.row >= tfuncpart_count)
            continue;
        const auto r = static_cast<std::size_t>(e.row);
        advtext[r] = e.text;
        tfuncpart[r].formula = e.formula;
        advrc[r] = e.tolerance != 0;
        advsel[r] = true;
    }
}

void tzhpage::tc_regularchange(int32_t index)
{
    tc_regular_index = index;
    if (index < 0 || index >= static_cast<int32_t>(tc_regular.size()))
        return;
    const std::string& caption = tc_regular[static_cast<std::size_t>(index)];
    for (int32_t i = 0; i < tloadallinfo_count; ++i) {
        const tloadallinfo_data& line = tloadallinfo[static_cast<std::size_t>(i)];
        if (line.row == -1 && line.text == caption) {
            sb_loadzb_v = i + 1;
            return;
        }
    }
}

std::vector<std::string> tzhpage::regularsummary() const
{
    const auto unvaluedtext = [](int32_t m) { return m > 0 ? "，其中有" + std::to_string(m) + "个条件未取值" : std::string(); };
    std::vector<std::string> lines;
    int32_t total = 0, totalunvalued = 0;
    std::string group;
    bool ingroup = false;
    int32_t n = 0, m = 0;
    const auto endgroup = [&] {
        if (ingroup && n > 0)
            lines.push_back(group + "组共选定条件：" + std::to_string(n) + "个" + unvaluedtext(m));
        n = m = 0;
    };
    for (int32_t i = 0; i < tloadallinfo_count; ++i) {
        const tloadallinfo_data& line = tloadallinfo[static_cast<std::size_t>(i)];
        if (line.row == -1) {
            endgroup();
            group = line.text;
            ingroup = true;
            continue;
        }
        const tloadzbinfo_data& row = tloadzbinfo[static_cast<std::size_t>(line.row)];
        if (!row.selected)
            continue;
        // Rows above the first group header count in the total only.
        ++n;
        ++total;
        if (row.values.empty()) {
            ++m;
            ++totalunvalued;
        }
    }
    endgroup();
    lines.insert(lines.begin(), {"常用指标中，总共选定条件：" + std::to_string(total) + "个" + unvaluedtext(totalunvalued), ""});
    return lines;
}

// ---- The result grid

int32_t tzhpage::groupsize() const
{
    return std::clamp(resultsize > 0 ? resultsize : pub.zcount, 0, tzh_result::rowsize);
}

void tzhpage::clearresult()
{
    pub.zh_result_count = 0;
    resultsize = 0;
    resultheader = {"序号"};
    for (int32_t i = 1; i <= pub.zcount; ++i)
        resultheader.push_back(pub.curcp().zh_label + std::to_string(i));
    resultfirst = 1;
    resultlast = 0;
    l_zh_pageinfo.clear();
    resultcleared = true;
}

void tzhpage::showresultpage()
{
    const int32_t count = pub.zh_result_count;
    resultcleared = false;
    resultpages = count / zh_resultpagesize + (count % zh_resultpagesize ? 1 : 0);
    resultpage = std::clamp(resultpage, 1, std::max(1, resultpages));
    l_zh_pageinfo = "第" + std::to_string(resultpage) + "页/ " + std::to_string(resultpages) + "页";
    resultfirst = (resultpage - 1) * zh_resultpagesize + 1;
    resultlast = std::min(resultpage * zh_resultpagesize, count);
    resultheader = {"序号"};
    for (int32_t i = 1; i <= groupsize(); ++i)
        resultheader.push_back("号" + std::to_string(i));
    if (resultprized)
        resultheader.emplace_back("中奖情况");
}

std::string tzhpage::resultcell(int32_t col, int32_t row) const
{
    if (col < 0 || col >= resultcolcount() || row < 0 || row >= resultrowcount())
        return {};
    if (row == 0)
        return resultheader[static_cast<std::size_t>(col)];
    const int32_t g = resultfirst + row - 1;
    if (col == 0)
        return "第" + std::to_string(g) + "条";
    const tzh_result_item& item = pub.zh_result->row(g);
    const uint8_t byte = item[static_cast<std::size_t>(std::min(col, tzh_result::rowsize) - 1)];
    return resultheader[static_cast<std::size_t>(col)] == "中奖情况" ? std::to_string(byte) : inttostr2(byte);
}

void tzhpage::b_zh_firstpageclick()
{
    resultpage = 1;
    showresultpage();
}

void tzhpage::b_zh_priorpageclick()
{
    if (resultpage > 1)
        --resultpage;
    showresultpage();
}

void tzhpage::b_zh_nextpageclick()
{
    if (resultpage < resultpages)
        ++resultpage;
    showresultpage();
}

void tzhpage::b_zh_lastpageclick()
{
    resultpage = std::max(1, resultpages);
    showresultpage();
}

void tzhpage::n_zq_clearzhclick()
{
    pub.zh_result_count = 0;
    resultsize = 0;
    resultpage = 1;
    showresultpage();
    l_zhgl_tzresult = "投注结果：共0注";
}

void tzhpage::n_clearpredictclick()
{
    if (!removeforecastrow(pub))
        return;
    if (views)
        views->notifyviews();
}

void tzhpage::n_returntoysjgclick()
{
    if (pub.bhno == 0) {
        pub.notifier->showmessage("现在已是原始数据，无需恢复！");
        return;
    }
    // The transform of the draw just before the back-test issue (item index i is draw i + 1),
    // or of the last draw.
    const auto item = std::find(cb_glqh_items.begin(), cb_glqh_items.end(), cb_glqh);
    const auto index = static_cast<int32_t>(item - cb_glqh_items.begin());
    const int32_t r = cb_glqh != zh_nobacktest && item != cb_glqh_items.end() && index > 0 ? index : pub.bhdm.recordcount();
    if (r < 1 || r > pub.bhdm.recordcount()) {
        pub.notifier->showmessage("数据变换表中没有第" + std::to_string(r) + "期的记录，无法恢复到原始投注结果。");
        return;
    }
    const tdraw_rec& rec = pub.bhdm.record(r);
    const int32_t k = std::clamp(pub.zcount, 0, tzh_result::rowsize);
    const auto mapped = [&](uint8_t n) { return n < dm_fieldcount ? rec.fields[n] : -1; };
    for (int32_t g = 1; g <= pub.zh_result_count; ++g) {
        const tzh_result_item& row = pub.zh_result->row(g);
        for (int32_t j = 0; j < k; ++j) {
            const int32_t v = mapped(row[static_cast<std::size_t>(j)]);
            if (v < 0 || v > 255) {
                pub.notifier->showmessage("第" + std::to_string(g) + "注号码在数据变换表中没有对应的原始号码，无法恢复到原始投注结果。");
                return;
            }
        }
    }
    for (int32_t g = 1; g <= pub.zh_result_count; ++g) {
        tzh_result_item& row = pub.zh_result->row(g);
        for (int32_t j = 0; j < k; ++j)
            row[static_cast<std::size_t>(j)] = static_cast<uint8_t>(mapped(row[static_cast<std::size_t>(j)]));
        std::sort(row.begin(), row.begin() + k);
    }
    showresultpage();
    chimes();
}

// ---- The change bus

void tzhpage::datachanged()
{
    const tcursorguard cursor(pub.workdm);
    cb_glqh_items.clear();
    glqhascending_ = true;
    for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r) {
        const int32_t issue = pub.workdm.record(r).fields[0];
        if (issue > lastrealissue)
            break;
        glqhascending_ = glqhascending_ && (r == 1 || issue >= pub.workdm.record(r - 1).fields[0]);
        cb_glqh_items.push_back(std::to_string(issue));
    }
    cb_glqh_items.emplace_back(zh_nobacktest);
    cb_glqh = zh_nobacktest;
}

int32_t tzhpage::glqhindex() const
{
    const std::vector<std::string>& items = cb_glqh_items;
    if (!items.empty() && cb_glqh == zh_nobacktest && items.back() == cb_glqh)
        return static_cast<int32_t>(items.size()) - 1; // the issues before it are numbers
    const auto issue = [](const std::string& text, int64_t& value) {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        return ec == std::errc{} && ptr == end;
    };
    auto it = items.end();
    if (int64_t wanted = 0; glqhascending_ && issue(cb_glqh, wanted)) {
        const auto issues = items.end() - (!items.empty() && items.back() == zh_nobacktest ? 1 : 0);
        it = std::partition_point(items.begin(), issues, [&](const std::string& item) {
            int64_t v = 0;
            return issue(item, v) && v < wanted;
        });
        if (it == issues || *it != cb_glqh)
            it = items.end();
    } else {
        it = std::find(items.begin(), items.end(), cb_glqh);
    }
    return it == items.end() ? -1 : static_cast<int32_t>(it - items.begin());
}

void tzhpage::playwaychanged()
{
    gb_rx = isrxplayway();
    resetzqgl();
    n_zq_clearzhclick();
}

void tzhpage::zbsetchanged()
{
    loadregularzb();
}

// ---- Main-zone condition editing

namespace {

constexpr int32_t wsset_addrows = 255; // 尾号设置 增加 takes rows 1..255

// The rows of table 1..count whose lines (0-based) are not selected, in order.
template <class Row>
void keepunselected(std::vector<Row>& table, int32_t& count, const std::vector<int32_t>& lines)
{
    int32_t kept = 0;
    for (int32_t r = 1; r <= count; ++r) {
        if (std::find(lines.begin(), lines.end(), r - 1) != lines.end())
            continue;
        if (++kept != r) // a row moved onto itself would lose its values
            table[static_cast<std::size_t>(kept)] = std::move(table[static_cast<std::size_t>(r)]);
    }
    count = kept;
}

template <class Row, class Line>
std::vector<std::string> listlines(const std::vector<Row>& table, int32_t count, Line line)
{
    std::vector<std::string> lines;
    for (int32_t r = 1; r <= count; ++r)
        lines.push_back(line(table[static_cast<std::size_t>(r)]));
    return lines;
}

tselfzbnode zbrow(const std::string& name, const std::string& code, bool tolerance, std::vector<int32_t> values)
{
    tselfzbnode row;
    row.name = name;
    row.code = code;
    row.tolerance = tolerance;
    row.values = std::move(values);
    return row;
}

} // namespace

void tzhpage::rb_cgzhclick()
{
    rb_jxzh = false;
    b_filter = "常规过滤";
    b_xzsgl_enabled = false;
    me_jxzh_enabled = false;
    me_jxzh.clear();
}

void tzhpage::rb_jxzhclick()
{
    rb_jxzh = true;
    b_filter = "机选组号";
    b_xzsgl_enabled = true;
    me_jxzh_enabled = true;
    me_jxzh = "10";
}

void tzhpage::setnumflags(bool dm, const std::vector<bool>& highlighted)
{
    tnumflags& flags = dm ? zdm : zsel;
    std::string& memo = dm ? m_zqdm : m_zqkxhm;
    memo.clear();
    for (int32_t n = std::max(pub.zmin, 0); n <= std::min(pub.zmax, zh_maxnum); ++n) {
        const auto i = static_cast<std::size_t>(n);
        flags[i] = i < highlighted.size() && highlighted[i] ? -1 : 0;
        if (flags[i])
            memo += inttostr2(n) + " ";
    }
}

bool tzhpage::zbvaluerange(const std::string& code, int32_t& min, int32_t& max)
{
    return ::zbvaluerange(pub, code, min, max);
}

bool zbvaluerange(tpublic& pub, const std::string& code, int32_t& min, int32_t& max)
{
    try {
        if (getgstextmaxmin(pub, code, 1, pub.workdm.recordcount(), max, min))
            return true;
        pub.notifier->showmessage(zh_badzbtext);
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what()); // a formula that fails on a past draw
    }
    return false;
}

bool tzhpage::hasroom(tcondtable table)
{
    const auto [count, capacity] = [&]() -> std::pair<int32_t, int32_t> {
        switch (table) {
        case tcondtable::selfzb: return {pub.selfzb_count, selfzb_rows};
        case tcondtable::lhselfzb: return {pub.lhselfzb_count, selfzb_rows};
        case tcondtable::fqselfzb: return {pub.fqselfzb_count, selfzb_rows};
        case tcondtable::selfcond: return {pub.selfcond_count, selfcond_rows};
        case tcondtable::wsset: return {pub.selfcond_ws_count, selfcond_ws_rows};
        case tcondtable::wssetadd: break;
        }
        return {pub.selfcond_ws_count, wsset_addrows};
    }();
    if (count < capacity)
        return true;
    pub.notifier->showmessage(condtablefull(capacity));
    return false;
}

bool tzhpage::addselfzb(const std::string& name, const std::string& code, bool tolerance, std::vector<int32_t> values)
{
    const std::string line = addselfzbline(name, tolerance, values);
    if (!appendcondrow(pub.selfzb_list, pub.selfzb_count, zbrow(name, code, tolerance, std::move(values)), *pub.notifier))
        return false;
    lb_selfzb.push_back(line);
    return true;
}

namespace {

// Only line r of a list changes when its row is modified; the others keep their wording (lines
// from other pages or files). A list short of the table's rows is shown whole first.
void replaceline(std::vector<std::string>& lines, int32_t count, int32_t r, const std::function<void()>& showall,
                 std::string line)
{
    if (static_cast<int32_t>(lines.size()) != count)
        showall();
    lines[static_cast<std::size_t>(r - 1)] = std::move(line);
}

} // namespace

void tzhpage::modifyselfzb(int32_t r, const std::string& name, bool tolerance, std::vector<int32_t> values)
{
    if (r < 1 || r > pub.selfzb_count)
        return;
    tselfzbnode& row = pub.selfzb_list[static_cast<std::size_t>(r)];
    row.name = name;
    row.tolerance = tolerance;
    row.values = std::move(values);
    replaceline(lb_selfzb, pub.selfzb_count, r, [this] { showselfzblist(); },
                modifyselfzbline(name, row.code, tolerance, row.values));
}

bool tzhpage::addselfcond(const tselfcond_item& row)
{
    if (!appendcondrow(pub.selfcond_list, pub.selfcond_count, row, *pub.notifier))
        return false;
    lb_selfcond.push_back(showselfcondline(row));
    return true;
}

void tzhpage::modifyselfcond(int32_t r, const tselfcond_item& row)
{
    if (r < 1 || r > pub.selfcond_count)
        return;
    if (const std::string why = condrowerror(row); !why.empty()) {
        pub.notifier->showmessage(why);
        return;
    }
    pub.selfcond_list[static_cast<std::size_t>(r)] = row;
    replaceline(lb_selfcond, pub.selfcond_count, r, [this] { showselfcondlist(); }, showselfcondline(row));
}

bool tzhpage::addwsset(const tselfcond_item& row)
{
    if (!hasroom(tcondtable::wssetadd) ||
        !appendcondrow(pub.selfcond_ws_list, pub.selfcond_ws_count, row, *pub.notifier))
        return false;
    lb_wsset.push_back(showwssetline(row));
    return true;
}

void tzhpage::modifywsset(int32_t r, const tselfcond_item& row)
{
    if (r < 1 || r > pub.selfcond_ws_count)
        return;
    if (const std::string why = condrowerror(row); !why.empty()) {
        pub.notifier->showmessage(why);
        return;
    }
    pub.selfcond_ws_list[static_cast<std::size_t>(r)] = row;
    replaceline(lb_wsset, pub.selfcond_ws_count, r, [this] { showwssetlist(); }, showwssetline(row));
}

void tzhpage::deleteselfzb(const std::vector<int32_t>& lines)
{
    keepunselected(pub.selfzb_list, pub.selfzb_count, lines);
    showselfzblist();
}

void tzhpage::deleteselfcond(const std::vector<int32_t>& lines)
{
    keepunselected(pub.selfcond_list, pub.selfcond_count, lines);
    showselfcondlist();
}

void tzhpage::deletewsset(const std::vector<int32_t>& lines)
{
    keepunselected(pub.selfcond_ws_list, pub.selfcond_ws_count, lines);
    showwssetlist();
}

void tzhpage::showselfzblist()
{
    lb_selfzb = listlines(pub.selfzb_list, pub.selfzb_count, showselfzbline);
}

void tzhpage::showfqselfzblist()
{
    if (pub.fcount == 1)
        lb_lhgl_selfzb = listlines(pub.lhselfzb_list, pub.lhselfzb_count, showfqselfzbline);
    else if (pub.fcount > 1)
        lb_fqgl_selfzb = listlines(pub.fqselfzb_list, pub.fqselfzb_count, showfqselfzbline);
}

void tzhpage::showselfcondlist()
{
    lb_selfcond = listlines(pub.selfcond_list, pub.selfcond_count, showselfcondline);
}

void tzhpage::showwssetlist()
{
    lb_wsset = listlines(pub.selfcond_ws_list, pub.selfcond_ws_count, showwssetline);
}

void tzhpage::reloadselfcondlist()
{
    showselfcondlist();
}

void tzhpage::reloadwssetlist()
{
    const bool lotto = pub.curcp().ltorsz == 1;
    lb_wsset = listlines(pub.selfcond_ws_list, pub.selfcond_ws_count,
                         [lotto](const tselfcond_item& row) { return reloadwssetline(row, lotto); });
}

bool tzhpage::addforselfzbrow(const std::string& name, const std::string& code, bool tolerance,
                              std::vector<int32_t> values)
{
    const std::string line = addselfzbline(name, tolerance, values);
    if (!addselfzb(name, code, tolerance, std::move(values)))
        return false;
    pub.notifier->showmessage("过滤条件设置结果是：" + line +
                              "。现已成功导出到超强组号的自定义指标条件中。如果点击超强组号中的过滤按钮即可得到组号结果。");
    return true;
}

bool tzhpage::addforfqselfzbrow(const std::string& caption, const std::string& code, bool tolerance,
                                std::vector<int32_t> values)
{
    const bool blue = pub.fcount == 1;
    const std::string line = addselfzbline(caption, tolerance, values);
    if (!appendcondrow(blue ? pub.lhselfzb_list : pub.fqselfzb_list, blue ? pub.lhselfzb_count : pub.fqselfzb_count,
                       zbrow(caption, code, tolerance, std::move(values)), *pub.notifier))
        return false;
    (blue ? lb_lhgl_selfzb : lb_fqgl_selfzb).push_back(line);
    pub.notifier->showmessage("过滤条件设置结果是：" + line + "。现已成功导出到超强组号的" + pub.curcp().spec_label +
                              "自定义指标条件中。如果点击超强组号中的过滤按钮即可得到组号结果。");
    return true;
}

bool tzhpage::addforselfcondrow(const tselfcond_item& row)
{
    if (!appendcondrow(pub.selfcond_list, pub.selfcond_count, row, *pub.notifier))
        return false;
    const std::string line = addforselfcondline(row);
    lb_selfcond.push_back(line);
    pub.notifier->showmessage("过滤条件设置结果是：" + line + "。现已成功导出到超强组号的出号设置条件列表中");
    return true;
}

bool tzhpage::addforselfcond_wsrow(const tselfcond_item& row)
{
    if (!appendcondrow(pub.selfcond_ws_list, pub.selfcond_ws_count, row, *pub.notifier))
        return false;
    const std::string line = addforwssetline(row);
    lb_wsset.push_back(line);
    pub.notifier->showmessage("尾号设置过滤条件：" + line + "。现已成功导出到超强组号的尾号设置中");
    return true;
}

std::string tzhpage::selfzbhint(int32_t line) const
{
    const auto lines = static_cast<int32_t>(lb_selfzb.size());
    if (line < 0 || line >= lines)
        return {};
    return lb_selfzb[static_cast<std::size_t>(line)] + "\n当前行:" + std::to_string(line + 1) +
           " 总行数:" + std::to_string(lines);
}

std::string tzhpage::lhselfzbhint(int32_t line) const
{
    if (line < 0 || line >= pub.lhselfzb_count)
        return {};
    return "该指标代码是：" + pub.lhselfzb_list[static_cast<std::size_t>(line + 1)].code;
}

void tzhpage::toggleregular(int32_t i, int32_t col)
{
    if (i < 0 || i >= tloadzbinfo_count)
        return;
    tloadzbinfo_data& row = tloadzbinfo[static_cast<std::size_t>(i)];
    if (col == 0)
        row.selected ^= 1;
    else if (col == 4)
        row.tolerance ^= 1;
}

void tzhpage::setregularvalues(int32_t i, std::vector<int32_t> values)
{
    if (i >= 0 && i < tloadzbinfo_count)
        tloadzbinfo[static_cast<std::size_t>(i)].values = std::move(values);
}
