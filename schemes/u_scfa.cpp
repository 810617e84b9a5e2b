#include "u_scfa.h"

#include "u_btree_node.h"
#include "u_editlimits.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_textrange.h"

#include <algorithm>
#include <random>

namespace {

constexpr int32_t nowrong = 9999; // no accepted formula missed the period
constexpr int32_t maxcount = 1000;

struct tgroupstyle {
    const char* name;
    int32_t size;
};
// The big-base group styles by index: a formula's value picks an entry of the table.
constexpr tgroupstyle groupstyles[] = {{"单选", 0}, {"组六", 120}, {"组三", 90}, {"组选", 220}};

bool occurs(uint64_t lo, uint64_t hi, int32_t v)
{
    if (v < 0 || v > 127)
        return false;
    return v < 64 ? (lo >> v) & 1u : (hi >> (v - 64)) & 1u;
}

void setbit(uint64_t& lo, uint64_t& hi, int32_t v)
{
    if (v >= 0 && v < 64)
        lo |= uint64_t{1} << v;
    else if (v >= 64 && v < 128)
        hi |= uint64_t{1} << (v - 64);
}

} // namespace

std::string scfacandidate(const std::string& zbcode, const std::vector<int32_t>& coef, int32_t from, int32_t to)
{
    std::string text = "(";
    const std::size_t l = coef.empty() ? 0 : coef.size() - 1;
    for (std::size_t k = 1; k <= l; ++k)
        text += "(" + std::to_string(coef[k - 1]) + "*ref(" + zbcode + "," + std::to_string(k) + "))+";
    text += std::to_string(coef.empty() ? 0 : coef.back());
    return text + ")%" + std::to_string(int64_t{to} - from + 1) + "+" + std::to_string(from);
}

int32_t scfa_maxhsqs(const std::string& zbcode, int32_t from, int32_t to)
{
    const auto digits = [](int64_t v) { return static_cast<int64_t>(std::to_string(v).size()); };
    // "(" ... "99)%" range "+" from, and room for the quick prefix "[q]".
    int64_t length = 1 + 2 + 2 + digits(int64_t{to} - from + 1) + 1 + digits(from) + 3;
    int32_t l = 0;
    // Each term "(99*ref(code,k))+" is at least 13 characters: the loop ends within 5,100 turns.
    for (;; ++l) {
        const int64_t term = 12 + static_cast<int64_t>(zbcode.size()) + digits(l + 1);
        if (length + term > longedit_maxchars)
            return l;
        length += term;
    }
}

tscfasearch::tscfasearch(tpublic& pub, tdraw draw) : pub_(pub), draw_(std::move(draw)) {}

namespace {

// The settings no run can use, with the message that says why; empty when they are sound.
std::string refusal(const tscfasettings& s)
{
    if (s.count < 1 || s.count > maxcount)
        return "公式个数必须在1到" + std::to_string(maxcount) + "之间";
    // Each candidate sums L terms: an L whose formula the formula edits could not hold is
    // refused; a negative one combines no draw.
    if (const int32_t most = scfa_maxhsqs(s.zbcode, s.from, s.to); s.hsqs > most)
        return "回溯期数不能大于" + std::to_string(most);
    // The modulus is to - from + 1: a range upside down would divide by zero or fold wrongly.
    if (s.to < s.from)
        return range_upsidedown;
    if (s.kind == tscfakind::ddtj && s.ddstyle > 0 && s.ddstyle <= 3) {
        const tgroupstyle& g = groupstyles[s.ddstyle];
        if (s.from < 1 || s.to > g.size)
            return std::string(g.name) + "的取值范围必须在1到" + std::to_string(g.size) + "之间";
    }
    if (s.search && s.lastqh < s.firstqh)
        return "搜索范围有误：结束期号不能在起始期号之前";

    return {};
}

} // namespace

std::string tscfasearch::start(const tscfasettings& given)
{
    if (std::string message = refusal(given); !message.empty())
        return message;
    // k = 1..L is empty for a negative L: the candidate is c0 alone, as for L = 0.
    tscfasettings s = given;
    s.hsqs = std::max(s.hsqs, 0);
    tnodeptr indicator, target;
    try {
        indicator = pub_.mycompiler.compile(s.zbcode);
        if (s.search && s.kind == tscfakind::selfzb)
            target = pub_.mycompiler.compile(s.targetgs);
    } catch (const ezizerror&) {
    }
    if (!indicator)
        return "指标有误";
    if (s.search && s.kind == tscfakind::selfzb && !target)
        return "目标公式有误";

    s_ = s;
    gs_.assign(static_cast<std::size_t>(s.count), std::string());
    done_ = 0;
    started_ = ended_ = std::chrono::steady_clock::now();
    running_ = true;
    if (!s.search)
        return {};

    t_s_dm& dm = pub_.workdm;
    int32_t first = 0;
    for (int32_t r = 1; r <= dm.recordcount() && !first; ++r)
        if (dm.record(r).fields[0] == s.firstqh)
            first = r;
    if (!first) {
        stop();
        return {};
    }
    periodrec_.clear();
    for (int32_t r = first; r <= dm.recordcount() && dm.record(r).fields[0] <= s.lastqh; ++r)
        periodrec_.push_back(r);

    base_ = std::max(1, first - s.hsqs);
    if (!readvalues(*indicator, target.get())) {
        running_ = false;
        return target ? "目标公式计算出错" : "指标计算出错";
    }
    readdraws();
    firstwrong_.assign(periodrec_.size(), nowrong);
    wrongcount_.assign(periodrec_.size(), 0);
    return {};
}

bool tscfasearch::readvalues(const tbtreenode& indicator, const tbtreenode* target)
{
    t_s_dm& dm = pub_.workdm;
    const int32_t recno = dm.recno();
    const bool eof = dm.eof(), bof = dm.bof();
    pub_.gsmode = false;
    const std::size_t p = periodrec_.size();
    ind_.clear();
    actual_.assign(p, 0);
    try {
        for (int32_t r = base_; r <= periodrec_.back(); ++r) {
            dm.setrecno(r);
            ind_.push_back(indicator.evaluate());
        }
        if (target)
            for (std::size_t i = 0; i < p; ++i) {
                dm.setrecno(periodrec_[i]);
                actual_[i] = target->evaluate();
            }
    } catch (const ezizerror&) {
        dm.restorecursor(recno, eof, bof);
        return false;
    }
    dm.restorecursor(recno, eof, bof);
    return true;
}

void tscfasearch::readdraws()
{
    const tscfasettings& s = s_;
    const t_s_dm& dm = pub_.workdm;
    const std::size_t p = periodrec_.size();
    masklo_.assign(p, 0);
    maskhi_.assign(p, 0);
    digits_.assign(p, std::string());
    const int32_t zc = pub_.zcount, fc = pub_.fcount;
    const bool special = s.kind == tscfakind::lmsh || s.kind == tscfakind::fqtd;
    for (std::size_t i = 0; i < p; ++i) {
        const int32_t* f = dm.record(periodrec_[i]).fields;
        int32_t n = 0;
        for (int32_t k = 1; k <= zc; ++k) {
            if (!special)
                setbit(masklo_[i], maskhi_[i], s.kind == tscfakind::hmsw ? f[k] % 10 : f[k]);
            digits_[i] += static_cast<char>('0' + f[k] % 10);
            n = n * 10 + f[k] % 10;
        }
        if (special)
            for (int32_t k = zc + 1; k <= zc + fc; ++k)
                setbit(masklo_[i], maskhi_[i], f[k]);
        if (s.kind == tscfakind::ddtj)
            actual_[i] = s.ddstyle == 0 ? n : sortdigits(n, static_cast<uint8_t>(zc));
    }
    const tzxtables& zx = pub_.zxtables;
    const int32_t* tables[] = {nullptr, zx.zx6table.data(), zx.zx3table.data(), zx.zxtable.data()};
    grouptable_ = s.ddstyle > 0 && s.ddstyle <= 3 ? tables[s.ddstyle] : nullptr;
    groupsize_ = s.ddstyle > 0 && s.ddstyle <= 3 ? groupstyles[s.ddstyle].size : 0;
}

void tscfasearch::newgs()
{
    coef_.resize(static_cast<std::size_t>(s_.hsqs) + 1);
    // The program's one generator, unless a test scripts the draws.
    if (draw_) {
        for (int32_t& c : coef_)
            c = draw_();
    } else {
        std::uniform_int_distribution<int32_t> weight(0, 99);
        for (int32_t& c : coef_)
            c = weight(pub_.randomgen);
    }
}

namespace {

// The candidate c (c1..cL, then c0) on record rec, ind holding the indicator from record
// base on. Terms whose draw lies before the first one are left out, with all later terms.
inline int32_t foldedvalue(const int32_t* c, int32_t l, const int32_t* ind, int32_t base, int32_t rec, int64_t n,
                           int32_t from)
{
    int64_t sum = c[l];
    const int32_t terms = std::min(l, rec - 1);
    const int32_t* before = ind + (rec - 1 - base);
    for (int32_t k = 0; k < terms; ++k)
        sum += int64_t{c[k]} * before[-k];
    return static_cast<int32_t>(sum % n + from);
}

} // namespace

int32_t tscfasearch::candidatevalue(int32_t rec) const
{
    return foldedvalue(coef_.data(), s_.hsqs, ind_.data(), base_, rec, int64_t{s_.to} - s_.from + 1, s_.from);
}

int32_t tscfasearch::missrun(std::size_t i) const
{
    int32_t run = 1;
    for (std::size_t j = i; j > 0 && firstwrong_[j - 1] != nowrong; --j)
        ++run;
    for (std::size_t j = i + 1; j < firstwrong_.size() && firstwrong_[j] != nowrong; ++j)
        ++run;
    return run;
}

template <class R>
bool tscfasearch::pass(R right)
{
    // First every verdict, without branches; then the misses in order, where the tallies
    // and the rules act exactly as a period-by-period pass would.
    const std::size_t p = periodrec_.size();
    if (p == 0)
        return false;
    const int32_t* c = coef_.data();
    const int32_t* ind = ind_.data();
    const int32_t* recs = periodrec_.data();
    const int32_t l = s_.hsqs, base = base_, from = s_.from;
    const int64_t n = int64_t{s_.to} - from + 1;
    misses_.resize(p);
    std::size_t* misses = misses_.data();
    std::size_t m = 0;
    for (std::size_t i = 0; i < p; ++i) {
        const bool ok = right(i, foldedvalue(c, l, ind, base, recs[i], n, from));
        misses[m] = i;
        m += !ok;
    }

    touched_.clear();
    missed_.clear();
    const tscfarule &r1 = s_.contwrong, &r2 = s_.fa_contwrong, &r3 = s_.wronggs_per_qs;
    int32_t run = 0, longest = 0;
    for (std::size_t k = 0; k < m; ++k) {
        const std::size_t i = misses[k];
        run = k > 0 && misses[k - 1] + 1 == i ? run + 1 : 1;
        if (firstwrong_[i] == nowrong) {
            firstwrong_[i] = done_ + 1;
            missed_.push_back(i);
        }
        longest = std::max(longest, run);
        if (r1.on && longest > r1.value)
            return false;
        if (r2.on && done_ < r2.first && missrun(i) > r2.value)
            return false;
        ++wrongcount_[i];
        touched_.push_back(i);
        if (r3.on && done_ < r3.first && wrongcount_[i] > r3.value)
            return false;
    }
    // The miss run at the end of the range.
    const int32_t lastrun = m > 0 && misses[m - 1] == p - 1 ? run : 0;
    const tscfarule& r4 = s_.fags_lastlc;
    if (r4.on && done_ < r4.first && (lastrun == 0 || lastrun < r4.value))
        return false;
    const double x = static_cast<double>(p - m) * 100.0 / static_cast<double>(p);
    return s_.bandfrom <= x && x <= s_.bandto;
}

bool tscfasearch::test()
{
    // The verdict by kind, chosen once per candidate so the pass inlines it.
    const uint64_t* lo = masklo_.data();
    const uint64_t* hi = maskhi_.data();
    const int32_t* actual = actual_.data();
    switch (s_.kind) {
    case tscfakind::hmsh:
    case tscfakind::lmsh: return pass([lo, hi](std::size_t i, int32_t v) { return !occurs(lo[i], hi[i], v); });
    case tscfakind::hmtd:
    case tscfakind::fqtd: return pass([lo, hi](std::size_t i, int32_t v) { return occurs(lo[i], hi[i], v); });
    case tscfakind::hmsw:
        // The value's decimal text must not occur in the tail digits written together.
        return pass([this, lo, hi](std::size_t i, int32_t v) {
            if (v >= 0 && v <= 9)
                return !occurs(lo[i], hi[i], v);
            return digits_[i].find(std::to_string(v)) == std::string::npos;
        });
    case tscfakind::selfzb: return pass([actual](std::size_t i, int32_t v) { return v != actual[i]; });
    case tscfakind::ddtj:
        if (!grouptable_)
            return pass([actual](std::size_t i, int32_t v) { return v == actual[i]; });
        return pass([actual, table = grouptable_, size = groupsize_](std::size_t i, int32_t v) {
            return v >= 1 && v <= size && table[v - 1] == actual[i];
        });
    }
    return false;
}

void tscfasearch::rollback()
{
    for (std::size_t i : missed_)
        firstwrong_[i] = nowrong;
    for (std::size_t i : touched_)
        --wrongcount_[i];
    touched_.clear();
}

void tscfasearch::accept(std::string text)
{
    gs_[static_cast<std::size_t>(done_)] = std::move(text);
    ++done_;
}

bool tscfasearch::step()
{
    if (!running_)
        return false;
    newgs();
    if (!s_.search || test())
        accept(candidatetext());
    else
        rollback();
    if (done_ >= s_.count)
        stop();
    return running_;
}

void tscfasearch::stepfor(std::chrono::milliseconds budget)
{
    const auto until = std::chrono::steady_clock::now() + budget;
    while (step() && std::chrono::steady_clock::now() < until) {
    }
}

void tscfasearch::stop()
{
    if (running_)
        ended_ = std::chrono::steady_clock::now();
    running_ = false;
}

int64_t tscfasearch::elapsedms() const
{
    const auto end = running_ ? std::chrono::steady_clock::now() : ended_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - started_).count();
}
