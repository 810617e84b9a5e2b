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
constexpr char notepad_folder[] = "记事本的文件夹";

// The desktop calculators tried, in this order.
inline constexpr std::array<const char*, 6> calculators = {"gnome-calculator", "kcalc",   "galculator",
                                                            "mate-calc",        "qalculate-gtk", "xcalc"};

// The first calculator of the table found as an executable file in one of folders; empty
// when none is.
std::string findcalculator(const std::vector<std::string>& folders);
// The folders of $PATH.
std::vector<std::string> searchpath();

// A new empty text file "记事本<n>.txt" (mode 0600) in folder, a folder only uid may enter
// (made so when missing, see checkprivatefolder). The file is made anew, never through a
// name that is there (a link included), so no one can choose where it is written or read
// what the user types. Empty when it could not be made, with why set to the message.
std::string newtextfile(const std::string& folder, unsigned uid, std::string& why);
