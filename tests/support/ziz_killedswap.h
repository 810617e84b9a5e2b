#pragma once
// A load of a packed configuration killed in the middle of its swap, as a crash or a power cut
// stops it: the process kills itself right after the given step of the swap (swapstep_fortest),
// in a forked child, so that the caller finds on the disk exactly what such a kill leaves.
#include <string>

// Unpacks packed over folder in a child killed after step; exchange false takes the file
// system as one without an exchange of two folders (the renames one after the other). Whether
// the child was killed at that step (false: it ended without reaching it).
[[nodiscard]] bool loadkilledafter(const std::string& folder, const std::string& packed, int step, bool exchange);

// A marker of the swap of folder as the load writes it into its staging folder: the backup it
// names, the staging folder and the device and inode of identity (its four lines), or, with
// identity empty, an older build's two lines.
std::string swapmarkertext(const std::string& backup, const std::string& staging, const std::string& identity = {});
// The device and inode of a real folder as a marker records them ("device=..\ninode=..\n").
std::string swapmarkeridentity(const std::string& folder);
