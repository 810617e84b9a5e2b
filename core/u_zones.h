#pragma once
// Two ways of cutting a number range into parts: zones of nearly equal size (分区) and
// number groups (all, primes and non-primes, or by remainder) that lay out grouped tables.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct tpublic;

constexpr int fq_maxzones = 15;
// Bounds of a k-zone split: bound[0] = first - 1, zone i covers bound[i-1]+1 .. bound[i].
using tfqbound = std::array<int32_t, fq_maxzones + 1>;

// Splits first..last into k zones; the last (size mod k) zones are one number longer.
// k = 0: division by zero; k + 1 entries beyond the array: range error.
void splitfq(int32_t k, int32_t first, int32_t last, std::span<int32_t> bound);

constexpr int hmgroups_max = 20;
constexpr int hmgroup_capacity = 2000;

struct thmgroup {
    int32_t count = 0;
    std::array<int32_t, hmgroup_capacity + 1> nums{}; // nums[1..count]
};

// Zone tables of the current kind and the last number grouping a page built.
struct tzones {
    tzones();

    std::array<tfqbound, fq_maxzones + 1> fqbounds{}; // fqbounds[k], k = 2..15
    const tfqbound& fqbounds3() const { return fqbounds[3]; }
    const tfqbound& fqbounds5() const { return fqbounds[5]; }
    const tfqbound& fqbounds7() const { return fqbounds[7]; }

    std::vector<thmgroup> hmgroups;                   // groups 1..20 (0 unused)
    uint8_t hmgroups_count = 0;                       // 0 = no grouping
    std::array<int32_t, hmgroups_max + 1> hmgroups_cum{}; // running totals, [0] = 0
};

// fqbounds for k = 2..15 over zmin..zmax of the current kind.
void buildfqtables(tpublic& pub);
void buildfqtables(tzones& zones, int32_t zmin, int32_t zmax);

// mode 0: one group; 1: primes (1 included) then the rest; 2..20: by remainder (group 1
// the multiples); above 20: no groups. A group past 2000 numbers: range error, nothing changed.
void buildhmgroups(tzones& zones, uint8_t mode, int32_t first, int32_t last);
// The number at overall position i (from 1) of the groups laid end to end; 1 without groups.
int32_t gethmgroupnum(const tzones& zones, int32_t i);

// "0" for 0, "一".."十五" for 1..15; any other n leaves text unchanged.
void getcnnum(uint8_t n, std::string& text);
