#pragma once
// Why a file could not be saved, in words the user can act on. Every message of a failed
// save or write takes its cause from one table, so the same fault reads the same everywhere.
#include "u_files.h"

#include <string>
#include <string_view>

// The cause of a system error (errno) in the user's words; empty when the program has none
// for it.
std::string errorcause(int error);

// The reason a write failed, from its error number (errno): the table's cause, else a hint
// to check the disk.
std::string writefaultcause(int error);

// The cause of a failed save of the file at path: the system's error of its last
// savefileatomic when it gave one (a full disk, no permission ...); else what is there: a
// folder, pipe or device, a link to nowhere, a file refused when it was read, a read-only
// file or folder, a missing folder; else a hint to check the disk.
std::string savefaultcause(const std::string& path);
// The same, empty where it would be only the hint: nothing tells why the save failed, or it
// was never tried.
std::string knownsavefaultcause(const std::string& path);

// The cause of a failed read of the file at path, fault as readfilecapped gave it: no file
// there, no folder, a folder, pipe or device in its place, over the reader's cap, no
// permission; else a hint to check the disk. Empty for none.
std::string readfaultwhy(const std::string& path, treadfault fault);
// The same for a reader that kept no fault: judged from what is at path now, a file over
// maxbytes being too large.
std::string readfaultwhy(const std::string& path, std::size_t maxbytes = file_maxbytes);

// Why the folder could not be made: at its nearest folder that is there, a read-only disk or
// no permission; else what making it now returns.
std::string makefolderfaultcause(const std::string& folder);

// "文件" + shown + "未能保存：" + savefaultcause + "。"; shown names the file.
std::string savefaultmessage(const std::string& path, std::string_view shown);

// A message of a failed write or creation in its own words with the cause after it:
// "文件x无法写入！原因：没有权限。", "无法写入文件x，原因：磁盘已满。".
std::string withcause(std::string_view text, std::string_view cause);
// The same with savefaultcause of path.
std::string withsavefaultcause(std::string_view text, const std::string& path);
// A message of a file found faulty in its own words: with the cause when the file at path
// cannot be read at all ("矩阵文件有误：x.jz，原因：没有权限。"), as it is when its content is at
// fault.
std::string withreadfaultcause(std::string_view text, const std::string& path, std::size_t maxbytes = file_maxbytes);
