#pragma once
// Condition groups (条件分组): the group editor's content as data, the group's formula and
// display text, the parser that reopens a stored group, the .fz files, and the 自定义指标
// commands that build groups from rows (packing) or act on every row (tolerance, order).
// The editor's conditions live in the program-wide tjfz_cond_list; every page that makes
// groups opens the one editor and builds its row through setcondgroup.
#include "u_partload.h"
#include "u_selfcond.h"

#include <cstdint>
#include <string>
#include <vector>

struct tpublic;
struct tzhpage;

// The list line of a condition in the editor: name, " 取值: ", every value and a blank.
std::string tjfzline(const std::string& name, const std::vector<int32_t>& values);

// "in(code,v1,v2)" for each row, joined by ",".
std::string inpieces(const std::vector<const tselfzbnode*>& rows);

// The editor's controls and its rows (tjfz_cond_list rows 1..tjfz_cond_count).
class ttjfz {
public:
    explicit ttjfz(tpublic& pub) : pub(pub) {}
    tpublic& pub;

    std::string e_fzcaption;
    std::string e_rcfrom = "0", e_rcto = "0"; // as typed
    bool rb_retain = true;                    // 保留; 滤除 when false
    bool cb_rc = false;                       // 是否参与总容错
    std::vector<std::string> lb_tjfz;

    int32_t count() const;
    const tselfzbnode& row(int32_t line) const; // line from 0
    std::string l_count() const { return "总条件数：" + std::to_string(lb_tjfz.size()); }

    // A new group: no row, no line, no name, cb_rc off; range and 保留/滤除 stay.
    void prepare();
    // Appends a condition (name empty: its code) with tolerance flag 0; a 2001st is refused
    // with a message and false.
    [[nodiscard]] bool addrow(const std::string& name, const std::string& code, std::vector<int32_t> values);
    // 修改条件: the row's values; its line from the name the picker showed.
    void modifyrow(int32_t line, const std::string& pickername, std::vector<int32_t> values);
    // 删除条件: later rows move up, every line rebuilt.
    void deleterow(int32_t line);
    void clear();

    // combine_cond over every row with the trimmed range, and the display text.
    std::string groupformula() const;
    std::string grouptext() const;
    // The analyses: the failures of the given lines, and the group's verdict per draw.
    std::string countformula(const std::vector<int32_t>& lines) const;
    std::string countcaption(const std::vector<int32_t>& lines) const;
    std::string historycaption() const;
    std::vector<int32_t> alllines() const;

    // Reopens a stored group from its formula and display text (editcondgroup).
    void opengroup(const std::string& formula, const std::string& text, bool tolerance);

    // .fz files: written GBK, CRLF, atomically. A load takes the lines in order until the file
    // ends early, a value list holds a non-number or the table is full: what was read before
    // stays, and the message says where it stopped (partial; none when nothing changed).
    [[nodiscard]] bool savefz(const std::string& path) const;
    [[nodiscard]] tpartload loadfz(const std::string& path);
};

// The pieces of a group's formula and display text.
struct tgroupparts {
    std::vector<tselfzbnode> rows; // code, values and the name from the display text
    std::string rcfrom, rcto, caption;
    bool retain = true;
};
tgroupparts parsecondgroup(const std::string& formula, const std::string& text);

// A row is a condition group.
bool iscondgroup(const tselfzbnode& row);

// ---- 自定义指标 of the number-group page

// Row r (from 1) of selfzb_list becomes the editor's group; its line is replaced.
void setcondgroup(tzhpage& page, const ttjfz& editor, int32_t r);
// A new last row built from the editor; false (a message) when the list is full.
[[nodiscard]] bool addcondgroup(tzhpage& page, const ttjfz& editor);
// Packing: the editor is prepared and gets every plain row (all, or the selected lines);
// the rows it got, for removepacked.
std::vector<int32_t> packrows(const tzhpage& page, ttjfz& editor, const std::vector<int32_t>* lines);
// After OK: the packed rows leave the list and the group becomes its new last row.
void finishpack(tzhpage& page, const ttjfz& editor, const std::vector<int32_t>& packed);
// The tolerance flag of the given lines (all when null).
void setselfzbtolerance(tzhpage& page, const std::vector<int32_t>* lines, bool on);
// Rows reordered stably by their counts (counts[i] for row i+1), most first when desc.
void sortselfzb(tzhpage& page, const std::vector<int64_t>& counts, bool desc);
