#pragma once
// The combine functions: a list of sub-formulas followed by a fixed number of parameters.
// They combine the list's values at the draw under the cursor (tolerance of a set of
// conditions, counts, statistics) or follow them back through earlier draws (streaks,
// omissions, occurrence counts, cold/warm/hot classes, co-occurrence of two values).
// Nodes that look back leave the cursor of the working set where they found it, errors
// included.
#include "u_btree_node.h"

#include <span>

class tbtreenode_combine : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_filter : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_cond : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_hmzh : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_ycz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_ycz_hz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_yl_toall : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_cs : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_lwr : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_count : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_count_v : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_wdxt : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_num_ylz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_num_ylz_last : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_num_cs : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_num_cs_hz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_relation : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_relation_hz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_combine_relation_count : public tbtreenode { public: int32_t evaluate() const override; };

// The 19 names with their node makers, for the compiler's function-name table.
extern const std::span<const tfuncentry> functable_combine;

// Values used as table indices lie in 0..combine_maxvalue.
constexpr int32_t combine_maxvalue = 2000;
