#pragma once
// The packed user configuration (".sst"): every file under a folder as one zlib stream
// behind an index of relative paths and stream lengths, so a whole "save" folder moves to
// another machine as one file. Also the folder and text helpers the updater uses.
//
// Layout (little-endian): byte 3, "zsf", version byte 1, int32 L, L bytes of index text
// (GBK, one "path|length" line per file, subfolders joined by "\", CRLF after each), then
// the streams in index order.
#include "u_folderswap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Results of compressfolder.
constexpr int32_t sst_packed = 0;
constexpr int32_t sst_nofolder = -1;   // nothing written
constexpr int32_t sst_notwritten = -2; // a file could not be read, or the packed file not written;
                                       // an old packed file is then untouched
constexpr int32_t sst_toolarge = -3;   // the files together, their number or the packed file are
                                       // past what unpacking takes: nothing written

// Results of uncompressfolder besides the number of index lines (> 0).
constexpr int32_t sst_missing = 0;     // no packed file, or one of 4 bytes or fewer
constexpr int32_t sst_badtag = -1;
constexpr int32_t sst_badversion = -2;
constexpr int32_t sst_damaged = -3;    // a length, an entry path or a stream is wrong: the folder
                                       // is then untouched
constexpr int32_t sst_refused = -4;    // a file failed the caller's check: the folder is untouched
constexpr int32_t sst_notwritable = -5; // a file or folder could not be written (a full disk ...):
                                        // the folder is untouched
constexpr int32_t sst_unplaceable = -6; // an entry has no place in the folder (tsstunpack::unplaced):
                                        // the folder is untouched
constexpr int32_t sst_nothingtoload = -7; // no entry would be written into the folder (reserved names,
                                          // under a program file's name, no data, an empty index):
                                          // the folder is untouched
constexpr int32_t sst_inflatestoolarge = -8; // an entry, or all of them together, inflate past their
                                             // cap (tsstunpack::overcap): the folder is untouched

// The most folders an entry's path may pass through. The program's own files lie at most a
// folder or two down; a pack nested deeper than this is no configuration of it, and one nested
// a thousand folders deep would cost seconds and a hundred megabytes to unpack.
constexpr int32_t sst_maxdepth = 32;

constexpr std::size_t sst_blocksize = 16534;

// What unpacking inflates at most: a packed file of a few kilobytes may inflate to
// gigabytes, which the program would then read at every start.
struct tsstlimits {
    int64_t entry = int64_t{64} << 20;  // one file
    int64_t total = int64_t{256} << 20; // all files together
    // Entries: an empty stream packs into 8 bytes, so a packed file of a few megabytes
    // could otherwise put millions of files into the folder.
    int32_t files = 10000;
    // The packed file itself, which unpacking reads whole.
    int64_t packed = int64_t{64} << 20;
};

// The largest file a load takes at a path (relative, '/' between folders), besides
// tsstlimits::entry: the reader the program reads that file with may take less.
using tsstcap = std::function<int64_t(const std::string& relative)>;

// Checks one file as a load does: its path in the folder ('/' between folders, each part
// spelled as the file it replaces) and the file itself. Empty when the program can read it, otherwise why not, for the user.
using tsstcheck = std::function<std::string(const std::string& relative, const std::string& file)>;

// What the program itself keeps at a path of the folder.
enum class tsstprogrampath {
    none,
    file,   // a file it reads
    folder, // a folder of its files
};

// What a pack takes from its caller besides the limits.
struct tsstrules {
    tsstcap cap;     // none: limits.entry alone
    tsstcheck check; // the load's own check: a file it refuses is left out (refused)
    // Whether a path is spelled as the program spells its own file: of two paths alike but for
    // case, the program's is packed and the other one left out, whichever comes first.
    std::function<bool(const std::string& relative)> own;
    // What the program keeps at a path, whatever the case of its letters: a file of its own
    // there is no folder to unpack into, a folder of its own no file to replace.
    std::function<tsstprogrampath(const std::string& relative)> programpath;
    // Files, and folders that could not be listed, found unreadable when the user was asked,
    // which the user agreed to leave out.
    std::set<std::string> leaveout;
};

// Why a file could not come back from a pack as it is.
enum class tsstunfitkind {
    toolarge, // over the cap: the load refuses the whole pack
    name,     // a name with "|", "\\", ":" or a control character: no index line can hold it
    gbk,      // a name GBK cannot hold: it comes back under another name
    samename, // differs from other only in the case of ASCII letters
    programfile,   // other, a folder on its path, is a file of the program's (rules.programpath)
    programfolder, // it is a folder of the program's
    refused,  // the load's check refuses it (why): the load would refuse the whole pack
    reserved, // a file or folder at a name the swap and the start keep for themselves
              // (isreservedentry): it never steers them, so it is never packed
    link,     // a symbolic link: what it leads to is no part of the folder, never packed
    special,  // a pipe, socket or device: no file to pack
    unreadable, // a regular file that cannot be opened for reading (error): packed without it
                // only when the rules leave it out, else it ends the pack
};

// A file under a folder that a pack of it could not bring back as it is.
struct tsstunfit {
    std::string relative; // '/' between folders, the bytes the file system gives
    tsstunfitkind kind;
    int64_t cap = 0;      // toolarge: the cap it is over
    std::string other;    // samename: the file, or the folder of one, it would merge with;
                          // programfile: the folder named like the program's file
    std::string why;      // refused: what the check said
    int error = 0;        // unreadable: the system's error (errno)
    bool folder = false;  // unreadable: a folder that cannot be listed (its files unknown)
};

// The entries under folder, in pack order, that a pack would leave out or a load would not
// bring back as they are: a link, a special file, one at a reserved name; a regular file over
// limits.entry or rules.cap; a name that GBK cannot hold (the index is GBK) or that holds
// "|", "\", ":" or a control character; one whose path differs from another's only in the case
// of ASCII letters, which a load (taking a file of any case for its name) would make one file
// or move into the other's folder (the program's own spelling is kept, else the earlier one);
// one in a folder named like a file of the program's or named like a folder of the program's,
// which a load could not place where the program keeps its own; one the load's check refuses;
// one that cannot be read, and a folder under folder that cannot be listed.
std::vector<tsstunfit> unpackablefiles(const std::string& folder, const tsstlimits& limits = {},
                                       const tsstrules& rules = {});

// Packs every regular file under folder into target, in name order, a subfolder's files
// where the subfolder is met. Symbolic links, special files, what a killed run left behind
// (u_leftovers) and the files unpackablefiles lists are not packed; a file that vanishes
// while packing is left out. What is packed is what uncompressfolder with the same limits
// takes back: sst_toolarge, with nothing written, when it would not.
// A file that is there but cannot be read ends the pack (sst_notwritten): unread names it
// (relative, '/' between folders) and unreaderror gives the system's error (errno). So does
// a folder that cannot be listed (folder set; unread empty for the packed folder itself).
struct tsstpack {
    std::string unread;
    int unreaderror = 0;
    bool folder = false;
};
[[nodiscard]] int32_t compressfolder(const std::string& folder, const std::string& target, const tsstlimits& limits = {},
                                     const tsstrules& rules = {}, tsstpack* pack = nullptr);


// Why an entry of a pack has no place in the folder.
enum class tsstunplacedkind {
    outside, // its path leads outside the folder ("..", absolute, a drive letter)
    nofile,  // its path ends in "." ("." or "a/."): it names no file
    toodeep, // its path passes through more than sst_maxdepth folders (tsstunpack::depth)
    link,    // blocker, on its path, is a symbolic link: what it leads to is no part of the folder
    file,    // blocker, a folder on its path, is a file (in the folder or of the pack)
    folder,  // blocker, the entry itself, is a folder (in the folder or of the pack)
};

// What unpacking found besides its result.
struct tsstunpack {
    std::string refusal; // sst_refused: what the check said
    // sst_unplaceable: the entry as packed ('/' between folders), why, and what stands in its
    // way as the folder spells it (relative, '/' between folders).
    std::string unplaced;
    tsstunplacedkind unplacedkind = tsstunplacedkind::outside;
    std::string blocker;
    int32_t depth = 0;   // toodeep: the number of folders its path passes through
    // sst_inflatestoolarge: the cap passed, and the entry that passed it ('/' between folders)
    // when it was the cap of one file; empty when all the files together passed limits.total.
    int64_t overcap = 0;
    std::string overentry;
    std::string backup;  // success: the folder the replaced one now is
    int writeerror = 0;  // sst_notwritable: the error number (errno) of the write that failed
    // sst_notwritable: the file or folder (relative; empty for the old folder itself) of the
    // old folder whose copy failed, or the swap's marker whose name something else took first
    // (writeerror EEXIST); none when the write that failed was of the pack's own files.
    std::optional<std::string> writepath;
    // sst_notwritable: the folder in which no staging folder could be made (writeerror says
    // why); empty otherwise.
    std::string stagingfolder;
    // Success: the pipes, sockets and devices of the old folder (relative, '/' between
    // folders), which are no files to copy into the new one: they stay in the backup.
    std::vector<std::string> notcopied;
    // Entries at a name the swap and the start keep for themselves (isreservedentry): of the
    // pack, left out before anything is unpacked; of the old folder, not copied into the new
    // one (they stay in the backup).
    std::vector<std::string> reserved;
    std::vector<std::string> reservedold;
    // Entries left out because their path uses as a folder a name the program keeps a file
    // under (programpath): as packed, '/' between folders.
    std::vector<std::string> leftout;
    // Index lines that name no file or give it no data (no "|", a length of 0 or no number):
    // they unpack nothing.
    std::size_t dataless = 0;
    // Their names once each, in the pack's order ('/' between folders): the path, or the whole
    // line where it has no "|".
    std::vector<std::string> datalessnames;
    // sst_notwritable: the swap could not undo itself; where the old folder and the new one are.
    std::optional<tcopied::taway> away;
};

// Unpacks source over folder: files the packed file holds are replaced, others are left
// alone. Each entry's place is found first, once, for the check and the placement alike: a
// part of its path is spelled as the folder (or an earlier entry) spells it when only the case
// of its letters differs, so two entries alike but for case are one file, the later one; an
// entry whose path passes through a symbolic link, or where a file stands for a folder or a
// folder for a file, has no place (sst_unplaceable). Everything is inflated into a staging
// folder beside it at those places and checked (every entry sound, check passed for each
// file); then the new folder, the old one's files (pipes, sockets and devices left out) with
// the unpacked ones in, is built beside it and swapped into place, all or nothing, never
// leaving a moment without the folder (swapfolders). The old folder stays whole beside it as
// the backup ("<folder>.bak", "<folder>.bak1" ... when taken). An index line without "|" or
// without data unpacks nothing. An entry or the whole inflating past the limits is too large
// (sst_inflatestoolarge), an index of more entries with data than limits.files is damage
// (sst_damaged); an entry whose path ends in "." or passes through more than sst_maxdepth
// folders has no place (sst_unplaceable), as one leading outside the folder. An entry
// whose path uses as a folder a name programpath gives as a file of the program's is left
// out (tsstunpack::leftout), whatever the folder holds now. A pack of which no entry would be
// written (every one reserved, left out or without data, or none at all) has nothing to load
// (sst_nothingtoload), and nothing is touched. When the swap can neither finish
// nor undo itself (tsstunpack::away), the folder is missing until the next start or
// restoreheldaway puts the old one back.
[[nodiscard]] int32_t uncompressfolder(const std::string& folder, const std::string& source, const tsstlimits& limits = {},
                         const tsstcheck& check = {}, tsstunpack* unpack = nullptr,
                         const std::function<tsstprogrampath(const std::string& relative)>& programpath = {});


// Appends the file's zlib stream (level 9) to output; the number of bytes appended, -1 when
// the file cannot be read. read, when given, receives the number of the file's bytes packed.
[[nodiscard]] int32_t compressfile(const std::string& filename, std::string& output, int64_t* read = nullptr);

// Inflates one whole zlib stream into filename (its folder is created when needed); the
// file's new length, -1 when input is not exactly one sound stream, decompress_toolarge when
// it inflates to more than limit bytes, and the file is then as it was.
constexpr int32_t decompress_toolarge = -2;
[[nodiscard]] int32_t decompressfile(const std::string& filename, std::string_view input, int64_t limit = tsstlimits{}.entry);
// The same; when the file could not be written (a full disk ...), writeerror receives the
// error number (errno), else 0.
[[nodiscard]] int32_t decompressfile(const std::string& filename, std::string_view input, int64_t limit, int& writeerror);

// The text before (after) the first separator; empty when there is none.
std::string strbefore(std::string_view text, std::string_view separator);
std::string strafter(std::string_view text, std::string_view separator);

// Deletes the folder's files and subfolders, then the folder. What cannot be deleted stays;
// no error is raised. Symbolic links are removed, never followed.
void deletefolder(const std::string& folder);
