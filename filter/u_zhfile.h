#pragma once
// Condition files of the number-group page (".zh"): every main-zone condition as GBK text,
// one record a line under six section headers, fields split by "\" and lists by ",".
// The same format serves the user's files, save/cgset.zh, exitset.zh and the restore
// points hfset0.zh .. hfset4.zh, whose slots the ring tjlq numbers.
#include "u_selfcond.h"

#include <cstdint>
#include <string>
#include <vector>

// One advanced condition in force; row indexes the page's advanced rows.
struct tfuncpart_collect_data {
    std::string text;
    std::string formula;
    int32_t row = 0;
    uint8_t tolerance = 0;
};

// What one .zh file holds, read in full before any of it reaches the page.
struct tzhfileset {
    bool general = false;           // a general-parameter line was read
    std::vector<uint8_t> zsel, zdm; // the flags of the numbers zmin, zmin + 1, ... (1 = set)
    bool nothistory = false, notequaldist = false, specnext = false, rcnumlimit = false;
    std::string rcnum_from, rcnum_to; // the texts of the total-tolerance range boxes
    std::vector<tselfzbnode> regular, self; // 常用指标 (names not kept on reading), 自定义指标
    std::vector<tselfcond_item> numrows, tailrows; // 出号设置, 尾号设置
    std::vector<tfuncpart_collect_data> adv;       // 高级条件
};

// The lines of the file. 自定义指标 names lose their blanks; a field that the reader would
// cut (a blank, "\" or a leading quote) is written in double quotes.
std::vector<std::string> zhfilelines(const tzhfileset& set);

// Reads the lines of a file. advrows: how many advanced rows the page has. A short line, a
// text that should be a number, a number above 255 in a number-hit row, too many rows or
// values, or an advanced row the page lacks ends the reading with false: badline is its
// number (from 1), error why; set holds what was read before it.
// A header counts only as written, with nothing around it; an empty or blank line is a short
// line. Lines before the first header are general lines.
[[nodiscard]] bool parsezhfile(const std::vector<std::string>& lines, int32_t advrows, tzhfileset& set,
                               std::size_t& badline, std::string& error);

// The name as saved: unchanged when ".zh" occurs in it, otherwise with ".zh" appended.
std::string zhfilename(const std::string& name);

// The ring of the five restore points: which slot (0..4) the next run writes and how far
// back the user can step.
class tjlq {
public:
    int32_t oldest = -1; // slot of the oldest restore point, -1 before the first
    int32_t newest = -1; // slot of the newest
    int32_t count = 0;   // earlier restore points that can be stepped back to (0..4)

    // Makes room for the next restore point: newest is then its slot.
    void push();
    // Steps back one restore point.
    void pop();
    bool isempty() const { return count == 0; }
};

constexpr int32_t zh_restorepoints = 5;
// "hfset" + slot + ".zh", in the program folder.
std::string restorepointname(int32_t slot);
