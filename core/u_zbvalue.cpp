#include "u_zbvalue.h"

#include "u_checkedint.h"
#include "u_czb.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_zb_counts.h"
#include "u_zb_history.h"
#include "u_zb_values.h"

#include <array>
#include <bit>
#include <string>
#include <vector>

namespace {

constexpr tzbfuncentry ownentries[] = {
    {"z_ylhzzf", z_ylhzzf, false, true},
};

// The indicator tables in first-match order.
const std::array<std::span<const tzbfuncentry>, 5>& zbtables()
{
    static const std::array<std::span<const tzbfuncentry>, 5> tables{
        zbtable_values, zbtable_param, zbtable_counts, zbtable_history,
        std::span<const tzbfuncentry>(ownentries)};
    return tables;
}

// Base keys of the "yl", "ylzf" and "zf" keys. A base not (yet) in the tables leaves its
// derived keys unknown.
constexpr std::string_view derivedbases[] = {
    "z_num1", "z_num2", "z_num3", "z_num4", "z_num5", "z_num6", "z_num7", "z_pd",
    "z_sd", "z_aver", "z_hz", "z_wh", "z_hw", "f_num1", "f_num2",
};
struct tsuffix {
    std::string_view text;
    tzbderive derive;
};
constexpr tsuffix derivedsuffixes[] = {
    {"yl", tzbderive::yl},
    {"ylzf", tzbderive::ylzf},
    {"zf", tzbderive::zf},
};
constexpr size_t derivedcount = std::size(derivedbases) * std::size(derivedsuffixes);

uint32_t keyhash(std::string_view key)
{
    uint32_t h = 2166136261u; // FNV-1a
    for (const char c : key)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// Open addressing over every fixed key, built once; a look-up neither allocates nor
// compares more than the keys of one probe run.
class tzbindex {
public:
    tzbindex()
    {
        size_t total = derivedcount;
        for (const auto& table : zbtables())
            total += table.size();
        keys_.reserve(total);
        slots_.assign(std::bit_ceil(total * 4), -1);
        for (const auto& table : zbtables())
            for (const tzbfuncentry& e : table)
                add({e.key, e.func, tzbderive::none, &e, e.e});
        size_t n = 0;
        for (const std::string_view base : derivedbases) {
            const tzbkey* b = find(base);
            for (const tsuffix& suffix : derivedsuffixes) {
                std::string& text = derivedtexts_[n++];
                text.assign(base).append(suffix.text);
                if (b && b->derive == tzbderive::none)
                    add({text, b->func, suffix.derive, nullptr, true});
            }
        }
    }

    const tzbkey* find(std::string_view key) const
    {
        const size_t mask = slots_.size() - 1;
        for (size_t i = keyhash(key) & mask;; i = (i + 1) & mask) {
            const int32_t k = slots_[i];
            if (k < 0)
                return nullptr;
            if (keys_[k].key == key)
                return &keys_[k];
        }
    }

    std::span<const tzbkey> keys() const { return keys_; }

private:
    // The first of equal keys wins.
    void add(const tzbkey& key)
    {
        const size_t mask = slots_.size() - 1;
        size_t i = keyhash(key.key) & mask;
        for (; slots_[i] >= 0; i = (i + 1) & mask)
            if (keys_[slots_[i]].key == key.key)
                return;
        slots_[i] = static_cast<int32_t>(keys_.size());
        keys_.push_back(key);
    }

    std::vector<tzbkey> keys_;
    std::vector<int32_t> slots_;
    std::array<std::string, derivedcount> derivedtexts_; // storage of the derived key texts
};

const tzbindex& zbindex()
{
    static const tzbindex index;
    return index;
}

// |g now - g at the previous draw|, g at the previous draw counting 0 at the first draw.
template <class G>
int32_t amplitude(tpublic& s, G g)
{
    t_s_dm& dm = s.workdm;
    const tcursorguard guard(dm);
    const int32_t r = dm.recno();
    int32_t p = 0;
    if (r > 1) {
        dm.setrecno(r - 1);
        p = g();
        dm.setrecno(r);
    }
    return checkedabsdiff(g(), p);
}

int32_t evaluate(tpublic& s, bool mode, const tzbkey& k)
{
    switch (k.derive) {
    case tzbderive::none:
        return k.func(s, mode);
    case tzbderive::yl:
        return getfuncyl(s, mode, k.func);
    case tzbderive::zf:
        return getfunczf(s, mode, k.func);
    case tzbderive::ylzf:
        return getfuncylzf(s, mode, k.func);
    }
    return zb_nokey;
}

} // namespace

int32_t getfuncyl(tpublic& s, bool mode, tzbfunc f)
{
    t_s_dm& dm = s.workdm;
    const tcursorguard guard(dm);
    const int32_t r = dm.recno();
    const int32_t v = f(s, mode);
    int32_t count = 0;
    for (int32_t k = r - 1; k >= 1; --k) {
        dm.setrecno(k);
        if (f(s, mode) == v)
            break;
        ++count;
    }
    return count;
}

int32_t getfunczf(tpublic& s, bool mode, tzbfunc f)
{
    return amplitude(s, [&] { return f(s, mode); });
}

int32_t getfuncylzf(tpublic& s, bool mode, tzbfunc f)
{
    return amplitude(s, [&] { return getfuncyl(s, mode, f); });
}

int32_t zb_none(tpublic&, bool)
{
    return novalue;
}

int32_t z_ylhzzf(tpublic& s, bool mode)
{
    // The amplitude of the simple formula "z_ylhz"; also sets gsmode to mode.
    return gs_getzf(s, mode, "z_ylhz");
}

std::span<const tzbkey> zbvaluekeys()
{
    return zbindex().keys();
}

bool iszbvaluekey(std::string_view key)
{
    const tzbkey* k = zbindex().find(key);
    return k && k->e;
}

const tzbfuncentry* findzbfunc(std::string_view key)
{
    const tzbkey* k = zbindex().find(key);
    return k ? k->entry : nullptr;
}

const tczbfamily* findczbfamily(std::string_view key, std::string_view& params)
{
    for (const tczbfamily& family : czbfamilies) {
        const size_t at = key.find(family.prefix);
        if (at == std::string_view::npos)
            continue;
        const size_t from = at + family.prefix.size() + 1;
        params = from < key.size() ? key.substr(from) : std::string_view();
        return &family;
    }
    params = {};
    return nullptr;
}

int32_t getczbvalue(tpublic& s, bool mode, std::string_view key)
{
    std::string_view params;
    const tczbfamily* family = findczbfamily(key, params);
    if (!family || !family->calc)
        return zb_nokey;
    return family->calc(s, mode, params);
}

int32_t getzbvalue(tpublic& s, bool mode, std::string_view key)
{
    const tzbkey* k = zbindex().find(key);
    if (k && k->e)
        return evaluate(s, mode, *k);
    return getczbvalue(s, mode, key);
}
