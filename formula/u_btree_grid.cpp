#include "u_btree_grid.h"

#include "u_btree_nodeutil.h"
#include "u_btree_scratch.h"

#include <algorithm>
#include <numeric>

namespace {

struct trankrange {
    int32_t from;
    int32_t size;
};

trankrange rankrange(const tpublic& pub, bool tails)
{
    if (tails)
        return {0, 10};
    const int64_t size = static_cast<int64_t>(pub.zmax) - pub.zmin + 1;
    if (size > hm_tablesize)
        throw erangeerror("号码范围超过100个");
    return {pub.zmin, static_cast<int32_t>(std::max<int64_t>(size, 0))};
}

// Offset of a drawn number (or its tail) in the range; -1 outside it.
int32_t rankoffset(trankrange range, int32_t x, bool tails)
{
    const int64_t off = static_cast<int64_t>(tails ? x % 10 : x) - range.from;
    return off >= 0 && off < range.size ? static_cast<int32_t>(off) : -1;
}

using tscores = std::array<int32_t, hm_tablesize>;

// The range by score, equal scores in value order (the stable order of the ranking list),
// then the padding.
void writeranking(thmtable& table, trankrange range, const tscores& score, bool desc)
{
    std::array<int32_t, hm_tablesize> order;
    const auto end = order.begin() + range.size;
    std::iota(order.begin(), end, 0);
    std::sort(order.begin(), end, [&](int32_t a, int32_t b) {
        if (score[a] != score[b])
            return desc ? score[a] > score[b] : score[a] < score[b];
        return a < b;
    });
    std::transform(order.begin(), end, table.begin(), [&](int32_t off) { return range.from + off; });
    std::fill(table.begin() + range.size, table.end(), hm_padding);
}

struct tgridargs {
    int32_t mode, cols, rows;
};

tgridargs readgrid(const tbtreenode& node)
{
    return {node.arg(0), node.arg(1), node.arg(2)};
}

// Flags of the current draw's main numbers, or of their tails.
std::array<bool, hm_tablesize> drawflags(const tpublic& pub, bool tails)
{
    std::array<bool, hm_tablesize> flags{};
    const tdrawnums d = drawnums(pub, pub.workdm.current());
    for (int32_t i = 0; i < d.count; ++i) {
        const int32_t v = tails ? d.n[static_cast<std::size_t>(i)] % 10 : d.n[static_cast<std::size_t>(i)];
        if (v < 0 || v >= hm_tablesize)
            throw erangeerror("号码超出0..99");
        flags[static_cast<std::size_t>(v)] = true;
    }
    return flags;
}

struct tlines {
    int32_t occupied = 0;
    uint32_t bits = 0; // lines 0..30
    int32_t top = -1;  // the last occupied line
    void mark(int32_t line)
    {
        ++occupied;
        top = line;
        if (line < 31)
            bits |= 1u << line;
    }
};

struct tgrid {
    tlines rows, cols;
};

// Rows (r outer) and columns (c outer); a line is occupied at its first occupied cell, so
// the cells after it are not read for that line. A grid without cells reads nothing, and
// every layout ends within a few thousand cells (a range error), which bounds the loops.
template <class Cell>
tgrid scangrid(const std::array<bool, hm_tablesize>& flags, const tgridargs& g, Cell&& cell)
{
    auto occupied = [&](int32_t r, int32_t c) {
        const int32_t v = cell(static_cast<int64_t>(r) * g.cols + c);
        if (v < 0 || v >= hm_tablesize)
            throw erangeerror("格子号码超出0..99");
        return flags[static_cast<std::size_t>(v)];
    };
    tgrid grid;
    for (int32_t r = 0; g.cols > 0 && r < g.rows; ++r)
        for (int32_t c = 0; c < g.cols; ++c)
            if (occupied(r, c)) {
                grid.rows.mark(r);
                break;
            }
    for (int32_t c = 0; g.rows > 0 && c < g.cols; ++c)
        for (int32_t r = 0; r < g.rows; ++r)
            if (occupied(r, c)) {
                grid.cols.mark(c);
                break;
            }
    return grid;
}

int32_t emptylines(const tgridargs& g, const tgrid& grid)
{
    const int32_t er = checkedsub(g.rows, grid.rows.occupied);
    const int32_t ec = checkedsub(g.cols, grid.cols.occupied);
    return g.mode == 0 ? er : g.mode == 2 ? checkedadd(er, ec) : ec;
}

// The "1"/"0" characters as bits from the lowest; a set character past the 31st does not fit.
int32_t occupancycode(const tgridargs& g, const tgrid& grid)
{
    uint32_t bits = 0;
    int32_t top = -1;
    auto append = [&](const tlines& lines, int32_t at) {
        if (lines.top < 0)
            return;
        top = at + lines.top;
        if (top < 31)
            bits |= lines.bits << at;
    };
    if (g.mode == 1) {
        append(grid.cols, 0);
    } else {
        append(grid.rows, 0);
        if (g.mode == 2)
            append(grid.cols, std::max(g.rows, 0));
    }
    if (top >= 31)
        throw erangeerror("空行空列编码超出32位");
    return static_cast<int32_t>(bits);
}

enum class tgridvalue { khkn, zhxt };

template <class Cell>
int32_t gridvalue(tgridvalue what, const tgridargs& g,
                  const std::array<bool, hm_tablesize>& flags, Cell&& cell)
{
    const tgrid grid = scangrid(flags, g, cell);
    return what == tgridvalue::khkn ? emptylines(g, grid) : occupancycode(g, grid);
}

int32_t naturalgrid(const tbtreenode& node, tgridvalue what)
{
    const tgridargs g = readgrid(node);
    const auto flags = drawflags(*node.pub, false);
    const int64_t zmin = node.pub->zmin;
    return gridvalue(what, g, flags, [zmin](int64_t i) {
        const int64_t v = zmin + i;
        return v >= 0 && v < hm_tablesize ? static_cast<int32_t>(v) : -1;
    });
}

int32_t listedgrid(const tbtreenode& node, tgridvalue what)
{
    const tgridargs g = readgrid(node);
    const bool tails = node.arg(3) != 0;
    const int32_t n = std::max(node.argcount - 4, 0);
    const tscratch frame(static_cast<std::size_t>(n));
    const std::span<int32_t> list = frame.values();
    for (int32_t i = 0; i < n; ++i)
        list[static_cast<std::size_t>(i)] = node.arg(4 + i);
    const auto flags = drawflags(*node.pub, tails);
    return gridvalue(what, g, flags, [&](int64_t i) {
        if (i >= n)
            throw erangeerror("号码排列比格子少");
        return list[static_cast<std::size_t>(i)];
    });
}

// At most ten arguments after the sixth; only the first of them, n, is used.
constexpr int32_t dynamic_maxargs = 16;

int32_t rankedgrid(const tbtreenode& node, tgridvalue what)
{
    if (node.argcount > dynamic_maxargs)
        throw erangeerror("参数个数超出范围");
    const tgridargs g = readgrid(node);
    const bool tails = node.arg(3) != 0;
    const bool byocc = node.arg(4) != 0;
    const bool desc = node.arg(5) != 0;
    std::array<int32_t, dynamic_maxargs> values; // by argument position, from 6
    for (int32_t i = 6; i < node.argcount; ++i)
        values[static_cast<std::size_t>(i)] = node.arg(i);
    const auto flags = drawflags(*node.pub, tails);
    thmtable table;
    if (byocc) {
        const int32_t n = node.argcount > 6 ? values[6] : node.arg(6); // no n: a range error
        sorthm_bycs(*node.pub, table, desc, n, tails);
    } else {
        sorthm_byyl(*node.pub, table, desc, tails);
    }
    return gridvalue(what, g, flags, [&](int64_t i) {
        if (i >= hm_tablesize)
            throw erangeerror("格子超出排名表");
        return table[static_cast<std::size_t>(i)];
    });
}

} // namespace

void sorthm_bycs(const tpublic& pub, thmtable& table, bool desc, int32_t n, bool tails)
{
    sorthm_bycs(pub, table, desc, n, tails, pub.workdm.recno());
}

void sorthm_byyl(const tpublic& pub, thmtable& table, bool desc, bool tails)
{
    sorthm_byyl(pub, table, desc, tails, pub.workdm.recno());
}

void sorthm_bycs(const tpublic& pub, thmtable& table, bool desc, int32_t n, bool tails, int32_t before)
{
    const trankrange range = rankrange(pub, tails);
    tscores count{};
    const t_s_dm& dm = pub.workdm;
    for (int32_t r = before - 1, k = 0; r >= 1 && k < n; --r, ++k) {
        const tdrawnums d = drawnums(pub, dm.record(r));
        for (int32_t i = 0; i < d.count; ++i) {
            const int32_t off = rankoffset(range, d.n[static_cast<std::size_t>(i)], tails);
            if (off >= 0)
                ++count[static_cast<std::size_t>(off)];
        }
    }
    writeranking(table, range, count, desc);
}

void sorthm_byyl(const tpublic& pub, thmtable& table, bool desc, bool tails, int32_t before)
{
    const trankrange range = rankrange(pub, tails);
    tscores omission;
    omission.fill(-1);
    int32_t unseen = range.size;
    const t_s_dm& dm = pub.workdm;
    for (int32_t r = before - 1, back = 0; r >= 1 && unseen > 0; --r, ++back) {
        const tdrawnums d = drawnums(pub, dm.record(r));
        for (int32_t i = 0; i < d.count; ++i) {
            const int32_t off = rankoffset(range, d.n[static_cast<std::size_t>(i)], tails);
            if (off >= 0 && omission[static_cast<std::size_t>(off)] < 0) {
                omission[static_cast<std::size_t>(off)] = back;
                --unseen;
            }
        }
    }
    writeranking(table, range, omission, desc);
}

int32_t tbtreenode_e_hns_khkn::evaluate() const { return naturalgrid(*this, tgridvalue::khkn); }
int32_t tbtreenode_e_hns_khkn_extend::evaluate() const { return listedgrid(*this, tgridvalue::khkn); }
int32_t tbtreenode_e_hns_khkn_dynamic::evaluate() const { return rankedgrid(*this, tgridvalue::khkn); }
int32_t tbtreenode_e_hns_zhxt::evaluate() const { return naturalgrid(*this, tgridvalue::zhxt); }
int32_t tbtreenode_e_hns_zhxt_extend::evaluate() const { return listedgrid(*this, tgridvalue::zhxt); }
int32_t tbtreenode_e_hns_zhxt_dynamic::evaluate() const { return rankedgrid(*this, tgridvalue::zhxt); }

namespace {

constexpr tfuncentry gridfunctions[] = {
    {"e_hns_khkn", makenode<tbtreenode_e_hns_khkn>},
    {"e_hns_khkn_dynamic", makenode<tbtreenode_e_hns_khkn_dynamic>},
    {"e_hns_khkn_extend", makenode<tbtreenode_e_hns_khkn_extend>},
    {"e_hns_zhxt", makenode<tbtreenode_e_hns_zhxt>},
    {"e_hns_zhxt_dynamic", makenode<tbtreenode_e_hns_zhxt_dynamic>},
    {"e_hns_zhxt_extend", makenode<tbtreenode_e_hns_zhxt_extend>},
};

} // namespace

const std::span<const tfuncentry> functable_grid(gridfunctions);
