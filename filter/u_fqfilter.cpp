#include "u_fqfilter.h"

#include "u_drawentry.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_partload.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_workdm.h"
#include "u_zhgroupfiles.h"

#include <algorithm>

namespace {

constexpr int32_t pairsize = 2;

} // namespace

tfqfilter::tfqfilter(tzhpage& p) : page(p), pub(p.pub), folder(p.pub.exepath) {}

tspeczb tfqfilter::selfzb() const
{
    return tspeczb(page, false);
}

void tfqfilter::memos()
{
    m_fqkxhm.clear();
    m_fqdm.clear();
    for (int32_t j = std::max(pub.fmin, 0); j <= std::min(pub.fmax, zh_maxnum); ++j) {
        if (fsel[static_cast<std::size_t>(j)])
            m_fqkxhm += inttostr2(j) + " ";
        if (fdm[static_cast<std::size_t>(j)])
            m_fqdm += inttostr2(j) + " ";
    }
}

bool tfqfilter::setnumflags(bool dm, const std::vector<bool>& highlighted)
{
    tnumflags& flags = dm ? fdm : fsel;
    flags.fill(0);
    int32_t n = 0;
    for (int32_t j = std::max(pub.fmin, 0); j <= std::min(pub.fmax, zh_maxnum); ++j) {
        const auto i = static_cast<std::size_t>(j);
        flags[i] = i < highlighted.size() && highlighted[i] ? -1 : 0;
        n += flags[i] != 0;
    }
    bool ok = true;
    if (dm && n > pub.fcount) {
        pub.notifier->showmessage("选择副区胆码不能大于2个");
        fdm.fill(0);
        ok = false;
    }
    memos();
    return ok;
}

void tfqfilter::handnumbers(bool dm, const std::vector<bool>& flagged, const std::string& text)
{
    tnumflags& flags = dm ? fdm : fsel;
    for (std::size_t n = 0; n < flags.size(); ++n)
        flags[n] = n < flagged.size() && flagged[n] ? -1 : 0;
    (dm ? m_fqdm : m_fqkxhm) = text;
}

void tfqfilter::resetfqgl()
{
    fsel.fill(0);
    fdm.fill(0);
    for (int32_t j = std::max(pub.fmin, 1); j <= std::min(pub.fmax, zh_maxnum); ++j)
        fsel[static_cast<std::size_t>(j)] = -1;
    memos();
    for (tspecrow& r : rows) {
        r.values.clear();
        r.ticked = false;
    }
    rc.on = false;
    pub.fqselfzb_count = 0;
    page.lb_fqgl_selfzb.clear();
}

void tfqfilter::setvalues(std::size_t i, std::vector<int32_t> values)
{
    std::string& text = edits.at(i);
    text.clear();
    for (const int32_t v : values)
        text += std::to_string(v) + " ";
    rows.at(i).values = std::move(values);
}

std::vector<tfqfilter::tpair> tfqfilter::genfqgroups() const
{
    // With both 胆码 the one pair, with one 胆码 it beside each other selectable number, else
    // every two selectable numbers; in the order of the candidate list.
    std::vector<int32_t> dms, cands;
    for (int32_t j = 1; j <= std::min(pub.fmax, zh_maxnum); ++j) {
        if (fdm[static_cast<std::size_t>(j)])
            dms.push_back(j);
        if (fsel[static_cast<std::size_t>(j)])
            cands.push_back(j);
    }
    std::vector<tpair> pairs;
    if (dms.size() == pairsize) {
        pairs.push_back({dms[0], dms[1]});
    } else if (dms.size() == 1) {
        for (const int32_t c : cands)
            if (!fdm[static_cast<std::size_t>(c)])
                pairs.push_back({std::min(c, dms[0]), std::max(c, dms[0])});
    } else if (dms.empty()) {
        for (std::size_t a = 0; a < cands.size(); ++a)
            for (std::size_t b = a + 1; b < cands.size(); ++b)
                pairs.push_back({cands[a], cands[b]});
    }
    return pairs;
}

bool tfqfilter::checkfqgroup(const tspectests& tests, const tpair& p, int32_t rcfrom, int32_t rcto) const
{
    tdraw_rec& rec = pub.workdm.editrecord(pub.workdm.recordcount());
    rec.fields[pub.zcount + 1] = p[0];
    rec.fields[pub.zcount + 2] = p[1];
    int32_t failures = 0;
    return tests.test(failures) && tspecrc::accepts(rc.on, rcfrom, rcto, failures);
}

bool tfqfilter::run()
{
    if (pub.fcount != pairsize || pub.zcount + pairsize >= dm_fieldcount) {
        pub.notifier->showmessage("副区过滤只适用于有两个副区号码的玩法");
        return false;
    }
    std::vector<const char*> formulas;
    for (const tfqrowinfo& r : fq_rows)
        formulas.push_back(r.formula);
    tspectests tests;
    if (!tests.compile(page, false, formulas, {rows.begin(), rows.end()}))
        return false;
    if (findissue(pub.workdm, qh_predict) != 0) {
        pub.notifier->showmessage("在过滤前，如果预测区存在，必须先清除预测区，否则条件设置可能存在错误。预测区已清除，请你重新设置条件。");
        removeforecastrow(pub);
        return false;
    }
    int32_t rcfrom = 0, rcto = 0;
    if (!rc.read(rcfrom, rcto, *pub.notifier))
        return false;

    std::vector<tpair> kept;
    try {
        const ttempdraw draw(pub.workdm, qh_candidate);
        for (const tpair& p : genfqgroups())
            if (checkfqgroup(tests, p, rcfrom, rcto))
                kept.push_back(p);
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
        return false;
    }
    if (kept.size() > static_cast<std::size_t>(tfzh_result::capacity)) {
        pub.notifier->showmessage("符合条件的副号组有" + std::to_string(kept.size()) +
                                  "个，超过了100个，请增加过滤条件后再过滤");
        return false;
    }
    pub.fq_result_count = 0;
    for (const auto& p : kept)
        pub.fq_result.row(++pub.fq_result_count) = {static_cast<uint8_t>(p[0]), static_cast<uint8_t>(p[1])};
    caption = "超强组号  已得到符合条件的副号组有" + std::to_string(pub.fq_result_count) + "个";
    showfqresult();
    return true;
}

std::string tfqfilter::cell(int32_t col, int32_t row) const
{
    static constexpr const char* header[] = {"序号", "副号一", "副号二"};
    if (col < 0 || col > pairsize)
        return {};
    if (row == 0)
        return header[col];
    if (row < 1 || row > pub.fq_result_count)
        return {};
    return col == 0 ? "第" + std::to_string(row) + "条" : inttostr2(pub.fq_result.row(row)[static_cast<std::size_t>(col - 1)]);
}

void tfqfilter::showfqresult()
{
    l_fqgl_tzresult = "投注结果：共" + std::to_string(pub.fq_result_count) + "注";
}

bool tfqfilter::addpredict(int32_t row)
{
    if (pub.fq_result_count == 0)
        return false;
    if (row < 1 || row > pub.fq_result_count)
        row = 1;
    const auto& pair = pub.fq_result.row(row);
    t_s_dm& dm = pub.workdm;
    if (const int32_t at = findissue(dm, qh_predict); at != 0 && pub.zcount + pairsize < dm_fieldcount) {
        // The main numbers another tab put there stay.
        dm.editrecord(at).fields[pub.zcount + 1] = pair[0];
        dm.editrecord(at).fields[pub.zcount + 2] = pair[1];
        return true;
    }
    std::vector<int32_t> numbers;
    for (int32_t j = 1; j <= pub.zcount; ++j)
        numbers.push_back(j);
    numbers.push_back(pair[0]);
    numbers.push_back(pair[1]);
    setforecastrow(pub, numbers);
    return true;
}

bool tfqfilter::savezh(const std::string& path)
{
    std::vector<std::string> lines;
    for (int32_t r = 1; r <= pub.fq_result_count; ++r)
        lines.push_back(inttostr2(pub.fq_result.row(r)[0]) + " " + inttostr2(pub.fq_result.row(r)[1]) + " ");
    if (savetextlines(path, lines))
        return true;
    pub.notifier->showmessage(withsavefaultcause("文件" + path + "无法写入！", path));
    return false;
}

bool tfqfilter::loadzh(const std::string& path)
{
    const auto lines = readlinesortell(*pub.notifier, path, path, "文件" + path + "无法读取！");
    if (!lines)
        return false;
    std::vector<std::array<uint8_t, 2>> pairs;
    const auto take = [&] {
        pub.fq_result_count = 0;
        for (const auto& p : pairs)
            pub.fq_result.row(++pub.fq_result_count) = p;
        showfqresult();
    };
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::vector<std::string> pieces = splitlist((*lines)[i], ' ');
        if (pieces.empty())
            continue; // a blank line holds no pair
        std::array<uint8_t, 2> pair{};
        if (const std::string fault = filegroup(pieces, pairsize, (*lines)[i], pair.data()); !fault.empty()) {
            // The pairs read before the faulty line stay.
            take();
            pub.notifier->showmessage(partialreadmsg(path, "第" + std::to_string(i + 1) + "行", fault));
            return false;
        }
        if (pairs.size() >= static_cast<std::size_t>(tfzh_result::capacity)) {
            pub.notifier->showmessage("副区组号最多只能有100组");
            return false;
        }
        pairs.push_back(pair);
    }
    take();
    return true;
}

bool tfqfilter::deletezh(int32_t row)
{
    if (row <= 0 || row > pub.fq_result_count) {
        pub.notifier->showmessage("请先在上边的列表中选择一组需要删除的号码");
        return false;
    }
    for (int32_t r = row; r < pub.fq_result_count; ++r)
        pub.fq_result.row(r) = pub.fq_result.row(r + 1);
    pub.fq_result.row(pub.fq_result_count--) = {};
    showfqresult();
    return true;
}

bool tfqfilter::canmodify(int32_t row) const
{
    if (row > 0 && row <= pub.fq_result_count)
        return true;
    pub.notifier->showmessage("请先在上边的列表中选择一组需要修改的号码");
    return false;
}

bool tfqfilter::readpair(const std::string& text, std::array<uint8_t, 2>& pair) const
{
    std::vector<int32_t> numbers;
    std::string what = readtypedgroup(text, '-', numbers);
    if (what.empty() && numbers.size() != pairsize)
        what = "副区组号应是两个号码";
    if (!what.empty()) {
        pub.notifier->showmessage(what);
        return false;
    }
    pair = {static_cast<uint8_t>(numbers[0]), static_cast<uint8_t>(numbers[1])};
    return true;
}

bool tfqfilter::modifyzh(int32_t row, const std::string& text)
{
    std::array<uint8_t, 2> pair{};
    if (!canmodify(row) || !readpair(text, pair))
        return false;
    pub.fq_result.row(row) = pair;
    return true;
}

bool tfqfilter::addzh(const std::string& text)
{
    std::array<uint8_t, 2> pair{};
    if (!readpair(text, pair))
        return false;
    if (pub.fq_result_count >= tfzh_result::capacity) {
        pub.notifier->showmessage("副区组号最多只能有100组");
        return false;
    }
    pub.fq_result.row(++pub.fq_result_count) = pair;
    showfqresult();
    return true;
}

std::string tfqfilter::rowtext(int32_t row) const
{
    if (row < 1 || row > pub.fq_result_count)
        return {};
    return inttostr2(pub.fq_result.row(row)[0]) + "-" + inttostr2(pub.fq_result.row(row)[1]);
}

bool tfqfilter::n_savezh()
{
    // The name as typed, case and all, with ".txt" when it holds none.
    const std::string path =
        picksavewithext(*pub.notifier, "保存副区组号结果", "组号结果文件(*.txt)|*.txt", folder, ".txt");
    if (path.empty())
        return false;
    rememberfolder(folder, path);
    return savezh(path);
}

bool tfqfilter::n_loadzh()
{
    const std::string path = pickresultfile(*pub.notifier, " 打开副区组号结果存储文件", folder, false);
    return !path.empty() && loadzh(path);
}
