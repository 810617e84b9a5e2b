#pragma once
// The integer formula compiler (tmycompiler, declared with the state) and the nodes that
// are not functions: the twelve operators, the constant and the indicator reference.
#include "u_btree_node.h"
#include "u_mycompiler.h"
#include "u_zbfunc.h"

#include <cstdint>
#include <span>
#include <string_view>

// Operators read left, then right. Arithmetic is overflow-checked; "/" and "%" truncate
// toward zero, the remainder taking the sign of the dividend.
class tbtreenode_add final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_sub final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_mul final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_div final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_mod final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_and final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_xor final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_or final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_bigger final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_smaller final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_equal final : public tbtreenode { public: int32_t evaluate() const override; };
// Left reduced by right until it is at most right; 0 becomes right. A right operand of 0
// or less with a larger left one has no end: erangeerror.
class tbtreenode_jq final : public tbtreenode { public: int32_t evaluate() const override; };
class tbtreenode_constant final : public tbtreenode { public: int32_t evaluate() const override; };
// The built-in indicator zbfunc for the draw under the cursor.
class tbtreenode_zb final : public tbtreenode { public: int32_t evaluate() const override; };

// One operator character of the language and the node it makes (operdict gives priorities).
struct toperentry {
    char key;
    tnodeptr (*make)();
};
extern const std::span<const toperentry> opertable;

// Names of the identifier table: the language's own five and the indicator keys.
extern const std::span<const std::string_view> identnames;
// The indicator an identifier stands for; null for a name not in the table.
tzbfunc findident(std::string_view name);

// The function families of the language in look-up order; a name found in an earlier
// family wins.
std::span<const std::span<const tfuncentry>> functables();
// The function of a name (exact, case-sensitive); null when no family has it.
const tfuncentry* findfunc(std::string_view name);
