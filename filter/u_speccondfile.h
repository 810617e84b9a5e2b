#pragma once
// The condition files of the special-zone tabs: .lzh (蓝号过滤) and .fzh (副区过滤). Each is a
// run of fixed 8643-byte records, one position per control of the tab, the 自定义指标 after
// them (a long code over several records). Unused bytes are written 0.
#include "u_partload.h"

#include <cstdint>
#include <string>

class tbluefilter;
class tfqfilter;

constexpr int32_t condrec_size = 8643;
constexpr int32_t condrec_maxrecords = 5000;
constexpr int32_t condrec_textsize = 200; // GBK bytes of a code piece or a name

// The whole condition set of a tab to a file (written atomically; ".lzh"/".fzh" added when
// the name lacks it). False after a message; nothing is written then.
[[nodiscard]] bool savelzhfile(const tbluefilter& tab, const std::string& name);
[[nodiscard]] bool savefzhfile(const tfqfilter& tab, const std::string& name);
// A file in place of the tab's conditions: the tab reset, then the records taken in order up
// to one that is missing or holds what its control cannot take, which ends the load with a
// message naming it; what was taken before it stays (partial). none: the file could not be
// read (or is over 5000 records), the tab as it was.
[[nodiscard]] tpartload loadlzhfile(tbluefilter& tab, const std::string& name);
[[nodiscard]] tpartload loadfzhfile(tfqfilter& tab, const std::string& name);
