#pragma once
// Where the plans page's plan set is kept between runs of the program: the main window's
// plan file. The page asks it at every change of kind or play way.
#include <algorithm>
#include <cstddef>
#include <string_view>

struct tpublic;

// The longest name the program writes: a one-line edit holds at most 32767 characters. A
// stored name past it is damage, and would be copied into every plan line and list row.
constexpr std::size_t zhgl_maxnamechars = 32767;
// A plan type: an indicator's caption, a blank and its code, each from such an edit.
constexpr std::size_t zhgl_maxtypechars = 2 * zhgl_maxnamechars + 1;

// Characters of a UTF-8 text.
inline std::size_t textchars(std::string_view utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

class tssjhstore {
public:
    virtual ~tssjhstore() = default;
    // zhgl_ssjh := the stored set of the current kind and position count.
    virtual void loadssjh(tpublic& pub) = 0;
    virtual void savessjh(tpublic& pub) = 0;
};
