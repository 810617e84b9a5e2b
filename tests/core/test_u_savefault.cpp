// Why a save failed, told by what is at the path.
#include "u_files.h"
#include "u_savefault.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// A save of path that fails as a full disk (or whatever error says) would fail it; the file
// is there beforehand when there is true.
void fullsave(const std::string& path, bool there, int error)
{
    if (there) {
        ASSERT_TRUE(savefileatomic(path, "a"));
    }
    savefileatomic_beforerename = [error](const std::string&) {
        errno = error;
        return false;
    };
    EXPECT_FALSE(savefileatomic(path, "b"));
    savefileatomic_beforerename = nullptr;
}

TEST(savefault, TheMessageNamesWhatIsAtThePath)
{
    ttempfolder folder;
    const std::string path = folder.file("save/x.txt");
    struct tcase {
        const char* what;
        std::function<void()> make;
        std::string says;
    };
    const tcase cases[] = {
        {"folder", [&] { std::filesystem::create_directories(path); }, "不是普通文件（是文件夹、管道或设备）"},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "不是普通文件（是文件夹、管道或设备）"},
        {"link to nowhere", [&] { std::filesystem::create_symlink(folder.file("gone/y.txt"), path); },
         "是指向不存在位置的符号链接"},
        {"link to itself", [&] { std::filesystem::create_symlink(path, path); }, "是循环的符号链接"},
        {"links round in a loop", [&] {
             std::filesystem::create_symlink(path, folder.file("save/loop.txt"));
             std::filesystem::create_symlink(folder.file("save/loop.txt"), path);
         }, "是循环的符号链接"},
        {"read-only file", [&] {
             folder.write("save/x.txt", "a");
             std::filesystem::permissions(path, std::filesystem::perms::owner_read);
         }, "文件是只读的"},
        {"file of mode 000", [&] {
             folder.write("save/x.txt", "a");
             std::filesystem::permissions(path, std::filesystem::perms::none);
         }, "没有权限"},
        {"read-only folder", [&] {
             std::filesystem::permissions(folder.file("save"), std::filesystem::perms::owner_read |
                                                                    std::filesystem::perms::owner_exec);
         }, "所在的文件夹不可写入"},
        {"no folder", [&] { std::filesystem::remove_all(folder.file("save")); }, "所在的文件夹不存在"},
        {"plain file", [&] { folder.write("save/x.txt", "a"); }, "请检查磁盘空间及文件能否写入"},
        {"full disk", [&] { fullsave(path, true, ENOSPC); }, "磁盘已满"},
        {"quota used up", [&] { fullsave(path, true, EDQUOT); }, "磁盘已满"},
        {"full disk, saved since", [&] {
             fullsave(path, true, ENOSPC);
             ASSERT_TRUE(savefileatomic(path, "b"));
         }, "请检查磁盘空间及文件能否写入"},
        {"full disk for another file", [&] { fullsave(folder.file("save/y.txt"), false, ENOSPC); },
         "请检查磁盘空间及文件能否写入"},
        {"a failure without a cause", [&] { fullsave(path, true, 0); }, "请检查磁盘空间及文件能否写入"},
        {"over the size limit", [&] { fullsave(path, true, EFBIG); }, "文件超过了允许的大小"},
        {"read-only disk", [&] { fullsave(path, true, EROFS); }, "磁盘是只读的"},
        {"an error without words", [&] { fullsave(path, true, EIO); }, "请检查磁盘空间及文件能否写入"},
    };
    for (const tcase& c : cases) {
        std::filesystem::create_directories(folder.file("save"));
        std::filesystem::remove_all(path);
        c.make();
        EXPECT_EQ(savefaultmessage(path, "“x”"), "文件“x”未能保存：" + c.says + "。") << c.what;
        EXPECT_EQ(savefaultcause(path), c.says) << c.what;
        if (std::filesystem::exists(folder.file("save")))
            std::filesystem::permissions(folder.file("save"), std::filesystem::perms::owner_all);
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
    }
}

// A write's error and a save's cause come from the same table.
TEST(savefault, AWriteErrorReadsAsTheSameCause)
{
    ttempfolder folder;
    const std::string path = folder.file("x.txt");
    for (const int error : {ENOSPC, EDQUOT, EFBIG, EROFS}) {
        fullsave(path, true, error);
        EXPECT_EQ(writefaultcause(error), savefaultcause(path)) << error;
        EXPECT_EQ(errorcause(error), writefaultcause(error)) << error;
    }
    EXPECT_EQ(writefaultcause(EACCES), "没有权限");
    EXPECT_EQ(errorcause(ENOENT), "所在的文件夹不存在");
    EXPECT_EQ(errorcause(EIO), "") << "no words of its own: the caller keeps the system's";
    EXPECT_EQ(writefaultcause(EIO), "请检查磁盘空间及文件能否写入");
    EXPECT_EQ(writefaultcause(0), "请检查磁盘空间及文件能否写入");
}

} // namespace
