#pragma once
// What the special-zone tabs (蓝号过滤 and 副区过滤) share: a fixed condition row with its tick,
// tolerance box and value list, the total-tolerance range, the rule a tolerated failure
// follows, and the 自定义指标 lists, whose rows live in the state's tables (lhselfzb_list,
// fqselfzb_list) and their lines on the page, edited by both tabs with the same commands.
#include "u_s_dm.h"
#include "u_selfcond.h"

#include <cstdint>
#include <string>
#include <vector>

struct tpublic;
struct tzhpage;

// One fixed condition row: which of its settings a row uses depends on the row.
struct tspecrow {
    bool ticked = false;
    bool rc = false;             // 容错
    int32_t combo = 0;           // the choice of a row with a combo box (item index)
    std::vector<int32_t> values; // the accepted values of a row with a value list, ascending
    std::string from, to;        // the range edits of an average row
};

// The total-tolerance box and its two range combos.
struct tspecrc {
    bool on = false;
    std::string from = "0", to = "3";

    // The range as whole numbers; false after a message when a text is none.
    [[nodiscard]] bool read(int32_t& lo, int32_t& hi, tnotifier& notifier) const;
    // Whether a candidate with failures tolerated failures passes: with the box on inside the
    // range, with it off only without any (a tolerated failure then still drops it).
    static bool accepts(bool on, int32_t lo, int32_t hi, int32_t failures)
    {
        return on ? lo <= failures && failures <= hi : failures == 0;
    }
};

// A zeroed draw with issue appended to dm as its current record for as long as this lives;
// afterwards, on every way out, the record is zeroed and gone and the cursor back.
class ttempdraw {
public:
    ttempdraw(t_s_dm& dm, int32_t issue);
    ~ttempdraw();
    ttempdraw(const ttempdraw&) = delete;
    ttempdraw& operator=(const ttempdraw&) = delete;
    tdraw_rec& rec() { return dm_.editrecord(count_ + 1); }

private:
    t_s_dm& dm_;
    tcursorguard cursor_;
    int32_t count_;
};

// The fixed rows and the 自定义指标 rows of a tab, compiled once per run, tested on the
// current draw: false when a row without tolerance fails, else failures counts the others.
class tspectests {
public:
    tspectests();
    ~tspectests();
    // rows[i] uses formulas[i]; a row not ticked or without values is not tested. False after
    // the message of the first 自定义指标 that does not compile.
    [[nodiscard]] bool compile(tzhpage& page, bool blue, const std::vector<const char*>& formulas, const std::vector<tspecrow>& rows);
    bool test(int32_t& failures) const;

private:
    struct tentry;
    std::vector<tentry> entries_;
};

class tspeczb {
public:
    // The blue tab's list (blue) or the sub-zone tab's.
    tspeczb(tzhpage& page, bool blue);

    tselfzb& list;
    int32_t& count;
    std::vector<std::string>& lines;

    // 添加: a new last row named name (the code when empty); false when the table is full.
    [[nodiscard]] bool add(const std::string& name, const std::string& code, bool tolerance, std::vector<int32_t> values);
    // 删除 and 修改 of line (from 0); -1 or past the rows gives the Part's request to select.
    [[nodiscard]] bool remove(int32_t line);
    bool canmodify(int32_t line) const;
    void modify(int32_t line, const std::string& name, bool tolerance, std::vector<int32_t> values);
    // The lines after a file load: "  容错" and "  取值：".
    void reloadlines();
    // A row's value range for the picker: min..max, or 0..2000 when a stored value lies outside.
    static void widenrange(const std::vector<int32_t>& values, int32_t& min, int32_t& max);

private:
    tpublic& pub_;
};
