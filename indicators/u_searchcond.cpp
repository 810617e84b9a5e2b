#include "u_searchcond.h"

#include "u_btree_node.h"
#include "u_checkedint.h"
#include "u_drawentry.h"
#include "u_drawrun.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_filterzs.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_tjgs.h"
#include "u_zbcollect.h"
#include "u_zbpxz.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

constexpr char msg_nolist[] = "请先点击<追加系统指标>按钮导入要搜索的指标，再点击开始搜索。";
constexpr char msg_region[] = "搜索区域的期号不存在或顺序有误";
constexpr char msg_badfeature[] = "无权限使用该指标，或指标有误";
constexpr char msg_wait[] = "正在搜索中，请稍候...";
constexpr char caption_search[] = "特殊条件搜索";
// The 序列 rule reads at most this many values back from the region's end.
constexpr int32_t xl_lookback = 101;

// A command ends with this message (a line or a feature that does not compile).
class esearchstop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int32_t recordof(const t_s_dm& dm, std::string_view issuetext)
{
    const std::optional<int32_t> issue = textint(issuetext);
    return issue ? findissue(dm, *issue) : 0;
}

std::string issuetext(const t_s_dm& dm, int32_t recno)
{
    return std::to_string(dm.record(recno).fields[0]);
}

// The formula's value on every working draw, values[r - 1] for record r.
std::vector<int32_t> valuesofall(t_s_dm& dm, const tbtreenode& root)
{
    std::vector<int32_t> values(std::size_t(std::max(dm.recordcount(), 0)));
    rundraws(dm, 1, dm.recordcount(), [&](int32_t r) { values[std::size_t(r - 1)] = root.evaluate(); });
    return values;
}

// ---- the features' values, derived from the indicator's own values as the formula
// functions compute them, so each indicator is evaluated once per draw

constexpr std::array<int32_t, 10> dzx_bytail = {2, 2, 2, 1, 1, 1, 0, 0, 0, 0};
constexpr std::array<int32_t, 10> yy_bytail = {0, 1, 1, 0, 0, 1, 0, 0, 1, 1};

template <class F>
std::vector<int32_t> mapvalues(const std::vector<int32_t>& x, F f)
{
    std::vector<int32_t> out(x.size());
    std::ranges::transform(x, out.begin(), f);
    return out;
}

// f(now, the value one draw back, two draws back); the first draw stands for the draws
// before it, as a step back from it stays there.
template <class F>
std::vector<int32_t> mapback(const std::vector<int32_t>& x, F f)
{
    std::vector<int32_t> out(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        out[i] = f(x[i], x[i > 0 ? i - 1 : 0], x[i > 1 ? i - 2 : 0]);
    return out;
}

int32_t modof(int32_t v, int32_t d)
{
    if (d == 0)
        throw edivbyzero();
    return d == -1 ? 0 : v % d;
}

// lwr(X): the tails of X over the lwr_x draws before each draw, the draw's tail classed
// cold, warm or hot by its count there.
std::vector<int32_t> lwrvalues(const tpublic& s, const std::vector<int32_t>& x)
{
    const auto tail = [](int32_t v) { return v % 10; };
    const auto negative = [] { return erangeerror("尾数不能为负数"); };
    std::array<int32_t, 10> counts{};
    int32_t negatives = 0;
    const auto count = [&](int32_t v, int32_t step) {
        const int32_t t = tail(v);
        if (t < 0)
            negatives += step;
        else
            counts[std::size_t(t)] += step;
    };
    const int64_t n = s.lwr_x;
    std::vector<int32_t> out(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (i > 0 && n > 0) {
            count(x[i - 1], 1);
            if (int64_t(i) - 1 - n >= 0)
                count(x[std::size_t(int64_t(i) - 1 - n)], -1);
        }
        const int32_t t = tail(x[i]);
        if (negatives > 0 || t < 0)
            throw negative();
        const int32_t c = counts[std::size_t(t)];
        out[i] = c <= s.lwr_x_coldcs ? 0 : c < s.lwr_x_hotcs ? 1 : 2;
    }
    return out;
}

} // namespace

std::vector<int32_t> featurevalues(tpublic& s, int f, const std::string& xcode, const std::vector<int32_t>& x,
                                   int32_t ysn)
{
    switch (f) {
    case 0:
        return x;
    case 1:
        return mapback(x, [](int32_t now, int32_t last, int32_t) { return last >= now ? 1 : 0; });
    case 2:
        return mapvalues(x, [](int32_t v) { return v % 2 == 0 ? 1 : 0; });
    case 3:
        return mapvalues(x, [](int32_t v) {
            const int32_t t = v % 10;
            return yy_bytail[std::size_t(t < 0 ? -t : t)];
        });
    case 4:
        return mapvalues(x, [](int32_t v) { return iszs(v) ? 0 : 1; });
    case 5: {
        // "%10" is appended to X as text, which binds to X's last operand unless X is one name.
        std::vector<int32_t> tails;
        if (tmycompiler::isidentifier(xcode)) {
            tails = mapvalues(x, [](int32_t v) { return v % 10; });
        } else {
            const tnodeptr inner = s.mycompiler.compile(xcode + "%10");
            if (!inner)
                throw esearchstop(msg_badfeature);
            tails = valuesofall(s.workdm, *inner);
        }
        return mapvalues(tails, [](int32_t v) { return iszs(v) ? 0 : 1; });
    }
    case 6:
        return mapvalues(x, [](int32_t v) { return v % 10 <= 4 ? 1 : 0; });
    case 7:
        return mapvalues(x, [](int32_t v) {
            const int32_t t = v % 10;
            return t < 0 ? 2 : dzx_bytail[std::size_t(t)];
        });
    case 8:
        return lwrvalues(s, x);
    case 9:
        return mapback(x, [](int32_t now, int32_t last, int32_t) {
            return last == now ? 2 : checkedabsdiff(now, last) == 1 ? 0 : 1;
        });
    case 10:
        return mapback(x, [](int32_t now, int32_t back1, int32_t back2) {
            return back1 == now ? 0 : back2 == now ? 1 : 2;
        });
    case 11:
        return mapback(x, [](int32_t now, int32_t last, int32_t) { return last < now ? 0 : last == now ? 1 : 2; });
    default: {
        const int32_t d = f == searchcond_ysfeature ? ysn : f - 9; // 012路 is %3 ... 除6 %6
        return mapvalues(x, [d](int32_t v) { return modof(v, d); });
    }
    }
}

namespace {

// One feature of a search line with its values on every working draw.
struct tfeaturevalues {
    int f = 0;
    std::string code, name;
    int32_t lo = 0, hi = 0; // the value range
    std::vector<int32_t> values;
    std::optional<bool> balanced; // the evenness test of the command, once known
    std::optional<tfeatureindex> index; // for the many regions of a validation
};

// One line of the search list, compiled and evaluated: its ticked features' values on
// every working draw. Throws esearchstop when the line or a feature does not compile.
std::vector<tfeaturevalues> prepareline(tpublic& s, const std::string& line, int32_t lineno,
                                        const tsearchsettings& st)
{
    std::string name, code;
    splitzbline(line, name, code);
    const tnodeptr root = s.mycompiler.compile(code);
    if (!root)
        throw esearchstop("第" + std::to_string(lineno) + "条指标有误,或无权限使用该指标");
    const std::vector<int32_t> x = valuesofall(s.workdm, *root);
    // The range of feature 指标本身 over all working draws.
    const auto [lo, hi] = x.empty() ? std::pair{0, -1} : std::pair{*std::ranges::min_element(x), *std::ranges::max_element(x)};
    std::vector<tfeaturevalues> features;
    for (int f = 0; f < searchcond_featurecount; ++f) {
        if (!st.features[std::size_t(f)])
            continue;
        tfeaturevalues& v = features.emplace_back();
        v.f = f;
        v.code = featurecode(f, code, st.ysn);
        v.name = featurename(f, name, st.ysn);
        if (f > 0 && !s.mycompiler.compile(v.code))
            throw esearchstop(msg_badfeature);
        const int32_t n = f == searchcond_ysfeature ? st.ysn : searchfeatures[std::size_t(f)].values;
        v.lo = f == 0 ? lo : 0;
        v.hi = f == 0 ? hi : n - 1;
        v.values = featurevalues(s, f, code, x, st.ysn);
    }
    return features;
}

// Where a found row came from: the line of the search list and its feature.
struct tfeatureref {
    std::size_t line = 0, feature = 0;
};

// The rows one search finds, in the order found, with the feature each came from.
struct tfinder {
    std::vector<tselfzbnode> rows;
    std::vector<std::string> lines;
    std::vector<tfeatureref> from;
    bool full = false;  // a row found beyond the table's capacity
    int32_t wide = 0;   // conditions left out for their range

    // False once the table is full.
    bool add(const tfeaturevalues& feature, tfeatureref ref, int32_t excluded, std::string line)
    {
        if (excluded < feature.lo || excluded > feature.hi)
            return true; // no value of the feature's range
        if (int64_t{feature.hi} - feature.lo + 1 > searchcond_maxrange) {
            ++wide;
            return true;
        }
        if (int32_t(rows.size()) >= selfzb_rows) {
            full = true;
            return false;
        }
        tselfzbnode& row = rows.emplace_back();
        row.name = feature.name;
        row.code = feature.code;
        for (int32_t v = feature.lo; v <= feature.hi; ++v)
            if (v != excluded)
                row.values.push_back(v);
        lines.push_back(std::move(line));
        from.push_back(ref);
        return true;
    }
};

// Both rules on every feature of line over the records first..last.
void searchline(const tpublic& s, tfinder& found, const std::vector<tfeaturevalues>& features, std::size_t line,
                const tsearchsettings& st, int32_t first, int32_t last)
{
    for (std::size_t f = 0; f < features.size(); ++f) {
        const tfeaturevalues& v = features[f];
        if (st.yclimit)
            if (const auto r = v.index ? yclimitrule(v.values, *v.index, first, last)
                                       : yclimitrule(v.values, first, last))
                if (!found.add(v, {line, f}, r->excluded, yclimitline(v.name, featurevaluename(v.f, r->excluded))))
                    return;
        if (st.xl)
            if (const auto r = v.index ? xlrule(v.values, *v.index, first, last, st.lmin, st.lmax)
                                       : xlrule(v.values, first, last, st.lmin, st.lmax))
                if (!found.add(v, {line, f}, r->excluded,
                               xlline(v.name, featurevaluename(v.f, r->excluded),
                                      s.workdm.record(r->refrecno).fields[0], r->length)))
                    return;
    }
}

// The rows and lines go to the table and the list; found keeps where each came from.
void store(tsearchcond& sc, tfinder& found)
{
    tpublic& s = sc.pub;
    for (std::size_t i = 0; i < found.rows.size(); ++i)
        s.fitcond_list[i + 1] = std::move(found.rows[i]);
    s.fitcond_count = int32_t(found.rows.size());
    sc.fitlines = std::move(found.lines);
}

// The one message of each capacity the command met.
void capacitymessages(tnotifier& n, bool full, int32_t wide)
{
    if (full)
        n.showmessage("符合条件的指标已达到" + std::to_string(selfzb_rows) + "条的上限，其余的未列出。");
    if (wide > 0)
        n.showmessage("有" + std::to_string(wide) + "个条件的取值超过" + std::to_string(searchcond_maxrange) +
                      "个，未列出。");
}

struct tverdicts {
    int32_t wrong = 0, right = 0;
    int32_t total() const { return wrong + right; }
};

// Drops the old verdicts, then gives each line its new one in turn; right(i) for row i + 1
// (nullopt ends the judging there).
std::optional<tverdicts> judge(tsearchcond& sc, const std::function<std::optional<bool>(std::size_t)>& right)
{
    for (std::string& line : sc.fitlines)
        line = withoutverdict(line);
    tverdicts v;
    for (std::size_t i = 0; i < sc.fitlines.size(); ++i) {
        const std::optional<bool> r = right(i);
        if (!r)
            return std::nullopt;
        sc.fitlines[i] += *r ? verdict_right : verdict_wrong;
        ++(*r ? v.right : v.wrong);
    }
    return v;
}

bool accepts(const tselfzbnode& row, int32_t value)
{
    return std::ranges::binary_search(row.values, value);
}

bool balanced(tfeaturevalues& v, int32_t pct)
{
    if (!v.balanced)
        v.balanced = isbalancedvalues(v.values, pct);
    return *v.balanced;
}

// Shows how far a command got; false once it is to end there.
bool goon(tsearchprogress* progress, int32_t position, int32_t max)
{
    if (quitrequested())
        return false; // as 停止
    return !progress || progress->setprogress(position, max);
}

// Every line of the search list prepared, with its features indexed by windows of q values
// when q > 0; the window repaints once per line. Nothing when the command is to end.
std::optional<std::vector<std::vector<tfeaturevalues>>> prepareall(tpublic& s, const std::vector<std::string>& list,
                                                                   const tsearchsettings& st, int32_t q,
                                                                   tsearchprogress* progress)
{
    const int32_t lines = int32_t(list.size());
    if (!goon(progress, 0, lines))
        return std::nullopt;
    std::vector<std::vector<tfeaturevalues>> prepared;
    tfeatureindexer indexer;
    for (int32_t i = 0; i < lines; ++i) {
        prepared.push_back(prepareline(s, list[std::size_t(i)], i + 1, st));
        if (q > 0)
            for (tfeaturevalues& f : prepared.back())
                f.index = indexer.index(f.values, q);
        if (!goon(progress, i + 1, lines))
            return std::nullopt;
    }
    return prepared;
}

// Keeps the found rows r for which keep(r) holds, in their order.
template <class Keep>
void prune(tfinder& found, Keep keep)
{
    tfinder kept;
    for (std::size_t r = 0; r < found.rows.size(); ++r)
        if (keep(r)) {
            kept.rows.push_back(std::move(found.rows[r]));
            kept.lines.push_back(std::move(found.lines[r]));
            kept.from.push_back(found.from[r]);
        }
    kept.full = found.full;
    kept.wide = found.wide;
    found = std::move(kept);
}

} // namespace

// ---- features, region, rules, lines

std::string featurecode(int f, std::string_view x, int32_t ysn)
{
    const tsearchfeature& t = searchfeatures[std::size_t(f)];
    std::string code = std::string(t.front) + std::string(x) + std::string(t.back);
    if (f == searchcond_ysfeature)
        code += std::to_string(ysn);
    return code;
}

std::string featurename(int f, std::string_view name, int32_t ysn)
{
    std::string n = std::string(name) + std::string(searchfeatures[std::size_t(f)].suffix);
    if (f == searchcond_ysfeature)
        n += std::to_string(ysn) + "余数";
    return n;
}

std::string featurevaluename(int f, int32_t value)
{
    const tsearchfeature& t = searchfeatures[std::size_t(f)];
    if (value >= 0 && value < int32_t(t.names.size()) && !t.names[std::size_t(value)].empty())
        return std::string(t.names[std::size_t(value)]);
    return std::to_string(value);
}

std::pair<std::string, std::string> regiontexts(const t_s_dm& dm, const tsearchregion& region)
{
    const int32_t count = dm.recordcount();
    if (region.mode == tsearchregionmode::self)
        return {region.selffrom, region.selfto};
    if (count < 1)
        return {};
    const int32_t first =
        region.mode == tsearchregionmode::all ? 1 : int32_t(std::max<int64_t>(1, int64_t{count} - region.nearqs + 1));
    return {issuetext(dm, first), issuetext(dm, count)};
}

std::optional<std::pair<int32_t, int32_t>> regionrecords(const t_s_dm& dm, std::string_view fromtext,
                                                         std::string_view totext)
{
    const int32_t first = recordof(dm, fromtext), last = recordof(dm, totext);
    if (first < 1 || last < 1)
        return std::nullopt;
    return std::pair{first, last};
}

std::optional<tsearchfound> yclimitrule(const std::vector<int32_t>& values, int32_t first, int32_t last)
{
    if (first < 1 || last > int32_t(values.size()) || first >= last)
        return std::nullopt;
    const auto at = [&](int32_t r) { return values[std::size_t(r - 1)]; };
    // The run a record ends, counted back to the region's start.
    const auto runback = [&](int32_t r) {
        int32_t n = 1;
        while (r - n >= first && at(r - n) == at(r))
            ++n;
        return n;
    };
    const int32_t current = runback(last);
    if (current == last - first + 1)
        return std::nullopt; // one run: the region never changed
    for (int32_t r = last - current; r >= first;) {
        const int32_t run = runback(r);
        if (run > current)
            return std::nullopt;
        r -= run;
    }
    return tsearchfound{at(last), 0, 0};
}

namespace {

// The lengths one 序列 search may find, none when it cannot find any.
struct txlbounds {
    int32_t lmin, cap;
};
std::optional<txlbounds> xlbounds(const std::vector<int32_t>& values, int32_t first, int32_t last, int32_t lmin,
                                  int32_t lmax)
{
    if (first < 1 || last > int32_t(values.size()) || first > last)
        return std::nullopt;
    // Only so many values are read back from the end.
    const txlbounds b{std::max(lmin, 1), std::min({lmax, xl_lookback, last})};
    if (b.lmin > b.cap)
        return std::nullopt;
    return b;
}

// The candidates k from start on, each next(k) earlier, while not before first: the longest
// length wins, at its latest occurrence. Every candidate's longest match (capped) decides
// both at once.
template <class Next>
std::optional<tsearchfound> xlscan(const std::vector<int32_t>& values, int32_t first, int32_t last, txlbounds b,
                                   int32_t start, Next next)
{
    const auto at = [&](int32_t r) { return values[std::size_t(r - 1)]; };
    int32_t best = 0, bestk = 0;
    for (int32_t k = start; k >= std::max(first, 1) && best < b.cap; k = next(k)) {
        int32_t m = 0;
        while (m < b.cap && k - m >= 1 && at(k - m) == at(last - m))
            ++m;
        if (m > best) {
            best = m;
            bestk = k;
        }
    }
    if (best < b.lmin)
        return std::nullopt;
    return tsearchfound{at(bestk + 1), bestk, best};
}

constexpr int32_t runblock = 32;

// The longest run among the records lo..hi.
int32_t longestrun(const tfeatureindex& index, int32_t lo, int32_t hi)
{
    int32_t best = 0;
    int32_t r = lo;
    for (; r <= hi && (r - 1) % runblock != 0; ++r)
        best = std::max(best, index.runlen[std::size_t(r - 1)]);
    for (; r + runblock - 1 <= hi; r += runblock)
        best = std::max(best, index.blockmax[std::size_t((r - 1) / runblock)]);
    for (; r <= hi; ++r)
        best = std::max(best, index.runlen[std::size_t(r - 1)]);
    return best;
}

} // namespace

std::optional<tsearchfound> xlrule(const std::vector<int32_t>& values, int32_t first, int32_t last, int32_t lmin,
                                   int32_t lmax)
{
    const auto b = xlbounds(values, first, last, lmin, lmax);
    if (!b)
        return std::nullopt;
    return xlscan(values, first, last, *b, last - 1, [](int32_t k) { return k - 1; });
}

tfeatureindex tfeatureindexer::index(const std::vector<int32_t>& values, int32_t q)
{
    tfeatureindex index;
    const std::size_t n = values.size();
    index.q = std::max(q, 1);
    index.runlen.resize(n);
    index.blockmax.assign((n + runblock - 1) / runblock, 0);
    for (std::size_t i = 0; i < n; ++i) {
        index.runlen[i] = i > 0 && values[i] == values[i - 1] ? index.runlen[i - 1] + 1 : 1;
        int32_t& m = index.blockmax[i / runblock];
        m = std::max(m, index.runlen[i]);
    }
    // Records chained by a hash of their last q values: equal windows always share a chain,
    // a collision only adds a candidate that the comparison then refuses. The hash rolls
    // from one window to the next; the table grows with the windows seen.
    constexpr uint64_t base = 0x100000001B3ull;
    uint64_t top = 1; // base^q
    for (int32_t j = 0; j < index.q; ++j)
        top *= base;
    ++stamp_;
    if (stamp_ == 0 || keys_.empty()) {
        resettable(256);
        stamp_ = 1;
    }
    std::size_t used = 0;
    index.prevlike.assign(n, 0);
    uint64_t h = 0;
    for (std::size_t i = 0; i < n; ++i) {
        h = h * base + uint32_t(values[i]);
        if (i >= std::size_t(index.q))
            h -= top * uint32_t(values[i - std::size_t(index.q)]);
        if (i + 1 < std::size_t(index.q))
            continue;
        if (2 * (used + 1) > keys_.size()) {
            growtable();
            used = 0;
            for (uint32_t st : stamps_)
                used += st == stamp_;
        }
        const std::size_t mask = keys_.size() - 1;
        std::size_t slot = (h ^ (h >> 29)) * 0x9E3779B97F4A7C15ull >> 20 & mask;
        while (stamps_[slot] == stamp_ && keys_[slot] != h)
            slot = (slot + 1) & mask;
        if (stamps_[slot] == stamp_)
            index.prevlike[i] = latest_[slot];
        else
            ++used;
        stamps_[slot] = stamp_;
        keys_[slot] = h;
        latest_[slot] = int32_t(i + 1);
    }
    return index;
}

void tfeatureindexer::resettable(std::size_t size)
{
    keys_.assign(size, 0);
    latest_.assign(size, 0);
    stamps_.assign(size, 0);
}

void tfeatureindexer::growtable()
{
    const std::vector<uint64_t> keys = keys_;
    const std::vector<int32_t> latest = latest_;
    const std::vector<uint32_t> stamps = stamps_;
    resettable(keys.size() * 2);
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (stamps[i] != stamp_)
            continue;
        const uint64_t h = keys[i];
        std::size_t slot = (h ^ (h >> 29)) * 0x9E3779B97F4A7C15ull >> 20 & mask;
        while (stamps_[slot] == stamp_)
            slot = (slot + 1) & mask;
        stamps_[slot] = stamp_;
        keys_[slot] = h;
        latest_[slot] = latest[i];
    }
}

std::optional<tsearchfound> yclimitrule(const std::vector<int32_t>& values, const tfeatureindex& index,
                                        int32_t first, int32_t last)
{
    if (first < 1 || last > int32_t(values.size()) || first >= last)
        return std::nullopt;
    const int32_t current = std::min(index.runlen[std::size_t(last - 1)], last - first + 1);
    if (current == last - first + 1)
        return std::nullopt;
    // A longer earlier run of the region ends at least current records after first.
    if (first + current <= last - current && longestrun(index, first + current, last - current) > current)
        return std::nullopt;
    return tsearchfound{values[std::size_t(last - 1)], 0, 0};
}

std::optional<tsearchfound> xlrule(const std::vector<int32_t>& values, const tfeatureindex& index, int32_t first,
                                   int32_t last, int32_t lmin, int32_t lmax)
{
    const auto b = xlbounds(values, first, last, lmin, lmax);
    if (!b)
        return std::nullopt;
    if (index.q > b->lmin) // a match shorter than the windows would be missed
        return xlrule(values, first, last, lmin, lmax);
    return xlscan(values, first, last, *b, index.prevlike[std::size_t(last - 1)],
                  [&](int32_t k) { return index.prevlike[std::size_t(k - 1)]; });
}

std::string yclimitline(const std::string& rowname, const std::string& valuename)
{
    return rowname + " (遗传极限排除值：" + valuename + ")";
}

std::string xlline(const std::string& rowname, const std::string& valuename, int32_t issue, int32_t length)
{
    return rowname + " (序列排除值：" + valuename + ")" + " 参照期:" + std::to_string(issue) +
           ";长度:" + std::to_string(length);
}

std::string withoutverdict(std::string_view line)
{
    for (std::string_view v : {verdict_right, verdict_wrong})
        if (line.ends_with(v))
            return std::string(line.substr(0, line.size() - v.size()));
    return std::string(line);
}

// ---- the commands

tsearchcond::tsearchcond(tpublic& p) : pub(p) {}

bool tsearchcond::search()
{
    tnotifier& n = *pub.notifier;
    dropblanklines(searchlist);
    if (searchlist.empty()) {
        n.showmessage(msg_nolist);
        return false;
    }
    const auto region = regionrecords(pub.workdm, fromtext, totext);
    if (!region) {
        n.showmessage(msg_region);
        return false;
    }
    if (progress)
        progress->setcaption(caption_search);
    clearfound();
    const int32_t lines = int32_t(searchlist.size());
    bool ended = !goon(progress, 0, lines);
    tfinder found;
    std::string error;
    {
        const twaitnotice wait(n, msg_wait);
        try {
            for (int32_t i = 0; i < lines && !found.full && !ended; ++i) {
                const std::vector<tfeaturevalues> features =
                    prepareline(pub, searchlist[std::size_t(i)], i + 1, settings);
                searchline(pub, found, features, std::size_t(i), settings, region->first, region->second);
                ended = !goon(progress, i + 1, lines);
            }
        } catch (const equit&) {
            ended = true; // as 停止
        } catch (const std::runtime_error& e) {
            error = e.what();
            n.showmessage(error); // said while the wait notice still shows, which then goes
        }
    }
    store(*this, found);
    if (ended || !error.empty())
        return false;
    capacitymessages(n, found.full, found.wide);
    return true;
}

bool tsearchcond::check(std::string_view issuetextin)
{
    tnotifier& n = *pub.notifier;
    if (!textint(issuetextin)) {
        n.showmessage(notintmsg(trim(issuetextin)));
        return false;
    }
    const int32_t recno = recordof(pub.workdm, issuetextin);
    if (recno < 1) {
        n.showmessage("期号不存在");
        return false;
    }
    const tcursorguard back(pub.workdm);
    try {
        const auto v = judge(*this, [&](std::size_t i) -> std::optional<bool> {
            const tselfzbnode& row = pub.fitcond_list[i + 1];
            const tnodeptr root = pub.mycompiler.compile(row.code);
            if (!root) {
                n.showmessage(msg_badfeature);
                return std::nullopt;
            }
            pub.workdm.setrecno(recno);
            return accepts(row, root->evaluate());
        });
        if (!v)
            return false;
        n.showmessage("一共" + std::to_string(v->total()) + "个条件,其中错误的条件" + std::to_string(v->wrong) +
                      "个,正确的条件" + std::to_string(v->right) + "个");
        return true;
    } catch (const ezizerror& e) {
        n.showmessage(e.what());
        return false;
    }
}

bool tsearchcond::history(const thistoryparams& params, const std::function<std::optional<int32_t>()>& askyhzl)
{
    tnotifier& n = *pub.notifier;
    t_s_dm& dm = pub.workdm;
    dropblanklines(searchlist);
    if (searchlist.empty()) {
        n.showmessage(msg_nolist);
        return false;
    }
    // The validation windows are sized by the region, so a reversed one is refused here.
    const auto region = regionrecords(dm, fromtext, totext);
    if (!region || region->first > region->second) {
        n.showmessage(msg_region);
        return false;
    }
    const int32_t vfrom = recordof(dm, params.fromtext), vto = recordof(dm, params.totext);
    if (vfrom < 1 || vto < 1)
        return false;
    if (vto == dm.recordcount()) {
        n.showmessage("最后一期不能验证");
        return false;
    }
    const int32_t steps = vto - vfrom + 1;
    const int32_t width = region->second - region->first + 1;
    const bool growing = region->first == 1;
    std::optional<int32_t> pct;
    if (params.yhzl) {
        pct = askyhzl();
        if (!pct)
            return false;
    }

    const tcursorguard back(dm);
    std::vector<std::vector<tfeaturevalues>> prepared;
    std::vector<std::string> report;
    bool full = false;
    int32_t wide = 0, end = vfrom, start = growing ? 1 : std::max(1, vfrom - width + 1);
    try {
        const twaitnotice wait(n, msg_wait);
        // Long windows are searched through an index of each feature, built once.
        const int32_t q = std::clamp(settings.lmin, 1, 8);
        const int64_t walked = growing ? vto : width; // records of the last window
        const bool indexed = walked * steps > int64_t{q + 1} * dm.recordcount();
        auto all = prepareall(pub, searchlist, settings, indexed ? q : 0, progress);
        if (!all)
            return false;
        prepared = std::move(*all);
        for (int32_t k = 1; k <= steps; ++k) {
            tfinder found;
            for (std::size_t i = 0; i < prepared.size() && !found.full; ++i)
                searchline(pub, found, prepared[i], i, settings, start, end);
            full = full || found.full;
            wide = std::max(wide, found.wide);
            const auto feature = [&](std::size_t r) -> tfeaturevalues& {
                return prepared[found.from[r].line][found.from[r].feature];
            };
            if (pct)
                prune(found, [&](std::size_t r) { return balanced(feature(r), *pct); });
            store(*this, found);
            const int32_t predicted = end + 1;
            const tverdicts v = *judge(*this, [&](std::size_t r) -> std::optional<bool> {
                return accepts(pub.fitcond_list[r + 1], feature(r).values[std::size_t(predicted - 1)]);
            });
            if (progress)
                progress->setcaption(std::string(caption_search) + " " + std::to_string(k) + "/" +
                                     std::to_string(steps));
            if (!goon(progress, k, steps))
                return false;
            const auto pad = [](int32_t c) { return padstr(std::to_string(c), " ", 4, false); };
            report.push_back("预测" + issuetext(dm, predicted) + "期 共" + pad(v.total()) + "个条件,其中错误条件" +
                             pad(v.wrong) + "个,正确条件" + pad(v.right) + "个");
            if (k < steps) {
                ++end;
                if (!growing)
                    ++start;
            }
        }
    } catch (const equit&) {
        return false; // as 停止
    } catch (const std::runtime_error& e) {
        n.showmessage(e.what());
        return false;
    }
    setregion({issuetext(dm, start), issuetext(dm, end)});
    report.push_back("");
    report.push_back("上述结果依据以下指标搜索得出:");
    report.insert(report.end(), searchlist.begin(), searchlist.end());
    capacitymessages(n, full, wide);
    const std::string path = pub.path(searchcond_reportfile);
    if (!savetextlines(path, report)) {
        n.showmessage(withsavefaultcause("无法写入文件" + path, path));
        return false;
    }
    n.opentext(path);
    return true;
}

void tsearchcond::yhzl(int32_t pct)
{
    try {
        // Rows of one feature share its code: each code is evaluated once.
        std::map<std::string, bool> known;
        std::vector<bool> keep(std::size_t(pub.fitcond_count));
        for (int32_t r = 1; r <= pub.fitcond_count; ++r) {
            const std::string& code = pub.fitcond_list[std::size_t(r)].code;
            auto it = known.find(code);
            if (it == known.end()) {
                const tnodeptr root = pub.mycompiler.compile(code);
                it = known.emplace(code, root && isbalancedvalues(valuesofall(pub.workdm, *root), pct)).first;
            }
            keep[std::size_t(r - 1)] = it->second;
        }
        int32_t kept = 0;
        std::vector<std::string> lines;
        for (int32_t r = 1; r <= pub.fitcond_count; ++r) {
            if (!keep[std::size_t(r - 1)])
                continue;
            pub.fitcond_list[std::size_t(++kept)] = std::move(pub.fitcond_list[std::size_t(r)]);
            if (std::size_t(r - 1) < fitlines.size())
                lines.push_back(fitlines[std::size_t(r - 1)]);
        }
        pub.fitcond_count = kept;
        fitlines = std::move(lines);
    } catch (const equit&) {
        // the session ended: the conditions stay as they were
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
    }
}

bool tsearchcond::fitcondzbpx(int line, tzbpxzview& view)
{
    if (line < 0 || line >= pub.fitcond_count) {
        pub.notifier->showmessage("请先在右边的列表框中选中要剖析的指标项目,再点击指标剖析");
        return false;
    }
    const tselfzbnode& row = pub.fitcond_list[std::size_t(line + 1)];
    return filterzs_formula(pub, row.code, row.name, row.name, view);
}

bool tsearchcond::gencond()
{
    tnotifier& n = *pub.notifier;
    const tcpstyle& cp = pub.curcp();
    bool mainzone = true;
    if (pub.fcount > 0) {
        const tanswer a = n.ask("选择\"是\"则导至" + cp.zh_label + "过滤，选择\"否\"则导至" + cp.spec_label + "过滤",
                                "选择", taskbuttons::yesnocancel);
        if (a == tanswer::cancel)
            return false;
        mainzone = a == tanswer::yes;
    }
    tselfzb& table = mainzone ? pub.selfzb_list : pub.fcount == 1 ? pub.lhselfzb_list : pub.fqselfzb_list;
    int32_t& count = mainzone ? pub.selfzb_count : pub.fcount == 1 ? pub.lhselfzb_count : pub.fqselfzb_count;
    if (int64_t{count} + pub.fitcond_count > selfzb_rows) {
        n.showmessage("导出后条件将超过" + std::to_string(selfzb_rows) + "条的上限，没有导出任何条件。");
        return false;
    }
    for (int32_t r = 1; r <= pub.fitcond_count; ++r) {
        tselfzbnode row = pub.fitcond_list[std::size_t(r)];
        row.tolerance = cb_rc ? 1 : 0;
        if (!appendcondrow(table, count, std::move(row), n))
            return false;
    }
    n.showmessage("右下角列表中的条件现已成功导出到超强组号" + (mainzone ? cp.zh_label : cp.spec_label) +
                  "过滤的自定义指标条件中。如果点击超强组号中的过滤按钮即可得到组号结果。");
    return true;
}

void tsearchcond::clearfound()
{
    fitlines.clear();
    pub.fitcond_count = 0;
}

void tsearchcond::setregion(const std::pair<std::string, std::string>& texts)
{
    fromtext = texts.first;
    totext = texts.second;
}

// ---- list commands

std::vector<std::string> zbgroupnames(const tzbcollect& c)
{
    std::vector<std::string> names;
    for (int32_t g = 0; g < c.syscount && g < int32_t(c.sysgroups.size()); ++g)
        names.push_back(c.sysgroups[std::size_t(g)].zb_group);
    for (int32_t g = 0; g < c.selfcount && g < int32_t(c.selfgroups.size()); ++g)
        names.push_back(c.selfgroups[std::size_t(g)].zb_group);
    return names;
}

std::vector<std::string> zbgrouplines(const tzbcollect& c, const std::vector<int>& rows)
{
    const int syscount = std::min<int>(c.syscount, int(c.sysgroups.size()));
    const int selfcount = std::min<int>(c.selfcount, int(c.selfgroups.size()));
    std::vector<std::string> lines;
    for (int row : rows) {
        if (row < 0 || row >= syscount + selfcount)
            continue;
        const tzbcollect_node& g =
            row < syscount ? c.sysgroups[std::size_t(row)] : c.selfgroups[std::size_t(row - syscount)];
        for (int32_t i = 1; i <= g.zb_count && i <= tzbcollect_node::capacity; ++i)
            lines.push_back(g.item(i).zb_name + "    " + g.item(i).zb_code);
    }
    return lines;
}

void dropblanklines(std::vector<std::string>& lines)
{
    std::erase_if(lines, [](const std::string& l) { return trim(l).empty(); });
}

bool appendlistfile(tpublic& s, std::vector<std::string>& lines)
{
    const std::string path = s.notifier->pickfile(" 载入条件", "载入条件(*.txt)", false);
    if (path.empty())
        return false;
    const auto read = readlinesortell(*s.notifier, path, path, "无法读取文件" + path);
    if (!read)
        return false;
    if (const std::string why = textboxfileerror(path, *read); !why.empty()) {
        s.notifier->showmessage(why);
        return false;
    }
    lines.insert(lines.end(), read->begin(), read->end());
    return true;
}

bool savelistfile(tpublic& s, const std::vector<std::string>& lines)
{
    const std::string path = picksavewithext(*s.notifier, "保存条件", "保存条件(*.txt)", {}, ".txt");
    if (path.empty())
        return false;
    if (!savetextlines(path, lines)) {
        s.notifier->showmessage(withsavefaultcause("无法写入文件" + path, path));
        return false;
    }
    return true;
}
