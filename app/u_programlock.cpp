#include "u_programlock.h"

#include "u_files.h"
#include "u_savefault.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What st (of the lock's name) is when it cannot be this user's lock; empty when it can be.
std::string notalock(const std::string& path, const struct stat& st)
{
    if (S_ISLNK(st.st_mode)) {
        if (std::string what = irregularfile(path); !what.empty())
            return what + "，不是普通文件";
        std::error_code ec;
        return "是符号链接，指向“" + std::filesystem::read_symlink(path, ec).string() + "”，不是普通文件";
    }
    if (!S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode))
            return "是文件夹，不是普通文件";
        if (S_ISFIFO(st.st_mode))
            return "是管道，不是普通文件";
        return "是设备或套接字，不是普通文件";
    }
    if (st.st_uid != ::geteuid())
        return "属于其他用户";
    return {};
}

} // namespace

tprogramlock::tprogramlock(const std::string& folder) : folder_(folder) {}

tprogramlock::~tprogramlock()
{
    if (fd_ >= 0)
        ::close(fd_); // the kernel drops the lock with the last descriptor
}

bool tprogramlock::trylock()
{
    if (fd_ >= 0)
        return true;
    running_ = false;
    stands_.clear();
    error_ = 0;
    const std::string path = folder_ + programlock_file;
    // Named without opening first: a pipe or a link there is told as such.
    struct stat st {};
    created_ = ::lstat(path.c_str(), &st) != 0;
    if (!created_) {
        stands_ = notalock(path, st);
        if (!stands_.empty())
            return false;
    }
    // Never through a link, never waiting on a pipe that took the name meanwhile, and not
    // inherited by a program this one starts (it would hold the lock after this one ended).
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = errno;
        failed_ = "无法打开";
        if (error_ == ELOOP && ::lstat(path.c_str(), &st) == 0) // a link put there meanwhile
            stands_ = notalock(path, st);
        return false;
    }
    created_ = false;
    if (::fstat(fd, &st) != 0 || !(stands_ = notalock(path, st)).empty() || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (stands_.empty()) {
            error_ = errno;
            running_ = error_ == EWOULDBLOCK;
            failed_ = "无法加锁";
        }
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

std::string tprogramlock::refusal() const
{
    const std::string path = folder_ + programlock_file;
    if (!stands_.empty())
        return "文件“" + path + "”" + stands_ + "，不能用作本软件的运行锁，本软件无法运行。请移走它后再启动。";
    if (running_)
        return programlock_running;
    if (created_)
        return programlock_unwritable + folder_;
    const std::string cause = errorcause(error_);
    return "本软件的运行锁文件“" + path + "”" + failed_ + (cause.empty() ? std::string() : "：" + cause) +
           "，本软件无法运行。请检查它的权限，或移走它后再启动。";
}
