#pragma once
// What the program loads when its main window is created, and what a change of lottery
// kind reloads, in the order the parts depend on each other.
#include "u_public.h"

// Settings, data version, kinds, the current kind's draws and working set, zone tables
// and cold/warm/hot settings. A step that fails is reported and the rest still runs. Draw
// records that cannot be draws (isdrawrecord) and a cut record at the end of the draw file
// are left out of the table and reported once, with the number of whole records read.
void loadstartup(tpublic& pub);

// The settings from save/datainfo.ini; what is wrong with the file is reported once and
// remembered in datainfo_keep.
void loadsettings(tpublic& pub);

// The file of the current kind's raw draws: "database/basedata<k>.rec".
std::string basedatafile(int cpindex);

// Sorts the raw draws by issue and rewrites their file, unless the file could not be read
// when it was loaded (basedm_loadfailed): the table is then no copy of it and the file is
// kept. A file that held pieces that are no draws (basedm_damaged, reported when it was
// loaded) is first kept byte for byte beside itself ("<file>.bak", keepbackup), and not
// rewritten when that fails. A write error is reported. False when nothing was written.
[[nodiscard]] bool savebasedm(tpublic& pub);

// A draw just stored in basedm as record recno (storedraw) goes to the draw file before the
// program says it is taken, so that no kill after that loses it. When the file holds exactly
// the table without it (basedm_ondisk, its size and last record checked again on disk) and
// it is the table's last record, it is appended and flushed; otherwise the whole table is
// saved as savebasedm saves it (a cut piece at the file's end is never written after).
// Empty when the file holds it; otherwise why not, said to the user as well. The draw stays
// in memory either way, for the close to save.
[[nodiscard]] std::string savenewdraw(tpublic& pub, int32_t recno);

// After the kind dialog made cur_cpindex current: its counts and ranges, its raw draws,
// the working set, the zone tables and its labels. The caller then broadcasts the change
// and positions the cursor of workdm. False when something was reported.
[[nodiscard]] bool changecpstyle(tpublic& pub);
