#pragma once
// Value classes of one indicator value (even, composite, small, size, residue, yy) or of a
// value within a group of formulas (repeat, neighbour, mean), the codes that combine two
// or three classes, and the shape functions over two or three formulas: e_2zbxt, e_3zbxt
// and e_3zbtz. The class-pattern nodes share the classes and codes.
#include "u_btree_node.h"
#include "u_numlist.h"

#include <cstdint>
#include <cstdlib>
#include <span>

// Remainders keep the sign of v, so a negative v gets what the arithmetic gives (E of a
// negative odd value is 2, R of a negative value is negative).
inline int32_t classe(int32_t v) { return std::abs(v % 2 - 1); }
inline int32_t classc(int32_t v) { return iszs(v) ? 0 : 1; }
inline int32_t classs(int32_t v) { return v % 10 < 5 ? 1 : 0; }
inline int32_t classt(int32_t v)
{
    const int32_t t = v % 10;
    return t <= 2 ? 2 : t <= 5 ? 1 : 0;
}
inline int32_t classr(int32_t v) { return v % 3; }
// 1 for the tails 1, 2, 5, 8, 9: the opposite of getyy.
inline int32_t classy(int32_t v) { return getyy(v) == 0 ? 1 : 0; }

// Repeat class against the group's values 1 back and 2 back: 0, 1 or 2.
int32_t classf(int32_t v, std::span<const int32_t> back1, std::span<const int32_t> back2);
// Neighbour class against the group's values 1 back: 2 repeat, 0 differs by 1, 1 other.
int32_t classl(int32_t v, std::span<const int32_t> back1);
// Mean class against m = meanbound of the group: 0 above, 1 below, 2 equal.
inline int32_t classm(int32_t v, int32_t m) { return v > m ? 0 : v < m ? 1 : 2; }
// Integer part of the group's mean + 0.5. The sum is overflow-checked.
int32_t meanbound(std::span<const int32_t> values);

// Two or three classes as one code: a·base + b, or a·base² + b·base + c.
int32_t orderedcode(std::span<const int32_t> classes, int32_t base);
// Two or three classes sorted ascending and found among the codes of flags (0, 1, 11,
// 111) or of three-way classes (0, 1, 2, 11, 12, 22, 111 ... 222): the 0-based index, 0
// for a combination that is no code.
int32_t unorderedindex(std::span<const int32_t> classes, bool threeway);

// Values of the first n arguments of node at the draw 1 back and, when back2 is given, at
// the draw 2 back; each move stops at the first draw, which then stands for the missing
// draws. The cursor is put back, errors included.
void evalback(const tbtreenode& node, int32_t n, int32_t* back1, int32_t* back2);

// (x, y, kind): 22 kinds of two-value shapes.
class tbtreenode_e_2zbxt : public tbtreenode { public: int32_t evaluate() const override; };
// (x, y, z, kind): 39 kinds of three-value shapes.
class tbtreenode_e_3zbxt : public tbtreenode { public: int32_t evaluate() const override; };
// (a, b, c, kind): features of three values, codes from 1.
class tbtreenode_e_3zbtz : public tbtreenode { public: int32_t evaluate() const override; };

// The three names with their node makers, for the compiler's function-name table.
extern const std::span<const tfuncentry> functable_class;
