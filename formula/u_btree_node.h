#pragma once
// A compiled integer formula is a tree of nodes; evaluating the root gives the formula's
// value for the draw under the cursor of the working set of the state it was compiled for.
#include "u_zbfunc.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct tpublic;

class tbtreenode {
public:
    static constexpr int32_t maxargs = 2005;

    virtual ~tbtreenode() = default;
    // Never changes the tree; may move the cursor of pub->workdm but always puts it back.
    virtual int32_t evaluate() const { return -1; }

    std::unique_ptr<tbtreenode> left;   // operator nodes
    std::unique_ptr<tbtreenode> right;
    std::vector<std::unique_ptr<tbtreenode>> args; // function nodes, in call order
    int32_t argcount = 0;
    tzbfunc zbfunc = nullptr;           // tbtreenode_zb
    int32_t value = 0;                  // tbtreenode_constant
    tpublic* pub = nullptr;             // the state whose working set the tree reads

    // Value of argument i (0-based); an argument the call did not give reads as the
    // empty slot would: a range error.
    int32_t arg(int32_t i) const;
};

using tnodeptr = std::unique_ptr<tbtreenode>;

// A function of the formula language: the name and how its node is made.
struct tfuncentry {
    std::string_view name;            // exact, lower case
    tnodeptr (*make)();
};

template <class T>
tnodeptr makenode()
{
    return std::make_unique<T>();
}
