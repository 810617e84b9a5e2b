#pragma once
// Cold (冷), warm (温) and hot (热) numbers: how often a number was drawn in a recent
// window. Four setting triples (window, cold threshold, hot threshold) for the main
// numbers, the special numbers, the tail digits and the formula function lwr(); they live
// in tpublic and in the file save/lwrset.lwr, one decimal line each.
#include <array>
#include <cstdint>

struct tpublic;

constexpr int lwr_settingcount = 12;
constexpr int lwr_maxwindow = 255; // a count is one byte in the original layout of the settings

// Reads the twelve settings; creates the file with the defaults when it is missing (failure
// to create it throws efileerror). A line that is missing or not an integer keeps its
// default, and the user is told which lines were unreadable.
void loadlwrset(tpublic& pub);
// Replaces the file with the twelve current settings; efileerror when it cannot be written.
void savelwrset(const tpublic& pub);

// Rebuilds the six lists for the working draw with this issue. An unknown issue leaves
// the lists as they were; a window above 255 is a range error that changes nothing.
// The cursor of workdm ends where it was.
void buildlwrlists(tpublic& pub, int32_t issue);
