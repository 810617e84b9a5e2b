#include "u_savefault.h"

#include "u_files.h"

#include <array>
#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

std::string savefaultmessage(const std::string& path, std::string_view shown)
{
    const std::string name = "文件" + std::string(shown);
    constexpr char notsaved[] = "，未能保存。";
    // What the system said while writing comes first: nothing at the path shows a full disk.
    if (const int error = savefailure(path); error == ENOSPC || error == EDQUOT)
        return name + "所在的磁盘已满" + notsaved;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    const bool there = fs::exists(st);
    if (!there && fs::is_symlink(fs::symlink_status(path, ec)))
        return name + "是指向不存在位置的链接" + notsaved;
    if (there && !fs::is_regular_file(st))
        return name + "不是普通文件（是文件夹、管道或设备）" + notsaved;
    if (there && isrefusedfile(path))
        return name + "未能完整读取，不会改写它。";
    if (there && !iswritable(path))
        return name + "是只读的" + notsaved;
    // Past the cases above the path is no link, or one to a file that is there.
    const fs::path folder = fs::path(path).parent_path();
    if (!fs::is_directory(folder, ec))
        return name + "所在的文件夹不存在" + notsaved;
    if (!iswritable(folder.string()))
        return name + "所在的文件夹不可写入" + notsaved;
    return name + "保存失败，请检查磁盘空间及文件能否写入。";
}

std::string writefaultcause(int error)
{
    struct tcause {
        int error;
        const char* text;
    };
    static constexpr std::array<tcause, 6> causes = {{
        {ENOSPC, "磁盘空间不足，文件无法写入"},
        {EDQUOT, "磁盘空间不足，文件无法写入"},
        {EFBIG, "文件超过了允许的大小，无法写入"},
        {EROFS, "磁盘是只读的，文件无法写入"},
        {EACCES, "没有写入权限，文件无法写入"},
        {EPERM, "没有写入权限，文件无法写入"},
    }};
    for (const tcause& c : causes)
        if (c.error == error)
            return c.text;
    return "文件写入失败";
}
