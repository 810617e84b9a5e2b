#include "u_programlock.h"

#include "u_files.h"

#include <QString>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What stands at path that cannot be this user's lock; empty when it can be (nothing there
// yet, or a regular file of this user). Only lstat: nothing is opened or followed.
std::string notalock(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return {};
    if (S_ISLNK(st.st_mode)) {
        if (std::string what = irregularfile(path); !what.empty())
            return what + "，不是普通文件";
        std::error_code ec;
        return "是符号链接，指向“" + std::filesystem::read_symlink(path, ec).string() + "”，不是普通文件";
    }
    if (!S_ISREG(st.st_mode))
        return irregularfile(path) + "，不是普通文件";
    if (st.st_uid != ::geteuid())
        return "属于其他用户";
    return {};
}

} // namespace

tprogramlock::tprogramlock(const std::string& folder)
    : folder_(folder), file_(QString::fromStdString(folder + programlock_file))
{
    // The program runs for hours: only a lock whose process is gone is stale, never an old one.
    file_.setStaleLockTime(0);
}

bool tprogramlock::trylock()
{
    // QLockFile reads a lock it cannot take: a pipe there would hold the start before any window.
    stands_ = notalock(folder_ + programlock_file);
    return stands_.empty() && file_.tryLock(0);
}

std::string tprogramlock::refusal() const
{
    if (!stands_.empty())
        return "文件“" + folder_ + programlock_file + "”" + stands_ + "，不能用作本软件的运行锁，本软件无法运行。请移走它后再启动。";
    if (file_.error() == QLockFile::LockFailedError)
        return programlock_running;
    return programlock_unwritable + folder_;
}
