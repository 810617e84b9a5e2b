#pragma once
// Entering and correcting raw draws by hand: the tile dialog's choice of numbers, the
// prize-check lookup, and the rules every way of storing a draw shares, so the raw table
// stays in issue order with one draw per issue.
#include "u_errors.h" // notintmsg, which the entry checks report with
#include "u_public.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr int addsj_tilecount = 40;       // number tiles of the tile dialog
constexpr int drawentry_maxboxes = 60;    // chosen boxes: every number a draw can hold
constexpr std::size_t drawentry_issuelength = 7;

constexpr char drawentry_issuemsg[] = "期数必须是七位比如2009001";
constexpr char drawentry_existsmsg[] = "数据库中已经存在此期的记录";
// A draw added while the file could not be read would be lost at close: the table is
// then never saved, so that the file is not overwritten.
constexpr char drawentry_loadfailedmsg[] =
    "本彩种的开奖数据文件未能读入，为免覆盖该文件，现在不能添加或修改开奖数据。";

// A draw the close could not write (the file or its folder read-only) would be lost as well.
constexpr char drawentry_readonlymsg[] =
    "本彩种的开奖数据文件不能写入，为免新数据在关闭时丢失，现在不能添加或修改开奖数据。";

// The numbers of a text whose parts are separated by sep ("03-07-33", "3,1,4"), each part
// trimmed. In a masked entry an empty part is a blank of the mask and holds no number, so a
// short entry comes back short and the check below names what is missing; with skipempty
// false (a list typed as text) an empty part is no number like any other. A blank text has
// no parts. Empty when every part is read; otherwise the reason.
std::string readnumberlist(std::string_view text, char sep, std::vector<int32_t>& numbers, bool skipempty = true);

// The one check of a draw of the current kind, whichever way it is entered (the grid's
// 添加 and 修改, the tile dialog, the local socket): refused while the draw file could not
// be read or cannot be written; the issue text trimmed must be seven characters and a positive number; then
// exactly the kind's count of main and of special numbers, each within its part's range,
// and in a lotto-type kind no number twice within a part. Empty when it is a draw of the
// kind, issue then holding its number; otherwise the reason.
std::string checkdraw(const tpublic& pub, std::string_view issuetext, std::span<const int32_t> mains,
                      std::span<const int32_t> specials, int32_t& issue);

// Numbers joined for display: two digits each, separated by sep ("03-07-33").
std::string numberstext(std::span<const int32_t> numbers, std::string_view sep);

// The record holding issue, skipping record except; 0 when none. Works on any order.
int32_t findissue(const t_s_dm& dm, int32_t issue, int32_t except = 0);
// Moves record recno to its place by issue in a table otherwise in issue order (after
// records of an equal issue when it moves up, before them when it moves down) and makes
// it current. Its new number.
int32_t placesorted(t_s_dm& dm, int32_t recno);

// Empty while the draw file can take one draw more; otherwise why not: a file past the size
// the program reads (dm_maxfilebytes) would not load at the next start.
std::string drawfileroom(const tpublic& pub);

// Stores a draw of the current kind in basedm: issue and numbers (main, then special)
// into a new record at its place by issue, or, when the issue is there and overwrite is
// set, into that record (its other fields and draw-time text stay). Refuses, with the
// message, a draw of more numbers than the kind has or an issue already stored when
// overwrite is not set, or a new draw the file has no room for (drawfileroom); nothing
// changes then. The stored record is current, edit state. The caller writes the file.
[[nodiscard]] bool storedraw(tpublic& pub, int32_t issue, std::span<const int32_t> numbers, bool overwrite);

// The choice of numbers in the tile dialog: main numbers fill boxes 1..M, then the
// special numbers boxes M+1..M+S, each part always in ascending order.
class tdrawentry {
public:
    enum class tclick {
        full,     // every box already filled: nothing happens
        refused,  // no number of the part being chosen: the tile keeps its colour
        chosen,   // the tile is selected and the boxes show it
    };

    // For a kind of m main numbers zmin..zmax and s special numbers fmin..fmax.
    void reset(int32_t m, int32_t s, int32_t zmin, int32_t zmax, int32_t fmin, int32_t fmax);
    void reset(const tpublic& pub);

    tclick click(int32_t v);

    int32_t m() const { return m_; }
    int32_t s() const { return s_; }
    int32_t nextbox() const { return nextbox_; } // 1-based; beyond m+s when all are filled
    bool complete() const { return nextbox_ > m_ + s_; }
    // Box i (1-based): its number, 0 while empty.
    int32_t box(int32_t i) const;
    // Box i as the dialog shows it: two digits, empty while empty.
    std::string boxtext(int32_t i) const;
    // The filled boxes in order.
    std::vector<int32_t> numbers() const;

private:
    // Writes the chosen numbers of one part in ascending order from box first on.
    void fillboxes(const std::vector<bool>& chosen, int32_t first);

    int32_t m_ = 0, s_ = 0;
    int32_t zmin_ = 0, zmax_ = 0, fmin_ = 0, fmax_ = 0;
    int32_t nextbox_ = 1;
    std::vector<bool> mainchosen_, specchosen_; // by number
    std::vector<int32_t> boxes_;                // boxes 1..m+s at 0..m+s-1
};

// 添加 of the tile dialog: the issue text, the chosen numbers, then basedm keeps the
// draw in issue order and the file is rewritten. Reports why it refuses; true when stored.
[[nodiscard]] bool addentrydraw(tpublic& pub, std::string_view issuetext, const tdrawentry& entry, bool overwrite);

// The prize check's lookup of an issue text in the working set: when the trimmed text is
// longer than six characters and that issue is a working draw, its main and special
// numbers joined by "-" and true; the working set is then on that draw, in key state.
// Otherwise false and zh, spec untouched.
[[nodiscard]] bool checkrewardlookup(tpublic& pub, std::string_view issuetext, std::string& zh, std::string& spec);
