#include "u_predict_scfa.h"

#include "u_btree_node.h"
#include "u_drawrun.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_follow.h"
#include "u_mlszhset.h"
#include "u_notifier.h"
#include "u_predict.h"
#include "u_public.h"
#include "u_s_dm.h"
#include "u_savefault.h"
#include "u_scfa_pool.h"
#include "u_tdshfx.h"

#include <algorithm>
#include <map>
#include <random>

namespace {

constexpr char magicnumbergs[] = "(z_num1+z_num2)%10";

// Accuracy in tenths of a percent: right / periods to three decimals, halves to even.
int32_t permille(int32_t right, int32_t periods)
{
    const int64_t num = int64_t{right} * 1000;
    int64_t q = num / periods;
    const int64_t twice = 2 * (num % periods);
    if (twice > periods || (twice == periods && q % 2 == 1))
        ++q;
    return static_cast<int32_t>(q);
}

int32_t longestrun(const std::vector<uint8_t>& flags)
{
    int32_t run = 0, best = 0;
    for (uint8_t f : flags) {
        run = f ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

int32_t trailingrun(const std::vector<uint8_t>& flags)
{
    int32_t run = 0;
    for (auto it = flags.rbegin(); it != flags.rend() && *it; ++it)
        ++run;
    return run;
}

tnodeptr compileorstop(tpublic& pub, const std::string& text, const std::string& message)
{
    tnodeptr tree;
    try {
        tree = pub.mycompiler.compile(text);
    } catch (const ezizerror&) {
    }
    if (!tree)
        throw ezizerror(message);
    return tree;
}

// Runs f; true when it raised an arithmetic error (overflow, division by zero, a value out
// of range, a floating-point fault). Such a random candidate is rejected and the search goes
// on: one bad candidate must not end a search over thousands of them. A simple formula
// raises a range error only for its text (brackets nested too deep, too many arguments),
// which is no value's fault: withrange false passes it on.
template <class F>
bool arithmeticfails(F&& f, bool withrange = true)
{
    try {
        f();
    } catch (const eintoverflow&) {
        return true;
    } catch (const edivbyzero&) {
        return true;
    } catch (const efloaterror&) {
        return true;
    } catch (const erangeerror&) {
        if (!withrange)
            throw;
        return true;
    }
    return false;
}

// The formula's values on the records from..to (values[r]; the others 0).
std::vector<int32_t> valuesof(tpublic& pub, const tbtreenode& tree, int32_t from, int32_t to)
{
    std::vector<int32_t> v(static_cast<std::size_t>(pub.workdm.recordcount()) + 1);
    rundraws(pub.workdm, std::max(from, 1), std::min(to, pub.workdm.recordcount()),
             [&](int32_t r) { v[r] = tree.evaluate(); });
    return v;
}

} // namespace

std::string poolformula(const std::vector<std::pair<int32_t, std::size_t>>& terms)
{
    std::string body;
    for (const auto& [weight, line] : terms)
        body += (body.empty() ? "" : "+") + std::to_string(weight) + "*(" + std::string(scfa_pool.at(line)) + ")";
    return "ref(" + body + ",1)";
}

std::string makerandgs(tpublic& pub, bool plain)
{
    if (plain)
        return makerandgsplain(pub);
    std::uniform_int_distribution<int32_t> count(3, 8), weight(0, 999);
    std::uniform_int_distribution<std::size_t> line(0, scfa_pool.size() - 1);
    std::vector<std::pair<int32_t, std::size_t>> terms(static_cast<std::size_t>(count(pub.randomgen)));
    for (auto& t : terms)
        t = {weight(pub.randomgen), line(pub.randomgen)};
    return poolformula(terms);
}

tscfa_search::tscfa_search(tpublic& pub, int mode, std::vector<tmlszh_fa_data> items_, const tscfa_limits& limits,
                           int32_t from, int32_t to)
    : randgs([&pub](bool plain) { return makerandgs(pub, plain); }), items(std::move(items_)), pub_(pub),
      mode_(mode), limits_(limits)
{
    // An upside-down range walks from the earlier issue.
    first_ = std::max(1, std::min(from, to));
    periods_ = std::max(0, std::min(std::max(from, to), pub.workdm.recordcount()) - first_ + 1);
    result = pub.magicgs;
}

// What each item is judged by and, for the magic search, each item's ranking for every
// period: neither depends on the candidate formulas.
void tscfa_search::prepare()
{
    prepared_ = true;
    const tcursorguard guard(pub_.workdm);
    // Only the draws a verdict or a ranking reads: the periods, and for the magic rankings
    // every draw before them as well.
    const int32_t from = mode_ == 0 ? 1 : first_, to = first_ + periods_ - 1;
    std::map<std::string, std::vector<int32_t>> cache;
    const auto values = [&](const std::string& text, const std::string& message) -> const std::vector<int32_t>& {
        auto found = cache.find(text);
        if (found == cache.end())
            found = cache.emplace(text, valuesof(pub_, *compileorstop(pub_, text, message), from, to)).first;
        return found->second;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const tmlszh_fa_data& item = items[i];
        const std::string pos = "第" + std::to_string(i + 1) + "个指标代码有误！";
        std::vector<int32_t> judged(periods_);
        if (!item.numberkind()) {
            const std::vector<int32_t>& v = values(item.zb, pos);
            for (int32_t j = 0; j < periods_; ++j)
                judged[j] = v[first_ + j];
        }
        judged_.push_back(std::move(judged));
        if (mode_ != 0)
            continue;
        const std::vector<int32_t>& v = values(item.numberkind() ? magicnumbergs : item.zb, pos);
        std::vector<std::vector<int32_t>> ranks(periods_);
        tgsfollowranker ranker(v, item.qzfrom, item.qzto, item.algorithm);
        for (int32_t j = 0; j < periods_; ++j)
            ranks[j] = ranker.ranking(first_ + j);
        rankings_.push_back(std::move(ranks));
    }
}

std::vector<uint8_t> tscfa_search::wrongs(const tmlszh_fa_data& item, const std::vector<int32_t>& predicted) const
{
    const std::size_t i = static_cast<std::size_t>(&item - items.data());
    std::vector<uint8_t> out(periods_);
    for (int32_t j = 0; j < periods_; ++j) {
        const int32_t V = predicted[j];
        bool right;
        if (item.numberkind()) {
            const int32_t* f = pub_.workdm.record(first_ + j).fields + 1;
            const bool drawn = std::find(f, f + pub_.zcount, V) != f + pub_.zcount;
            right = item.kind == mlszh_dqm ? drawn : !drawn;
        } else {
            right = (judged_[i][j] == V) == (item.kind == mlszh_zbdz);
        }
        out[j] = right ? 0 : 1;
    }
    return out;
}

bool tscfa_search::accepted(const std::vector<std::vector<uint8_t>>& itemwrongs, bool everylast) const
{
    std::vector<uint8_t> anywrong(periods_), allwrong(periods_, 1);
    std::vector<int32_t> count(periods_);
    for (const std::vector<uint8_t>& w : itemwrongs) {
        for (int32_t j = 0; j < periods_; ++j) {
            count[j] += w[j];
            anywrong[j] |= w[j];
            allwrong[j] &= w[j];
        }
    }
    // In the formula search only the item searched meets the per-item limits.
    const auto from = everylast || itemwrongs.empty() ? itemwrongs.begin() : itemwrongs.end() - 1;
    for (auto it = from; it != itemwrongs.end(); ++it) {
        const int32_t right = periods_ - static_cast<int32_t>(std::count(it->begin(), it->end(), 1));
        const int32_t acc = periods_ > 0 ? permille(right, periods_) : 0;
        if (acc < limits_.mbfrom * 10 || acc > limits_.mbto * 10)
            return false;
        if (limits_.contwrong && longestrun(*it) > *limits_.contwrong)
            return false;
    }
    const std::vector<uint8_t>& tail = everylast || itemwrongs.empty() ? allwrong : itemwrongs.back();
    if (limits_.lastlc && trailingrun(tail) < *limits_.lastlc)
        return false;
    if (limits_.fa_contwrong && longestrun(anywrong) > *limits_.fa_contwrong)
        return false;
    return !limits_.wronggs_per_qs ||
           std::all_of(count.begin(), count.end(), [&](int32_t c) { return c <= *limits_.wronggs_per_qs; });
}

bool tscfa_search::magicstep()
{
    for (std::string& gs : result)
        gs = randgs(false);
    ++candidates;
    if (limits_.randsc)
        return done_ = true;
    const tcursorguard guard(pub_.workdm);
    std::array<std::vector<int32_t>, 4> selectors;
    for (std::size_t v = 0; v < 4; ++v) {
        const tnodeptr tree = compileorstop(pub_, result[v], "公式有误:" + result[v]);
        selectors[v].resize(periods_);
        const bool rejected = arithmeticfails([&] {
            for (int32_t j = 0; j < periods_; ++j) {
                pub_.workdm.setrecno(std::max(1, first_ + j - 1));
                selectors[v][j] = tree->evaluate();
            }
        });
        if (rejected)
            return false;
    }
    std::vector<std::vector<uint8_t>> w;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto variant = static_cast<std::size_t>(items[i].algorithm);
        if (variant >= 4)
            throw erangeerror();
        std::vector<int32_t> predicted(periods_);
        for (int32_t j = 0; j < periods_; ++j)
            predicted[j] = gsfollowselect(rankings_[i][j], selectors[variant][j]);
        w.push_back(wrongs(items[i], predicted));
    }
    return done_ = accepted(w, true);
}

bool tscfa_search::formulastep()
{
    tmlszh_fa_data& item = items[current_];
    // The plain form is a quick formula; the pool form is compiled (same wrapping, no prefix).
    const std::string wrapped = mlszhrandgs(randgs(limits_.simple), item.qzfrom, item.qzto);
    item.gs = limits_.simple ? wrapped : wrapped.substr(3);
    ++candidates;
    bool ok = limits_.randsc;
    if (!ok) {
        const tschemeline line(pub_, item.gs);
        const tcursorguard guard(pub_.workdm);
        std::vector<int32_t> predicted(periods_);
        for (int32_t j = 0; j < periods_; ++j) {
            pub_.workdm.setrecno(first_ + j);
            std::string message;
            bool valued = false;
            try {
                if (arithmeticfails([&] { valued = line.evaluateraising(predicted[j], message); }, !limits_.simple))
                    return false;
            } catch (const ezizerror& e) {
                message = e.what();
            }
            if (!valued)
                throw ezizerror(limits_.simple ? mlszh_badquick : !line.compiled() ? mlszh_badformula : message);
        }
        std::vector<std::vector<uint8_t>> w = accepted_;
        w.push_back(wrongs(item, predicted));
        ok = accepted(w, false);
        if (ok)
            accepted_ = std::move(w);
    } else {
        accepted_.emplace_back(periods_, 0);
    }
    if (ok && ++current_ == items.size())
        done_ = true;
    return ok;
}

bool tscfa_search::step()
{
    if (!running())
        return false;
    try {
        // 随机生成 takes the first candidate without walking the draws.
        if (!prepared_ && !limits_.randsc)
            prepare();
        if (mode_ == 1 && current_ >= items.size())
            done_ = true;
        else
            mode_ == 0 ? magicstep() : formulastep();
    } catch (const equit&) {
        stopped_ = true; // the session ended: as 停止优化, nothing said
    } catch (const std::exception& e) {
        error = e.what();
        if (error.empty())
            error = "计算出错！";
    }
    return running();
}

std::vector<tmlszh_fa_data> scfaitems(const tmlszh_fa& fa, uint8_t method)
{
    std::vector<tmlszh_fa_data> out;
    for (int32_t i = 0; i < fa.count && i < mlszh_maxitems; ++i)
        if (fa.items[i].enabled && fa.items[i].method == method)
            out.push_back(fa.items[i]);
    return out;
}

void scfaapply(tmlszh_fa& fa, const std::vector<tmlszh_fa_data>& items)
{
    std::size_t next = 0;
    for (int32_t i = 0; i < fa.count && i < mlszh_maxitems && next < items.size(); ++i)
        if (fa.items[i].enabled && fa.items[i].method == 1)
            fa.items[i] = items[next++];
}

bool setmagicgs(tpublic& pub, const std::array<std::string, 4>& gs)
{
    pub.magicgs = gs;
    const std::string path = pub.path(usinggs_file);
    if (savetextlines(path, std::vector<std::string>(gs.begin(), gs.end())))
        return true;
    pub.notifier->showmessage(withsavefaultcause("无法写入文件" + path, path));
    return false;
}
