#pragma once
// Class-pattern nodes and distribution-column nodes.
//
// A pattern node (f1 ... fm, kind, k) gives each value a class (even, small, prime, yy,
// rise, size, residue, mean, neighbour, repeat, cold/warm/hot) and reports the ordered code
// of the classes (kind 0), their unordered index (1), the class of value k (2) or how many
// values are of class k - 1 (3); any other kind gives 0. e_sxp (f1, f2, f3, kind, k) and
// e_lwr (f1, f2, f3, kind, k, mode, N, cold, hot) have fixed layouts.
//
// A distribution-column node classifies the number fbd_num that a vertical trend chart
// sets in the state before it evaluates a column's colour formula; fbd_selmode, fbd_from,
// fbd_to and fbd_sel give the user's selection of numbers. The nodes only read them.
#include "u_btree_node.h"

#include <span>

class tbtreenode_e_dx : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_jo : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_zh : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_yy : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_dzx : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_012l : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_sj : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_spj : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_sxp : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_lgc : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_fgz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_e_lwr : public tbtreenode { public: int32_t evaluate() const override; };

class tbtreenode_fbd_regular : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fbd_dx : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fbd_jo : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fbd_zh : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fbd_yy : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fbd_dzx : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fbd_012l : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fbd_sxp : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fbd_lgc : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fbd_fgz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fbd_lwr : public tbtreenode { public: int32_t evaluate() const override; };

// The 23 names with their node makers, for the compiler's function-name table.
extern const std::span<const tfuncentry> functable_pattern;
