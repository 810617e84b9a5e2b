#include "u_zhglzh.h"

#include "u_btree_node.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zhgl.h"
#include "u_zhglcond.h"
#include "u_zhgroupfiles.h"
#include "u_zhresulttools.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <unordered_set>

namespace {

constexpr char groupfilter[] = "组号结果文件(*.txt)|*.txt";
constexpr char printfile[] = "temppadnote.txt";
constexpr int32_t maxperm = 7; // 7! orderings

bool islottokind(tpublic& pub)
{
    return pub.curcp().ltorsz == 1;
}

std::string list(const std::vector<int32_t>& values)
{
    std::string s;
    for (int32_t v : values)
        s += "," + std::to_string(v);
    return s;
}

// Walks the candidates, each written into the temporary row's fields 1..n and evaluated.
class tenumerator {
public:
    tenumerator(tpublic& pub, const tbtreenode& tree, std::vector<int32_t> values)
        : pub_(pub), tree_(tree), values_(std::move(values)), n_(pub.zcount), lo_(pub.zmin), hi_(pub.zmax),
          lotto_(islottokind(pub))
    {
        std::sort(values_.begin(), values_.end());
    }

    std::vector<std::string> run()
    {
        t_s_dm& dm = pub_.workdm;
        const int32_t recno = dm.recno();
        const bool eof = dm.eof(), bof = dm.bof();
        dm.append();
        row_ = dm.recordcount();
        dm.setrecno(row_);
        rec_ = &dm.editrecord(row_);
        rec_->fields[0] = qh_candidate;
        try {
            if (pub_.curdatainfo().b_permstyle == 1)
                combine(lo_, 0);
            else if (n_ >= 1 && n_ <= 5)
                arrange(0);
        } catch (...) {
            dm.setrecordcount(dm.recordcount() - 1);
            dm.restorecursor(recno, eof, bof);
            throw;
        }
        dm.setrecordcount(dm.recordcount() - 1);
        dm.restorecursor(recno, eof, bof);
        return std::move(out_);
    }

private:
    // Ascending combinations in lexicographic order: take d first, then leave it out.
    void combine(int32_t d, int32_t taken)
    {
        if (taken == n_) {
            test();
            return;
        }
        if (hi_ - d + 1 < n_ - taken)
            return;
        cur_[static_cast<std::size_t>(taken)] = d;
        combine(d + 1, taken + 1);
        combine(d + 1, taken);
    }

    // Ordered arrangements of distinct numbers, position 1 varying slowest.
    void arrange(int32_t p)
    {
        if (p == n_) {
            test();
            return;
        }
        for (int32_t d = lo_; d <= hi_; ++d) {
            if (std::find(cur_.begin(), cur_.begin() + p, d) != cur_.begin() + p)
                continue;
            cur_[static_cast<std::size_t>(p)] = d;
            arrange(p + 1);
        }
    }

    void test()
    {
        for (int32_t k = 0; k < n_; ++k)
            rec_->fields[k + 1] = cur_[static_cast<std::size_t>(k)];
        if (!values_.empty() && !std::binary_search(values_.begin(), values_.end(), tree_.evaluate()))
            return;
        std::string text;
        for (int32_t k = 0; k < n_; ++k) {
            const int32_t v = cur_[static_cast<std::size_t>(k)];
            if (lotto_)
                text += (k > 0 ? " " : "") + inttostr2(v);
            else
                text += std::to_string(v);
        }
        out_.push_back(std::move(text));
    }

    tpublic& pub_;
    const tbtreenode& tree_;
    std::vector<int32_t> values_;
    int32_t n_, lo_, hi_;
    bool lotto_;
    int32_t row_ = 0;
    tdraw_rec* rec_ = nullptr;
    std::array<int32_t, 10> cur_{};
    std::vector<std::string> out_;
};

} // namespace

bool zhforecastruns(tpublic& pub, bool getzh)
{
    const int32_t n = pub.zcount;
    if (!islottokind(pub))
        return n <= 3;
    return getzh && n <= 5 && pub.zmax <= 15 && (n <= 3 || pub.curdatainfo().b_permstyle != 0);
}

bool makegroupcond(tzhgl& z, int32_t i, int32_t h, int32_t style, tzhglcond& cond)
{
    tpublic& s = z.pub;
    const std::string type = z.item(i).item_type;
    const bool fix = style == 0;
    const std::vector<int32_t> a = firstof(z.plannumbers[0], h);
    cond.values = {fix ? 1 : 0};
    if (type == "不定位胆码" || type == "不定位杀码")
        cond.formula = "e_hmzh(0" + list(a) + ")" + (fix ? ">0" : "");
    else if (type == "尾胆" || type == "杀尾")
        cond.formula = "e_whzh(0,0" + list(a) + ")" + (fix ? ">0" : "");
    else if (type == "组选复式" || type.find("任选") != std::string::npos)
        cond.formula = "e_hmzh(0" + list(a) + ")=" + std::to_string(std::min(h, s.zcount));
    else if (type == "直选复式")
        cond.formula = inlist("z_num1", a) + "&" + inlist("z_num2", firstof(z.plannumbers[1], h)) + "&" +
                       inlist("z_num3", firstof(z.plannumbers[2], h));
    else if (type == "不定位两码合值")
        cond.formula = sumcode(a);
    else if (type == "不定位两码差值")
        cond.formula = diffcode(a);
    else if (type == "不定位两码合差")
        cond.formula = sumcode(a) + "#" + diffcode(a);
    else {
        for (const tpairtype& p : pairtypes)
            if (type == p.type) {
                cond.formula = inlist(p.first, a) + "&" + inlist(p.second, firstof(z.plannumbers[1], h));
                return true;
            }
        int32_t lo = 0, hi = 0;
        const bool dd = type == "单选大底" || type == "组选大底";
        if (dd)
            cond.formula = type == "单选大底" ? "z_dxhm" : "z_zxhm";
        else if (type.find(' ') != std::string::npos)
            cond.formula = trim(type.substr(type.find(' ')));
        else {
            s.notifier->showmessage(zhgl_msg_badzb);
            return false;
        }
        try {
            if (!s.mycompiler.compile(cond.formula) || !z.getssjhrange(i, lo, hi))
                throw econverterror();
        } catch (const ezizerror&) {
            s.notifier->showmessage(zhgl_msg_badzb);
            return false;
        }
        cond.values = fix ? a : unnamedentries(z.plannumbers[0], h, hi - lo + 1);
        // The unnamed entries are indexes of the 组选 list; the condition compares numbers.
        if (!fix && type == "组选大底" && !cond.values.empty())
            mapzxindex(cond.values, static_cast<int32_t>(cond.values.size()) - 1, s.zcount);
    }
    return true;
}

std::vector<std::string> enumgroups(tpublic& pub, const tbtreenode& tree, std::vector<int32_t> values)
{
    return tenumerator(pub, tree, std::move(values)).run();
}

bool tzhglgroups::islotto() const
{
    return islottokind(pub);
}

bool tzhglgroups::yctozh(tzhgl& z, int32_t i, std::string_view count, int32_t style, bool getzh)
{
    if (i < 0 || !zhforecastruns(pub, getzh))
        return false;
    const std::optional<int32_t> h = textint(count);
    if (!h) {
        pub.notifier->showmessage(notintmsg(trim(count)));
        return false;
    }
    try {
        tzhglcond cond;
        if (!makegroupcond(z, i, *h, style, cond))
            return false;
        const auto tree = pub.mycompiler.compile(cond.formula);
        if (!tree)
            return false;
        // 杀码 that names the whole range accepts every group: no accepted values at all.
        groups = enumgroups(pub, *tree, std::move(cond.values));
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
        return false;
    }
    return true;
}

std::vector<std::string> tzhglgroups::lines() const
{
    if (islotto())
        return groups;
    const auto perrow = static_cast<std::size_t>(std::max(pub.cpdatainfo.i_zhgl_zh_count_per_row, 1));
    std::vector<std::string> out;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        if (k % perrow == 0)
            out.emplace_back();
        else
            out.back() += " ";
        out.back() += groups[k];
    }
    return out;
}

std::string tzhglgroups::countlabel() const
{
    return "计划组号：" + std::to_string(groups.size()) + "注";
}

std::vector<std::string> tzhglgroups::readgrouplist(const std::vector<std::string>& memo) const
{
    if (islotto())
        return getlczhlist(memo, pub.zcount);
    std::vector<std::string> out;
    for (const std::string& line : memo) {
        std::istringstream words(line);
        for (std::string piece; words >> piece;)
            if (static_cast<int32_t>(piece.size()) == pub.zcount &&
                std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; }))
                out.push_back(piece);
    }
    return out;
}

std::vector<int32_t> tzhglgroups::numbers(const std::string& group) const
{
    std::vector<int32_t> v;
    if (!islotto()) {
        for (char c : group)
            v.push_back(c - '0');
        return v;
    }
    for (std::size_t k = 0; k < group.size(); k += 3) {
        const std::string piece = trim(std::string_view(group).substr(k, 2));
        if (!piece.empty())
            v.push_back(textint(piece).value_or(0));
    }
    return v;
}

std::string tzhglgroups::grouptext(const std::vector<int32_t>& numbers) const
{
    std::string s;
    for (std::size_t k = 0; k < numbers.size(); ++k)
        s += islotto() ? (k > 0 ? " " : "") + inttostr2(numbers[k]) : std::to_string(numbers[k]);
    return s;
}

void tzhglgroups::n_dtoz()
{
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (const std::string& g : groups) {
        std::vector<int32_t> v = numbers(g);
        std::sort(v.begin(), v.end());
        std::string text = grouptext(v);
        if (seen.insert(text).second)
            out.push_back(std::move(text));
    }
    groups = std::move(out);
}

bool tzhglgroups::n_ztod()
{
    std::vector<std::vector<int32_t>> all;
    int64_t total = 0;
    for (const std::string& g : groups) {
        all.push_back(numbers(g));
        if (static_cast<int32_t>(all.back().size()) > maxperm) {
            pub.notifier->showmessage("组号超过7个号码，不能组转直。");
            return false;
        }
        total += ztodorderings(static_cast<int32_t>(all.back().size()));
    }
    // A loaded list may be long: its orderings are held to the group table's capacity.
    if (const std::string why = ztodoverflow(total); !why.empty()) {
        pub.notifier->showmessage(why);
        return false;
    }
    std::vector<std::string> out;
    tpermdata perm;
    for (const std::vector<int32_t>& v : all) {
        const auto n = static_cast<int32_t>(v.size());
        std::vector<int32_t> padded(1, 0);
        padded.insert(padded.end(), v.begin(), v.end());
        perm.permcount = 0;
        buildpermzh(perm, padded, n);
        for (int32_t r = 1; r <= perm.permcount; ++r)
            out.push_back(grouptext({perm.row(r) + 1, perm.row(r) + 1 + n}));
    }
    groups = std::move(out);
    return true;
}

std::string tzhglgroups::copytext() const
{
    std::string s;
    const std::vector<std::string> l = lines();
    for (std::size_t k = 0; k < l.size(); ++k)
        s += (k > 0 ? "\r\n" : "") + l[k];
    return s;
}

bool tzhglgroups::savezh(const std::string& path, const std::vector<std::string>& memo)
{
    if (savetextlines(path, memo))
        return true;
    pub.notifier->showmessage(withsavefaultcause("文件" + path + "无法写入！", path));
    return false;
}

bool tzhglgroups::loadzh(const std::string& path)
{
    const auto read = readtextlines(path);
    if (!read) {
        pub.notifier->showmessage(withcause("文件" + path + "无法读取！", readfaultwhy(path)));
        return false;
    }
    groups = readgrouplist(*read);
    return true;
}

bool tzhglgroups::n_savezh(const std::vector<std::string>& memo)
{
    const std::string path = picksavefile(*pub.notifier, "保存组号结果", groupfilter, folder, withtxt);
    if (path.empty())
        return false;
    rememberfolder(folder, path);
    return savezh(path, memo);
}

bool tzhglgroups::n_loadzh()
{
    const std::string path = pub.notifier->pickfilein(" 打开组号结果存储文件", groupfilter, folder, false);
    if (path.empty())
        return false;
    rememberfolder(folder, path);
    return loadzh(path);
}

void tzhglgroups::n_printzh(const std::vector<std::string>& memo)
{
    const std::string path = folder + printfile;
    if (!savetextlines(path, memo)) {
        pub.notifier->showmessage(withsavefaultcause("文件" + path + "无法写入！", path));
        return;
    }
    pub.notifier->opentext(path);
}

bool tzhglgroups::n_zh_gs(const std::string& text)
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
    pub.cpdatainfo.i_zhgl_zh_count_per_row = *perrow;
    return true;
}

void tzhglgroups::n_zq_lczh(const std::vector<std::string>& lines)
{
    const std::vector<std::string> drop = readgrouplist(lines);
    const std::unordered_set<std::string> set(drop.begin(), drop.end());
    std::erase_if(groups, [&set](const std::string& g) { return set.contains(g); });
}
