#include "u_files.h"
#include "u_programlock.h"
#include "ziz_snapshot.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Bytes this process has read through read(2) and its kin so far (/proc/self/io "rchar").
long long bytesread()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

// A process that holds the folder's lock until it is killed; its id once it holds it.
pid_t holdinanotherprocess(const std::string& folder)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        tprogramlock lock(folder);
        const char held = lock.trylock() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char held = 'n';
    const bool told = child > 0 && ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
    if (!told || held != 'y') {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        return -1;
    }
    return child;
}

} // namespace

// The kernel holds the lock for exactly as long as the program runs: the file stays when
// the program ends, and the next start takes it over.
TEST(programlock, OneProgramAtATimeAndTheSecondWritesNothing)
{
    ttempfolder folder;
    auto first = std::make_unique<tprogramlock>(folder.path());
    ASSERT_TRUE(first->trylock());
    EXPECT_TRUE(fileexists(folder.file(programlock_file)));

    const auto before = snapshot(folder.path());
    tprogramlock second(folder.path());
    EXPECT_FALSE(second.trylock());
    EXPECT_FALSE(second.islocked());
    EXPECT_EQ(second.refusal(), "本软件已在运行。");
    EXPECT_EQ(snapshot(folder.path()), before);
    EXPECT_EQ(std::count_if(before.begin(), before.end(),
                            [](const auto& f) { return f.first.starts_with(programlock_file); }),
              1)
        << "no second lock file";

    first.reset(); // the first program ends
    EXPECT_TRUE(fileexists(folder.file(programlock_file))) << "never removed";
    EXPECT_TRUE(second.trylock());
}

// Whatever an own lock file holds, however large, it is a lock that nobody holds: the start
// takes it at once, without reading it, and leaves its bytes as they are.
TEST(programlock, TheContentOfTheLockFileNeverDecides)
{
    struct tcase {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const tcase cases[] = {
        {"empty", [](const std::string& p) { std::ofstream(p, std::ios::binary); }},
        {"garbage", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "garbage\n\x01\xff"; }},
        // No process has a number above the kernel's largest (2^22).
        {"a process that is gone", [](const std::string& p) { std::ofstream(p) << "4194305\nrivavudoz\nhost\n"; }},
        {"another program's process number", [](const std::string& p) { std::ofstream(p) << "1\nriVAvudoz\nhost\n"; }},
        {"3 GiB sparse", [](const std::string& p) {
             std::ofstream(p, std::ios::binary);
             ASSERT_EQ(::truncate(p.c_str(), off_t{3} << 30), 0);
         }},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        ttempfolder folder;
        const std::string path = folder.file(programlock_file);
        c.make(path);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        const long long readbefore = bytesread();
        tprogramlock lock(folder.path());
        EXPECT_TRUE(lock.trylock());
        EXPECT_LT(bytesread() - readbefore, 1 << 20) << "the lock file is not read";
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_size, before.st_size);
        tprogramlock second(folder.path());
        EXPECT_FALSE(second.trylock());
        EXPECT_EQ(second.refusal(), "本软件已在运行。");
    }
}

// An own lock file the program may not open is said to be so, with the cause: nothing runs.
// Root opens any file, so as root the start is tried by a process of another user, whose own
// folder and lock file these then are.
TEST(programlock, AnOwnLockFileThatCannotBeOpenedIsNamedWithItsCause)
{
    ttempfolder folder;
    const std::string path = folder.file(programlock_file);
    folder.write(programlock_file, "");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    const std::string expected =
        "本软件的运行锁文件“" + path + "”无法打开：没有权限，本软件无法运行。请检查它的权限，或移走它后再启动。";
    if (::geteuid() != 0) {
        tprogramlock lock(folder.path());
        EXPECT_FALSE(lock.trylock());
        EXPECT_EQ(lock.refusal(), expected);
        return;
    }
    constexpr uid_t nobody = 65534;
    for (const std::string& own : {folder.path(), path})
        ASSERT_EQ(::chown(own.c_str(), nobody, nobody), 0);
    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        tprogramlock lock(folder.path());
        const std::string text = lock.trylock() ? "(locked)" : lock.refusal();
        (void)!::write(said[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(said[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(said[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(said[0]);
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text, expected);
    for (const std::string& own : {folder.path(), path})
        (void)::chown(own.c_str(), 0, 0);
}

// A holder killed outright leaves its lock file; the kernel has dropped its lock, so the next
// start runs. A program the holder started (a calculator, a text editor) holds nothing.
TEST(programlock, TheLockEndsWithTheProcessAndIsNotInheritedByProgramsItStarts)
{
    ttempfolder folder;
    const pid_t holder = holdinanotherprocess(folder.path());
    ASSERT_GT(holder, 0);
    auto second = std::make_unique<tprogramlock>(folder.path());
    EXPECT_FALSE(second->trylock());
    EXPECT_EQ(second->refusal(), "本软件已在运行。");
    ASSERT_EQ(::kill(holder, SIGKILL), 0);
    ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
    EXPECT_TRUE(fileexists(folder.file(programlock_file)));
    ASSERT_TRUE(second->trylock());

    pid_t started = 0;
    char sleep[] = "sleep", seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    ASSERT_EQ(::posix_spawnp(&started, "sleep", nullptr, nullptr, argv, environ), 0);
    second.reset(); // the program ends; what it started runs on
    tprogramlock third(folder.path());
    EXPECT_TRUE(third.trylock());
    ::kill(started, SIGKILL);
    ::waitpid(started, nullptr, 0);
}

TEST(programlock, AFolderThatCannotTakeTheLockIsNoRunningProgram)
{
    ttempfolder folder;
    folder.write("file", "");
    tprogramlock lock(folder.file("file/sub/"));
    EXPECT_FALSE(lock.trylock());
    EXPECT_EQ(lock.refusal(), std::string(programlock_unwritable) + folder.file("file/sub/"));

    tprogramlock first(folder.path()), second(folder.path());
    ASSERT_TRUE(first.trylock());
    EXPECT_FALSE(second.trylock());
    EXPECT_EQ(second.refusal(), "本软件已在运行。");
}
