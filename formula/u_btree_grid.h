#pragma once
// Number-grid nodes: the numbers (or the tails 0..9) laid out in a grid of C columns and R
// rows, cell (r, c) holding entry r·C + c of a layout (natural order from zmin, a listed
// order, or a ranking by frequency or omission). The draw's numbers occupy cells; the
// nodes count the empty rows and columns or code which of them are occupied. The two
// rankings also serve the analysis view's own grid display.
#include "u_btree_node.h"

#include <array>
#include <cstdint>
#include <span>

struct tpublic;

constexpr int hm_tablesize = 100;
constexpr int32_t hm_padding = 99; // the entries past the ranked range
using thmtable = std::array<int32_t, hm_tablesize>;

// The ranked range (0..9 for tails, zmin..zmax for numbers) ordered by how often each
// value occurs among the main numbers (or their tails) of the n draws before the cursor,
// ascending or descending; equal counts stay in value order. A range of more than 100
// values is a range error. Reads the earlier records directly: the cursor never moves.
void sorthm_bycs(const tpublic& pub, thmtable& table, bool desc, int32_t n, bool tails);
// The same ordered by omission before the cursor: 0 when the draw before it holds the
// value, 1 when the one before that does, ...; -1 when no earlier draw does.
void sorthm_byyl(const tpublic& pub, thmtable& table, bool desc, bool tails);
// The same two over the draws before record before (recordcount + 1: every draw, the order
// of the next issue), for views that rank without moving the cursor.
void sorthm_bycs(const tpublic& pub, thmtable& table, bool desc, int32_t n, bool tails, int32_t before);
void sorthm_byyl(const tpublic& pub, thmtable& table, bool desc, bool tails, int32_t before);

// (mode, C, R): empty rows (mode 0), rows + columns (2) or columns (other) of the natural layout.
class tbtreenode_e_hns_khkn : public tbtreenode { public: int32_t evaluate() const override; };
// (mode, C, R, tails, a1, a2, ...): the same over the listed layout.
class tbtreenode_e_hns_khkn_extend : public tbtreenode { public: int32_t evaluate() const override; };
// (mode, C, R, tails, byocc, desc, n): the same over a ranking, by frequency over n draws
// when byocc is not 0, else by omission.
class tbtreenode_e_hns_khkn_dynamic : public tbtreenode { public: int32_t evaluate() const override; };
// Occupancy code of the same layouts: one bit per row from the lowest (mode 0 and other),
// per column (mode 1), or the rows followed by the columns (mode 2).
class tbtreenode_e_hns_zhxt : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_hns_zhxt_extend : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_hns_zhxt_dynamic : public tbtreenode { public: int32_t evaluate() const override; };

// The six names with their node makers, for the compiler's function-name table.
extern const std::span<const tfuncentry> functable_grid;
