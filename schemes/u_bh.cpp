#include "u_bh.h"

#include "u_btree_node.h"
#include "u_public.h"
#include "u_text.h"
#include "u_workdm.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>

namespace {

// The order list after the permuted draw p: its numbers first in field order, then the
// earlier list without them (one pass instead of walking back over every record).
void movetofront(std::span<const int32_t> before, std::span<const int32_t> p, int32_t zmin, std::span<int32_t> after,
                 std::vector<uint8_t>& taken)
{
    std::fill(taken.begin(), taken.end(), 0);
    std::size_t out = 0;
    const auto n = static_cast<int32_t>(taken.size());
    for (int32_t x : p) {
        const int32_t i = x - zmin;
        if (i < 0 || i >= n || taken[static_cast<std::size_t>(i)])
            continue;
        taken[static_cast<std::size_t>(i)] = 1;
        after[out++] = x;
    }
    for (int32_t x : before)
        if (!taken[static_cast<std::size_t>(x - zmin)])
            after[out++] = x;
}

// The parameter's value on the record under the cursor, folded into a swap step 1..k.
class tbhstep {
public:
    tbhstep(tpublic& pub, int32_t p) : pub_(pub), k_(pub.zcount)
    {
        if (p <= pub.zcount) {
            constant_ = p;
            return;
        }
        tree_ = pub.mycompiler.compile(bhformula(pub, p));
    }
    bool compiled() const { return constant_ || tree_; }
    int32_t step() const
    {
        int32_t v = constant_ ? *constant_ : tree_->evaluate();
        if (v < 1)
            v = k_;
        return (v - 1) % k_ + 1;
    }

private:
    tpublic& pub_;
    int32_t k_;
    std::optional<int32_t> constant_;
    std::unique_ptr<tbtreenode> tree_;
};

} // namespace

void bhswap(std::span<int32_t> list, int32_t e)
{
    const auto k = static_cast<int32_t>(list.size());
    if (k == 0)
        return;
    auto b = [&](int32_t i) -> int32_t& { return list[static_cast<std::size_t>(i - 1)]; };
    e = ((e - 1) % k + k) % k + 1;
    std::swap(b(e), b(1));
    for (int32_t i = 2; i <= k - 1; ++i) {
        const int32_t j = (b(i - 1) - 1) % (k - 1);
        std::swap(b(i), b(j + 2));
    }
}

std::string bhformula(const tpublic& pub, int32_t p)
{
    if (p <= pub.zcount)
        return std::to_string(p);
    int32_t left = p - pub.zcount;
    const tzbcollect& c = pub.zbcollect;
    for (int32_t g = 0; g < c.syscount && g < static_cast<int32_t>(c.sysgroups.size()); ++g) {
        const tzbcollect_node& node = c.sysgroups[static_cast<std::size_t>(g)];
        if (left <= node.zb_count)
            return node.item(left).zb_code;
        left -= node.zb_count;
    }
    return "1";
}

int32_t bhlistsize(const tpublic& pub)
{
    return pub.zmax - pub.zmin + 1;
}

bool buildbhlists(tpublic& pub, int32_t p, tbhlists& lists)
{
    const int32_t n = bhlistsize(pub);
    const int32_t k = pub.zcount;
    if (n > bh_maxlist) {
        pub.notifier->showmessage("当前彩种的号码多于" + std::to_string(bh_maxlist) + "个，不能进行数据变换。");
        return false;
    }
    if (n < 1 || k < 1)
        return false; // no kind can be made so: nothing to order
    const tbhstep formula(pub, p);
    if (!formula.compiled()) {
        pub.notifier->showmessage("变换参数" + std::to_string(p) + "对应的公式“" + bhformula(pub, p) + "”无效。");
        return false;
    }
    t_s_dm& work = pub.workdm;
    const int32_t records = work.recordcount();
    lists.n = n;
    lists.data.assign(static_cast<std::size_t>(records) * n, 0);
    if (records == 0)
        return true;
    for (int32_t i = 0; i < n; ++i)
        lists.list(1)[static_cast<std::size_t>(i)] = pub.zmin + i;
    std::vector<int32_t> permuted(static_cast<std::size_t>(k));
    std::vector<uint8_t> taken(static_cast<std::size_t>(n));
    for (int32_t r = 1; r < records; ++r) {
        work.setrecno(r);
        const int32_t* f = work.record(r).fields;
        std::copy(f + 1, f + 1 + k, permuted.begin());
        bhswap(permuted, formula.step());
        movetofront(lists.list(r), permuted, pub.zmin, lists.list(r + 1), taken);
    }
    // Where the walk over the table leaves it.
    work.last();
    work.next();
    return true;
}

void permutebhlists(tbhlists& lists, int32_t s)
{
    if (s < 2)
        return;
    for (int32_t r = 1; r <= lists.records(); ++r)
        bhswap(lists.list(r), s - 1);
}

void permutebhlists(const tbhlists& base, tbhlists& lists, int32_t s, int32_t from, int32_t to)
{
    for (int32_t r = std::max(from, 1); r <= std::min(to, base.records()); ++r) {
        std::copy(base.list(r).begin(), base.list(r).end(), lists.list(r).begin());
        if (s >= 2)
            bhswap(lists.list(r), s - 1);
    }
}

void transformdraws(const tbhlists& lists, int32_t zmin, int32_t zcount, const t_s_dm& source, t_s_dm& dm,
                    int32_t from, int32_t to)
{
    std::array<int32_t, bh_maxlist> position{};
    std::array<int32_t, bh_maxlist> values{};
    const int32_t n = lists.n;
    for (int32_t r = std::max(from, 2); r <= to; ++r) {
        const auto list = lists.list(r - 1);
        for (int32_t l = 0; l < n; ++l)
            position[static_cast<std::size_t>(list[static_cast<std::size_t>(l)] - zmin)] = l + 1;
        const int32_t* f = source.record(r).fields;
        int32_t placed = 0;
        for (int32_t i = 1; i <= zcount; ++i) {
            const int32_t x = f[i] - zmin;
            if (x < 0 || x >= n)
                continue; // a number no list holds gets no value
            const int32_t v = zmin + position[static_cast<std::size_t>(x)] - 1;
            int32_t at = placed;
            while (at > 0 && values[static_cast<std::size_t>(at - 1)] > v) {
                values[static_cast<std::size_t>(at)] = values[static_cast<std::size_t>(at - 1)];
                --at;
            }
            values[static_cast<std::size_t>(at)] = v;
            ++placed;
        }
        int32_t* out = dm.editrecord(r).fields;
        for (int32_t i = 0; i < zcount; ++i)
            out[i + 1] = i < placed ? values[static_cast<std::size_t>(i)] : 0;
    }
}

void storebhdm(tpublic& pub, const tbhlists& lists)
{
    t_s_dm& bh = pub.bhdm;
    bh.clearall(false);
    const int32_t records = lists.records();
    bh.setrecordcount(records);
    for (int32_t r = 1; r <= records; ++r) {
        tdraw_rec& rec = bh.editrecord(r);
        rec = tdraw_rec{};
        std::copy(lists.list(r).begin(), lists.list(r).end(), rec.fields + 1);
    }
    if (records > 0)
        bh.last();
}

bool makebhdm(tpublic& pub, int32_t p)
{
    pub.bhdm.clearall(false);
    tbhlists lists;
    if (!buildbhlists(pub, p, lists))
        return false;
    storebhdm(pub, lists);
    return true;
}

namespace {

// The draw numbers of a trailing forecast row, read through the transform in force.
std::vector<int32_t> forecastnumbers(const tpublic& pub)
{
    const t_s_dm& work = pub.workdm;
    const int32_t last = work.recordcount();
    if (last == 0 || work.record(last).fields[0] != qh_predict)
        return {};
    std::set<int32_t> numbers;
    for (int32_t i = 1; i <= pub.zcount; ++i) {
        const int32_t v = work.record(last).fields[i];
        if (v < pub.zmin || v > pub.zmax)
            continue;
        numbers.insert(pub.bhno != 0 ? bhdrawnumber(pub, last - 1, v) : v);
    }
    std::vector<int32_t> out(numbers.begin(), numbers.end());
    if (out.empty())
        out.push_back(0); // the row stays, empty as it was
    return out;
}

} // namespace

bool applybh(tpublic& pub, int32_t s, int32_t p, bool fromtemp)
{
    t_s_dm& work = pub.workdm;
    const tcursorguard cursor(work);
    const std::vector<int32_t> forecast = forecastnumbers(pub);
    if (fromtemp) {
        work.setfilename(pub.path(bh_tempfile));
        work.loadfromfile();
    } else {
        (void)rebuildworkdm(pub); // reported; the working set stays as it was
    }
    if (!forecast.empty())
        setforecastrow(pub, forecast);
    pub.bhdm.clearall(false);
    tbhlists lists;
    if (!buildbhlists(pub, p, lists))
        return false;
    permutebhlists(lists, s);
    storebhdm(pub, lists);
    if (s != 0) {
        pub.bhtempdm.clearall(false);
        work.copyto(pub.bhtempdm);
        transformdraws(lists, pub.zmin, pub.zcount, pub.bhtempdm, work, 2, work.recordcount());
    }
    return true;
}

bool rebuildbhworkdm(tpublic& pub)
{
    if (pub.bhno == 0)
        return rebuildworkdm(pub);
    return applyinforce(pub, pub.bhno, pub.bhparam);
}

bool applyinforce(tpublic& pub, int32_t s, int32_t p)
{
    // Whatever stops the transform leaves the working set untransformed: bhno must say so.
    bool ok = false;
    try {
        ok = applybh(pub, s, p, false);
    } catch (...) {
        pub.bhno = 0;
        throw;
    }
    pub.bhno = static_cast<uint8_t>(ok ? s : 0);
    pub.bhparam = p;
    return ok;
}

int32_t bhdrawnumber(const tpublic& pub, int32_t r, int32_t v)
{
    const int32_t l = v - pub.zmin + 1;
    if (r < 1 || r > pub.bhdm.recordcount() || l < 1 || l > std::min(bhlistsize(pub), bh_maxlist))
        return v;
    return pub.bhdm.record(r).fields[l];
}

int32_t bhvalue(const tpublic& pub, int32_t r, int32_t x)
{
    if (r < 1 || r > pub.bhdm.recordcount())
        return -1;
    const int32_t n = std::min(bhlistsize(pub), bh_maxlist);
    for (int32_t l = 1; l <= n; ++l)
        if (pub.bhdm.record(r).fields[l] == x)
            return pub.zmin + l - 1;
    return -1;
}

std::vector<std::string> dyzlines(const tpublic& pub, int32_t r)
{
    std::string changed = "变值：";
    std::string original = "原值：";
    for (int32_t v = pub.zmin; v <= pub.zmax && v - pub.zmin < bh_maxlist; ++v) {
        changed += inttostr2(v) + "  ";
        original += inttostr2(bhdrawnumber(pub, r, v)) + "  ";
    }
    return {changed, original};
}
