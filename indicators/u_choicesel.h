#pragma once
// Choosing values by rule: the tools of the value picker and of the number tiles
// (奇偶, 质合, 尾数, remainders, 振幅, 升降, 取值范围, 二期均值, a typed list), and the
// typed value lists of the pickers.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

// At most this many numbers in a typed value list.
constexpr int32_t choice_maxtyped = 2001;

// The numbers of a typed value list: "0".."9", "-" and "." belong to a number, every other
// character ends it ("2,4;10" and "2 4 10" give 2, 4, 10). A run that is no int32
// ("4--10", "1.5") raises econverterror, more than 2001 numbers erangeerror.
std::vector<int32_t> parsechoicetext(std::string_view text);

// What 载入 puts into 文本方式输入 from a file's lines: every line followed by one blank.
// The box's bound maxchars (UTF-16 units) applies to that text without its last blank,
// which is left off when only it would not fit (reading the box appends one anyway).
// Nothing, with error, when the text is still longer; error says whether the file's own
// text is, or only with the blanks between its lines.
std::optional<std::string> textsrfromlines(const std::vector<std::string>& lines, std::size_t maxchars,
                                           std::string& error);

// Two-way switches: off, or its first or second button (奇数/偶数, 质数/合数, 升/降).
enum class tpairtool : uint8_t { off, first, second };

constexpr int32_t choice_firstdivisor = 3;
constexpr int32_t choice_lastdivisor = 9;
constexpr int32_t choice_divisors = choice_lastdivisor - choice_firstdivisor + 1;

// The tools switched on, with their settings as the controls hold them. Tests run in the
// order of the members; the first that fails leaves a value unchecked.
struct tchoicetools {
    bool textsr = false;             // 文本方式输入: the value is one of textnumbers
    std::vector<int32_t> textnumbers;
    tpairtool jo = tpairtool::off;   // 奇数 keeps v % 2 != 0, 偶数 v % 2 != 1
    tpairtool zh = tpairtool::off;   // 质数 keeps iszs(v), 合数 the others
    bool ws = false;                 // 尾数: the text of v % 10 occurs in wstext
    std::string wstext;
    std::array<bool, choice_divisors> cys{};                  // 除N余数 on, N = 3..9
    std::array<std::array<bool, choice_lastdivisor>, choice_divisors> cy{}; // its checked remainders
    bool change = false;             // 振幅: from <= |v - current| <= to
    std::string changefrom, changeto;
    tpairtool sj = tpairtool::off;   // 升 keeps v > current, 降 v <= current
    bool qzfw = false;               // 取值范围: from <= v <= to
    std::string qzfwfrom, qzfwto;
    bool twojz = false;              // 二期均值: from <= (v + current) / 2 <= to, decimals
    std::string twojzfrom, twojzto;
};

// One flag per value of min..max, or, when a tool's texts are missing or no number, the
// message and every value unchecked. A tool's texts are read when the first value reaches
// it, so a tool that no value reaches never complains.
struct tchoiceselection {
    std::vector<bool> checked;
    std::string message;
};
tchoiceselection selectchoices(const tchoicetools& tools, int32_t min, int32_t max, int32_t current);

// 按以上条件设置取值 of the value picker: reads the typed list (text mode), then the
// indicator's value on the current working draw, then selects. nullopt with the message
// shown when the list or the formula is refused: nothing is to change then.
[[nodiscard]] std::optional<std::vector<bool>> choosebytools(tpublic& s, const std::string& zbcode, tchoicetools tools,
                                               std::string_view text, int32_t min, int32_t max);

// The accepted values of a common indicator, ascending, as 快速取值 hands them over.
struct tquickqzvalues {
    std::array<int32_t, 2001> values{};
    int32_t valuecount = 0;
};
// A typed list (sorted). Errors as parsechoicetext.
tquickqzvalues quickqzfromtext(std::string_view text);
// Every value of from..to; count 0 when to is below from. A text that is no int32 raises
// econverterror, a range of more than 2001 values erangeerror.
tquickqzvalues quickqzfromrange(std::string_view from, std::string_view to);
