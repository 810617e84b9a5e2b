#pragma once
// The 出号设置 and 尾号设置 tabs without their widgets: the text line of a row in the
// .chs / .whs files and the notepad view, the reader of such a line, the files, the
// tolerance switches, clearing, the line hint, and packing rows into one condition group
// of 自定义指标.
#include "u_selfcond.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;
struct tzhpage;
class ttjfz;

// The file line of a row: ".chs" numbers two-digit, ".whs" digits plain with " 不计相同".
std::string chsline(const tselfcond_item& row);
std::string whsline(const tselfcond_item& row);

// The separator of a line: its first ":", else its first "="; npos when none.
std::size_t chsseparator(std::string_view line);
// "第" + n + "行没有=或:作为分隔符".
std::string noseparator(int32_t n);

// One line read into row. tails: "不" marks the distinct flag (尾号设置). blank: the line
// is empty once trimmed. Otherwise false with error naming line n (no separator, more
// than 49 numbers, a number above 255, more than 2001 counts).
enum class tchsread { row, blank, bad };
tchsread readchsline(std::string_view line, bool tails, int32_t n, tselfcond_item& row, std::string& error);

// 出号设置 (tails false) or 尾号设置 of the page.
struct tchstable {
    std::vector<tselfcond_item>& rows; // rows 1..count
    int32_t& count;
    bool tails;
};
tchstable chstable(tpublic& pub, bool tails);

// The lines of a file read into the table: replace empties it first. A bad line (also a
// row beyond the table's capacity) ends the read with its message, the rows before it kept.
// The list is rebuilt either way. False after a message.
[[nodiscard]] bool loadchslines(tzhpage& page, bool tails, const std::vector<std::string>& lines, bool replace);
// 保存 / 载入 through the file dialogs; false when cancelled or refused. 载入 refuses a file
// it cannot read whole before asking 覆盖/追加, then reads its lines as loadchslines does.
[[nodiscard]] bool savechsfile(tzhpage& page, bool tails);
[[nodiscard]] bool loadchsfile(tzhpage& page, bool tails, const std::string& folder);
// 清除 after asking.
[[nodiscard]] bool clearchs(tzhpage& page, bool tails);
// The tolerance flag of the given lines (all when null); the list rebuilt.
void setchstolerance(tzhpage& page, bool tails, const std::vector<int32_t>* lines, bool on);

// The hint over line (from 0) of a list of count lines.
std::string chslinehint(int32_t line, int32_t count);

// Packing: the message, then the editor prepared with every row (all, or the given lines);
// the rows it got. False when 自定义指标 has no room for the group (said).
[[nodiscard]] bool packchsrows(tzhpage& page, bool tails, ttjfz& editor, const std::vector<int32_t>* lines,
                 std::vector<int32_t>& packed);
// After OK: the packed rows leave their table, the message, and the group becomes the new
// last row of 自定义指标.
void finishchspack(tzhpage& page, bool tails, const ttjfz& editor, const std::vector<int32_t>& packed, bool all);
