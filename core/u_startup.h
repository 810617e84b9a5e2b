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
// kept. Nothing is sorted, read or written while the table knows its file holds it
// (t_s_dm::savedondisk); draws added after the file's last one, which it still holds as read
// or written, are appended instead (t_s_dm::appendlast), the same file as a whole save makes. A file that held pieces that are no draws (basedm_damaged, reported
// when it was loaded) is first kept byte for byte beside itself ("<file>.bak", keepbackup),
// and not rewritten when that fails. A file another program changed or replaced since the
// table read or wrote it is kept beside itself as well (a hard link, else a copy), and the
// user told where. A write error is reported. False when nothing was written.
[[nodiscard]] bool savebasedm(tpublic& pub);

// Before a command reads the draw file over basedm (a change of kind): the table saved as
// savebasedm saves it. When it holds a change made since its load (a draw entered, edited,
// deleted or received: basedm.changes() above loadedchanges, its count once loadstartup or
// changecpstyle had read it) that cannot be written, the write's message is followed by
// refused (a backup of a damaged file that failed: refused said after it) and the result is
// false: the caller must not read over the table, which the close writes later. A file
// refused at its load, or a damaged file whose draws are as loaded, never gives false.
[[nodiscard]] bool savebasedmbeforereload(tpublic& pub, uint64_t loadedchanges, std::string_view refused);

// A draw just stored in basedm (storedraw) goes to the draw file before the program says it
// is taken, so that no kill after that loses it. When it sorts last and the file holds
// exactly the table without the draws added since (t_s_dm::appendlast: the table's own
// count of changes, and the file's stamp checked on disk) they are appended and flushed;
// otherwise the whole table is saved as savebasedm saves it (a cut piece at the file's end
// is never written after). Empty when the file holds it; otherwise why not, said to the user
// as well. The draw stays in memory either way, for the close to save. A replaced draw file
// that only a copy can keep is left to keepreplaceddrawfile, for the caller to run once the
// sender of the draw has its answer.
[[nodiscard]] std::string savenewdraw(tpublic& pub);

// The draw file a whole save replaced after another program had changed it, where the file
// system gave no hard link to keep it: copied beside itself now, and the user told where
// (or that it could not be kept). Nothing when there is none.
void keepreplaceddrawfile(tpublic& pub);

// After the kind dialog made cur_cpindex current: its counts and ranges, its raw draws,
// the working set, the zone tables and its labels. The caller then broadcasts the change
// and positions the cursor of workdm. False when something was reported.
[[nodiscard]] bool changecpstyle(tpublic& pub);
