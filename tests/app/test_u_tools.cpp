// The desktop tools of the main menu: the calculator found, the notepad's new file.
#include "u_tools.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(tools, TheFirstCalculatorOfTheTableThatIsAnExecutableFile)
{
    ttempfolder a, b;
    EXPECT_EQ(findcalculator({a.path(), b.path()}), "");
    a.write("xcalc", "#!/bin/sh\n");
    EXPECT_EQ(findcalculator({a.path(), b.path()}), "") << "not executable";
    std::filesystem::permissions(a.file("xcalc"), std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    EXPECT_EQ(std::filesystem::path(findcalculator({a.path(), b.path()})), std::filesystem::path(a.file("xcalc")));
    b.write("kcalc", "#!/bin/sh\n");
    std::filesystem::permissions(b.file("kcalc"), std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    EXPECT_EQ(std::filesystem::path(findcalculator({a.path(), b.path()})), std::filesystem::path(b.file("kcalc")))
        << "earlier in the table wins over earlier in the path";
}

TEST(tools, EachNotepadFileIsNewAndEmpty)
{
    ttempfolder folder;
    std::string why;
    const std::string first = newtextfile(folder.file("notes"), ::geteuid(), why);
    const std::string second = newtextfile(folder.file("notes"), ::geteuid(), why);
    ASSERT_FALSE(first.empty()) << why;
    ASSERT_FALSE(second.empty()) << why;
    EXPECT_NE(first, second);
    EXPECT_EQ(folder.read("notes/" + std::filesystem::path(first).filename().string()), "");
    EXPECT_EQ(std::filesystem::path(first).extension(), ".txt");
    struct stat st {};
    ASSERT_EQ(::stat(first.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u) << "what the user types is the user's alone";
    ASSERT_EQ(::stat(folder.file("notes").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

// Another local user who made the notepad's folder first, or planted a link in it, neither
// chooses where a file is made nor gets to read it: the folder must be the user's own and
// closed to others, and a name that is there (a link too) is never written through.
TEST(tools, TheNotepadWritesOnlyIntoAClosedFolderOfTheUsersOwnAndNeverThroughALink)
{
    namespace fs = std::filesystem;
    ttempfolder t;
    const unsigned me = ::geteuid();
    fs::create_directory(t.file("victim"));
    const std::string target = t.file("victim/chosen");
    fs::create_directory(t.file("closed"));
    ::chmod(t.file("closed").c_str(), 0700);
    fs::create_directory_symlink(t.file("closed"), t.file("link"));
    struct tcase {
        const char* folder;
        mode_t mode; // 0: as made above, or missing
        unsigned uid;
        const char* why; // empty: a file is made
    };
    const tcase cases[] = {
        {"closed", 0, me, ""},
        {"missing", 0, me, ""},
        {"closed", 0, me + 1, "属于其他用户"},
        {"shared", 0777, me, "其他用户也可以进入或写入"},
        {"first", 0755, me, "其他用户也可以进入或写入"},
        {"link", 0, me, "不是文件夹"},
    };
    for (const tcase& c : cases) {
        if (c.mode != 0) {
            fs::create_directory(t.file(c.folder));
            ::chmod(t.file(c.folder).c_str(), c.mode);
        }
        const bool planted = fs::is_directory(t.file(c.folder));
        if (planted)
            fs::create_symlink(target, t.file(c.folder) + "/记事本1.txt");
        std::string why;
        const std::string made = newtextfile(t.file(c.folder), c.uid, why);
        EXPECT_FALSE(fs::exists(target)) << c.folder << ": the link is never followed";
        if (*c.why == 0) {
            EXPECT_EQ(made, t.file(c.folder) + (planted ? "/记事本2.txt" : "/记事本1.txt")) << c.folder;
            EXPECT_EQ(why, "") << c.folder;
        } else {
            EXPECT_EQ(made, "") << c.folder;
            EXPECT_EQ(why.rfind(notepad_folder + t.file(c.folder), 0), 0u) << why;
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
            EXPECT_NE(why.find("记事本没有打开"), std::string::npos) << why;
        }
        std::error_code ec;
        fs::remove(t.file(c.folder) + "/记事本1.txt", ec);
        fs::remove(t.file(c.folder) + "/记事本2.txt", ec);
    }
}

} // namespace
