#pragma once
// Number groups as text: the result file of the number-group page (lotto kinds one group a
// line of two-digit numbers, digit kinds the digits of a group run together, several groups
// a line), reading such lines back, the typed lists of groups to remove, and the set
// operations over group files that the number-group and plans pages offer.
#include "u_notifier.h" // withext
#include "u_zhtable.h"

class tnotifier;

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class tnotifier;

// Groups read from text, rows whole (bytes past a group 0), in the order of the text.
struct tzhgroups {
    std::vector<tzh_result_item> rows;
    int32_t size = 0; // numbers a group: of the last group read
};

// The lines of a result file for the groups rows[0..count-1] of size numbers. Lotto kinds:
// one group a line, numbers two-digit and joined by sep. Digit kinds: each group's numbers
// run together, perrow groups a line (at least one) joined by blanks.
std::vector<std::string> zhgrouplines(std::span<const tzh_result_item> rows, int32_t size, bool lotto,
                                      int32_t perrow, std::string_view sep = " ");

// The lines of a result file read in full. Lotto kinds: the digits of a line cut into
// two-digit numbers from the left (an odd last digit dropped), a line without digits
// skipped. Digit kinds: every blank-separated piece of exactly zcount characters is a group
// of one number a character. An empty text when every line was read, else what is wrong
// and on which line (a non-digit, more than 11 numbers, more groups than the list holds).
std::string readzhgrouplines(const std::vector<std::string>& lines, bool lotto, int32_t zcount, tzhgroups& out);

// The lines of the set-operation dialog's result: lotto kinds number j at characters
// 3j+1..3j+2, digit kinds at character j+1, zcount numbers a group, each a whole number.
// An empty text when every line converted, else what is wrong on which line.
std::string readzhsetlines(const std::vector<std::string>& lines, bool lotto, int32_t zcount, tzhgroups& out);

// The numbers typed in one entry: pieces between sep, each trimmed and a whole number of
// 0..255, at most 11. Empty text when they are, else what is wrong.
std::string readtypedgroup(std::string_view text, char sep, std::vector<int32_t>& numbers);

// The box texts of the output dialogs: "无" none, "空格" one blank, anything else itself.
std::string separator(const std::string& box);

// A file name chosen in a save dialog, with ".txt" added when it (lower-cased) has none.
std::string withtxt(std::string path);
// The next file dialog starts where the last file was chosen: folder becomes path's folder
// (with '/'), or stays when path names none.
void rememberfolder(std::string& folder, const std::string& path);

// A result-list file chosen in the dialog captioned caption, starting in folder, which then
// follows the choice; a saved name gets ".txt" (withtxt). Empty when the user cancelled.
std::string pickresultfile(tnotifier& notifier, const std::string& caption, std::string& folder, bool save);

// The first w numbers of a group file's line (its blank-separated pieces) into out; the
// fault's message when the line has no such numbers, each a byte; empty when it has.
std::string filegroup(const std::vector<std::string>& pieces, std::size_t w, const std::string& line, uint8_t* out);

// The digits of a line only: every other character dropped.
std::string digitsonly(std::string_view line);

// The groups to remove as normalised lines: each line's digits cut into zcount two-digit
// pieces (a piece past the end empty), joined by blanks, trailing blanks removed; lines
// without digits skipped.
std::vector<std::string> getlczhlist(const std::vector<std::string>& lines, int32_t zcount);

// 交集, 并集, 差集（从上往下减）, 加集.
enum class tsetop { jq, pq, cq, ja };

// The set operation over the files top to bottom: the first file's lines, then each later
// file acting on them. Lines compare as texts with ASCII letters in either case equal;
// repeated lines keep their multiplicity. A missing or unreadable file is reported and
// gives false, result untouched.
[[nodiscard]] bool groupfilesetop(const std::vector<std::string>& files, tsetop op, std::vector<std::string>& result,
                    tnotifier& notifier);
// The same over lines already read (each element one file's lines).
std::vector<std::string> setoplines(const std::vector<std::vector<std::string>>& files, tsetop op);
