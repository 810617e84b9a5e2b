#pragma once
// The condition files of the special-zone tabs: .lzh (蓝号过滤) and .fzh (副区过滤). Each is a
// run of fixed 8643-byte records, one position per control of the tab, the 自定义指标 after
// them (a long code over several records). Unused bytes are written 0.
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
// A file read and checked in full, then in place of the tab's conditions. False after a
// message; the tab then stays as it was.
[[nodiscard]] bool loadlzhfile(tbluefilter& tab, const std::string& name);
[[nodiscard]] bool loadfzhfile(tfqfilter& tab, const std::string& name);
