#pragma once
// The working set: the draws every analysis reads, derived from the raw draws by the
// current kind's play way (positions), interval selection and number order; and the list
// of named play ways the play-way dialog edits.
#include "u_public.h"
#include "u_quitflag.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr int workdm_maxsite = 10; // positions in either part of a positions text

// A positions text translated into raw field numbers.
struct tplaywaysite {
    std::array<int32_t, workdm_maxsite> z{}; // raw field of working fields 1..zcount
    std::array<int32_t, workdm_maxsite> f{}; // raw field of working fields zcount+1..
    int32_t zcount = 0;
    int32_t fcount = 0;
};

// Translates a positions text ("123456+7", "123456789a") for a raw table of rawfields
// numbers per draw. Empty result when usable, else the reason.
std::string parseplaywaysite(std::string_view text, int32_t rawfields, tplaywaysite& site);

// Derives workdm from basedm for the current kind. A positions text that cannot be used
// is reported and nothing is changed (false); a working set left empty by that gets the
// placeholder draw. Afterwards the cursor of workdm is not defined. With quit the session's
// end is read at every draw, and throws equit with the working set part built: the caller
// (the start) then builds nothing on it.
[[nodiscard]] bool rebuildworkdm(tpublic& pub, tquitcheck quit = tquitcheck::no);

// Main and special counts of a working draw.
struct tshape {
    int32_t zcount = 0;
    int32_t fcount = 0;
    bool operator==(const tshape&) const = default;
};
// The counts that name what the user keeps per play way (the plans' element, the scheme,
// alarm and chart files, the analysis lists): the working draws' counts, except on an empty
// raw table, whose placeholder draw has the kind's count, a shape the user never chose: there
// the play way's own counts name it, so that what is made before the first draws is found
// under the same name once they are in, and at every later start.
tshape stateshape(const tpublic& pub);
// The forecast row (issue qh_predict) of the working set: a zeroed record holding the
// numbers in fields 1.., appended at the end or put in place of the one there. Removing
// it leaves the table's file alone; false when there was none.
void setforecastrow(tpublic& pub, std::span<const int32_t> numbers);
bool removeforecastrow(tpublic& pub);

// The forecast row for the length of a run: a stale one is removed, a fresh one appended,
// and on every way out it goes again and the cursor returns.
class tforecastrow {
public:
    explicit tforecastrow(t_s_dm& dm) : dm_(dm), recno_(dm.recno()), eof_(dm.eof()), bof_(dm.bof())
    {
        if (dm_.recordcount() > 0 && dm_.record(dm_.recordcount()).fields[0] == qh_predict)
            dm_.setrecordcount(dm_.recordcount() - 1);
        draws_ = dm_.recordcount();
        dm_.append();
        dm_.editrecord(dm_.recno()).fields[0] = qh_predict;
    }
    ~tforecastrow()
    {
        dm_.setrecordcount(draws_);
        dm_.restorecursor(recno_, eof_, bof_);
    }
    tforecastrow(const tforecastrow&) = delete;
    tforecastrow& operator=(const tforecastrow&) = delete;
    int32_t draws() const { return draws_; }

private:
    t_s_dm& dm_;
    int32_t recno_;
    bool eof_, bof_;
    int32_t draws_ = 0;
};

// The three steps of the rebuild, in this order; basedm must not be empty.
void buildworkdm(tpublic& pub, const tplaywaysite& site, tquitcheck quit = tquitcheck::no);
void applyjgcl(tpublic& pub);
void sortworkdm(tpublic& pub, tquitcheck quit = tquitcheck::no);

// The working-set positions a plan's play-way text names ("12位胆码" gives 1, 2; "a位"
// gives 10; "不定位…" or a text without "位" gives 1..zcount). False when the text names
// more positions than zcount or a character that is no position 1..zcount.
using tdwpos = std::array<int32_t, workdm_maxsite>;
[[nodiscard]] bool getdwpos(const tpublic& pub, std::string_view text, tdwpos& positions, int32_t& count);

// The play-way list "save/cpplaywayset.cps": one line per play way, the name, six blanks
// and the positions text.
constexpr char playway_file[] = "save/cpplaywayset.cps";
constexpr char playway_defaultline[] = "原始玩法      123456";

// A line of the list from a name and a positions text, both trimmed.
std::string playwayline(std::string_view name, std::string_view site);
// Splits a line at its first blank: the name before it, the positions text after it,
// both trimmed.
void splitplaywayline(std::string_view line, std::string& name, std::string& site);
// A positions text the dialog may end with; reports an empty one.
bool playwaysiteok(std::string_view site, tnotifier& notifier);

// The list as the play-way dialog edits it. itemindex is the selected line (from 0), -1
// for none. The editing commands report a missing selection and then change nothing.
struct tplaywaylist {
    std::vector<std::string> lines;
    int itemindex = -1;

    // Creates the file with its default line when missing. A file that exists but cannot
    // be read is reported, and save will then not overwrite it: a play way added or changed
    // since is said lost at the save (once in the run, and again at the close), and a later
    // refused load keeps it in the list.
    [[nodiscard]] bool load(const tpublic& pub);
    [[nodiscard]] bool save(const tpublic& pub) const;
    bool refused() const { return !readok_; }

    // The first line whose positions text equals site; -1 when none.
    int find(std::string_view site) const;
    // The selected line's name and positions text (empty texts when none is selected).
    void selected(std::string& name, std::string& site) const;

    void add(std::string_view name, std::string_view site);
    [[nodiscard]] bool modify(std::string_view name, std::string_view site, tnotifier& notifier);
    [[nodiscard]] bool remove(tnotifier& notifier);
    [[nodiscard]] bool moveup(tnotifier& notifier);
    [[nodiscard]] bool movedown(tnotifier& notifier);

private:
    bool readok_ = true;
};
