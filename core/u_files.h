#pragma once
// Files under the program folder: finding them, reading them, and saving them so that
// a failed save never destroys what was there before.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program folder with a trailing '/': $ZIZ_HOME when set, else the executable's folder.
std::string programfolder();

// The folder of the running executable, with a trailing '/': the program's own read-only
// files are installed beside it.
std::string executablefolder();
// Test hook: when not empty, the folder executablefolder gives.
extern std::string executablefolder_fortest;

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
bool savefileatomic(const std::string& path, std::string_view bytes);

// Text files: GBK on disk, UTF-8 in memory; lines end in CRLF when written and in
// CRLF or LF when read.
std::optional<std::vector<std::string>> readtextlines(const std::string& path);
bool savetextlines(const std::string& path, const std::vector<std::string>& lines);

// A name taken from a file, the network or the user that must stay one bare name:
// no separator, drive letter, "..", or control character.
bool issafebarename(std::string_view name);
// A relative path that must stay inside its folder: no absolute path, drive letter,
// ".." or empty segment.
bool issaferelativepath(std::string_view path);

// Test hook: called between writing the temporary file and the rename; when it
// returns false the save fails as if the rename had failed.
extern std::function<bool(const std::string& temppath)> savefileatomic_beforerename;
