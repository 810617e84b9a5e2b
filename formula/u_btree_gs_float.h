#pragma once
// The float twin of the formula engine, used by the plan tool: the same compile rules
// (tmycompiler.compile_f) over double values, with a much smaller function set.
#include "u_mycompiler.h"
#include "u_zbfunc.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct tpublic;

class tbtreenode_float {
public:
    static constexpr int32_t maxargs = 2005;

    virtual ~tbtreenode_float() = default;
    // Never changes the tree; ref moves the cursor of pub->workdm and puts it back.
    // Never returns an infinity or a NaN: such results raise efloaterror.
    virtual double evaluate() const { return -1; }

    std::unique_ptr<tbtreenode_float> left;   // operator nodes
    std::unique_ptr<tbtreenode_float> right;
    std::vector<std::unique_ptr<tbtreenode_float>> args; // function nodes, in call order
    int32_t argcount = 0;
    tzbfunc zbfunc = nullptr;                 // tbtreenode_float_zb
    double value = 0;                         // tbtreenode_float_constant
    tpublic* pub = nullptr;                   // the state whose working set the tree reads

    // Value of argument i (0-based); a missing argument is a range error.
    double arg(int32_t i) const;
};

using tfnodeptr = std::unique_ptr<tbtreenode_float>;

class tbtreenode_float_constant final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_zb final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_add final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_sub final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_mul final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_div final : public tbtreenode_float { public: double evaluate() const override; };
// Right operand first; both truncated to int64; the remainder has the sign of the left.
class tbtreenode_float_mod final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_and final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_xor final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_or final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_bigger final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_smaller final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_equal final : public tbtreenode_float { public: double evaluate() const override; };
class tbtreenode_float_abs final : public tbtreenode_float { public: double evaluate() const override; };
// x (argument 1) n draws back (argument 2, truncated; must fit int32).
class tbtreenode_float_ref final : public tbtreenode_float { public: double evaluate() const override; };
// x (argument 1) rounded to a multiple of 10^d (argument 2, truncated, -37..37), ties to even.
class tbtreenode_float_roundto final : public tbtreenode_float { public: double evaluate() const override; };

struct tfuncentry_float {
    std::string_view name;
    tfnodeptr (*make)();
};
// "abs", "ref", "roundto".
extern const std::span<const tfuncentry_float> functable_float;
const tfuncentry_float* findfunc_f(std::string_view name);

struct toperentry_float {
    char key;
    tfnodeptr (*make)();
};
// Every operator but "!", which has no float node.
extern const std::span<const toperentry_float> opertable_float;

// A number text of digits, "." and "-" as a double; econverterror when it is none.
double strtofloat(std::string_view text);
// What a text that should be a decimal number and is not is reported with.
std::string notfloatmsg(std::string_view text);
