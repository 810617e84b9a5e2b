#pragma once
// The system indicator collections, built from the catalogue of system indicators: for each
// shape of working draw (main and special numbers per draw) the catalogue's families as
// groups, each holding the keys that have a value on such a draw.
#include "u_workdm.h"
#include "u_zbcollect.h"

#include <cstdint>
#include <vector>

struct tsyszbentry;

// The shapes a collection is built for: 1..10 main and 0..10 special numbers per draw,
// every shape a play way can give.
constexpr int32_t syszb_maxzcount = workdm_maxsite;
constexpr int32_t syszb_maxfcount = workdm_maxsite;

// True when the evaluator knows the key and a working draw of zcount main and fcount special
// numbers holds every position it reads, with a range that is not empty.
[[nodiscard]] bool syszbinshape(const tsyszbentry& entry, int32_t zcount, int32_t fcount);

// One group per family, in the catalogue's order; each holds the keys in shape that a
// formula may name (the keys only getzbvalue knows are left out), named by their captions. The special-number group is always there and always last: the indicator
// choosers take the last system group for the special numbers.
std::vector<tzbcollect_node> buildsyszbgroups(int32_t zcount, int32_t fcount);
