#include "u_zones.h"

#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"

void splitfq(int32_t k, int32_t first, int32_t last, std::span<int32_t> bound)
{
    if (k == 0)
        throw edivbyzero();
    if (bound.empty() || (k > 0 && std::size_t(k) >= bound.size()))
        throw erangeerror();
    const int64_t size = int64_t(last) - first + 1;
    const int64_t q = size / k, r = size % k;
    bound[0] = first - 1;
    for (int32_t i = 1; i <= k; ++i)
        bound[i] = static_cast<int32_t>(bound[i - 1] + q + (k - i < r ? 1 : 0));
}

tzones::tzones() : hmgroups(hmgroups_max + 1) {}

void buildfqtables(tzones& zones, int32_t zmin, int32_t zmax)
{
    for (int32_t k = 2; k <= fq_maxzones; ++k)
        splitfq(k, zmin, zmax, zones.fqbounds[k]);
}

void buildfqtables(tpublic& pub)
{
    buildfqtables(pub.zones, pub.zmin, pub.zmax);
}

namespace {

// Group (1-based) of x under a grouping mode 1..20. Negative values (indicator values
// can be) go by their non-negative remainder, so group 1 still holds the multiples.
int groupof(uint8_t mode, int32_t x)
{
    if (mode == 1)
        return iszs(x) ? 1 : 2;
    const int32_t r = x % mode;
    return (r < 0 ? r + mode : r) + 1;
}

} // namespace

void buildhmgroups(tzones& zones, uint8_t mode, int32_t first, int32_t last)
{
    const int ngroups = mode == 0 ? 1 : mode == 1 ? 2 : mode <= hmgroups_max ? mode : 0;
    // Built aside so that an overfull group leaves the last grouping as it was.
    std::vector<thmgroup> groups(hmgroups_max + 1);
    if (ngroups > 0)
        for (int64_t x = first; x <= last; ++x) {
            thmgroup& g = groups[mode == 0 ? 1 : groupof(mode, int32_t(x))];
            if (g.count == hmgroup_capacity)
                throw erangeerror("一组号码超过" + std::to_string(hmgroup_capacity) + "个");
            g.nums[++g.count] = int32_t(x);
        }
    zones.hmgroups = std::move(groups);
    zones.hmgroups_count = uint8_t(ngroups);
    zones.hmgroups_cum[0] = 0;
    for (int i = 1; i <= ngroups; ++i)
        zones.hmgroups_cum[i] = zones.hmgroups_cum[i - 1] + zones.hmgroups[i].count;
}

int32_t gethmgroupnum(const tzones& zones, int32_t i)
{
    if (zones.hmgroups_count == 0)
        return 1;
    if (i < 1)
        throw erangeerror();
    for (int a = 1; a <= zones.hmgroups_count; ++a)
        if (zones.hmgroups_cum[a] >= i)
            return zones.hmgroups[a].nums[i - zones.hmgroups_cum[a - 1]];
    throw erangeerror();
}

void getcnnum(uint8_t n, std::string& text)
{
    static constexpr const char* numerals[] = {"0", "一", "二", "三", "四", "五", "六", "七",
                                               "八", "九", "十", "十一", "十二", "十三", "十四", "十五"};
    if (n < std::size(numerals))
        text = numerals[n];
}
