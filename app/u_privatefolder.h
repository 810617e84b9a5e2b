#pragma once
// Folders that only the user may enter: the program keeps there what another local user
// must not plant, read or swap (the local command socket, the notepad's new files).
#include <string>

// Empty when folder is one only uid may use: a folder itself (no link), owned by uid, that
// no one else may enter or write (no group or other permission bits); otherwise why not,
// beginning with what (the folder's part, e.g. "记事本的文件夹") and the folder.
std::string checkprivatefolder(const std::string& what, const std::string& folder, unsigned uid);
// Makes the folder when missing (mode 0700), then checkprivatefolder. A folder that is there
// is never changed: whoever made it, it is checked as it is.
std::string prepareprivatefolder(const std::string& what, const std::string& folder, unsigned uid);
