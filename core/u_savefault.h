#pragma once
// Why a file could not be saved, in words the user can act on.
#include <string>
#include <string_view>

// The reason a save of the file at path failed: a full disk when its last savefileatomic met
// one; else what is there: a folder, pipe or device, a link to nowhere, a file refused when
// it was read, a read-only file or folder, a missing folder; else a hint to check the disk.
// shown names the file ("文件" + shown + ...).
std::string savefaultmessage(const std::string& path, std::string_view shown);

// The reason a write failed, from its error number (errno): "磁盘空间不足" for a full disk or
// quota, a read-only disk, no permission, else that writing failed.
std::string writefaultcause(int error);
