// Any text through both formula compilers; every tree that compiles is evaluated at the
// first and at the last draw of a small working set. ezizerror is how the language
// refuses a text or a value, so it passes; a crash, a hang, a sanitizer report, any other
// exception or a cursor left elsewhere is a finding.
#include "u_btree_gs.h"
#include "u_btree_gs_float.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_zones.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// Nested look-backs multiply their windows (fgz visits three draws per level), so deep
// trees are compiled but not evaluated.
constexpr int maxevaldepth = 10;

tpublic& state()
{
    static tpublic s("/tmp/");
    static const bool filled = [] {
        s.zcount = 5;
        s.fcount = 1;
        s.zmin = 1;
        s.zmax = 10;
        buildfqtables(s);
        constexpr int32_t draws[][6] = {{3, 5, 7, 1, 9, 2}, {8, 2, 4, 6, 10, 5}, {10, 1, 2, 3, 4, 5}};
        for (const auto& d : draws) {
            s.workdm.append();
            tdraw_rec& r = s.workdm.editrecord(s.workdm.recno());
            r.fields[0] = 2024000 + s.workdm.recno();
            std::copy(std::begin(d), std::end(d), r.fields + 1);
        }
        return true;
    }();
    (void)filled;
    return s;
}

template <class Node>
int depth(const Node& n)
{
    int d = 0;
    for (const auto* child : {n.left.get(), n.right.get()})
        if (child)
            d = std::max(d, depth(*child));
    for (const auto& a : n.args)
        if (a)
            d = std::max(d, depth(*a));
    return d + 1;
}

template <class Node>
void evaluate(tpublic& s, const std::unique_ptr<Node>& root)
{
    if (!root || depth(*root) > maxevaldepth)
        return;
    for (const int32_t r : {1, s.workdm.recordcount()}) {
        s.workdm.setrecno(r);
        try {
            (void)root->evaluate();
        } catch (const ezizerror&) {
        }
        if (s.workdm.recno() != r)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tpublic& s = state();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        evaluate(s, s.mycompiler.compile(text));
    } catch (const ezizerror&) {
    }
    try {
        evaluate(s, s.mycompiler.compile_f(text));
    } catch (const ezizerror&) {
    }
    return 0;
}
