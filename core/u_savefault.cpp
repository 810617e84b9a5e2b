#include "u_savefault.h"

#include "u_files.h"
#include "u_folderswap.h"
#include "u_refusedsaves.h"

#include <array>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum class tcause {
    diskfull,
    toolarge,
    readonlydisk,
    nopermission,
    nofolder,
    notafile,
    linkloop,
    nametoolong,
    brokenlink,
    refused,
    readonlyfile,
    foldernotwritable,
    nofile,
    readerror,
    unknown,
};

struct tcauserow {
    tcause cause;
    std::array<int, 2> errors; // the system's error numbers that mean it; 0 for none
    const char* text;
};

// The causes in the user's words, found by the system's error or by what is at the path.
constexpr std::array<tcauserow, 15> causes = {{
    {tcause::diskfull, {ENOSPC, EDQUOT}, "磁盘已满"},
    {tcause::toolarge, {EFBIG, 0}, "文件超过了允许的大小"},
    {tcause::readonlydisk, {EROFS, 0}, "磁盘是只读的"},
    {tcause::nopermission, {EACCES, EPERM}, "没有权限"},
    {tcause::nofolder, {ENOENT, ENOTDIR}, "所在的文件夹不存在"},
    {tcause::notafile, {EISDIR, 0}, "不是普通文件（是文件夹、管道或设备）"},
    {tcause::linkloop, {ELOOP, 0}, "是循环的符号链接"},
    {tcause::nametoolong, {ENAMETOOLONG, 0}, "名称过长"},
    {tcause::brokenlink, {0, 0}, "是指向不存在位置的符号链接"},
    {tcause::refused, {0, 0}, "，为保护原文件不会改写它"}, // after the cause its read met
    {tcause::readonlyfile, {0, 0}, "文件是只读的"},
    {tcause::foldernotwritable, {0, 0}, "所在的文件夹不可写入"},
    {tcause::nofile, {0, 0}, "文件不存在"},
    {tcause::readerror, {0, 0}, "读取时出错，请检查磁盘"},
    {tcause::unknown, {0, 0}, "请检查磁盘空间及文件能否写入"},
}};

std::string textof(tcause cause)
{
    for (const tcauserow& row : causes)
        if (row.cause == cause)
            return row.text;
    return {};
}

// A file made read-only: one that may be read but that no one may write. Any other file the
// user may not write (mode 000, another user's) is a matter of permission.
bool markedreadonly(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 &&
           (st.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) != 0;
}

// What stands at path that a save cannot write; unknown when nothing there explains it.
tcause causeatpath(const std::string& path)
{
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    const bool there = fs::exists(st);
    if (!there && fs::is_symlink(fs::symlink_status(path, ec))) {
        // A link that leads to itself, or round through others, leads to no place at all.
        struct stat target {};
        return ::stat(path.c_str(), &target) != 0 && errno == ELOOP ? tcause::linkloop : tcause::brokenlink;
    }
    if (there && !fs::is_regular_file(st))
        return tcause::notafile;
    if (isrefusedfile(path))
        return tcause::refused;
    if (there && !iswritable(path))
        return markedreadonly(path) ? tcause::readonlyfile : tcause::nopermission;
    // Past the cases above the path is no link, or one to a file that is there.
    const fs::path folder = fs::path(path).parent_path();
    if (!fs::is_directory(folder, ec))
        return tcause::nofolder;
    if (!iswritable(folder.string()))
        return tcause::foldernotwritable;
    return tcause::unknown;
}

// A file refused at its read: the cause that read met, whatever stands there now, so that the
// user knows what to mend ("读取时没有权限，为保护原文件不会改写它").
std::string refusedcause(const std::string& path)
{
    constexpr std::string_view when = "读取时";
    const std::string cause = refusedreadcause(path);
    const std::string lift = refusedfilelift(path);
    return (cause.starts_with(when) ? cause : std::string(when) + cause) + textof(tcause::refused) +
           (lift.empty() ? "" : "；" + lift);
}

// A link that leads nowhere, at a file refused at its read or on its way, may be mended at any
// time: said with what lets the program write the file again.
std::string withlift(const std::string& path, const std::string& cause)
{
    const std::string lift = refusedfilelift(path);
    return lift.empty() ? cause : cause + textof(tcause::refused) + "；" + lift;
}

} // namespace

std::string errorcause(int error)
{
    for (const tcauserow& row : causes)
        if (error != 0 && (row.errors[0] == error || row.errors[1] == error))
            return row.text;
    return {};
}

std::string writefaultcause(int error)
{
    const std::string cause = errorcause(error);
    return cause.empty() ? textof(tcause::unknown) : cause;
}

std::string knownsavefaultcause(const std::string& path)
{
    if (const std::optional<theldaway> held = heldawayof(path))
        return "载入用户配置未能完成，原有的save仍在" + held->backup;
    // What is there says the most; a full disk or any other error of the write shows only in
    // what the system said while writing.
    const tcause there = causeatpath(path);
    // What stands at the name says it; else a look that cannot tell (a closed folder, a dangling
    // link or a file on the way) says why before the folder's checks, which it would mislead.
    const bool named = there == tcause::brokenlink || there == tcause::linkloop || there == tcause::notafile;
    if (const tfileprobe probe = probefile(path); !named && probe.state == tfilestate::cannottell) {
        const bool atlink = probe.cause.ends_with(textof(tcause::brokenlink)) || probe.cause.ends_with(textof(tcause::linkloop));
        return atlink ? withlift(path, probe.cause) : probe.cause;
    }
    if (there == tcause::refused)
        return refusedcause(path);
    if (there == tcause::brokenlink || there == tcause::linkloop)
        return withlift(path, textof(there));
    if (there != tcause::unknown)
        return textof(there);
    return errorcause(savefailure(path));
}

std::string savefaultcause(const std::string& path)
{
    const std::string cause = knownsavefaultcause(path);
    return cause.empty() ? textof(tcause::unknown) : cause;
}

std::string readfaultwhy(const std::string& path, treadfault fault)
{
    std::error_code ec;
    switch (fault) {
    case treadfault::none:
        return {};
    case treadfault::missing:
        return textof(fs::is_directory(fs::path(path).parent_path(), ec) ? tcause::nofile : tcause::nofolder);
    case treadfault::notregular:
        return textof(tcause::notafile);
    case treadfault::toolarge:
        return textof(tcause::toolarge);
    case treadfault::unreadable:
        break;
    }
    // A look that cannot tell says why: a closed folder, a dangling link, a file on the way.
    if (const tfileprobe probe = probefile(path); probe.state == tfilestate::cannottell)
        return probe.cause;
    // The reader keeps no error number: opening once more tells a refused permission from a
    // failing disk. Non-blocking, so that a pipe put there meanwhile never waits.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const std::string cause = errorcause(errno);
        return cause.empty() ? textof(tcause::readerror) : cause;
    }
    ::close(fd);
    return textof(tcause::readerror);
}

std::string readfaultwhy(const std::string& path, std::size_t maxbytes)
{
    // A look refused on the way (a folder that may not be searched) says nothing of the file.
    const tfileprobe probe = probefile(path);
    if (probe.state == tfilestate::cannottell)
        return probe.cause;
    if (probe.state == tfilestate::missing)
        return readfaultwhy(path, treadfault::missing);
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (!fs::is_regular_file(st))
        return readfaultwhy(path, treadfault::notregular);
    if (const auto size = fs::file_size(path, ec); !ec && size > maxbytes)
        return readfaultwhy(path, treadfault::toolarge);
    return readfaultwhy(path, treadfault::unreadable);
}

std::string savefaultmessage(const std::string& path, std::string_view shown)
{
    return "文件" + std::string(shown) + "未能保存：" + savefaultcause(path) + "。";
}

std::string withcause(std::string_view text, std::string_view cause)
{
    const bool ended = text.ends_with("。") || text.ends_with("！");
    return std::string(text) + (ended ? "" : "，") + "原因：" + std::string(cause) + "。";
}

std::string makefolderfaultcause(const std::string& folder)
{
    std::error_code ec;
    fs::path at = fs::path(folder);
    while (!at.empty() && !fs::exists(at, ec) && at.has_parent_path() && at.parent_path() != at)
        at = at.parent_path();
    if (fs::is_directory(at, ec)) {
        struct statvfs disk {};
        if (::statvfs(at.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0)
            return textof(tcause::readonlydisk);
        if (!iswritable(at.string()))
            return textof(tcause::nopermission);
    }
    fs::create_directories(folder, ec);
    return ec ? writefaultcause(ec.value()) : textof(tcause::unknown);
}

std::string withsavefaultcause(std::string_view text, const std::string& path)
{
    return withcause(text, savefaultcause(path));
}

std::string withreadfaultcause(std::string_view text, const std::string& path, std::size_t maxbytes)
{
    const treadfault fault = readfaultnow(path, maxbytes);
    return fault == treadfault::none ? std::string(text) : withcause(text, readfaultwhy(path, fault));
}
