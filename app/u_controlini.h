#pragma once
// save/control.ini: the fix/kill page's scheme, formula-count and list-order choices of each
// tab, kept across runs in section "tdsh" as i_<tab>_fa, i_<tab>_gsgs and i_<tab>_lbxs.
#include "u_public.h"
#include "u_tdsh.h"

#include <array>
#include <cstdint>
#include <string>

struct tcontrolinitab {
    const char* key; // the tab's key code and control names (cb_<key>_fa ...)
    ttdshtab tab;
    bool haslbxs;    // 大底推荐 has no list-order selector
    int32_t gsgs;    // count when the file has none
};
// In the file's order.
inline constexpr std::array<tcontrolinitab, 8> controlini_tabs = {{
    {"hmsh", ttdshtab::hmsh, true, 8},
    {"hmtd", ttdshtab::hmtd, true, 8},
    {"lmsh", ttdshtab::lmsh, true, 8},
    {"fqtd", ttdshtab::fqtd, true, 8},
    {"hmsw", ttdshtab::hmsw, true, 8},
    {"xtjs", ttdshtab::xtjs, true, 8},
    {"ddtj", ttdshtab::ddtj, false, 50},
    {"selfsh", ttdshtab::selfsh, true, 8},
}};

// One tab's choices as its controls hold them: the selectors' indexes (-1: none chosen) and
// the count box's text.
struct tcontrolchoice {
    int32_t fa = 0;
    std::string gsgs;
    int32_t lbxs = 0;
    bool operator==(const tcontrolchoice&) const = default;
};
using tcontrolchoices = std::array<tcontrolchoice, controlini_tabs.size()>;

constexpr char controlini_readerror[] = "读入窗体参数时出现错误！";
constexpr char controlini_saveerror[] = "保存窗体参数时出现错误！";
// What the user changes in the page while the file is not read, in the message that says it is lost.
constexpr char controlini_what[] = "定胆杀号页面的选择";

std::string controlinifile(const tpublic& pub);
// The choices as writecontrolini writes them into a file of their own.
std::string controlinibytes(const tcontrolchoices& choices);

// The choices of the file; a key that is missing or no integer gives its default. A file that
// is there but was not read (too large, unreadable) gives every default and, in fault, the
// message for the user: the file, the cause, and that it will not be rewritten.
tcontrolchoices readcontrolini(const tpublic& pub, std::string* fault = nullptr);

// Writes every key in the table's order (a file that holds them already is left as it is). A
// count box holding no whole number keeps its old key; false then, after the other keys were
// written and the save message shown. A file that cannot be written is named with the cause.
[[nodiscard]] bool writecontrolini(tpublic& pub, const tcontrolchoices& choices);

// An index a selector of count items can show; false (and 0) when it cannot.
[[nodiscard]] bool fitcontrolindex(int32_t& index, int32_t count);
