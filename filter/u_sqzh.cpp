#include "u_sqzh.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_partload.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_workdm.h"
#include "u_zhgroupfiles.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

constexpr char printfile[] = "temppadnote.txt";
constexpr char toomany[] = "双区组合后得到的注数不能超过50000条，请缩小过滤范围";
constexpr int32_t defaultcount = 10;
constexpr int32_t nolevel = 999; // no prize sorts after every prize

// The prize level of m main and s special numbers hit.
int32_t prizelevel(int32_t m, int32_t s)
{
    if (m == 6)
        return s == 1 ? 1 : 2;
    if (m == 5 && s == 1)
        return 3;
    if (m == 5 || (m == 4 && s == 1))
        return 4;
    if (m == 4 || (m == 3 && s == 1))
        return 5;
    return s == 1 ? 6 : 0;
}

// Pairs (a, b) with a equal to b.
int32_t pairsequal(const uint8_t* a, int32_t na, const std::vector<int32_t>& b)
{
    int32_t n = 0;
    for (int32_t i = 0; i < na; ++i)
        n += static_cast<int32_t>(std::count(b.begin(), b.end(), a[i]));
    return n;
}

} // namespace

tsqzh::tsqzh(tpublic& p) : pub(p), folder(p.exepath) {}

int32_t tsqzh::width() const
{
    return std::clamp(pub.zcount + pub.fcount, 0, sqzh_rowsize - 1);
}

std::string tsqzh::l_sqzh_zs() const
{
    return "投注结果：共" + std::to_string(sqzh_count()) + "注";
}

int32_t tsqzh::gridcols() const
{
    return width() + 1 + (prized ? 1 : 0);
}

std::string tsqzh::cell(int32_t col, int32_t row) const
{
    const int32_t z = std::min(pub.zcount, width());
    if (row == 0) {
        if (col == 0)
            return "序号";
        if (col <= z)
            return pub.curcp().zh_label + std::to_string(col);
        if (col <= width())
            return pub.curcp().spec_label + (pub.fcount == 1 ? "" : std::to_string(col));
        return col == width() + 1 ? "中奖情况" : "";
    }
    if (row < 1 || row > sqzh_count() || col < 0 || col >= gridcols())
        return {};
    const tticket& t = sqzh_result[static_cast<std::size_t>(row - 1)];
    if (col == 0)
        return "第" + std::to_string(row) + "条";
    if (col <= width())
        return inttostr2(t[static_cast<std::size_t>(col - 1)]);
    return sqzh_leveltexts[std::min<std::size_t>(t[static_cast<std::size_t>(width())], std::size(sqzh_leveltexts) - 1)];
}

void tsqzh::changed()
{
    prized = false;
}

bool tsqzh::b_kszhclick(const std::string& style)
{
    const int64_t z = pub.zh_result_count, f = pub.fq_result_count;
    if ((style == "全组合匹配" && z * f > sqzh_maxcount) || z > sqzh_maxcount) {
        pub.notifier->showmessage(toomany);
        return false;
    }
    if (z == 0) {
        pub.notifier->showmessage("主区没有过滤结果，请先在主区号码中得出过滤结果");
        return false;
    }
    if (f == 0) {
        const std::string& label = pub.curcp().spec_label;
        pub.notifier->showmessage(label + "没有过滤结果，请先得出" + label + "过滤结果");
        return false;
    }
    const int32_t zc = std::min(pub.zcount, width()), fc = std::min({pub.fcount, width() - zc, 2});
    const auto ticket = [&](int32_t g, int32_t s) {
        tticket t{};
        const auto& main = pub.zh_result->row(g);
        const auto& spec = pub.fq_result.row(s);
        std::copy_n(main.begin(), zc, t.begin());
        std::copy_n(spec.begin(), fc, t.begin() + zc);
        sqzh_result.push_back(t);
    };
    sqzh_result.clear();
    changed();
    if (style == "顺序匹配") {
        for (int32_t g = 1; g <= z; ++g)
            ticket(g, static_cast<int32_t>((g - 1) % f) + 1);
    } else if (style == "随机匹配") {
        std::uniform_int_distribution<int32_t> pick(1, static_cast<int32_t>(f));
        for (int32_t g = 1; g <= z; ++g)
            ticket(g, pick(pub.randomgen));
    } else if (style == "全组合匹配") {
        sqzh_result.reserve(static_cast<std::size_t>(z * f));
        for (int32_t g = 1; g <= z; ++g)
            for (int32_t s = 1; s <= f; ++s)
                ticket(g, s);
    }
    return true;
}

bool tsqzh::b_zh_jxhmclick(const std::string& counttext)
{
    const std::string text = trim(counttext);
    const std::optional<int32_t> n = text.empty() ? std::optional<int32_t>(defaultcount) : textint(text);
    if (!n) {
        pub.notifier->showmessage(notintmsg(text));
        return false;
    }
    if (*n < 0) {
        pub.notifier->showmessage("机选注数不能是负数");
        return false;
    }
    if (*n > sqzh_maxcount) {
        pub.notifier->showmessage("机选注数不能超过50000注");
        return false;
    }
    const int32_t zc = std::min(pub.zcount, width()), fc = std::min(pub.fcount, width() - zc);
    if (pub.zmax < zc || pub.zmax > 255 || (fc > 0 && (pub.fmax < fc || pub.fmax > 255))) {
        pub.notifier->showmessage("本彩种的号码范围不能机选组号");
        return false;
    }
    std::vector<int32_t> l(static_cast<std::size_t>(pub.zmax));
    std::iota(l.begin(), l.end(), 1);
    std::uniform_int_distribution<std::size_t> position(0, l.size() - 1);
    std::uniform_int_distribution<int32_t> special(1, std::max(pub.fmax, 1));
    sqzh_result.assign(static_cast<std::size_t>(*n), tticket{});
    changed();
    for (tticket& t : sqzh_result) {
        for (std::size_t i = 0; i < l.size(); ++i)
            std::swap(l[i], l[position(pub.randomgen)]);
        std::copy(l.end() - zc, l.end(), t.begin());
        std::sort(t.begin(), t.begin() + zc);
        if (fc == 2) {
            int32_t a = special(pub.randomgen), b = special(pub.randomgen);
            while (b == a)
                b = special(pub.randomgen);
            t[static_cast<std::size_t>(zc)] = static_cast<uint8_t>(std::min(a, b));
            t[static_cast<std::size_t>(zc + 1)] = static_cast<uint8_t>(std::max(a, b));
        } else if (fc > 0) {
            t[static_cast<std::size_t>(zc)] = static_cast<uint8_t>(special(pub.randomgen));
        }
    }
    return true;
}

bool tsqzh::readnumbers(const std::string& text, int32_t count, bool single, std::vector<int32_t>& out) const
{
    out.clear();
    std::string what;
    if (single) {
        const std::optional<int32_t> v = textint(text);
        if (v && *v >= 0 && *v <= 255)
            out.push_back(*v);
        else
            what = "“" + trim(text) + "”不是有效的号码";
    } else {
        what = readtypedgroup(text, '-', out);
    }
    if (what.empty() && static_cast<int32_t>(out.size()) != count)
        what = "应输入" + std::to_string(count) + "个号码";
    if (what.empty())
        return true;
    pub.notifier->showmessage(what);
    return false;
}

bool tsqzh::button14click(const std::string& zhtext, const std::string& spectext)
{
    const int32_t zc = std::min(pub.zcount, width()), fc = width() - zc;
    std::vector<int32_t> drawnz, drawnf;
    if (!readnumbers(zhtext, zc, false, drawnz) || (fc > 0 && !readnumbers(spectext, fc, fc == 1, drawnf)))
        return false;
    std::array<int32_t, 7> levels{};
    for (tticket& t : sqzh_result) {
        const int32_t level = prizelevel(pairsequal(t.data(), zc, drawnz), pairsequal(t.data() + zc, fc, drawnf));
        t[static_cast<std::size_t>(width())] = static_cast<uint8_t>(level);
        ++levels[static_cast<std::size_t>(level)];
    }
    const auto key = [this](const tticket& t) {
        const int32_t level = t[static_cast<std::size_t>(width())];
        return level == 0 ? nolevel : level;
    };
    std::stable_sort(sqzh_result.begin(), sqzh_result.end(),
                     [&](const tticket& a, const tticket& b) { return key(a) < key(b); });
    prized = true;
    m_reward.clear();
    static constexpr const char* names[] = {"一等奖:", "二等奖:", "三等奖:", "四等奖:", "五等奖:", "六等奖:"};
    for (std::size_t l = 1; l <= 6; ++l)
        m_reward += std::string(names[l - 1]) + std::to_string(levels[l]) + "个;";
    m_reward += "未中奖:" + std::to_string(levels[0]) + "个";
    return true;
}

std::vector<std::string> tsqzh::printlines(const std::string& redandred, const std::string& redandblue) const
{
    const std::string a = separator(redandred), b = separator(redandblue);
    const int32_t w = width(), zc = std::min(pub.zcount, w);
    std::vector<std::string> lines;
    lines.reserve(sqzh_result.size());
    for (const tticket& t : sqzh_result) {
        std::string line;
        for (int32_t i = 0; i < w; ++i) {
            line += inttostr2(t[static_cast<std::size_t>(i)]);
            if (i < w - 1)
                line += i == zc - 1 ? b : a;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

bool tsqzh::b_zh_printclick(const std::string& redandred, const std::string& redandblue)
{
    const std::string path = folder + printfile;
    if (!savetextlines(path, printlines(redandred, redandblue))) {
        pub.notifier->showmessage(withsavefaultcause("文件" + path + "无法写入！", path));
        return false;
    }
    pub.notifier->opentext(path);
    return true;
}

bool tsqzh::addpredict(int32_t k)
{
    if (k < 1 || k > sqzh_count()) {
        pub.notifier->showmessage("请先在上边的列表中选择一组号码");
        return false;
    }
    const tticket& t = sqzh_result[static_cast<std::size_t>(k - 1)];
    setforecastrow(pub, std::vector<int32_t>(t.begin(), t.begin() + width()));
    return true;
}

void tsqzh::clearpredict()
{
    removeforecastrow(pub);
}

bool tsqzh::savezh(const std::string& path)
{
    std::vector<std::string> lines;
    lines.reserve(sqzh_result.size());
    for (const tticket& t : sqzh_result) {
        std::string line;
        for (int32_t i = 0; i < width(); ++i)
            line += inttostr2(t[static_cast<std::size_t>(i)]) + " ";
        lines.push_back(std::move(line));
    }
    if (savetextlines(path, lines))
        return true;
    pub.notifier->showmessage(withsavefaultcause("文件" + path + "无法写入！", path));
    return false;
}

bool tsqzh::loadzh(const std::string& path)
{
    const auto lines = readlinesortell(*pub.notifier, path, path, "文件" + path + "无法读取！");
    if (!lines)
        return false;
    std::vector<tticket> tickets;
    const auto w = static_cast<std::size_t>(width());
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::vector<std::string> pieces = splitlist((*lines)[i], ' ');
        if (pieces.empty())
            continue;
        tticket t{};
        if (const std::string fault = filegroup(pieces, w, (*lines)[i], t.data()); !fault.empty()) {
            // The tickets read before the faulty line stay.
            sqzh_result = std::move(tickets);
            changed();
            pub.notifier->showmessage(partialreadmsg(path, "第" + std::to_string(i + 1) + "行", fault));
            return false;
        }
        if (tickets.size() >= static_cast<std::size_t>(sqzh_maxcount)) {
            pub.notifier->showmessage("文件中的组号超过50000注，不能载入");
            return false;
        }
        tickets.push_back(t);
    }
    sqzh_result = std::move(tickets);
    changed();
    return true;
}

bool tsqzh::n_savezh()
{
    // The name as typed, case and all, with ".txt" when it holds none.
    const std::string path = picksavewithext(*pub.notifier, "保存组号结果", "组号结果文件(*.txt)|*.txt", folder, ".txt");
    if (path.empty())
        return false;
    rememberfolder(folder, path);
    return savezh(path);
}

bool tsqzh::n_loadzh()
{
    const std::string path = pickresultfile(*pub.notifier, " 打开组号结果存储文件", folder, false);
    return !path.empty() && loadzh(path);
}

bool tsqzh::readticket(const std::string& zhtext, const std::string& spectext, tticket& t) const
{
    const int32_t zc = std::min(pub.zcount, width()), fc = width() - zc;
    std::vector<int32_t> z, f;
    if (!readnumbers(zhtext, zc, false, z) || (fc > 0 && !readnumbers(spectext, fc, fc < 2, f)))
        return false;
    t = {};
    std::copy(z.begin(), z.end(), t.begin());
    std::copy(f.begin(), f.end(), t.begin() + zc);
    return true;
}

bool tsqzh::addzh(const std::string& zhtext, const std::string& spectext)
{
    tticket t{};
    if (!readticket(zhtext, spectext, t))
        return false;
    if (sqzh_count() >= sqzh_maxcount) {
        pub.notifier->showmessage("组号最多只能有50000注");
        return false;
    }
    sqzh_result.push_back(t);
    changed();
    return true;
}

bool tsqzh::deletezh(int32_t k)
{
    if (k < 1 || k > sqzh_count()) {
        pub.notifier->showmessage("请先在上边的列表中选择一组需要删除的号码");
        return false;
    }
    sqzh_result.erase(sqzh_result.begin() + (k - 1));
    changed();
    return true;
}

bool tsqzh::canmodify(int32_t k) const
{
    if (k >= 1 && k <= sqzh_count())
        return true;
    pub.notifier->showmessage("请先在上边的列表中选择一组需要修改的号码");
    return false;
}

bool tsqzh::modifyzh(int32_t k, const std::string& zhtext, const std::string& spectext)
{
    if (!canmodify(k))
        return false;
    if (pub.curcp().hasspec == 1 && trim(spectext).empty()) {
        pub.notifier->showmessage(pub.curcp().spec_label + "不能为空");
        return false;
    }
    tticket t{};
    if (!readticket(zhtext, spectext, t))
        return false;
    sqzh_result[static_cast<std::size_t>(k - 1)] = t;
    changed();
    return true;
}

std::string tsqzh::zhtext(int32_t k) const
{
    if (k < 1 || k > sqzh_count())
        return {};
    const tticket& t = sqzh_result[static_cast<std::size_t>(k - 1)];
    std::string text;
    for (int32_t i = 0; i < std::min(pub.zcount, width()); ++i)
        text += (i ? "-" : "") + inttostr2(t[static_cast<std::size_t>(i)]);
    return text;
}

std::string tsqzh::spectext(int32_t k) const
{
    if (k < 1 || k > sqzh_count())
        return {};
    const tticket& t = sqzh_result[static_cast<std::size_t>(k - 1)];
    std::string text;
    for (int32_t i = std::min(pub.zcount, width()); i < width(); ++i)
        text += (text.empty() ? "" : "-") + inttostr2(t[static_cast<std::size_t>(i)]);
    return text;
}
