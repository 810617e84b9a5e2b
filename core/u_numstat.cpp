#include "u_numstat.h"

#include "u_errors.h"
#include "u_public.h"
#include "u_text.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t misstop = 49; // the miss table holds the numbers 0..49

int32_t maincount(const tpublic& s)
{
    if (s.zcount < 0 || s.zcount >= dm_fieldcount)
        throw erangeerror("主号个数超出记录字段范围");
    return s.zcount;
}

// Main numbers lie in fields 1..zcount of the current working draw.
std::span<const int32_t> mainnums(const tpublic& s)
{
    return {s.workdm.current().fields + 1, static_cast<std::size_t>(maincount(s))};
}

bool holds(std::span<const int32_t> nums, int64_t v)
{
    for (const int32_t n : nums)
        if (n == v)
            return true;
    return false;
}

std::string joingroups(const std::vector<std::string>& groups)
{
    std::string text;
    for (const std::string& g : groups)
        text += (text.empty() ? "" : " | ") + g;
    return text;
}

// One backward walk from the current draw over fields from..to settles every number of
// lo..hi at its first sighting; the walk ends once all are settled. Works on a copy so
// that a bad number leaves the table as it was.
void calcyl(const tpublic& s, tmisstable& misses, int32_t lo, int32_t hi, int32_t from, int32_t to)
{
    if (lo < 0 || hi > misstop)
        throw erangeerror("号码超出遗漏表范围");
    if (from < 1 || to >= dm_fieldcount)
        throw erangeerror("号码个数超出记录字段范围");
    tmisstable out = misses;
    std::array<bool, misstop + 1> seen{};
    int32_t left = hi - lo + 1;
    for (int32_t n = lo; n <= hi; ++n)
        out[n] = 0;
    for (int32_t r = s.workdm.recno(), k = 0; r >= 1 && left > 0; --r, ++k) {
        const tdraw_rec& rec = s.workdm.record(r);
        for (int32_t i = from; i <= to; ++i) {
            const int32_t n = rec.fields[i];
            if (n < 0 || n > misstop)
                throw erangeerror("号码超出遗漏表范围");
            if (n >= lo && n <= hi && !seen[n]) {
                seen[n] = true;
                out[n] = k;
                --left;
            }
        }
    }
    misses = out;
}

} // namespace

void calcyl_z(const tpublic& s, tmisstable& misses)
{
    calcyl(s, misses, s.zmin, s.zmax, 1, maincount(s));
}

void calcyl_f(const tpublic& s, tmisstable& misses)
{
    const int32_t m = maincount(s);
    if (s.fcount < 0 || s.fcount >= dm_fieldcount - m)
        throw erangeerror("特别号个数超出记录字段范围");
    calcyl(s, misses, 1, s.fmax, m + 1, m + s.fcount);
}

void calcaversd(float& aver, float& sd, std::span<const int32_t> numbers)
{
    if (numbers.empty())
        throw edivbyzero();
    const double count = static_cast<double>(numbers.size());
    double sum = 0;
    for (const int32_t n : numbers)
        sum += n;
    // The deviation is taken from the stored single-precision average.
    const float a = static_cast<float>(sum / count);
    double squares = 0;
    for (const int32_t n : numbers)
        squares += (n - double{a}) * (n - double{a});
    aver = a;
    sd = static_cast<float>(std::sqrt(squares / count));
}

std::string getlhtext(const tpublic& s)
{
    return getlhtext(mainnums(s));
}

std::string getlhtext(std::span<const int32_t> nums)
{
    std::vector<std::string> runs;
    std::string run;
    int32_t runlength = 0;
    for (std::size_t i = 0; i < nums.size(); ++i) {
        if (i > 0 && int64_t{nums[i]} - nums[i - 1] == 1) {
            run += "," + inttostr2(nums[i]);
            ++runlength;
            continue;
        }
        if (runlength >= 2)
            runs.push_back(run);
        run = inttostr2(nums[i]);
        runlength = 1;
    }
    if (runlength >= 2)
        runs.push_back(run);
    return joingroups(runs);
}

std::string getnmtext(const tpublic& s)
{
    const std::span<const int32_t> cur = mainnums(s);
    const int32_t r = s.workdm.recno();
    const tdraw_rec& prevrec = r > 1 ? s.workdm.record(r - 1) : s.workdm.current();
    return getnmtext(cur, {prevrec.fields + 1, cur.size()}, s.zmin, s.zmax);
}

std::string getnmtext(std::span<const int32_t> cur, std::span<const int32_t> prev, int32_t zmin, int32_t zmax)
{
    std::string text;
    for (int64_t n = zmin; n <= zmax; ++n)
        if (holds(cur, n) && (holds(prev, n - 1) || holds(prev, n + 1)))
            text += inttostr2(static_cast<int32_t>(n)) + ",";
    return text;
}

std::string gettwtext(const tpublic& s)
{
    return gettwtext(mainnums(s));
}

std::string gettwtext(std::span<const int32_t> nums)
{
    // Equal tails are transitive, so a number already grouped never starts a group.
    std::vector<bool> grouped(nums.size());
    std::vector<std::string> groups;
    for (std::size_t j = 0; j + 1 < nums.size(); ++j) {
        if (grouped[j])
            continue;
        std::string group = inttostr2(nums[j]);
        bool several = false;
        for (std::size_t g = j + 1; g < nums.size(); ++g)
            if (nums[g] % 10 == nums[j] % 10) {
                grouped[g] = true;
                group += "," + inttostr2(nums[g]);
                several = true;
            }
        if (several)
            groups.push_back(group);
    }
    return joingroups(groups);
}
