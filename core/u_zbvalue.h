#pragma once
// Evaluation of system indicator keys: the one dispatch from a key text to its indicator
// function, the omission / amplitude derivations behind the "yl", "zf" and "ylzf" keys, and
// the hand-over of every other key to the parameterised families.
#include "u_czb.h"
#include "u_zbfunc.h"
#include "u_zbzh.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// What getzbvalue gives for a key that names no indicator.
constexpr int32_t zb_nokey = -999;

// Value of a fixed key (exact, case-sensitive) or of a parameterised key; zb_nokey when
// the key is neither. The cursor of workdm is back where it was afterwards.
int32_t getzbvalue(tpublic& s, bool mode, std::string_view key);

// Draws strictly between the current one and the latest earlier draw where f had the
// same value; all earlier draws when it never had; 0 at the first draw.
int32_t getfuncyl(tpublic& s, bool mode, tzbfunc f);
// |f now - f at the previous draw|; |f| at the first draw.
int32_t getfunczf(tpublic& s, bool mode, tzbfunc f);
// The amplitude of getfuncyl of f.
int32_t getfuncylzf(tpublic& s, bool mode, tzbfunc f);

// The no-indicator function: novalue whatever the mode. The formula compiler binds it to
// names it does not know, and its test evaluation then rejects them.
int32_t zb_none(tpublic& s, bool mode);

// Amplitude of a formula of the older evaluator at the current draw (sets gsmode to mode).
// Defined with the older evaluator.
int32_t gs_getzf(tpublic& s, bool mode, std::string_view formula);

// |z_ylhz now - z_ylhz at the previous draw|.
int32_t z_ylhzzf(tpublic& s, bool mode);

// One fixed key as the dispatch knows it. A derived key holds the function of its base
// key (the key without the suffix) and says which derivation getzbvalue applies to it.
enum class tzbderive : uint8_t { none, yl, zf, ylzf };
struct tzbkey {
    std::string_view key;
    tzbfunc func;
    tzbderive derive;
    const tzbfuncentry* entry; // the table entry of a plain key, null for a derived one
    bool e;                    // answered by getzbvalue
};

// Every fixed key of the dispatch in first-match order: the draw values, the averages and
// skews, the counts, the history indicators, z_ylhzzf, then the derived keys whose base
// key is present.
std::span<const tzbkey> zbvaluekeys();

// True when getzbvalue answers the key as a fixed key (exact, case-sensitive).
bool iszbvaluekey(std::string_view key);

// The table entry of a key of the indicator tables (whatever its F/E flags), for binding
// at compile time; null for derived and unknown keys.
const tzbfuncentry* findzbfunc(std::string_view key);

// Parameterised families, tested in this order as substrings anywhere in a key that is no
// fixed key. calc receives the parameter text: the rest of the key from the second
// character after the prefix (the one right after it is skipped unseen).
using tczbcalc = int32_t (*)(tpublic& s, bool mode, std::string_view params);
struct tczbfamily {
    std::string_view prefix;
    tczbcalc calc; // null: the key gives zb_nokey
};
inline constexpr std::array<tczbfamily, 14> czbfamilies{{
    {"c_cz", czb_cz},
    {"c_hz", czb_hz},
    {"c_xw_cz", czb_xw_cz},
    {"c_xw_hz", czb_xw_hz},
    {"c_ylz", czb_ylz},
    {"c_gqch", czb_gqch},
    {"c_twyc", czb_twyc},
    {"c_fq", czb_fq},
    {"c_ys", czb_ys},
    {"c_lwr", czb_lwr},
    {"c_same", czb_same},
    {"c_2zbzh", czb_2zbzh},
    {"c_3zbzh", czb_3zbzh},
    {"c_zhfx", czb_zhfx},
}};

// The first family whose prefix the key contains, and the parameter text; null when none.
const tczbfamily* findczbfamily(std::string_view key, std::string_view& params);

// Value of a parameterised key; zb_nokey when it contains none of the prefixes.
int32_t getczbvalue(tpublic& s, bool mode, std::string_view key);
