#pragma once
// What a killed run leaves behind: the temporary file of a save (".<name>.tmpXXXXXX", beside
// the file it was to replace) and the staging folder of an unpacking (".<name>.sstXXXXXX",
// beside the folder it was to replace). A run that ends normally removes its own; a kill
// does not, so the next start removes them, and a pack never carries them.
#include <string>
#include <string_view>

// The name of a save's temporary file.
bool isleftovertempfile(std::string_view name);
// The name of an unpacking's staging folder.
bool isleftoverstaging(std::string_view name);

// Removes, under folder and its subfolders, the temporary files and staging folders of
// that form that belong to this user: only regular files and real folders of those names,
// never what a link leads to (a link is neither followed nor removed). The number removed.
int removeleftovers(const std::string& folder);
