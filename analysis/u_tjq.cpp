#include "u_tjq.h"

#include "u_notifier.h"
#include "u_public.h"
#include "u_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace {

constexpr int maxnumber = 10;

// ---- groups

// n! / (n - r)!: the ways to fill r places from n numbers.
int32_t arrangements(int n, int r)
{
    int32_t a = 1;
    for (int i = 0; i < r; ++i)
        a *= n - i;
    return a;
}

int32_t binomial(int n, int r)
{
    if (r < 0 || r > n)
        return 0;
    int64_t c = 1;
    for (int i = 1; i <= r; ++i)
        c = c * (n - r + i) / i;
    return static_cast<int32_t>(c);
}

void addgroups(std::vector<tjqgroup>& out, tjqgroup& g, int at, int k, bool zx, unsigned used)
{
    if (at == k) {
        out.push_back(g);
        return;
    }
    const int from = zx && at > 0 ? g[static_cast<std::size_t>(at - 1)] + 1 : 1;
    for (int n = from; n <= maxnumber; ++n) {
        if (used & (1u << n))
            continue;
        g[static_cast<std::size_t>(at)] = static_cast<uint8_t>(n);
        addgroups(out, g, at + 1, k, zx, used | (1u << n));
    }
}

bool isnumber(int32_t n)
{
    return n >= 1 && n <= maxnumber;
}

// Calls hold(rank) for every group the draw holds: 直选 the one group of its numbers when
// they are distinct; 组选 every group that holds its numbers (more than one when chosen
// numbers repeat). A number outside 1..10 holds no group.
template <class F>
void heldgroups(const tdraw_rec& r, std::span<const int> positions, bool zx, F hold)
{
    const int k = static_cast<int>(positions.size());
    unsigned set = 0;
    tjqgroup g{};
    for (int i = 0; i < k; ++i) {
        const int32_t n = r.fields[positions[static_cast<std::size_t>(i)]];
        if (!isnumber(n))
            return;
        if (set & (1u << n)) {
            if (!zx)
                return;
            continue;
        }
        set |= 1u << n;
        g[static_cast<std::size_t>(i)] = static_cast<uint8_t>(n);
    }
    if (!zx) {
        hold(tjq_rank(g, k, false));
        return;
    }
    // Every k-subset of 1..10 that holds the distinct numbers: the missing ones chosen
    // from the numbers not in the set, in every way.
    std::array<uint8_t, maxnumber> rest{};
    int restcount = 0;
    for (int n = 1; n <= maxnumber; ++n)
        if (!(set & (1u << n)))
            rest[static_cast<std::size_t>(restcount++)] = static_cast<uint8_t>(n);
    const int need = k - (maxnumber - restcount);
    std::array<int, tjq_maxpositions> pick{};
    for (int i = 0; i < need; ++i)
        pick[static_cast<std::size_t>(i)] = i;
    while (true) {
        unsigned s = set;
        for (int i = 0; i < need; ++i)
            s |= 1u << rest[static_cast<std::size_t>(pick[static_cast<std::size_t>(i)])];
        tjqgroup sub{};
        int at = 0;
        for (int n = 1; n <= maxnumber; ++n)
            if (s & (1u << n))
                sub[static_cast<std::size_t>(at++)] = static_cast<uint8_t>(n);
        hold(tjq_rank(sub, k, true));
        int i = need - 1;
        while (i >= 0 && pick[static_cast<std::size_t>(i)] == restcount - need + i)
            --i;
        if (i < 0)
            return;
        ++pick[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < need; ++j)
            pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// Whether a draw holds a group, as the page defines it.
bool holds(const t_s_dm& dm, std::span<const int> positions, const tjqgroup& g, bool zx)
{
    const int k = static_cast<int>(positions.size());
    for (int i = 0; i < k; ++i) {
        const int32_t n = dm.field(positions[static_cast<std::size_t>(i)]);
        if (!zx) {
            if (n != g[static_cast<std::size_t>(i)])
                return false;
            continue;
        }
        bool in = false;
        for (int j = 0; j < k; ++j)
            in = in || n == g[static_cast<std::size_t>(j)];
        if (!in)
            return false;
    }
    return true;
}

ttjqresult emptyresult(int k, bool zx, int32_t len)
{
    ttjqresult r;
    r.k = k;
    r.zx = zx;
    r.len = len;
    r.groups = tjq_groups(k, zx);
    for (auto& col : r.values)
        col.resize(r.groups.size());
    return r;
}

void setrow(ttjqresult& r, int32_t g, const ttjqwalk& w)
{
    const std::array<int64_t, tjq_colcount> v = tjq_values(w, r.len);
    for (int c = 0; c < tjq_colcount; ++c)
        r.values[static_cast<std::size_t>(c)][static_cast<std::size_t>(g)] = v[static_cast<std::size_t>(c)];
    r.values[0][static_cast<std::size_t>(g)] = g + 1;
    r.values[1][static_cast<std::size_t>(g)] = g;
}

// Per group, as the one pass over the range meets its holding draws in time order.
struct tgroupstate {
    int32_t lastpos = -1;
    int32_t run = 0;
    int32_t pairlater = -1; // range position of the later draw of the newest pair
    int32_t gap1 = 0, gap2 = 0, maxgap = 0; // the newest gap before a holding draw, the one before
    ttjqwalk w;
};

void meet(tgroupstate& s, int32_t t)
{
    const int32_t gap = s.lastpos >= 0 ? t - s.lastpos - 1 : t;
    if (s.lastpos >= 0 && gap == 0) {
        ++s.run;
        ++s.w.runpairs;
        s.pairlater = t;
    } else {
        s.run = 1;
    }
    s.gap2 = s.gap1;
    s.gap1 = gap;
    s.maxgap = std::max(s.maxgap, gap);
    s.w.maxrun = std::max(s.w.maxrun, s.run);
    ++s.w.count;
    s.lastpos = t;
}

ttjqwalk finish(const tgroupstate& s, int32_t len)
{
    ttjqwalk w = s.w;
    if (w.count == 0) {
        w.seg1 = w.maxseg = w.pairyl = len;
        return w;
    }
    w.seg1 = len - 1 - s.lastpos;
    w.seg2 = s.gap1; // before the oldest holding draw: the draws before it, 0 when none
    w.seg3 = s.gap2;
    w.maxseg = std::max(s.maxgap, w.seg1);
    w.pairyl = s.pairlater >= 0 ? len - 1 - s.pairlater : len;
    return w;
}

// hundredths of v, halves to the even neighbour
int64_t hundredths(double v)
{
    return static_cast<int64_t>(std::nearbyint(v * 100.0));
}

// ---- sorting

class tfenwick {
public:
    explicit tfenwick(std::size_t n) : tree_(n + 1, 0) {}
    void add(std::size_t at)
    {
        for (std::size_t i = at + 1; i < tree_.size(); i += i & (~i + 1))
            ++tree_[i];
    }
    // entries before at
    int32_t before(std::size_t at) const
    {
        int32_t s = 0;
        for (std::size_t i = at; i > 0; i -= i & (~i + 1))
            s += tree_[i];
        return s;
    }

private:
    std::vector<int32_t> tree_;
};

// A queue whose rotation (the front to the back) and append both write at the end.
class trotqueue {
public:
    void clear()
    {
        tape_.clear();
        head_ = 0;
    }
    void push(int32_t v) { tape_.push_back(v); }
    void rotate(int64_t times)
    {
        const std::size_t size = tape_.size() - head_;
        if (size == 0)
            return;
        for (int64_t i = times % static_cast<int64_t>(size); i > 0; --i)
            tape_.push_back(tape_[head_++]);
    }
    void appendto(std::vector<int32_t>& out) const { out.insert(out.end(), tape_.begin() + static_cast<std::ptrdiff_t>(head_), tape_.end()); }

private:
    std::vector<int32_t> tape_;
    std::size_t head_ = 0;
};

} // namespace

// ---- groups

std::vector<tjqgroup> tjq_groups(int k, bool zx)
{
    std::vector<tjqgroup> out;
    if (k < 1 || k > tjq_maxpositions)
        return out;
    out.reserve(static_cast<std::size_t>(zx ? binomial(maxnumber, k) : arrangements(maxnumber, k)));
    tjqgroup g{};
    addgroups(out, g, 0, k, zx, 0);
    return out;
}

int32_t tjq_rank(const tjqgroup& g, int k, bool zx)
{
    int32_t rank = 0;
    if (!zx) {
        unsigned used = 0;
        for (int i = 0; i < k; ++i) {
            const int n = g[static_cast<std::size_t>(i)];
            int smaller = 0;
            for (int m = 1; m < n; ++m)
                smaller += (used & (1u << m)) ? 0 : 1;
            rank += smaller * arrangements(maxnumber - i - 1, k - i - 1);
            used |= 1u << n;
        }
        return rank;
    }
    int prev = 0;
    for (int i = 0; i < k; ++i) {
        const int n = g[static_cast<std::size_t>(i)];
        for (int x = prev + 1; x < n; ++x)
            rank += binomial(maxnumber - x, k - 1 - i);
        prev = n;
    }
    return rank;
}

std::string tjq_grouptext(const tjqgroup& g, int k)
{
    std::string s;
    for (int i = 0; i < k; ++i) {
        if (i > 0)
            s += ',';
        s += inttostr2(g[static_cast<std::size_t>(i)]);
    }
    return s;
}

// ---- one run

std::array<int64_t, tjq_colcount> tjq_values(const ttjqwalk& w, int32_t len)
{
    std::array<int64_t, tjq_colcount> v{};
    v[2] = w.count;
    v[3] = w.maxrun;
    v[4] = w.runpairs;
    v[5] = w.pairyl;
    v[6] = w.seg1;
    v[7] = w.seg2;
    v[8] = w.maxseg;
    v[9] = int64_t{w.seg2} - w.seg1;
    v[10] = (int64_t{w.seg1} + w.seg2) * 50; // halves are exact
    // thirds never end in an exact half: integer rounding to nearest
    const int64_t three = (int64_t{w.seg1} + w.seg2 + w.seg3) * 100;
    v[11] = three / 3 + (three % 3 == 2 ? 1 : 0);
    // Every draw of the range that is not a holding draw lies in one segment.
    const float a = static_cast<float>(len - w.count) / static_cast<float>(w.count + 1);
    v[12] = hundredths(a); // a float times 100 is exact in double: a tie stays a tie
    v[13] = a == 0 ? 0 : hundredths(w.seg1 / static_cast<double>(a));
    return v;
}

std::string ttjqresult::text(int col, int32_t group) const
{
    if (col == tjq_groupcol)
        return tjq_grouptext(groups[static_cast<std::size_t>(group)], k);
    const int64_t v = values[static_cast<std::size_t>(col)][static_cast<std::size_t>(group)];
    return tjq_twodecimals[static_cast<std::size_t>(col)] ? floattostr(static_cast<double>(v) / 100.0)
                                                          : std::to_string(v);
}

ttjqresult tjq_stats(const t_s_dm& dm, int32_t first, int32_t last, std::span<const int> positions, bool zx)
{
    const int k = static_cast<int>(positions.size());
    ttjqresult r = emptyresult(k, zx, std::max(last - first + 1, 0));
    std::vector<tgroupstate> states(r.groups.size());
    if (!states.empty())
        for (int32_t t = 0; t < r.len; ++t)
            heldgroups(dm.record(first + t), positions, zx, [&](int32_t g) { meet(states[static_cast<std::size_t>(g)], t); });
    for (int32_t g = 0; g < r.groupcount(); ++g)
        setrow(r, g, finish(states[static_cast<std::size_t>(g)], r.len));
    return r;
}

ttjqresult tjq_walkstats(t_s_dm& dm, int32_t first, int32_t last, std::span<const int> positions, bool zx)
{
    const int k = static_cast<int>(positions.size());
    ttjqresult r = emptyresult(k, zx, std::max(last - first + 1, 0));
    for (int32_t g = 0; g < r.groupcount(); ++g) {
        const tjqgroup& group = r.groups[static_cast<std::size_t>(g)];
        ttjqwalk w;
        std::vector<int32_t> segments;
        int32_t seg = 0, run = 0;
        bool laterholds = false, pairfound = false;
        dm.setrecno(last);
        for (int32_t rec = last; rec >= first; --rec) {
            dm.setrecno(rec);
            const bool h = holds(dm, positions, group, zx);
            if (h) {
                ++w.count;
                w.maxrun = std::max(w.maxrun, ++run);
                if (laterholds) {
                    ++w.runpairs;
                    if (!pairfound)
                        w.pairyl = last - (rec + 1);
                    pairfound = true;
                }
                segments.push_back(seg);
                seg = 0;
            } else {
                run = 0;
                ++seg;
            }
            laterholds = h;
        }
        if (w.count == 0 || seg > 0)
            segments.push_back(seg);
        if (!pairfound)
            w.pairyl = r.len;
        auto segment = [&](std::size_t i) { return i < segments.size() ? segments[i] : 0; };
        w.seg1 = segment(0);
        w.seg2 = segment(1);
        w.seg3 = segment(2);
        w.maxseg = segments.empty() ? 0 : *std::max_element(segments.begin(), segments.end());
        setrow(r, g, w);
        dm.setrecno(last);
    }
    return r;
}

// ---- sorting

std::vector<int32_t> tjq_exchangeorder(std::span<const int64_t> keys)
{
    const std::size_t n = keys.size();
    std::vector<int32_t> bykey(n);
    std::iota(bykey.begin(), bykey.end(), 0);
    std::stable_sort(bykey.begin(), bykey.end(), [&](int32_t a, int32_t b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    // Take the rows of one key K among those with smaller keys (the S) in row order. The
    // pass that puts an S first moves no K row; a pass whose first row has K moves that row
    // behind the K rows before the first S and fills the first S's place. So the K rows
    // settle like a queue: each pass moves its front to its back, then the K rows that had
    // exactly as many S before them as the passes so far join at the back.
    std::vector<int32_t> order;
    order.reserve(n);
    tfenwick smaller(n);
    trotqueue queue;
    for (std::size_t b = 0; b < n;) {
        std::size_t e = b;
        while (e < n && keys[static_cast<std::size_t>(bykey[e])] == keys[static_cast<std::size_t>(bykey[b])])
            ++e;
        queue.clear();
        int32_t passes = 0;
        for (std::size_t i = b; i < e; ++i) {
            const int32_t s = smaller.before(static_cast<std::size_t>(bykey[i]));
            queue.rotate(s - passes);
            passes = s;
            queue.push(bykey[i]);
        }
        queue.rotate(static_cast<int64_t>(b) - passes); // one pass per smaller row
        queue.appendto(order);
        for (std::size_t i = b; i < e; ++i)
            smaller.add(static_cast<std::size_t>(bykey[i]));
        b = e;
    }
    return order;
}

std::vector<int32_t> tjq_exchangesort(std::span<const int64_t> keys)
{
    std::vector<int32_t> rows(keys.size());
    std::iota(rows.begin(), rows.end(), 0);
    auto key = [&](std::size_t at) { return keys[static_cast<std::size_t>(rows[at])]; };
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (key(i) > key(j))
                std::swap(rows[i], rows[j]);
    return rows;
}

// ---- the range

std::optional<int32_t> tjq_nearcount(std::string_view text, int32_t count)
{
    int32_t n = count;
    if (text != "所有") {
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
            return std::nullopt;
    }
    return std::clamp(n, 1, std::max(count, 1));
}

std::string tjq_qstext(int32_t n)
{
    return "共" + std::to_string(n) + "期";
}

namespace {

// The record of an issue by key search, the cursor left on it; nullopt when none.
std::optional<int32_t> issuerecord(t_s_dm& dm, std::string_view text)
{
    int32_t issue = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), issue);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    dm.setkey();
    dm.setfield(0, issue);
    if (!dm.gotokey())
        return std::nullopt;
    return dm.recno();
}

} // namespace

std::optional<int32_t> tjq_selfqs(t_s_dm& dm, std::string_view fromissue, std::string_view toissue)
{
    const tcursorguard guard(dm);
    const std::optional<int32_t> from = issuerecord(dm, fromissue);
    const std::optional<int32_t> to = issuerecord(dm, toissue);
    if (!from || !to)
        return std::nullopt;
    return *to - *from + 1;
}

// ---- the play way's positions

std::array<ttjqposition, tjq_positioncount> tjq_positionstates(std::string_view site)
{
    // "1" .. "12345": those positions alone; any other text: the first three ticked, all free.
    constexpr std::array<std::string_view, 5> own = {"1", "12", "123", "1234", "12345"};
    std::array<ttjqposition, tjq_positioncount> states{};
    const bool isown = std::find(own.begin(), own.end(), site) != own.end();
    const std::size_t ticked = isown ? site.size() : 3;
    for (std::size_t p = 0; p < states.size(); ++p) {
        states[p].ticked = p < ticked;
        states[p].enabled = !isown || p < ticked;
    }
    return states;
}

// ---- the page

bool ttjq::resolverange(const ttjqrange& range, int32_t& first, int32_t& last)
{
    t_s_dm& dm = pub_.workdm;
    const int32_t count = dm.recordcount();
    if (!range.self) {
        const int32_t n = std::clamp(range.nearqs, 1, std::max(count, 1));
        first = std::max(count - n + 1, 1);
        last = count;
        return true;
    }
    const tcursorguard guard(dm);
    std::array<int32_t, 2> records{};
    const std::array<const std::string*, 2> texts = {&range.fromissue, &range.toissue};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<int32_t> rec = issuerecord(dm, *texts[i]);
        if (!rec) {
            pub_.notifier->showmessage("期号" + *texts[i] + "不存在");
            return false;
        }
        records[i] = *rec;
    }
    first = records[0];
    last = records[1];
    if (first > last) {
        pub_.notifier->showmessage("起始期号不能大于终止期号");
        return false;
    }
    return true;
}

bool ttjq::tjgroups(const std::array<bool, tjq_positioncount>& ticked, bool zx, const ttjqrange& range)
{
    int32_t first = 0, last = 0;
    if (!resolverange(range, first, last))
        return false;
    result_ = {};
    rows_.clear();
    ran_ = true;
    std::vector<int> positions;
    for (int p = 0; p < tjq_positioncount; ++p)
        if (ticked[static_cast<std::size_t>(p)])
            positions.push_back(p + 1);
    if (positions.size() > static_cast<std::size_t>(tjq_maxpositions)) {
        pub_.notifier->showmessage(tjq_toomany);
        return false;
    }
    pub_.notifier->showwait(tjq_waitrun);
    result_ = tjq_stats(pub_.workdm, first, last, positions, zx);
    rows_.resize(result_.groups.size());
    std::iota(rows_.begin(), rows_.end(), 0);
    pub_.workdm.setrecno(last);
    pub_.notifier->showwait("");
    return true;
}

std::string ttjq::cell(int col, int32_t row) const
{
    return result_.text(col, group(row));
}

bool ttjq::headerclick(int col)
{
    if (!ran_) // before the first run the grid holds nothing to compare
        return false;
    const bool descending = tjq_sortcol == col;
    bool sorted = false;
    // A list without rows has nothing to sort, but the click still turns the direction.
    if (!rows_.empty() && (rowcount() <= tjq_askrows ||
                           pub_.notifier->ask(tjq_askmsg, "确认", taskbuttons::yesnodefaultno) == tanswer::yes)) {
        pub_.notifier->showwait(tjq_waitsort);
        sorted = sortcol(col == tjq_groupcol, descending, col);
        pub_.notifier->showwait("");
    }
    tjq_sortcol = descending ? -col : col;
    return sorted;
}

bool ttjq::sortcol(bool text, bool descending, int col)
{
    (void)text; // 组号's text order is its order in the enumeration, which column 1 holds
    if (col < 0 || col >= tjq_colcount)
        return false;
    const std::vector<int64_t>& values = result_.values[static_cast<std::size_t>(col)];
    std::vector<int64_t> keys(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int64_t v = values[static_cast<std::size_t>(rows_[i])];
        keys[i] = descending ? -v : v;
    }
    std::vector<int32_t> rows(rows_.size());
    const std::vector<int32_t> order = tjq_exchangeorder(keys);
    for (std::size_t i = 0; i < order.size(); ++i)
        rows[i] = rows_[static_cast<std::size_t>(order[i])];
    rows_ = std::move(rows);
    return true;
}

bool ttjq::swaprows(int32_t a, int32_t b)
{
    if (a == b || a < 1 || b < 1 || a > rowcount() || b > rowcount())
        return false;
    std::swap(rows_[static_cast<std::size_t>(a - 1)], rows_[static_cast<std::size_t>(b - 1)]);
    return true;
}

bool ttjq::findzh(const std::string& text)
{
    const std::string wanted = trim(text);
    for (int32_t row = 1; row <= rowcount(); ++row) {
        if (cell(tjq_groupcol, row) != wanted)
            continue;
        swaprows(row, 1);
        rows_.resize(1);
        return true;
    }
    pub_.notifier->showmessage(tjq_notfound);
    return false;
}
