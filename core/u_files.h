#pragma once
// Files under the program folder: finding them, reading them, and saving them so that
// a failed save never destroys what was there before.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program folder with a trailing '/': $ZIZ_HOME when set, else "rivavudoz" in the XDG
// data folder ($XDG_DATA_HOME, else ~/.local/share), never the build tree, which is deleted
// at will; the executable's folder only when there is no home folder at all.
std::string programfolder();

// The folder of the running executable, with a trailing '/': the program's own read-only
// files are installed beside it.
std::string executablefolder();
// Test hook: when not empty, the folder executablefolder gives.
extern std::string executablefolder_fortest;

// One of the program's own read-only files (pictures, sounds): under the program folder
// when it is there, else in bundle (beside the executable, where the build puts them); the
// program folder's path when neither has it.
std::string programresource(const std::string& folder, std::string_view relative,
                            const std::string& bundle = executablefolder());

// A relative path of the program ("save\\datainfo.ini" or "save/datainfo.ini") under a folder.
// When the exact name does not exist, a case-insensitive match of each part is accepted
// (files copied from Windows); otherwise the path is returned as spelled.
std::string resolvepath(const std::string& folder, std::string_view relative);

bool fileexists(const std::string& path);
bool makefolders(const std::string& path);

// Whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> readfilebytes(const std::string& path);

// Writes bytes to a temporary file beside path, flushes it and renames it over path.
// On any failure the old file is untouched and the temporary file removed; returns false.
// What the user set on the old file holds: one the user may not write (no write permission,
// for root no write bit at all) is not replaced, the new file gets the old one's permission
// bits, and a symbolic link stays while the file it leads to is replaced.
bool savefileatomic(const std::string& path, std::string_view bytes);

// Copies the file byte for byte to "<path>.bak" beside it, or "<path>.bak1", "<path>.bak2" ...
// when that name is taken; never replaces a file. The backup's path, empty when it failed.
std::string keepbackup(const std::string& path);

// Text files: GBK on disk, UTF-8 in memory; lines end in CRLF when written and in
// CRLF or LF when read.
std::optional<std::vector<std::string>> readtextlines(const std::string& path);
bool savetextlines(const std::string& path, const std::vector<std::string>& lines);

// Whether the program may write the file or folder: the permission, and for root, who
// passes every check, at least one write bit (a file made read-only on purpose).
bool iswritable(const std::string& path);

// A name taken from a file, the network or the user that must stay one bare name:
// no separator, drive letter, "..", or control character.
bool issafebarename(std::string_view name);
// A relative path that must stay inside its folder: no absolute path, drive letter,
// ".." or empty segment.
bool issaferelativepath(std::string_view path);

// Test hook: called between writing the temporary file and the rename; when it
// returns false the save fails as if the rename had failed.
extern std::function<bool(const std::string& temppath)> savefileatomic_beforerename;

class tnotifier;

// The lines of a list file, made first with defaults (and its folders) when it is missing;
// false after one message when it cannot be made or read.
bool loadlistfile(tnotifier& notifier, const std::string& path, const std::vector<std::string>& defaults,
                  std::vector<std::string>& lines);
