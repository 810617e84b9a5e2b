#pragma once
#include <cstdint>
#include <string_view>
struct tpublic;
// One built-in indicator: the value for the draw under the cursor of s.workdm.
// mode false is draw mode, the only one the program uses.
using tzbfunc = int32_t (*)(tpublic& s, bool mode);
struct tzbfuncentry {
    std::string_view key;  // exact, case-sensitive
    tzbfunc func;
    bool f;                // bound by the formula compiler's identifier table
    bool e;                // reached through getzbvalue
};
