#pragma once
// The function nodes that need only their arguments, the working set and two small
// setting tables: folds over the arguments, look-backs over earlier draws and
// classifiers of one value. Look-back nodes move the cursor of the working set and put it
// back on every path, errors included.
#include "u_btree_node.h"

#include <cstdint>
#include <span>
#include <vector>

struct tpublic;
struct tpropertyyear;

class tbtreenode_abs : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_aver : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_count : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_dx : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_dzx : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_fgz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_if : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_jo : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_lgc : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_lwr : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_ma : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_max : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_mid : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_min : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_ref : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_sj : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_spj : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_sum : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_sx : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_wh : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_ylz : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_ylz_limit : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_yy : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_zf : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_zh : public tbtreenode { public: int32_t evaluate() const override; };

// The 25 names with their node makers, for the compiler's function-name table.
extern const std::span<const tfuncentry> functable_simple;

constexpr int mid_maxargs = 101;

// "sj" and "spj" of any node, for the shape and pattern nodes.
int32_t getsj(tpublic& pub, const tbtreenode& node);
int32_t getspj(tpublic& pub, const tbtreenode& node);

// Cold (0), warm (1) or hot (2) tail of node p, q or r (which = 1, 2, 3), counted over
// the n draws before the current one. countmode 1 counts every tail of the three, any
// other mode a tail at most once per draw. A negative tail is a range error.
int32_t getlwr3(tpublic& pub, const tbtreenode& p, const tbtreenode& q, const tbtreenode& r,
                int32_t which, int32_t countmode, int32_t n, int32_t cold, int32_t hot);

// Year of an issue number: a text longer than 7 digits starts with a two-digit year.
int32_t propertyyear(int32_t issue);
// 0-based group of x in the table's row for that year; -1 when none holds it, the table
// is empty or a row is malformed.
int32_t getpropertygroup(const std::vector<tpropertyyear>& table, int32_t year, int32_t x);
