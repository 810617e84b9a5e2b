#pragma once
// What a killed run leaves behind: the temporary file of a save (".<name>.tmpXXXXXX", beside
// the file it was to replace) and the staging folder of an unpacking (".save.sstXXXXXX",
// beside the save folder it was to replace). A run that ends normally removes its own; a kill
// does not, so the next start removes them, and a pack never carries them.
#include <array>
#include <string>
#include <string_view>

// The name of a save's temporary file.
bool isleftovertempfile(std::string_view name);
// The name of an unpacking's staging folder.
bool isleftoverstaging(std::string_view name);

// The folders of a program folder the program saves its files into, each apart: the program
// folder may be a home folder full of other programs' files, and none of them is touched.
constexpr std::array<std::string_view, 3> leftover_savefolders = {"database", "save", "save/tdsh"};
// The folder an unpacking replaces, beside which its staging folders stand.
constexpr std::string_view leftover_unpackfolder = "save";

// Removes from the program folder (with a trailing '/') the save temporaries directly inside
// leftover_savefolders and the staging folders beside leftover_unpackfolder that belong to
// this user: only regular files and real folders of those names, never what a link leads to
// (a link is neither followed nor removed, nor a linked folder walked). The number removed.
int removeleftovers(const std::string& programfolder);
