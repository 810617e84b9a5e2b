#pragma once
// What the indicator chooser offers and hands back: the indicator groups as a tree,
// narrowed to the main or the special numbers, and the chosen code and name cleaned.
#include <cstdint>
#include <string>
#include <vector>

struct tzbcollect;

// Which indicators the chooser offers. The special-number indicators are the last system
// group and every user entry whose code contains "f_".
enum class tzbshowmode : uint8_t { all = 0, mainonly = 1, speconly = 2 };

struct tzbtreeentry {
    std::string name;
    std::string code;
};
struct tzbtreegroup {
    std::string name;
    std::vector<tzbtreeentry> entries;
};

// System groups first, then every user group (also one left without entries).
std::vector<tzbtreegroup> zbchoosetree(const tzbcollect& c, tzbshowmode mode);

// 确定: the code without blanks, ASCII lower case, and the name without blanks; false
// (code and name left for the caller to keep) when the code comes out empty.
[[nodiscard]] bool zbchooseaccept(std::string& code, std::string& name);
