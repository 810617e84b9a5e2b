#include "u_files.h"
#include "u_leftovers.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

TEST(Files, AtomicSaveReplacesAndFailedRenameKeepsOldFile)
{
    ttempfolder dir;
    const std::string path = dir.file("save/a.txt");
    ASSERT_TRUE(savefileatomic(path, "old"));
    ASSERT_TRUE(savefileatomic(path, "new"));
    EXPECT_EQ(*readfilebytes(path), "new");

    savefileatomic_beforerename = [](const std::string&) { return false; };
    EXPECT_FALSE(savefileatomic(path, "lost"));
    savefileatomic_beforerename = nullptr;
    EXPECT_EQ(*readfilebytes(path), "new");
    // no temporary file is left behind
    int count = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("save"))) {
        (void)e;
        ++count;
    }
    EXPECT_EQ(count, 1);
}

// A save of what did not change writes nothing, so that it cannot fail on a full disk or a
// read-only file; whatever differs from the disk, or is missing there, is written.
TEST(Files, ASaveOfWhatChangedOnlyWritesWhatDiffersFromTheDisk)
{
    ttempfolder dir;
    const std::string path = dir.file("save/a.txt");
    int writes = 0;
    savefileatomic_beforerename = [&](const std::string&) { return ++writes > 0; };
    EXPECT_TRUE(savefileatomic(path, "same", tsavewhen::changed)) << "missing: written";
    EXPECT_EQ(writes, 1);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_TRUE(savefileatomic(path, "same", tsavewhen::changed));
    EXPECT_EQ(writes, 1) << "the same bytes: left";
    EXPECT_FALSE(savefileatomic(path, "same", tsavewhen::always)) << "a read-only file still refuses a write";
    EXPECT_FALSE(savefileatomic(path, "samE", tsavewhen::changed));
    EXPECT_FALSE(savefileatomic(path, "same2", tsavewhen::changed)) << "a longer text differs";
    EXPECT_FALSE(savefileatomic(path, "sam", tsavewhen::changed)) << "a shorter one too";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_TRUE(savefileatomic(path, "", tsavewhen::changed));
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(*readfilebytes(path), "");
    savefileatomic_beforerename = nullptr;
}

TEST(Files, SaveIntoMissingFolderFails)
{
    ttempfolder dir;
    EXPECT_FALSE(savefileatomic(dir.file("nowhere/x.txt"), "x"));
}

TEST(Files, TextLinesAreGbkWithCrlfAndReadWithEitherEnding)
{
    ttempfolder dir;
    ASSERT_TRUE(savetextlines(dir.file("save/t.txt"), {"中文", "b"}));
    EXPECT_EQ(dir.read("save/t.txt"), "\xD6\xD0\xCE\xC4\r\nb\r\n");
    dir.write("save/lf.txt", "x\ny\r\nz");
    auto lines = readtextlines(dir.file("save/lf.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_FALSE(readtextlines(dir.file("save/missing.txt")));
}

TEST(Files, ResolvesNamesCaseInsensitivelyWhenExactIsMissing)
{
    ttempfolder dir;
    dir.write("database/BaseData3.REC", "");
    EXPECT_EQ(resolvepath(dir.path(), "database\\basedata3.rec"), dir.file("database/BaseData3.REC"));
    EXPECT_EQ(resolvepath(dir.path(), "database/new.rec"), dir.file("database/new.rec"));
}

// The two top folders are the program's own: a Save or SAVE beside a missing save/ (a link, a
// folder of the user's, a file) never stands in for it, whatever spelling is asked; names below
// them still match by case.
TEST(Files, TheTopFoldersAreTakenByTheirExactNames)
{
    ttempfolder dir;
    dir.write("Save/Alarm.ini", "");
    dir.write("SAVE/x", "");
    dir.write("Database/BaseData3.REC", "");
    dir.write("Pic/Pic1.bmp", "");
    dir.write("database/Sub/A.txt", "");
    const std::pair<const char*, std::string> cases[] = {
        {"save/alarm.ini", "save/alarm.ini"},
        {"Save\\Alarm.ini", "save/Alarm.ini"},
        {"SAVE", "save"},
        {"database/basedata3.rec", "database/basedata3.rec"},
        {"DataBase/sub/a.txt", "database/Sub/A.txt"},
        {"pic/pic1.bmp", "Pic/Pic1.bmp"},
        {"pic/save/x", "Pic/save/x"},
    };
    for (const auto& [asked, found] : cases)
        EXPECT_EQ(resolvepath(dir.path(), asked), dir.file(found)) << asked;
}

TEST(Files, RefusesUnsafeNamesAndPaths)
{
    for (const char* bad : {"", "..", "a/b", "a\\b", "c:x", "x\ty"})
        EXPECT_FALSE(issafebarename(bad)) << bad;
    EXPECT_TRUE(issafebarename("我的指标.zbc"));
    for (const char* bad : {"/etc/passwd", "\\x", "c:/x", "a/../b", "a//b", "..", "a/"})
        EXPECT_FALSE(issaferelativepath(bad)) << bad;
    EXPECT_TRUE(issaferelativepath("save/tdsh/a.txt"));
    EXPECT_TRUE(issaferelativepath("save\\x.ini"));
}

TEST(Files, AFolderWithoutAWriteBitIsNotWritableEvenForRoot)
{
    ttempfolder dir;
    EXPECT_TRUE(iswritable(dir.file("save")));
    ::chmod(dir.file("save").c_str(), 0555);
    EXPECT_FALSE(iswritable(dir.file("save")));
    ::chmod(dir.file("save").c_str(), 0755);
    EXPECT_FALSE(iswritable(dir.file("missing")));
}

namespace {

mode_t permissions(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Sets or removes an environment variable for one test.
class tenvvar {
public:
    tenvvar(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~tenvvar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    tenvvar(const tenvvar&) = delete;
    tenvvar& operator=(const tenvvar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(Files, AFileTheUserMayNotWriteIsNotReplaced)
{
    ttempfolder dir;
    const std::string path = dir.file("database/basedata0.rec");
    ASSERT_TRUE(savefileatomic(path, "old"));
    ::chmod(path.c_str(), 0444);
    EXPECT_FALSE(savefileatomic(path, "new"));
    EXPECT_EQ(*readfilebytes(path), "old");
    EXPECT_EQ(permissions(path), 0444u);
    int count = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("database"))) {
        (void)e;
        ++count;
    }
    EXPECT_EQ(count, 1) << "no temporary file is left behind";
}

TEST(Files, TheNewFileKeepsTheOldOnesPermissionBits)
{
    ttempfolder dir;
    const std::string path = dir.file("save/datainfo.ini");
    for (mode_t mode : {0640u, 0600u, 0664u, 0200u}) {
        ASSERT_TRUE(savefileatomic(path, "old"));
        ::chmod(path.c_str(), mode);
        EXPECT_TRUE(savefileatomic(path, "new")) << std::oct << mode;
        EXPECT_EQ(permissions(path), mode);
        ::chmod(path.c_str(), 0644);
        EXPECT_EQ(*readfilebytes(path), "new");
    }
    ASSERT_TRUE(savefileatomic(dir.file("save/fresh.ini"), "x"));
    EXPECT_EQ(permissions(dir.file("save/fresh.ini")), 0644u);
}

TEST(Files, ASymbolicLinkStaysAndItsTargetIsReplaced)
{
    ttempfolder dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.file("elsewhere"));
    dir.write("elsewhere/draws.rec", "old");
    ::chmod(dir.file("elsewhere/draws.rec").c_str(), 0640);
    // An absolute link, and a relative link that leads to it.
    fs::create_symlink(dir.file("elsewhere/draws.rec"), dir.file("database/abs.rec"));
    fs::create_symlink("abs.rec", dir.file("database/basedata0.rec"));

    ASSERT_TRUE(savefileatomic(dir.file("database/basedata0.rec"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.file("database/basedata0.rec")));
    EXPECT_TRUE(fs::is_symlink(dir.file("database/abs.rec")));
    EXPECT_EQ(dir.read("elsewhere/draws.rec"), "new");
    EXPECT_EQ(permissions(dir.file("elsewhere/draws.rec")), 0640u);

    // A dangling link: the file it leads to is made.
    fs::create_symlink("made.rec", dir.file("database/basedata1.rec"));
    ASSERT_TRUE(savefileatomic(dir.file("database/basedata1.rec"), "x"));
    EXPECT_TRUE(fs::is_symlink(dir.file("database/basedata1.rec")));
    EXPECT_EQ(dir.read("database/made.rec"), "x");
}

TEST(Files, ABackupNeverReplacesAnOlderOne)
{
    ttempfolder dir;
    const std::string original("\x01\x00\xff\r\n", 5);
    dir.write("database/basedata0.rec", original);
    EXPECT_EQ(keepbackup(dir.file("database/basedata0.rec")), dir.file("database/basedata0.rec.bak"));
    dir.write("database/basedata0.rec", "second");
    EXPECT_EQ(keepbackup(dir.file("database/basedata0.rec")), dir.file("database/basedata0.rec.bak1"));
    EXPECT_EQ(dir.read("database/basedata0.rec.bak"), original);
    EXPECT_EQ(dir.read("database/basedata0.rec.bak1"), "second");
    EXPECT_EQ(keepbackup(dir.file("database/missing.rec")), "");
}

// A backup is copied into a temporary file and renamed once whole: a kill while it is copied
// leaves no cut copy under a backup's name (only a temporary the next start removes), and
// the next backup takes the first name.
TEST(Files, ABackupCutByAKillNeverStandsUnderABackupName)
{
    ttempfolder dir;
    const std::string path = dir.file("database/basedata0.rec");
    const std::string original(300000, '\x05'); // several pieces of the copy
    dir.write("database/basedata0.rec", original);
    EXPECT_EXIT(
        {
            keepbackup_partwritten = [](const std::string&) { ::raise(SIGKILL); };
            (void)keepbackup(path);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.file("database")))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1], "basedata0.rec");
    EXPECT_TRUE(isleftovertempfile(names[0])) << names[0];
    EXPECT_LT(std::filesystem::file_size(dir.file("database/" + names[0])), original.size()) << "cut";
    EXPECT_EQ(removeleftovers(dir.path()), 1);
    EXPECT_EQ(keepbackup(path), path + ".bak");
    EXPECT_EQ(dir.read("database/basedata0.rec.bak"), original);
}

// A save over a file that is no longer the one the program read or wrote keeps that file by
// a hard link under the next free backup name before it renames the new one over it; over
// its own file, or with nothing to compare with, it keeps nothing.
TEST(Files, ASaveOverAFileChangedByAnotherProgramKeepsItByAHardLink)
{
    ttempfolder dir;
    const std::string path = dir.file("database/basedata0.rec");
    dir.write("database/basedata0.rec", "ours");
    tsaveover over;
    over.ours = filestampof(path);
    ASSERT_TRUE(over.ours);
    ASSERT_TRUE(savefileatomic(path, "ours too", tsavewhen::always, over));
    EXPECT_EQ(over.backup, "");
    EXPECT_EQ(over.written, filestampof(path));

    dir.write("database/theirs", "theirs");
    std::filesystem::rename(dir.file("database/theirs"), path);
    struct stat theirs {};
    ASSERT_EQ(::stat(path.c_str(), &theirs), 0);
    dir.write("database/basedata0.rec.bak", "older");
    over.ours = over.written;
    ASSERT_TRUE(savefileatomic(path, "new", tsavewhen::always, over));
    EXPECT_EQ(over.backup, path + ".bak1");
    EXPECT_FALSE(over.held);
    struct stat kept {};
    ASSERT_EQ(::stat(over.backup.c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, theirs.st_ino);
    EXPECT_EQ(dir.read("database/basedata0.rec.bak1"), "theirs");
    EXPECT_EQ(dir.read("database/basedata0.rec.bak"), "older");
    EXPECT_EQ(dir.read("database/basedata0.rec"), "new");

    // A save that fails keeps no link behind: the file is still at its own name.
    dir.write("database/theirs", "theirs again");
    std::filesystem::rename(dir.file("database/theirs"), path);
    savefileatomic_beforerename = [](const std::string&) { return false; };
    EXPECT_FALSE(savefileatomic(path, "lost", tsavewhen::always, over));
    savefileatomic_beforerename = nullptr;
    EXPECT_EQ(over.backup, "");
    EXPECT_FALSE(std::filesystem::exists(path + ".bak2"));
    EXPECT_EQ(dir.read("database/basedata0.rec"), "theirs again");

    over.ours.reset();
    ASSERT_TRUE(savefileatomic(path, "newer", tsavewhen::always, over));
    EXPECT_EQ(over.backup, "");
    EXPECT_FALSE(std::filesystem::exists(path + ".bak2"));
}

TEST(Files, TheProgramFolderIsZizHomeElseTheXdgDataFolder)
{
    struct tcase {
        const char* ziz_home;
        const char* xdg_data_home;
        const char* home;
        const char* folder;
    };
    const tcase cases[] = {
        {"/srv/ziz", "/x", "/home/u", "/srv/ziz/"},
        {"/srv/ziz/", nullptr, nullptr, "/srv/ziz/"},
        {nullptr, "/data", "/home/u", "/data/rivavudoz/"},
        {"", "/data/", "/home/u", "/data//rivavudoz/"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/share/rivavudoz/"},
        {nullptr, "relative/data", "/home/u", "/home/u/.local/share/rivavudoz/"}, // not an XDG path
    };
    for (const tcase& c : cases) {
        const tenvvar ziz("ZIZ_HOME", c.ziz_home), xdg("XDG_DATA_HOME", c.xdg_data_home), home("HOME", c.home);
        EXPECT_EQ(programfolder(), c.folder) << (c.ziz_home ? c.ziz_home : "-") << " " << (c.xdg_data_home ? c.xdg_data_home : "-");
    }
    // Without any home folder: beside the executable, as before.
    const tenvvar ziz("ZIZ_HOME", nullptr), xdg("XDG_DATA_HOME", nullptr), home("HOME", nullptr);
    EXPECT_EQ(programfolder(), executablefolder());
}

TEST(Files, TheProgramsOwnFilesComeFromTheProgramFolderElseBesideTheExecutable)
{
    ttempfolder folder, bundle;
    bundle.write("pic/pic1.bmp", "bundled");
    bundle.write("sound/dingdong.wav", "bundled");
    folder.write("pic/pic1.bmp", "own");
    EXPECT_EQ(programresource(folder.path(), "pic/pic1.bmp", bundle.path()), folder.file("pic/pic1.bmp"));
    EXPECT_EQ(programresource(folder.path(), "sound\\dingdong.wav", bundle.path()), bundle.file("sound/dingdong.wav"));
    EXPECT_EQ(programresource(folder.path(), "sound/none.wav", bundle.path()), folder.file("sound/none.wav"));
}

namespace {

// Hostile files a reader may meet where it expects a small regular file.
enum class thostile { toolarge, devzero, fifo, folder };

void makehostile(const ttempfolder& dir, const std::string& relative, thostile kind, std::size_t cap)
{
    namespace fs = std::filesystem;
    const std::string path = dir.file(relative);
    fs::create_directories(fs::path(path).parent_path());
    switch (kind) {
    case thostile::toolarge:
        dir.write(relative, "x");
        fs::resize_file(path, cap + 1); // sparse: costs no disk
        break;
    case thostile::devzero:
        fs::create_symlink("/dev/zero", path);
        break;
    case thostile::fifo:
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        break;
    case thostile::folder:
        fs::create_directories(path);
        break;
    }
}

} // namespace

TEST(Files, OnlyARegularFileWithinItsCapIsReadAndARefusedOneIsNeverWrittenOver)
{
    struct tcase {
        const char* name;
        thostile kind;
        treadfault fault;
        const char* message;
    };
    const tcase cases[] = {
        {"a.txt", thostile::toolarge, treadfault::toolarge, "文件a.txt大于1KB，未读取，也不会改写它。"},
        {"b.txt", thostile::devzero, treadfault::notregular, "文件b.txt不是普通文件，未读取，也不会改写它。"},
        {"c.txt", thostile::fifo, treadfault::notregular, "文件c.txt不是普通文件，未读取，也不会改写它。"},
        {"d.txt", thostile::folder, treadfault::notregular, "文件d.txt不是普通文件，未读取，也不会改写它。"},
    };
    ttempfolder dir;
    for (const tcase& c : cases) {
        makehostile(dir, c.name, c.kind, 1024);
        const tfileread r = readfilecapped(dir.file(c.name), 1024);
        EXPECT_EQ(r.fault, c.fault) << c.name;
        EXPECT_EQ(r.bytes, "") << c.name;
        EXPECT_EQ(readfaultmessage(r.fault, dir.file(c.name), c.name, 1024), c.message);
        EXPECT_FALSE(readtextlines(dir.file(c.name), 1024)) << c.name;
        EXPECT_FALSE(savefileatomic(dir.file(c.name), "new")) << c.name;
    }
    EXPECT_EQ(std::filesystem::file_size(dir.file("a.txt")), 1025u);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("b.txt")));

    // At the cap exactly it is read; a missing file is no fault to report.
    dir.write("e.txt", std::string(1024, 'e'));
    EXPECT_EQ(readfilecapped(dir.file("e.txt"), 1024).bytes.size(), 1024u);
    EXPECT_EQ(readfilecapped(dir.file("none.txt"), 1024).fault, treadfault::missing);
    EXPECT_EQ(readfaultmessage(treadfault::missing, dir.file("none.txt"), "none.txt", 1024), "");
    EXPECT_EQ(readfaultmessage(treadfault::missing, dir.file("none.txt"), "none.txt", 1024, true),
              "文件none.txt无法读取，原因：文件不存在。");

    // Another file put in the refused one's place is another file: it may be written.
    std::filesystem::remove(dir.file("a.txt"));
    dir.write("a.txt", "small");
    EXPECT_FALSE(isrefusedfile(dir.file("a.txt")));
    EXPECT_TRUE(savefileatomic(dir.file("a.txt"), "new"));
}

TEST(Files, ADamagedFileIsKeptBesideItselfAndTheUserTold)
{
    ttempfolder dir;
    tscriptednotifier notes;
    const std::string original("\x01 lost \xff\r\n", 10);
    dir.write("save/x.zbc", original);
    ASSERT_TRUE(keepdamagedfile(notes, dir.file("save/x.zbc"), "自定义指标集文件"));
    EXPECT_EQ(dir.read("save/x.zbc.bak"), original);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"已损坏的自定义指标集文件“" + dir.file("save/x.zbc") +
                                                       "”已原样备份为“" + dir.file("save/x.zbc.bak") + "”。"});
    EXPECT_TRUE(keepdamagedfile(notes, dir.file("save/none.zbc"), "x")); // nothing to keep
    EXPECT_EQ(notes.messages.size(), 1u);
}

// Missing is what nothing at all stands at: a closed folder, a dangling link at the name or on
// the way, a file where a folder should be and a loop cannot tell, and say why.
TEST(Files, AFileIsMissingOnlyWhenNothingStandsThere)
{
    namespace fs = std::filesystem;
    ttempfolder dir;
    dir.write("save/a.txt", "a");
    dir.write("save/afile", "a");
    fs::create_symlink(dir.file("nowhere/x.txt"), dir.file("save/dangling"));
    fs::create_symlink(dir.file("nowhere"), dir.file("save/via"));
    fs::create_symlink("loop", dir.file("save/loop"));
    fs::create_directories(dir.file("save/shut"));
    struct tcase {
        const char* relative;
        tfilestate state;
        std::string cause;
    };
    const tcase cases[] = {
        {"save/a.txt", tfilestate::there, ""},
        {"save/none.txt", tfilestate::missing, ""},
        {"gone/deeper/x.txt", tfilestate::missing, ""},
        {"save/dangling", tfilestate::cannottell, "是指向不存在位置的符号链接"},
        {"save/via/x.txt", tfilestate::cannottell, dir.file("save/via") + "是指向不存在位置的符号链接"},
        {"save/afile/x.txt", tfilestate::cannottell, dir.file("save/afile") + "不是文件夹"},
        {"save/loop", tfilestate::cannottell, "是循环的符号链接"},
        {"save/shut/x.txt", tfilestate::cannottell, "没有权限"},
    };
    const tunreadable shut(dir, "save/shut");
    for (const tcase& c : cases) {
        const std::string path = dir.file(c.relative);
        const tfileprobe probe = probefile(path);
        EXPECT_EQ(probe.state, c.state) << c.relative;
        EXPECT_EQ(probe.cause, c.cause) << c.relative;
        EXPECT_EQ(filemissing(path), c.state == tfilestate::missing) << c.relative;
        const treadfault fault = readfilecapped(path, 1024).fault;
        if (c.state == tfilestate::cannottell) {
            EXPECT_EQ(fault, treadfault::unreadable) << c.relative;
            EXPECT_EQ(readfaultmessage(fault, path, c.relative, 1024),
                      "文件" + std::string(c.relative) + "无法读取，也不会改写它，原因：" + c.cause + "。");
        }
    }
}

// A program file refused at its read and given back: a save names the cause that read met,
// not what stands there now; once a load read it whole (loadedwhole) it is written again.
TEST(Files, ARefusedProgramFileNamesTheCauseOfItsReadUntilALoadReadsItWhole)
{
    namespace fs = std::filesystem;
    ttempfolder dir;
    addprogramfolder(dir.path());
    struct tcase {
        const char* what;
        std::function<void(const std::string& path)> refuse; // leaves a readable file there
        std::string cause;
    };
    const tcase cases[] = {
        {"no permission",
         [&dir](const std::string& path) {
             const tunreadable shut(dir, path.substr(dir.path().size()));
             EXPECT_EQ(readfilecapped(path, 1024).fault, treadfault::unreadable);
         },
         "没有权限"},
        {"a dangling link",
         [&dir](const std::string& path) {
             fs::rename(path, dir.file("kept"));
             fs::create_symlink(dir.file("nowhere/x.txt"), path);
             EXPECT_EQ(readfilecapped(path, 1024).fault, treadfault::unreadable);
             fs::remove(path);
             fs::rename(dir.file("kept"), path);
         },
         "是指向不存在位置的符号链接"},
        {"a folder",
         [&dir](const std::string& path) {
             fs::rename(path, dir.file("kept"));
             fs::create_directory(path);
             EXPECT_EQ(readfilecapped(path, 1024).fault, treadfault::notregular);
             fs::remove(path);
             fs::rename(dir.file("kept"), path);
         },
         "不是普通文件（是文件夹、管道或设备）"},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("save/a.txt");
        dir.write("save/a.txt", "mine");
        c.refuse(path);
        ASSERT_TRUE(isrefusedfile(path));
        EXPECT_EQ(refusedreadcause(path), c.cause);
        EXPECT_EQ(savefaultcause(path),
                  "读取时" + c.cause + "，为保护原文件不会改写它；重新启动本软件或载入用户配置后会重新读取该文件");
        EXPECT_FALSE(savefileatomic(path, "defaults"));
        EXPECT_EQ(dir.read("save/a.txt"), "mine");
        loadedwhole(path); // a loader read it whole
        EXPECT_FALSE(isrefusedfile(path));
        EXPECT_TRUE(refusedreadcause(path).empty());
        EXPECT_TRUE(savefileatomic(path, "written"));
        EXPECT_EQ(dir.read("save/a.txt"), "written");
    }
}

// A program file refused at its read is not written while anything stands at its path: not
// once it may be read again, not once the user put another file there. Where nothing stands
// the save makes it, never over a file that appeared meanwhile, and may then write it again.
TEST(Files, AProgramFileRefusedAtItsReadIsWrittenOnlyWhereNothingStands)
{
    ttempfolder dir;
    addprogramfolder(dir.path());
    const std::string path = dir.file("save/a.txt");
    dir.write("save/a.txt", "mine");
    {
        const tunreadable shut(dir, "save/a.txt");
        EXPECT_EQ(readfilecapped(path, 1024).fault, treadfault::unreadable);
    }
    EXPECT_TRUE(isrefusedfile(path));
    EXPECT_FALSE(savefileatomic(path, "defaults"));
    EXPECT_EQ(dir.read("save/a.txt"), "mine");
    EXPECT_EQ(refusedfilemessage(path, "save/a.txt"), "文件save/a.txt无法读取，也不会改写它，原因：没有权限。");
    EXPECT_EQ(savefaultcause(path), "读取时没有权限，为保护原文件不会改写它；重新启动本软件或载入用户配置后会重新读取该文件");
    EXPECT_EQ(appendfileexact(path, 4, "mine", "+"), tappend::notasexpected);

    dir.write("save/a.txt", "theirs"); // the user's file put in its place
    EXPECT_FALSE(savefileatomic(path, "defaults"));
    EXPECT_EQ(dir.read("save/a.txt"), "theirs");

    std::filesystem::remove(path);
    EXPECT_FALSE(isrefusedfile(path)) << "nothing stands there";
    savefileatomic_beforerename = [&path](const std::string&) {
        std::FILE* f = std::fopen(path.c_str(), "wb"); // appears while the save is under way
        std::fputs("appeared", f);
        std::fclose(f);
        return true;
    };
    EXPECT_FALSE(savefileatomic(path, "made"));
    savefileatomic_beforerename = nullptr;
    EXPECT_EQ(dir.read("save/a.txt"), "appeared");

    std::filesystem::remove(path);
    ASSERT_TRUE(savefileatomic(path, "made"));
    EXPECT_FALSE(isrefusedfile(path));
    ASSERT_TRUE(savefileatomic(path, "made again"));
    EXPECT_EQ(dir.read("save/a.txt"), "made again");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("save")), {}), 1) << "no temporary left";
}

// A program file behind a dangling link or a file on its way is neither read, nor made: no
// save writes outside the program folder, and a list file is not made anew.
TEST(Files, AProgramFileThatCannotBeToldIsNeitherMadeNorWrittenOutside)
{
    namespace fs = std::filesystem;
    ttempfolder dir, outside;
    addprogramfolder(dir.path());
    fs::create_symlink(outside.file("made.txt"), dir.file("save/linked.txt"));
    EXPECT_FALSE(savefileatomic(dir.file("save/linked.txt"), "defaults"));
    EXPECT_FALSE(fs::exists(outside.file("made.txt")));
    EXPECT_EQ(savefaultcause(dir.file("save/linked.txt")), "是指向不存在位置的符号链接");

    dir.write("save/tdsh", "a file, not a folder");
    tscriptednotifier notes;
    std::vector<std::string> lines;
    EXPECT_FALSE(loadlistfile(notes, dir.file("save/tdsh/list.txt"), {"x"}, lines));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"文件" + dir.file("save/tdsh/list.txt") +
                                                       "无法读取，也不会改写它，原因：" + dir.file("save/tdsh") +
                                                       "不是文件夹。"});
    EXPECT_EQ(dir.read("save/tdsh"), "a file, not a folder");
    EXPECT_TRUE(isrefusedfile(dir.file("save/tdsh/list.txt")));
}

// A program file refused at its read for what stands at its name (a dangling link, a link to
// itself) is refused at its save naming what stands there and what lifts the refusal; the
// read's own message names the lift too. A link to itself is a loop, not a link to nowhere.
TEST(Files, ARefusalAtALinkNamesWhatLiftsIt)
{
    namespace fs = std::filesystem;
    ttempfolder dir;
    addprogramfolder(dir.path());
    const std::string lift = "重新启动本软件或载入用户配置后会重新读取该文件";
    const std::pair<const char*, std::string> cases[] = {
        {"save/dangling.txt", "是指向不存在位置的符号链接"},
        {"save/itself.txt", "是循环的符号链接"},
    };
    fs::create_directories(dir.file("save"));
    fs::create_symlink(dir.file("gone/x.txt"), dir.file("save/dangling.txt"));
    fs::create_symlink(dir.file("save/itself.txt"), dir.file("save/itself.txt"));
    for (const auto& [relative, what] : cases) {
        SCOPED_TRACE(relative);
        const std::string path = dir.file(relative);
        const tfileread r = readfilecapped(path, 1024);
        ASSERT_EQ(r.fault, treadfault::unreadable);
        EXPECT_EQ(readfaultmessage(r.fault, path, relative, 1024),
                  "文件" + std::string(relative) + "无法读取，也不会改写它，原因：" + what + "。" + lift + "。");
        EXPECT_FALSE(savefileatomic(path, "x"));
        EXPECT_EQ(savefaultcause(path), what + "，为保护原文件不会改写它；" + lift);
        EXPECT_TRUE(fs::is_symlink(path));
    }
    EXPECT_FALSE(fs::exists(dir.file("gone")));
    clearrefusedfiles(dir.path());
}

// A removal asks what a save asks: the name goes (a link, never what it leads to), nothing at
// all is already removed, and a file refused at its read or past a folder that cannot be
// looked into stays, named with the cause a save would give.
TEST(Files, ARemovalOfAProgramFileFollowsTheRulesOfASave)
{
    ttempfolder dir;
    addprogramfolder(dir.path());
    struct tcase {
        const char* what;
        std::function<void(const std::string& path)> make;
        bool removed;
        std::string cause; // of a refusal
    };
    const tcase cases[] = {
        {"a file", [&dir](const std::string&) { dir.write("save/a.txt", "mine"); }, true, {}},
        {"nothing there", [](const std::string&) {}, true, {}},
        {"a link to the user's file",
         [&dir](const std::string& path) {
             dir.write("outside/a.txt", "theirs");
             std::filesystem::create_symlink(dir.file("outside/a.txt"), path);
         },
         true, {}},
        {"a file refused at its read",
         [&dir](const std::string& path) {
             dir.write("save/a.txt", "mine");
             const tunreadable shut(dir, "save/a.txt");
             EXPECT_EQ(readfilecapped(path, 1024).fault, treadfault::unreadable);
         },
         false, "读取时没有权限"},
        {"a dangling link on the way",
         [&dir](const std::string&) {
             std::filesystem::remove_all(dir.file("save"));
             std::filesystem::create_symlink(dir.file("nowhere"), dir.file("save"));
         },
         false, "是指向不存在位置的符号链接"},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.file("save"));
        std::filesystem::remove_all(dir.file("outside"));
        ASSERT_TRUE(makefolders(dir.file("save")));
        const std::string path = dir.file("save/a.txt");
        c.make(path);
        EXPECT_EQ(removeprogramfile(path), c.removed);
        if (c.removed) {
            EXPECT_TRUE(filemissing(path));
        } else {
            EXPECT_NE(savefaultcause(path).find(c.cause), std::string::npos) << savefaultcause(path);
            EXPECT_FALSE(filemissing(path));
        }
        if (std::string(c.what) == "a link to the user's file") {
            EXPECT_EQ(dir.read("outside/a.txt"), "theirs");
        }
        loadedwhole(path);
    }
}

// A file a writer's own read refused comes off the register at a later such read that finds it
// byte for byte what the program last wrote or a loader last read whole there: then it is
// written. Given back changed, or refused by a loader's read (which forgets what was proved,
// and which no writer's refusal replaces), it stays refused, and the refusal says what lifts it.
TEST(Files, AFileRefusedAtASaveComesFreeOnlyWhenProvedUnchanged)
{
    ttempfolder dir;
    addprogramfolder(dir.path());
    const std::string path = dir.file("save/a.ini");
    const auto saveread = [&path] {
        const tsaveread merging;
        return readfilecapped(path, 1024).fault;
    };
    const std::string lifted = "该文件恢复为本软件上次读取或写入时的内容后，下次保存即会写入它；";
    const std::string again = "重新启动本软件或载入用户配置后会重新读取该文件";
    struct tcase {
        const char* what;
        std::function<void()> known;   // how the program came to know the file
        std::function<void()> refused; // the reads while it is shut
        std::function<void()> back;    // what stands there once it is given back
        bool free;
        std::string lift;
    };
    const auto written = [&dir, &path] {
        ASSERT_TRUE(makefolders(dir.file("save")));
        ASSERT_TRUE(savefileatomic(path, "v1"));
    };
    const auto loaded = [&dir, &path] {
        dir.write("save/a.ini", "v1");
        ASSERT_TRUE(readfilecapped(path, 1024).ok());
        loadedwhole(path);
    };
    const auto bysave = [&saveread] { EXPECT_EQ(saveread(), treadfault::unreadable); };
    const auto byloader = [&path] { EXPECT_EQ(readfilecapped(path, 1024).fault, treadfault::unreadable); };
    const auto unchanged = [] {};
    const auto changed = [&dir] { dir.write("save/a.ini", "v2 of another program"); };
    const tcase cases[] = {
        {"written whole, refused at a save, given back", written, bysave, unchanged, true, {}},
        {"read whole by a loader, refused at a save, given back", loaded, bysave, unchanged, true, {}},
        {"given back changed", written, bysave, changed, false, lifted + again},
        {"refused by a loader", written, byloader, unchanged, false, again},
        {"refused by a loader, then at a save", written, [&] { byloader(); bysave(); }, unchanged, false, again},
        {"refused at a save, then by a loader", written, [&] { bysave(); byloader(); }, unchanged, false, again},
        {"a loader's content refusal", written,
         [&path] { addrefusedfile(path, treadfault::unreadable, "文件只读入了一部分"); }, unchanged, false, again},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        loadedwhole(path);
        std::filesystem::remove_all(dir.file("save"));
        c.known();
        {
            const tunreadable shut(dir, "save/a.ini");
            c.refused();
        }
        ASSERT_TRUE(isrefusedfile(path));
        c.back();
        const std::string before = dir.read("save/a.ini");
        EXPECT_EQ(saveread(), treadfault::none);
        EXPECT_EQ(isrefusedfile(path), !c.free);
        EXPECT_EQ(savefileatomic(path, "v3"), c.free);
        EXPECT_EQ(dir.read("save/a.ini"), c.free ? "v3" : before);
        if (!c.free) {
            EXPECT_TRUE(savefaultcause(path).ends_with("，为保护原文件不会改写它；" + c.lift)) << savefaultcause(path);
        }
    }
    loadedwhole(path);
}
