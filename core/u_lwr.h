#pragma once
// Cold (冷), warm (温) and hot (热) numbers: how often a number was drawn in a recent
// window. Four setting triples (window, cold threshold, hot threshold) for the main
// numbers, the special numbers, the tail digits and the formula function lwr(); they live
// in tpublic and in the file save/lwrset.lwr, one decimal line each.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

struct tpublic;

constexpr int lwr_settingcount = 12;
constexpr int lwr_maxwindow = 255; // a count is one byte in the original layout of the settings
// The three number groups (main, special, tail digits) come first in the file.
constexpr int lwr_groupsettings = 9;
constexpr char lwr_badvalue[] = "请输入0到255之间的整数";

// Reads the twelve settings; creates the file with the defaults when it is missing (failure
// to create it throws efileerror). A line that is missing or not an integer keeps its
// default, and the user is told which lines were unreadable.
void loadlwrset(tpublic& pub);
// The nine settings of the number groups from the file (the settings page's reader after a
// configuration was loaded); the indicator-tail group keeps its values. A missing file is
// created with the twelve defaults first. Without tell a fault of the file is not reported:
// the settings page is made right after the start read the same file and told its faults.
void readlwrset(tpublic& pub, bool tell = true);
// Replaces the file with the twelve current settings; efileerror when it cannot be written.
void savelwrset(const tpublic& pub);
// Why loadlwrset would not take every setting of the file as it is, without what it does
// about it; empty when it would.
std::string lwrsetfault(const tpublic& pub);

// The three texts of one group (draws, cold limit, hot limit) as whole numbers, each
// 0..lwr_maxwindow, taken in that order into values up to the first that is not: how many
// were taken (3: all). fault then says why: the conversion error for a text that is no whole
// number, lwr_badvalue for a number out of range.
[[nodiscard]] std::size_t lwrgroupvalues(std::string_view qs, std::string_view cold, std::string_view hot,
                                         std::array<int32_t, 3>& values, std::string& fault);

// Rebuilds the six lists for the working draw with this issue. An unknown issue leaves
// the lists as they were; a window above 255 is a range error that changes nothing.
// The cursor of workdm ends where it was.
void buildlwrlists(tpublic& pub, int32_t issue);
