#include "u_privatefolder.h"

#include "u_savefault.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

// The system's error in the user's words where the program has them, else as the system says.
std::string causeof(int error)
{
    const std::string cause = errorcause(error);
    return cause.empty() ? std::strerror(error) : cause;
}

} // namespace

std::string checkprivatefolder(const std::string& what, const std::string& folder, unsigned uid)
{
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        return what + folder + "无法使用：" + causeof(errno);
    if (!S_ISDIR(st.st_mode))
        return what + folder + "不是文件夹（可能是链接）";
    if (st.st_uid != uid)
        return what + folder + "属于其他用户";
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return what + folder + "其他用户也可以进入或写入（权限须为0700）";
    return {};
}

std::string prepareprivatefolder(const std::string& what, const std::string& folder, unsigned uid)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return what + folder + "无法建立：" + causeof(errno);
    return checkprivatefolder(what, folder, uid);
}
