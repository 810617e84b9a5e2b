#pragma once
// The swap of a whole folder for a new one (a load of a packed configuration replacing save/):
// the new folder built beside the old one in a staging folder, the marker it carries, the swap
// itself, the start's recovery of a swap a kill stopped, and the cleaning of the staging
// folders beside it. One unit decides what a staging folder is and whether it may go.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The folder without trailing separators.
std::filesystem::path withoutslash(const std::string& folder);

// A staging folder beside a folder (maketempfolder): removed with all it holds when this goes,
// unless released.
class ttempfolder_guard {
public:
    explicit ttempfolder_guard(std::string path) : path_(std::move(path)) {}
    ~ttempfolder_guard();
    ttempfolder_guard(const ttempfolder_guard&) = delete;
    ttempfolder_guard& operator=(const ttempfolder_guard&) = delete;
    const std::string& path() const { return path_; }
    // Kept: it holds what must outlive the run.
    void release() { path_.clear(); }

private:
    std::string path_;
};

// Makes a staging folder beside the folder beside; its path, empty (errno set) when none could be made.
std::string maketempfolder(const std::filesystem::path& beside);

// What a copy of the old folder into the new one left behind in the backup.
struct tcopied {
    std::vector<std::string> notcopied; // pipes, sockets, devices
    std::vector<std::string> reserved;  // entries at names the swap and the start keep (isreservedentry)
    std::optional<std::string> failed;  // the file or folder whose copy failed ("" for from itself)
    bool stagingfailed = false;         // the new folder could not be made beside the old one
    // The copied folders and the modes they get once everything is in, innermost first.
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> modes;
    // The swap removed the old folder and could neither put the new one in its place nor the
    // old one back: where the old one (backup) and the marked new one (staging) now are.
    struct taway {
        std::string backup;
        std::string staging;
        bool recorded = false; // the hold's record beside the folder was written (holdrecordname)
    };
    std::optional<taway> away;
};

// The new folder, a copy of root (when it is there) with the files staged (paths, relative)
// moved in at their places, built beside root and swapped into its place; the old root becomes
// the backup, whose path backup receives. False, with root as it was, when any step fails;
// writeerror then holds the error number of a write that failed (0 when none did).
bool swapin(const std::filesystem::path& root, const std::string& staged, const std::vector<std::string>& paths,
            std::string& backup, int& writeerror, tcopied& copied);

// A folder whose swap this run could neither finish nor undo (tcopied::away): held until the
// old folder, proved by the device and inode the swap recorded, stands in its place again.
// Until then nothing is written in it, whatever stands at its name.
struct theldaway {
    std::string root;    // the folder held
    std::string backup;  // where the swap left the old one
    std::string staging; // the marked new one
    bool backupproved = false; // the old folder itself still stands at backup
    bool rootthere = false;    // something else stands at root
    bool recorded = false;     // its record stands beside root: the next start acts on it
};
// The hold path is, or lies in; none when it is held by none.
std::optional<theldaway> heldawayof(const std::string& path);
bool isheldaway(const std::string& path);
// Puts the old folder of the hold of path back into its place, only when the backup is
// provably that folder and only over nothing; a hold that ends takes its marked new folder
// with it (the start would remove it as the load's own). Whether path is held no more.
bool restoreheldaway(const std::string& path);
// A new run: what a former one held is the start's to find on the disk (recoverswap).
void forgetheldaway();

// The name beside a folder of the record a hold writes there when it begins and removes when
// it ends: the next start finds the old folder by it even when the marked new one is gone.
std::string holdrecordname(const std::filesystem::path& root);

// What a start found of a swap of the folder (swapin) that a kill stopped midway.
struct tsstrecovery {
    enum tkind {
        none,       // nothing to do: no swap was stopped, or nothing of it is left to put back
        frombackup, // the folder was missing: the backup the swap had made (folder) is put back,
                    // the configuration in force before the load
        fromstaging, // the folder was missing and no backup named: the complete new folder the
                     // swap had built (folder, a staging folder) is put in place
        backupkept, // the folder was in place: the old one is kept as the backup (folder)
        unsure,     // a marker (marker) the start cannot prove the swap's own: nothing moved; the
                    // folder it names (folder, may be empty) is kept by the cleaning
        markergone, // such a marker in the folder naming folders of which none is there at
                    // all: the marker (marker) is removed
        besidelink, // the folder is a link leading nowhere: a swap of its target stopped between
                    // its renames; the marked staging folder (folder) and the backup it names
                    // (backup, empty when none is there) stand beside the target (target)
        heldback,   // a swap whose way back failed, then something else put at the folder's
                    // name: that is kept under a backup name (target), the old folder put back
                    // from its backup (folder), the marked new one kept (loaded)
        heldaside,  // the same, but the backup (former) is not provably the old folder, or it
                    // could not be put back: nothing at the folder's name moved, the marked new
                    // one kept (loaded)
        heldnamed,  // a hold's record, the folder missing, and the old folder not provably at
                    // its backup (former, backup) or not put back: nothing moved; where the
                    // old one and the loaded one (loaded) were is named
        markernames, // a marker (marker) in the folder naming nothing of the swap's forms: removed
        markerunread, // a marker (marker) in the folder that cannot be read (error): kept
    };
    tkind kind = none;
    std::string folder;
    std::string marker;
    std::string backup;
    std::string target;
    // fromstaging and heldaside: what stands at the name of the backup the marker records,
    // left where it is (empty: nothing stands there), and whether it is the old folder itself.
    std::string former;
    bool formerproved = false;
    std::string loaded;
    bool loadedthere = false; // heldnamed: the loaded one still stands at loaded
    // The hold's record of a way back that failed at the last run stood beside the folder.
    bool held = false;
    // A file at the record's name that does not prove the hold's own: nothing moved by it, removed.
    std::string recordunproved;
    std::string linkto; // heldaside: what the link at the folder's name leads to
    // No folder, no hold's record and nothing put in place: the newest backup of this user
    // (empty: none) and how many others stand beside it.
    std::string newestbackup;
    int others = 0;
    int error = 0; // markerunread
};

// Finishes a swap of folder that a kill stopped, by the marker the swap leaves in the new
// folder, acting only on a marker provably the swap's own: a regular file of this user (never
// through a link) whose names are of the swap's forms. With no folder, a marker in a staging
// folder that names that very folder puts back the backup it names (or, when none is named,
// that staging folder). With the folder in place, its marker must also name a staging folder
// (or, once that is gone, the backup) that is a real folder of this user of the device and
// inode the marker recorded for the old folder: the old one still there becomes the backup.
// Any other marker is named (unsure) and nothing moves; one in the folder naming only folders
// of which nothing stands at the name goes (markergone). A folder in place that is not the old
// one, beside a staging folder marking itself, is what stood there after a swap whose way back
// failed (heldback, heldaside). To run at the start, before the leftovers go.
tsstrecovery recoverswap(const std::string& folder);

// The largest file at a path (relative, '/' between folders) that is read to compare it.
using tfilecap = std::function<int64_t(const std::string& relative)>;

// What the cleaning did with the staging folders beside a folder.
struct tswapcleaning {
    int removed = 0;
    // Staging folders kept under a backup name: the folder and the name it now has.
    std::vector<std::pair<std::string, std::string>> kept;
    bool markerremoved = false; // the marker in the folder, whose folder was dealt with
    std::vector<std::string> removedfolders; // the staging folders removed
};

// Judges the staging folders of this user beside folder (the program folder's save/), after
// recoverswap, never through a link. One goes only when it is provably redundant: it holds the
// load's own marker naming that very folder and recording the identity of the folder now in
// force (the new folder of a load killed before its swap), or every regular file in it equals,
// byte for byte, the file at the same path in one folder, folder itself or one of its backups
// (sizes first; a file over cap, a link or a special file is unequal; nothing is followed or
// opened blocking). Any other is renamed, never over anything, to the next free backup name
// of folder, its marker removed. A marker in folder whose staging folder was dealt with then
// goes too, when it is a regular file or a link (never a folder); so does one that names none
// when a folder was kept. While folder is no real folder (missing, a link, a file) everything
// stays: a staging folder may be all that is left of it. cap none: the pack's entry limit.
// The comparison reads at most every backup's files once per staging folder (linear in the
// backups times their size); staging folders exist only after an interrupted load.
tswapcleaning removeswapleftovers(const std::string& folder, const tfilecap& cap = {});

// Test hooks of the swap: called after each of its steps (0: the pack's files unpacked into
// the staging folder, before their check; 1: the marker written, then each rename, then the
// marker removed), and, when set, the file system taken as offering no
// exchange of two folders.
extern void (*swapstep_fortest)(int step);
extern bool swapnoexchange_fortest;
// When set, called before each plain rename of the swap's folders (and of restoreheldaway):
// an error number to fail that rename with, 0 to let it run.
extern int (*swaprename_fortest)(const std::string& from, const std::string& to);
// Calls swapstep_fortest, when set.
void swapstep(int step);
