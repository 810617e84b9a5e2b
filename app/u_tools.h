#pragma once
// The tools of the main menu that hand over to the desktop: help, calculator, notepad.
#include <array>
#include <string>
#include <vector>

constexpr char help_chm[] = "database/help.chm";
constexpr char help_htm[] = "help.htm";
constexpr char help_missing[] = "帮助文件丢失";
constexpr char calculator_missing[] = "没有找到计算器程序，请先安装一个计算器（如 gnome-calculator、kcalc 或 xcalc）。";
constexpr char notepad_failed[] = "无法新建文本文件，记事本没有打开。";

// The desktop calculators tried, in this order.
inline constexpr std::array<const char*, 6> calculators = {"gnome-calculator", "kcalc",   "galculator",
                                                            "mate-calc",        "qalculate-gtk", "xcalc"};

// The first calculator of the table found as an executable file in one of folders; empty
// when none is.
std::string findcalculator(const std::vector<std::string>& folders);
// The folders of $PATH.
std::vector<std::string> searchpath();

// A new empty text file in folder, under a name no other file has; empty when it could not
// be made.
std::string newtextfile(const std::string& folder);
