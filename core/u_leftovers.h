#pragma once
// What a killed run leaves behind: the temporary file of a save (".<name>.tmpXXXXXX", beside
// the file it was to replace) and the staging folder of an unpacking (".save.sstXXXXXX",
// beside the save folder it was to replace). A run that ends normally removes its own; a kill
// does not, so the next start removes them, and a pack never carries them.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The marker of a save's temporary file and of an unpacking's staging folder.
constexpr std::string_view leftover_tempmarker = ".tmp";
constexpr std::string_view leftover_stagingmarker = ".sst";

// The template for mkstemp or mkdtemp of a temporary name beside path: "." + its name + marker
// + "XXXXXX". Every temporary beside a file is named here, so that it stays within the file
// system's name limit (255 bytes): a longer name part is cut at a character's boundary and a
// hash of the whole name follows it, so that files of a common beginning keep names apart.
std::string tempbeside(const std::string& path, std::string_view marker);

// The name of a save's temporary file.
bool isleftovertempfile(std::string_view name);
// The name of an unpacking's staging folder.
bool isleftoverstaging(std::string_view name);

// The folders of a program folder the program saves its files into, each apart: the program
// folder may be a home folder full of other programs' files, and none of them is touched.
constexpr std::array<std::string_view, 3> leftover_savefolders = {"database", "save", "save/tdsh"};
// The files the program saves directly in the program folder itself: only their temporaries
// are its own there (the conditions at the close, the restore points, the layout handed to a
// chart, the texts and reports opened in the viewer).
constexpr std::array<std::string_view, 11> leftover_programfiles = {
    "exitset.zh",      "hfset0.zh",       "hfset1.zh",
    "hfset2.zh",       "hfset3.zh",       "hfset4.zh",
    "temppadnote.hls", "temppadnote.txt", "特殊条件搜索历史验证结果.txt",
    "智能荐杀结果（源于数据变换）.txt", "胆变荐杀结果（源于数据变换及胆变挖掘）.txt"};
// The folder an unpacking replaces, beside which its staging folders stand.
constexpr std::string_view leftover_unpackfolder = "save";
// The marker an unpacking's swap puts into the new folder before its first rename, naming the
// backup it is about to make: never packed; the start finishes that swap by it.
constexpr std::string_view leftover_swapmarker = ".save.swap";

// Whether an entry of a folder to be swapped (relative, '/' between folders) bears a name the
// swap and the start keep for themselves: the marker at the top, or a save's temporary file or
// a staging folder at any depth.
bool isreservedentry(std::string_view relative);

// Removes from the program folder (with a trailing '/') the save temporaries directly inside
// leftover_savefolders and those of leftover_programfiles in the program folder itself: only
// regular files of this user of those names, never what a link leads to (a link is neither
// followed nor removed, nor a folder walked that is reached through a link at any level). The
// staging folders beside leftover_unpackfolder are the swap's to judge (u_folderswap). The
// number removed.
int removeleftovers(const std::string& programfolder);

// Removes a folder the run made itself (a real folder, never a link) with all it holds, making
// this user's subfolders writable to their owner first; never through a link. Whether it went.
bool removeownfolder(const std::filesystem::path& folder);

// Removes the folders directly inside folder named prefix + the six letters or digits mkdtemp
// puts in, that are real folders (no link) of this user, and that no running program holds: a
// program keeps such a folder locked (flock) while it uses it, and inuse, when given, keeps one
// that something outliving its program still reads. What a link inside leads to stays. The
// number removed.
int removelockedleftovers(const std::filesystem::path& folder, std::string_view prefix,
                          const std::function<bool(const std::filesystem::path&)>& inuse = {});
