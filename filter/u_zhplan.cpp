#include "u_zhplan.h"

#include "u_btree_combine.h"
#include "u_btree_gs.h"
#include "u_numlist.h"
#include "u_zbvalue.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>

namespace {

constexpr int32_t maxk = 10; // the indicators keep at most ten numbers in their work arrays
// Every measureevery-th candidate counts how often each step fails; every reorderevery-th
// of those reorders the steps.
constexpr uint32_t measureevery = 32;
constexpr int32_t reorderevery = 64;

using tterm = int32_t (*)(int32_t n, const tzhcheckdata& d);
using tpairtest = bool (*)(int32_t a, int32_t b);

// An indicator computed here from the numbers, exactly as the indicator key computes it from
// the candidate row (the numbers are 0..49 and at most ten by then).
struct tkernel {
    std::string_view key;
    tstepkind kind;
    tterm term = nullptr;     // sum kinds
    tpairtest pair = nullptr; // pairs
};

bool odd(int32_t n) { return n % 2 == 1; }
bool even(int32_t n) { return n % 2 == 0; }

template <int32_t D, int32_t R>
int32_t modterm(int32_t n, const tzhcheckdata&)
{
    return n % D == R;
}

constexpr tkernel kernels[] = {
    {"z_hz", tstepkind::sum, [](int32_t n, const tzhcheckdata&) { return n; }},
    {"z_hw", tstepkind::summod10, [](int32_t n, const tzhcheckdata&) { return n; }},
    {"z_wh", tstepkind::sum, [](int32_t n, const tzhcheckdata&) { return n % 10; }},
    {"z_jshe", tstepkind::sum, [](int32_t n, const tzhcheckdata&) { return odd(n) ? n : 0; }},
    {"z_oshe", tstepkind::sum, [](int32_t n, const tzhcheckdata&) { return even(n) ? n : 0; }},
    {"z_zshe", tstepkind::sum, [](int32_t n, const tzhcheckdata&) { return iszs(n) ? n : 0; }},
    {"z_hshe", tstepkind::sum, [](int32_t n, const tzhcheckdata&) { return iszs(n) ? 0 : n; }},
    {"z_jsgs", tstepkind::sum, [](int32_t n, const tzhcheckdata&) { return int32_t{odd(n)}; }},
    {"z_zsgs", tstepkind::sum, [](int32_t n, const tzhcheckdata&) { return int32_t{iszs(n)}; }},
    {"z_gwgs", tstepkind::sum, [](int32_t n, const tzhcheckdata&) { return int32_t{n % 10 >= 5}; }},
    {"z_dsgs", tstepkind::sum,
     [](int32_t n, const tzhcheckdata& d) { return int32_t{n > (int64_t{d.zmax} - d.zmin + 1) / 2}; }},
    {"z_c3y0", tstepkind::sum, modterm<3, 0>}, {"z_c3y1", tstepkind::sum, modterm<3, 1>},
    {"z_c3y2", tstepkind::sum, modterm<3, 2>}, {"z_c4y0", tstepkind::sum, modterm<4, 0>},
    {"z_c4y1", tstepkind::sum, modterm<4, 1>}, {"z_c4y2", tstepkind::sum, modterm<4, 2>},
    {"z_c4y3", tstepkind::sum, modterm<4, 3>}, {"z_c5y0", tstepkind::sum, modterm<5, 0>},
    {"z_c5y1", tstepkind::sum, modterm<5, 1>}, {"z_c5y2", tstepkind::sum, modterm<5, 2>},
    {"z_c5y3", tstepkind::sum, modterm<5, 3>}, {"z_c5y4", tstepkind::sum, modterm<5, 4>},
    {"z_jhlx", tstepkind::pairs, nullptr, [](int32_t a, int32_t b) { return odd(a) && odd(b); }},
    {"z_ohlx", tstepkind::pairs, nullptr, [](int32_t a, int32_t b) { return even(a) && even(b); }},
    {"z_zhlx", tstepkind::pairs, nullptr, [](int32_t a, int32_t b) { return iszs(a) && iszs(b); }},
    {"z_hhlx", tstepkind::pairs, nullptr, [](int32_t a, int32_t b) { return !iszs(a) && !iszs(b); }},
    {"z_lmzs", tstepkind::pairs, nullptr, [](int32_t a, int32_t b) { return b - a == 1; }},
    {"z_dds", tstepkind::pairs, nullptr, [](int32_t a, int32_t b) { return a != b; }},
    {"z_kd", tstepkind::span},
    {"z_zds", tstepkind::largest},
    {"z_zxs", tstepkind::smallest},
    {"z_maxlh", tstepkind::maxrun},
    {"z_ac", tstepkind::ac},
};

// Relative costs of one evaluation, for the order of the steps.
constexpr int32_t stepcost(tstepkind kind)
{
    switch (kind) {
    case tstepkind::sum:
    case tstepkind::summod10:
    case tstepkind::pairs:
    case tstepkind::position: return 1;
    case tstepkind::span:
    case tstepkind::largest:
    case tstepkind::smallest:
    case tstepkind::numrow:
    case tstepkind::equaldist: return 2;
    case tstepkind::maxrun:
    case tstepkind::specruns:
    case tstepkind::history: return 3;
    case tstepkind::ac:
    case tstepkind::tailrow: return 4;
    default: return 20;
    }
}

bool isprefixed(tstepkind kind)
{
    return kind == tstepkind::sum || kind == tstepkind::summod10 || kind == tstepkind::pairs;
}

// The functions of the keys computed here, looked up once: a run is set up on the caller's
// thread while the others wait.
struct tcomputedkeys {
    std::array<tzbfunc, maxk + 1> places{}; // [J]: the function of z_numJ
    std::vector<std::pair<tzbfunc, const tkernel*>> kernels;
};

const tcomputedkeys& computedkeys()
{
    static const tcomputedkeys keys = [] {
        tcomputedkeys k;
        for (int32_t j = 1; j <= maxk; ++j)
            if (const tzbfuncentry* e = findzbfunc("z_num" + std::to_string(j)))
                k.places[static_cast<std::size_t>(j)] = e->func;
        for (const tkernel& kernel : kernels)
            if (const tzbfuncentry* e = findzbfunc(kernel.key))
                k.kernels.emplace_back(e->func, &kernel);
        return k;
    }();
    return keys;
}

// Place J (1-based) when f is the key z_numJ.
int32_t numberplace(tzbfunc f)
{
    const auto& places = computedkeys().places;
    for (int32_t j = 1; j <= maxk; ++j)
        if (places[static_cast<std::size_t>(j)] && places[static_cast<std::size_t>(j)] == f)
            return j;
    return 0;
}

const tkernel* kernelof(tzbfunc f)
{
    for (const auto& [func, kernel] : computedkeys().kernels)
        if (func == f)
            return kernel;
    return nullptr;
}

const tbtreenode_zb* asindicator(const tbtreenode* node)
{
    return dynamic_cast<const tbtreenode_zb*>(node);
}

// combine_count(z_num1, .., z_numk in any order, lo, hi): the numbers in lo..hi.
bool zonecount(const tbtreenode& node, int32_t k, tzhstep& s)
{
    if (!dynamic_cast<const tbtreenode_combine_count*>(&node) || node.argcount != k + 2 ||
        node.args.size() < static_cast<std::size_t>(k + 2))
        return false;
    uint32_t places = 0;
    for (int32_t i = 0; i < k; ++i) {
        const tbtreenode_zb* z = asindicator(node.args[static_cast<std::size_t>(i)].get());
        const int32_t j = z ? numberplace(z->zbfunc) : 0;
        if (j < 1 || j > k)
            return false;
        places |= 1u << j;
    }
    const auto* lo = dynamic_cast<const tbtreenode_constant*>(node.args[static_cast<std::size_t>(k)].get());
    const auto* hi = dynamic_cast<const tbtreenode_constant*>(node.args[static_cast<std::size_t>(k + 1)].get());
    if (std::popcount(places) != k || !lo || !hi)
        return false;
    s.kind = tstepkind::sum;
    for (int32_t n = 0; n < 64; ++n)
        s.term[static_cast<std::size_t>(n)] = n >= lo->value && n <= hi->value;
    return true;
}

// The step that computes node from the numbers; false when only the tree can.
bool computedstep(const tbtreenode& node, const tzhcheckdata& d, tzhstep& s)
{
    const int32_t k = d.zcount;
    if (k < 1 || k > maxk)
        return false;
    const tbtreenode_zb* z = asindicator(&node);
    if (!z)
        return zonecount(node, k, s);
    if (const int32_t j = numberplace(z->zbfunc); j >= 1 && j <= k) {
        s.kind = tstepkind::position;
        s.index = j - 1;
        return true;
    }
    const tkernel* kernel = kernelof(z->zbfunc);
    if (!kernel)
        return false;
    s.kind = kernel->kind;
    // Only numbers of zmin..zmax are ever looked up: a group with another number is bad.
    const int32_t lo = std::max(d.zmin, 0), hi = std::min(d.zmax, 63);
    for (int32_t a = lo; a <= hi; ++a) {
        if (kernel->term)
            s.term[static_cast<std::size_t>(a)] = kernel->term(a, d);
        if (kernel->pair)
            for (int32_t b = lo; b <= hi; ++b)
                s.pair[static_cast<std::size_t>(a)] |= uint64_t{kernel->pair(a, b)} << b;
    }
    return true;
}

int32_t acof(const uint8_t* g, int32_t k, uint64_t mask, bool repeats)
{
    uint64_t diffs = 0;
    for (int32_t j = 0; j < k; ++j)
        diffs |= mask >> g[j];
    return std::popcount(diffs & ~uint64_t{1}) + (repeats ? 1 : 0) - (k - 1);
}

int32_t maxrunof(const uint8_t* g, int32_t k)
{
    int32_t best = 1, run = 1;
    for (int32_t j = 1; j < k; ++j) {
        run = g[j] - g[j - 1] == 1 ? run + 1 : 1;
        best = std::max(best, run);
    }
    return best;
}

} // namespace

tzhplan::tzhplan(const tzhcheckdata& dd, const tzhcheck& trees) : d(dd)
{
    // A step that never rejects and never raises is left out.
    const auto idle = [this](bool tolerance) { return tolerance && !d.rcnumlimit; };
    const auto add = [this](tzhstep s) {
        s.cost = s.safe ? stepcost(s.kind) : stepcost(tstepkind::tree);
        if (s.values) {
            const tvalueset& v = *s.values;
            s.lo = v.lowest();
            s.narrow = int64_t{v.highest()} - s.lo < 64;
            for (int64_t x = s.lo; s.narrow && x <= v.highest(); ++x)
                s.word |= uint64_t{v.contains(static_cast<int32_t>(x))} << (x - s.lo);
        }
        steps.push_back(s);
    };
    const auto rows = [&](const std::vector<thitrow>& table, tstepkind kind) {
        for (const thitrow& row : table)
            if (!idle(row.tolerance))
                add({.kind = kind, .tolerance = row.tolerance, .row = &row});
    };
    rows(d.numrows, tstepkind::numrow);
    rows(d.tailrows, tstepkind::tailrow);
    if (d.notequaldist)
        add({.kind = tstepkind::equaldist});
    if (d.specnext)
        add({.kind = tstepkind::specruns});
    if (d.history)
        add({.kind = tstepkind::history});

    if (d.hastrees() && !trees.covers(d))
        add({.kind = tstepkind::stale, .safe = false});
    else if (d.hastrees()) {
        const auto conds = [&](const std::vector<tzbrow>& table, tzhtable which) {
            for (std::size_t i = 0; i < table.size(); ++i) {
                const tvalueset* values = table[i].values.empty() ? nullptr : &table[i].values;
                tzhstep s{.tolerance = table[i].tolerance, .values = values};
                if (computedstep(*trees.tree(which, i), d, s)) {
                    if (values && !idle(s.tolerance))
                        add(s);
                    continue;
                }
                s.safe = false;
                s.index = static_cast<int32_t>(i);
                s.table = which;
                add(s);
            }
        };
        conds(d.regular, tzhtable::regular);
        conds(d.self, tzhtable::self);
        for (std::size_t i = 0; i < d.advtolerance.size(); ++i)
            add({.kind = tstepkind::adv, .tolerance = d.advtolerance[i], .safe = false, .index = static_cast<int32_t>(i),
                 .table = tzhtable::adv});
    }

    for (int32_t i = 0; i < static_cast<int32_t>(steps.size());) {
        int32_t j = i;
        while (j < static_cast<int32_t>(steps.size()) && steps[static_cast<std::size_t>(j)].safe)
            ++j;
        if (j - i > 1)
            segments.emplace_back(i, j);
        hastrees |= j < static_cast<int32_t>(steps.size()) && steps[static_cast<std::size_t>(j)].kind != tstepkind::stale;
        i = j + 1;
    }
    maskleading();
    // Sum slots first, then pairs.
    for (const bool pairs : {false, true})
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (isprefixed(steps[i].kind) && !steps[i].packed && (steps[i].kind == tstepkind::pairs) == pairs) {
                steps[i].index = static_cast<int32_t>(prefixed.size());
                prefixed.push_back(static_cast<int32_t>(i));
                sumslots += pairs ? 0 : 1;
            }
}

uint64_t tzhstep::widefrom(int32_t off) const
{
    uint64_t accepted = 0;
    for (int32_t c = 0; c < 64; ++c)
        accepted |= uint64_t{!rejects(c + off)} << c;
    return accepted;
}

// A failure of the steps before the first that can raise ends the check whatever else the
// candidate gives, so those that cannot be tolerated go into the run mask when their value
// follows from the level before the last number and the last number.
void tzhplan::maskleading()
{
    if (d.zcount < 2)
        return;
    std::vector<int32_t> sumsteps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        tzhstep& s = steps[i];
        if (!s.safe)
            break;
        if (s.tolerance)
            continue;
        switch (s.kind) {
        case tstepkind::sum:
        case tstepkind::summod10: {
            const auto* lowest = std::min_element(s.term.begin() + d.zmin, s.term.begin() + d.zmax + 1);
            if (d.zmin > d.zmax || *lowest < 0)
                continue;
            sumsteps.push_back(static_cast<int32_t>(i));
            s.packed = true;
            break;
        }
        case tstepkind::numrow:
            if (!s.row->once)
                continue;
            break;
        case tstepkind::pairs:
        case tstepkind::span:
        case tstepkind::largest:
        case tstepkind::smallest:
        case tstepkind::maxrun:
        case tstepkind::position:
        case tstepkind::ac:
        case tstepkind::history: break;
        default: continue;
        }
        s.masked = true;
    }
    packsums(sumsteps);
}

void tzhplan::packsums(const std::vector<int32_t>& sumsteps)
{
    // A field: the steps with the same terms, and how far their sum reaches.
    struct tfield {
        const std::array<int32_t, 64>* term;
        std::vector<const tzhstep*> steps;
        int32_t size = 0; // sums 0..size-1
    };
    const int32_t k = d.zcount;
    std::vector<tfield> fields;
    for (const int32_t i : sumsteps) {
        const tzhstep& s = steps[static_cast<std::size_t>(i)];
        const auto same = [&](const tfield& f) { return std::equal(f.term->begin() + d.zmin, f.term->begin() + d.zmax + 1, s.term.begin() + d.zmin); };
        auto f = std::find_if(fields.begin(), fields.end(), same);
        if (f == fields.end()) {
            const int32_t most = *std::max_element(s.term.begin() + d.zmin, s.term.begin() + d.zmax + 1);
            f = fields.insert(fields.end(), {&s.term, {}, (k - 1) * most + 1});
        }
        f->steps.push_back(&s);
    }
    // Small fields first, as many in a pack as keep its table within maxtable sums.
    constexpr int64_t maxtable = 4096;
    std::stable_sort(fields.begin(), fields.end(), [](const tfield& x, const tfield& y) { return x.size < y.size; });
    for (std::size_t f = 0; f < fields.size();) {
        std::size_t end = f + 1;
        int64_t size = fields[f].size;
        while (end < fields.size() && size * fields[end].size <= maxtable)
            size *= fields[end++].size;
        tpack& pack = packs.emplace_back();
        pack.table.reserve(static_cast<std::size_t>(size));
        pack.table.assign(1, ~uint64_t{0});
        for (int32_t stride = 1; f < end; stride *= fields[f++].size) {
            const tfield& field = fields[f];
            const std::array<int32_t, 64>& term = *field.term;
            int32_t most = 0;
            for (int32_t c = d.zmin; c <= d.zmax; ++c) {
                pack.term[static_cast<std::size_t>(c)] += stride * term[static_cast<std::size_t>(c)];
                most = std::max(most, term[static_cast<std::size_t>(c)]);
            }
            // Whether every step of the field accepts the sum v over all the numbers...
            std::vector<bool> passes(static_cast<std::size_t>(field.size + most));
            for (int32_t v = 0; v < static_cast<int32_t>(passes.size()); ++v)
                passes[static_cast<std::size_t>(v)] = std::none_of(field.steps.begin(), field.steps.end(), [v](const tzhstep* s) {
                    return s->rejects(s->kind == tstepkind::sum ? v : v % 10);
                });
            // ...then the last numbers it accepts after each sum of the numbers before.
            std::vector<uint64_t> accepted(static_cast<std::size_t>(field.size), 0);
            for (int32_t sum = 0; sum < field.size; ++sum)
                for (int32_t c = d.zmin; c <= d.zmax; ++c)
                    accepted[static_cast<std::size_t>(sum)] |=
                        uint64_t{passes[static_cast<std::size_t>(sum + term[static_cast<std::size_t>(c)])]} << c;
            // The field takes the next place: table[v * stride + i] for its sum v.
            const std::size_t below = pack.table.size();
            pack.table.resize(below * static_cast<std::size_t>(field.size));
            for (std::size_t v = static_cast<std::size_t>(field.size); v-- > 0;)
                for (std::size_t i = 0; i < below; ++i)
                    pack.table[v * below + i] = pack.table[i] & accepted[v];
        }
    }
}

tzhbatch::tzhbatch(const tzhplan& plan, const tzhcheck& trees)
    : plan_(plan), d_(plan.d), trees_(plan.steps.size()), order_(plan.steps.size()), evals_(plan.steps.size()),
      failed_(plan.steps.size()), untilreorder_(reorderevery), prefix_(plan.prefixed.size() * 11),
      packsums_(plan.packs.size() * 11), usable_(plan.d.selmask), dmmask_(plan.d.dmmask),
      dmcount_(plan.d.dmcount)
{
    for (std::size_t s = 0; s < plan.steps.size(); ++s) {
        order_[s] = static_cast<int32_t>(s);
        const tzhstep& step = plan.steps[s];
        if (step.kind == tstepkind::tree || step.kind == tstepkind::adv)
            trees_[s] = trees.tree(step.table, static_cast<std::size_t>(step.index));
    }
    splitorder();
    for (std::size_t i = 0; i < plan.prefixed.size(); ++i) {
        const tzhstep& step = plan.steps[static_cast<std::size_t>(plan.prefixed[i])];
        if (i < plan.sumslots)
            slotterms_.push_back(step.term.data());
        else
            slotpairs_.push_back(step.pair.data());
    }
    for (const tzhplan::tpack& pack : plan.packs) {
        packterms_.push_back(pack.term.data());
        packtables_.emplace_back(pack.table);
    }
    if (!plan.hastrees)
        return;
    // The candidate stands as the last working draw while trees read it; the row is written
    // for a candidate when its first tree runs.
    dm_ = &trees.eval().workdm;
    cursor_.emplace(*dm_);
    count_ = dm_->recordcount();
    dm_->append();
    dm_->editrecord(dm_->recno()).fields[0] = qh_candidate;
}

tzhbatch::~tzhbatch()
{
    if (dm_)
        dm_->setrecordcount(count_);
    cursor_.reset();
}

void tzhbatch::reorder()
{
    untilreorder_ = reorderevery;
    // The step most likely to end the check for its cost goes first; a tolerated failure
    // ends it only sometimes.
    const auto score = [this](int32_t s) {
        const tzhstep& step = plan_.steps[static_cast<std::size_t>(s)];
        const double rate = (failed_[static_cast<std::size_t>(s)] + 1.0) / (evals_[static_cast<std::size_t>(s)] + 2.0);
        return rate / step.cost * (step.tolerance ? 0.25 : 1.0);
    };
    for (const auto& [b, e] : plan_.segments)
        std::stable_sort(order_.begin() + b, order_.begin() + e,
                         [&](int32_t x, int32_t y) { return score(x) > score(y); });
    for (std::size_t s = 0; s < evals_.size(); ++s) {
        evals_[s] /= 2;
        failed_[s] /= 2;
    }
    splitorder();
}

void tzhbatch::splitorder()
{
    rest_.clear();
    maskorder_.clear();
    lastorder_.clear();
    for (const int32_t s : order_) {
        const tzhstep& step = plan_.steps[static_cast<std::size_t>(s)];
        if (!step.masked)
            rest_.push_back(s);
        else if (step.kind == tstepkind::ac || step.kind == tstepkind::history)
            lastorder_.push_back(s);
        else if (!step.packed)
            maskorder_.push_back(s);
    }
}

// The fields a run's first test reads: a bad number, the 定胆 count. Every input is read
// before next is written, field by field: a level made elsewhere and copied whole would be
// read back in words before its bytes are stored.
[[gnu::always_inline]] inline void tzhbatch::firstfields(const tlevel& at, int32_t c, tlevel& next) const
{
    const bool usable = c < 64 && ((usable_ >> c) & 1);
    const int32_t dms = at.dms + (usable && ((dmmask_ >> c) & 1));
    const bool bad = at.bad || !usable;
    next.bad = bad;
    next.dms = dms;
}

// The other fields; before is the number ahead of c (-1 for none).
[[gnu::always_inline]] inline void tzhbatch::otherfields(const tlevel& at, int32_t c, int32_t before, tlevel& next) const
{
    const bool usable = c < 64 && ((usable_ >> c) & 1);
    const uint64_t bit = usable ? uint64_t{1} << c : 0;
    const uint64_t mask = at.mask, reversed = at.reversed, diffs = at.diffs;
    const int32_t run = before >= 0 && c - before == 1 ? at.run + 1 : 1;
    const int32_t lo = std::min(at.lo, c), hi = std::max(at.hi, c);
    const int32_t best = std::max(at.best, run);
    const bool repeats = at.repeats || (mask & bit);
    next.repeats = repeats;
    next.mask = mask | bit;
    next.lo = lo;
    next.hi = hi;
    next.run = run;
    next.best = best;
    next.reversed = usable ? reversed | uint64_t{1} << (63 - c) : reversed;
    next.diffs = usable ? diffs | (mask >> c) | (reversed >> (63 - c)) : diffs;
}

void tzhbatch::after(const tlevel& at, const uint8_t* g, int32_t j, tlevel& next) const
{
    firstfields(at, g[j], next);
    otherfields(at, g[j], j > 0 ? g[j - 1] : -1, next);
}

void tzhbatch::advance(const uint8_t* g, int32_t from, int32_t to)
{
    const std::size_t packs = packterms_.size();
    for (int32_t j = from; j < to; ++j) {
        const int32_t c = g[j];
        last_[static_cast<std::size_t>(j)] = g[j];
        tlevel& next = levels_[static_cast<std::size_t>(j + 1)];
        firstfields(levels_[static_cast<std::size_t>(j)], c, next);
        if (!next.bad) { // nothing reads the sums of a bad prefix
            int32_t* packsums = packsums_.data() + static_cast<std::size_t>(j) * packs;
            for (std::size_t i = 0; i < packs; ++i)
                packsums[packs + i] = packsums[i] + packterms_[i][c];
        }
        // The level before the last number waits: a run its first test rejects needs no more.
        if (j + 1 == d_.zcount - 1)
            lastfull_ = false;
        else
            completelevel(j);
    }
    known_ = to;
}

void tzhbatch::completelevel(int32_t j)
{
    const int32_t c = last_[static_cast<std::size_t>(j)];
    const tlevel& at = levels_[static_cast<std::size_t>(j)];
    tlevel& next = levels_[static_cast<std::size_t>(j + 1)];
    otherfields(at, c, j > 0 ? last_[static_cast<std::size_t>(j - 1)] : -1, next);
    if (next.bad)
        return;
    const std::size_t slots = plan_.prefixed.size();
    const int32_t* sums = prefix_.data() + static_cast<std::size_t>(j) * slots;
    int32_t* nextsums = prefix_.data() + static_cast<std::size_t>(j + 1) * slots;
    const std::size_t sumslots = slotterms_.size();
    for (std::size_t i = 0; i < sumslots; ++i)
        nextsums[i] = sums[i] + slotterms_[i][c];
    for (std::size_t i = sumslots; i < slots; ++i)
        nextsums[i] = sums[i] + (j > 0 && ((slotpairs_[i - sumslots][last_[static_cast<std::size_t>(j - 1)]] >> c) & 1));
}

void tzhbatch::completelast()
{
    if (lastfull_)
        return;
    completelevel(d_.zcount - 2);
    lastfull_ = true;
}

uint64_t tzhbatch::firstmask() const
{
    const auto k = static_cast<std::size_t>(d_.zcount);
    const tlevel& p = levels_[k - 1];
    if (p.bad)
        return 0;
    uint64_t a = usable_ & ((p.dms == dmcount_ ? ~dmmask_ : 0) | (p.dms + 1 == dmcount_ ? dmmask_ : 0));
    const std::size_t packs = packtables_.size();
    const int32_t* sums = packsums_.data() + (k - 1) * packs;
    for (std::size_t i = 0; i < packs; ++i) {
        const auto sum = static_cast<std::size_t>(sums[i]);
        a &= sum < packtables_[i].size() ? packtables_[i][sum] : 0; // no sum of numbers in zmin..zmax is past the table
    }
    return a;
}

void tzhbatch::useprefix(const uint8_t* g, int32_t same)
{
    const int32_t k = std::max(d_.zcount - 1, 0);
    int32_t from = std::min(same, known_);
    while (from < known_ && last_[static_cast<std::size_t>(from)] == g[from])
        ++from;
    if (from >= k)
        return;
    advance(g, from, k);
    // Groups in order: a prefix that served several groups is followed by another that will.
    eager_ = prefixuses_ >= 2;
    prefixuses_ = 0;
    masked_ = false;
    valid_ = accepted_ = 0;
}

void tzhbatch::makerunmask(const uint8_t* g, uint64_t first)
{
    if (masked_)
        return;
    masked_ = true;
    const int32_t k = d_.zcount;
    valid_ = accepted_ = 0;
    if (k < 2)
        return;
    completelast();
    const tlevel& p = levels_[static_cast<std::size_t>(k - 1)];
    if (p.bad) {
        valid_ = ~uint64_t{0}; // a bad prefix rejects every last number
        return;
    }
    if (p.repeats)
        return;
    // The masks of span, largest and smallest hold for last numbers above the others.
    valid_ = ~uint64_t{0} << (p.hi + 1);
    uint64_t a = first;
    const bool measure = ++masks_ % measureevery == 0;
    for (const int32_t s : maskorder_) {
        if (!(a & valid_))
            break;
        const uint64_t m = stepmask(plan_.steps[static_cast<std::size_t>(s)], g);
        if (measure) {
            evals_[static_cast<std::size_t>(s)] += static_cast<uint32_t>(std::popcount(a & valid_));
            failed_[static_cast<std::size_t>(s)] += static_cast<uint32_t>(std::popcount(a & valid_ & ~m));
        }
        a &= m;
    }
    // The rest are answered one last number after the other.
    for (const int32_t s : lastorder_) {
        const tzhstep& step = plan_.steps[static_cast<std::size_t>(s)];
        uint64_t failed = 0;
        if (step.kind == tstepkind::ac) {
            // the differences a last number adds are c minus each number before it
            for (uint64_t todo = a & valid_; todo != 0; todo &= todo - 1) {
                const int32_t c = std::countr_zero(todo);
                const int32_t ac = std::popcount((p.diffs | p.reversed >> (63 - c)) & ~uint64_t{1}) - (k - 1);
                failed |= uint64_t{step.rejects(ac)} << c;
            }
        } else {
            for (uint64_t todo = a & valid_; todo != 0; todo &= todo - 1) {
                const int32_t c = std::countr_zero(todo);
                const uint64_t mask = p.mask | uint64_t{1} << c;
                failed |= uint64_t{d_.history->contains(mask)} << c;
            }
        }
        a &= ~failed;
    }
    accepted_ = a;
}

[[gnu::always_inline]] inline uint64_t tzhbatch::stepmask(const tzhstep& step, const uint8_t* g) const
{
    const int32_t k = d_.zcount;
    const tlevel& p = levels_[static_cast<std::size_t>(k - 1)];
    const int32_t* sums = prefix_.data() + static_cast<std::size_t>(k - 1) * plan_.prefixed.size();
    const auto every = [&step](int32_t v) { return step.rejects(v) ? uint64_t{0} : ~uint64_t{0}; };
    // a count that grows by one for the last numbers in ones
    const auto count = [&every](int32_t before, uint64_t ones) { return (every(before) & ~ones) | (every(before + 1) & ones); };
    switch (step.kind) {
    case tstepkind::pairs: return count(sums[step.index], step.pair[g[k - 2]]);
    case tstepkind::span: return step.acceptedfrom(-p.lo);
    case tstepkind::largest: return step.acceptedfrom(0);
    case tstepkind::smallest: return every(p.lo);
    case tstepkind::position: return step.index < k - 1 ? every(g[step.index]) : step.acceptedfrom(0);
    case tstepkind::maxrun: {
        const int32_t next = g[k - 2] + 1;
        const uint64_t bit = next < 64 ? uint64_t{1} << next : 0;
        return (every(p.best) & ~bit) | (every(std::max(p.best, p.run + 1)) & bit);
    }
    case tstepkind::numrow: {
        const thitrow& row = *step.row;
        const int32_t hits = std::popcount(p.mask & row.mask);
        return (row.accepts(hits) ? ~row.mask : 0) | (row.accepts(hits + 1) ? row.mask : 0);
    }
    default: return ~uint64_t{0};
    }
}

int32_t tzhbatch::treevalue(int32_t s, const uint8_t* g)
{
    if (!written_) {
        tdraw_rec& rec = dm_->editrecord(count_ + 1);
        for (int32_t j = 0; j < d_.zcount; ++j)
            rec.fields[j + 1] = g[j];
        written_ = true;
    }
    return trees_[static_cast<std::size_t>(s)]->evaluate();
}

int32_t tzhbatch::sumof(const tzhstep& step, const tcand& c) const
{
    const int32_t k = d_.zcount;
    if (!step.packed)
        return c.prefix[step.index] + step.term[c.g[k - 1]];
    int32_t sum = 0; // a packed step keeps no sum of its own
    for (int32_t j = 0; j < k; ++j)
        sum += step.term[c.g[j]];
    return sum;
}

[[gnu::always_inline]] inline bool tzhbatch::fails(int32_t s, const tcand& c)
{
    const tzhstep& step = plan_.steps[static_cast<std::size_t>(s)];
    const int32_t k = d_.zcount;
    const uint8_t* g = c.g;
    const auto rejects = [&step](int32_t v) { return step.rejects(v); };
    const auto prefix = [&] { return c.prefix[step.index]; };
    switch (step.kind) {
    case tstepkind::sum: return rejects(sumof(step, c));
    case tstepkind::summod10: return rejects(sumof(step, c) % 10);
    case tstepkind::pairs: return rejects(prefix() + (k >= 2 ? static_cast<int32_t>((step.pair[g[k - 2]] >> g[k - 1]) & 1) : 0));
    case tstepkind::span: return rejects(*std::max_element(g, g + k) - *std::min_element(g, g + k));
    case tstepkind::largest: return rejects(*std::max_element(g, g + k));
    case tstepkind::smallest: return rejects(*std::min_element(g, g + k));
    case tstepkind::maxrun: return rejects(maxrunof(g, k));
    case tstepkind::ac: return rejects(acof(g, k, c.mask, c.repeats));
    case tstepkind::position: return rejects(g[step.index]);
    case tstepkind::numrow: {
        const thitrow& row = *step.row;
        return !row.accepts(row.once && !c.repeats ? std::popcount(c.mask & row.mask) : numberhits(row, g, k));
    }
    case tstepkind::tailrow: return !step.row->accepts(tailhits(*step.row, g, k));
    case tstepkind::equaldist: return equaldistance(g, k);
    case tstepkind::specruns: return specialruns(g, k);
    case tstepkind::history: return c.repeats ? pastrepeats(g) : d_.history->contains(c.mask);
    case tstepkind::tree: return rejects(treevalue(s, g));
    case tstepkind::adv: return treevalue(s, g) == 0;
    case tstepkind::stale: break;
    }
    throw erangeerror("过滤条件在编译后被改动，请重新过滤。");
}

bool tzhbatch::pastrepeats(const uint8_t* g) const
{
    return d_.history->contains(repeatkey(g, d_.zcount));
}

bool tzhbatch::check(const uint8_t* g)
{
    // Only the places from the first that differs from the last candidate are taken anew:
    // groups in order mostly change the last.
    const int32_t k = d_.zcount;
    useprefix(g);
    if (k >= 2 && g[k - 1] < 64) {
        if (++prefixuses_ >= 2 || eager_)
            makerunmask(g, firstmask());
        if ((valid_ >> g[k - 1]) & 1)
            return ((accepted_ >> g[k - 1]) & 1) && passesrest(g);
    }
    tlevel all = levels_[0];
    completelast();
    if (k >= 1)
        after(levels_[static_cast<std::size_t>(k - 1)], g, k - 1, all);
    if (all.bad || all.dms != d_.dmcount)
        return false;
    return run({g, all.mask, all.repeats, prefix_.data() + static_cast<std::size_t>(std::max(k - 1, 0)) * plan_.prefixed.size()},
               order_);
}

tzhbatch::trunresult tzhbatch::checkrun(uint8_t* g, uint64_t lasts, int32_t same)
{
    const int32_t k = d_.zcount;
    useprefix(g, same);
    // Sets, 定胆 and the sums answer for any last number, from the cheap fields alone.
    if (!masked_) {
        const uint64_t first = firstmask();
        if ((lasts & first) == 0)
            return {};
        makerunmask(g, first);
    }
    prefixuses_ += 2;
    // Inside valid_ the run mask has answered for the masked steps; outside, the whole check.
    // One pass in ascending order, so that the group whose error ends a run is the first.
    const uint64_t outside = lasts & ~valid_, inside = lasts & valid_ & accepted_;
    if (outside == 0 && rest_.empty() && !(d_.rcnumlimit && d_.rc_from > 0))
        return {.passed = inside, .error = nullptr};
    trunresult r;
    try {
        for (uint64_t todo = inside | outside; todo != 0; todo &= todo - 1) {
            const int32_t c = std::countr_zero(todo);
            g[k - 1] = static_cast<uint8_t>(c);
            if ((outside >> c) & 1 ? check(g) : passesrest(g))
                r.passed |= uint64_t{1} << c;
        }
    } catch (...) {
        r.error = std::current_exception();
    }
    return r;
}

bool tzhbatch::passesrest(const uint8_t* g)
{
    if (rest_.empty())
        return !d_.rcnumlimit || d_.rc_from <= 0; // only tolerated failures count, and none is left
    const int32_t k = d_.zcount;
    const tlevel& p = levels_[static_cast<std::size_t>(k - 1)];
    return run({g, p.mask | uint64_t{1} << g[k - 1], false, prefix_.data() + static_cast<std::size_t>(k - 1) * plan_.prefixed.size()},
               rest_);
}

bool tzhbatch::run(const tcand& c, const std::vector<int32_t>& order)
{
    written_ = false;
    if (++candidates_ % measureevery != 0)
        return passes<false>(c, order);
    if (--untilreorder_ < 0)
        reorder();
    return passes<true>(c, order);
}

template <bool Measure>
bool tzhbatch::passes(const tcand& c, const std::vector<int32_t>& order)
{
    int32_t failures = 0;
    for (const int32_t s : order) {
        if constexpr (Measure)
            ++evals_[static_cast<std::size_t>(s)];
        if (!fails(s, c))
            continue;
        if constexpr (Measure)
            ++failed_[static_cast<std::size_t>(s)];
        // A failure rejects unless tolerated; tolerated ones reject once they pass the bound.
        if (!plan_.steps[static_cast<std::size_t>(s)].tolerance || (d_.rcnumlimit && ++failures > d_.rc_to))
            return false;
    }
    return !d_.rcnumlimit || failures >= d_.rc_from;
}
