#pragma once
// Function nodes over the main numbers of the draw under the cursor and the draws before
// it (zones, residues, pair sums and differences, omissions, repeats, cold/warm/hot
// classes of a formula's value), with the small list and arithmetic functions in, index,
// range, round, rc and the group matcher fw_ljfs. Nodes that read earlier draws leave the
// cursor of the working set where they found it, errors included.
#include "u_btree_node.h"

#include <span>

class tbtreenode_e_fq : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_selffq : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_ys : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_hmzh : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_whzh : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_zbfq : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_zbfq_auto : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_zbfq_custom : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_zx2m : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_cz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_hz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_xw_cz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_xw_hz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_ylz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_same : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_cs : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_zblwr : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_zbcs : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_gqch : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_twyc : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_in : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_index : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_range : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_round : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_rc : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fw_ljfs : public tbtreenode { public: int32_t evaluate() const override; };

// The 26 names with their node makers, for the compiler's function-name table.
extern const std::span<const tfuncentry> functable_number;

constexpr int zbfq_custom_maxbounds = 51;
