#pragma once
// The catalogue of system indicators: each built-in key with its Chinese caption and
// the display range it has for the current lottery kind. Fixed in the program; formula
// identifiers and indicator functions are bound to these keys elsewhere.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct tpublic;

// How the display maximum is found: a constant, or a count or range of the current kind
// plus an offset. `none` keys have a caption but no range.
enum class tmaxrule : uint8_t { fixed, zmax, zcount, fmax, zmaxzcount, none };

// `speclabel`: the caption is the special-number label of the current kind.
enum class tcaptionrule : uint8_t { fixed, speclabel };

// The catalogue's families, in the order the indicator tools list them; the special-number
// family comes last.
enum class tsyszbfamily : uint8_t { positions, pairs, sums, shapes, counts, omissions, specials };
constexpr int syszbfamilycount = 7;

struct tsyszbentry {
    std::string_view key;
    std::string_view caption;
    tcaptionrule captionrule;
    tmaxrule maxrule;
    int32_t minvalue;
    int32_t maxoffset; // the maximum itself for `fixed`, else added to the kind's value
    tsyszbfamily family;
    // The fewest main and special numbers per working draw for which the key has a value:
    // the positions it reads are there and its range is not empty.
    int8_t minzcount;
    int8_t minfcount;
};

// The program-wide result of the last lookup.
struct tsyszbinfo {
    std::string key;
    std::string caption;
    int32_t minvalue = 0;
    int32_t maxvalue = 0;
};

constexpr int syszbcount = 239;

// The group name of a family in the system indicator collections.
std::string_view syszbfamilyname(tsyszbfamily family);

// Every entry, in catalogue order.
std::span<const tsyszbentry> syszbcatalogue();

// Exact, case-sensitive match of the whole key; nullptr when the key is not a catalogue key.
const tsyszbentry* findsyszb(std::string_view key);

// Caption and range of an entry for the current kind of pub.
std::string syszbcaption(const tsyszbentry& entry, const tpublic& pub);
int32_t syszbmax(const tsyszbentry& entry, const tpublic& pub);

// Stores the key in pub.tsetaccostr with the caption and range of the current kind; true
// for a catalogue key. A key outside the catalogue gets an empty caption and the range
// 0..0, as does the range of a `none` entry, so no caller sees what an earlier lookup left.
[[nodiscard]] bool getsyszbinfo(tpublic& pub, std::string_view key);
