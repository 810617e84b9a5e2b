// Tables shown as a workbook: the file written and handed to the opener, its cells read back
// as written, the messages when it cannot be written or opened, the session's end inside the
// writer's packing, and the folders a killed run leaves.
#include "u_files.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_xlsx.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using tsheet = std::vector<std::vector<std::string>>;

class xlsxtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    std::function<bool(const std::string&)> saved = openworkbook;
    void TearDown() override
    {
        openworkbook = saved;
        xlsx_beforeclose = nullptr;
        xlsx_closing = nullptr;
        clearquitrequest();
    }
};

TEST_F(xlsxtest, AWorkbookIsWrittenAndOpened)
{
    const tsheet rows = {{"期号", "公式1"}, {"2024005", "03"}, {}, {"", "预测期"}};
    std::string opened;
    openworkbook = [&opened](const std::string& path) {
        opened = path;
        return true;
    };
    EXPECT_TRUE(showworkbook(pub, rowsof(rows)));
    ASSERT_FALSE(opened.empty());
    const auto bytes = readfilebytes(opened);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 2), "PK") << "an .xlsx is a zip package";
    EXPECT_NE(zipentry(opened, "xl/workbook.xml").find("name=\"Sheet1\""), std::string::npos);
    EXPECT_EQ(sheetcells(opened), asread(rows));
    EXPECT_TRUE(notes.messages.empty());
    // The workbook stays for the spreadsheet program until the program ends.
    removeworkbooks();
    EXPECT_FALSE(fs::exists(fs::path(opened).parent_path()));
}

// Each workbook shown has its own folder; when the program ends none is left in the
// temporary folder.
TEST_F(xlsxtest, TheProgramsEndRemovesEveryWorkbookFolder)
{
    std::vector<std::string> opened;
    openworkbook = [&opened](const std::string& path) {
        opened.push_back(path);
        return true;
    };
    EXPECT_TRUE(showworkbook(pub, rowsof({{"a"}})));
    EXPECT_TRUE(showworkbook(pub, rowsof({{"b"}}), "方案组合"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(fs::path(opened[0]).parent_path(), fs::path(opened[1]).parent_path());
    for (const std::string& path : opened)
        EXPECT_TRUE(fs::exists(path)) << path;
    removeworkbooks();
    for (const std::string& path : opened)
        EXPECT_FALSE(fs::exists(fs::path(path).parent_path())) << path;
}

// The cells come back as they were given, whatever their text, over many rows: the strings
// stand in the sheet itself (no shared-string table), which a spreadsheet program shows alike.
TEST_F(xlsxtest, TheCellsReadBackAsGiven)
{
    tsheet rows = {{"期号", "公式1", "", "杀号列表"},
                   {"2024005", "03", "", " 06 08 10 "},
                   {},
                   {"a<b>&\"c'", "中文 与 空格  ", "0", "-1"},
                   {"", "", "", ""},
                   {"预测期"}};
    for (int r = 0; r < 5000; ++r) // beyond one chunk of the rows handed over
        rows.push_back({std::to_string(2000000 + r), std::string(r % 7, ' ') + "0" + std::to_string(r % 10), "",
                        "第" + std::to_string(r) + "行"});
    const std::string path = folder.file("cells.xlsx");
    const txlsxwrite w = writexlsx(path, rowsof(rows), {}, folder.path());
    ASSERT_TRUE(w.ok) << w.message;
    EXPECT_EQ(sheetcells(path), asread(rows));
    EXPECT_EQ(zipentry(path, "xl/sharedStrings.xml").find("<si>"), std::string::npos) << "strings inline";
    // Nothing of the writer stays in the folder it was given for its temporary files.
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder.path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"cells.xlsx", "database", "save"}));
}

TEST_F(xlsxtest, AFailedWriteNamesTheFileAndItsCauseAndNoProgramGivesTheOneMessage)
{
    fs::create_directory(folder.file("taken.xlsx"));
    const struct {
        std::string path;
        const char* cause;
    } faults[] = {
        {folder.file("missing/folder/book.xlsx"), "所在的文件夹不存在"},
        {folder.file("taken.xlsx"), "不是普通文件（是文件夹、管道或设备）"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.path);
        const txlsxwrite w = writexlsx(f.path, rowsof({{"a"}}));
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.message, "无法写入文件" + f.path + "，原因：" + f.cause + "。");
    }
    EXPECT_TRUE(writexlsx(folder.file("book.xlsx"), rowsof({{"a", "中文"}})).ok);
    EXPECT_TRUE(writexlsx(folder.file("named.xlsx"), rowsof({{"a"}}), "指标数据").ok);
    EXPECT_NE(zipentry(folder.file("named.xlsx"), "xl/workbook.xml").find("name=\"指标数据\""), std::string::npos);
    std::string written;
    openworkbook = [&written](const std::string& path) {
        written = path;
        return false;
    };
    EXPECT_FALSE(showworkbook(pub, rowsof({{"a"}})));
    ASSERT_FALSE(written.empty());
    EXPECT_FALSE(fs::exists(fs::path(written).parent_path())) << "nothing opened it";
    EXPECT_EQ(notes.messages, std::vector<std::string>{"请确认是否安装了能打开.xlsx文件的电子表格程序。"});
}

// The packing runs where the session's end reaches it: a quit signal while the writer packs
// (here a packing that would never end) ends the write at once, the writer gone, the
// workbook's folder gone, and nothing said.
TEST_F(xlsxtest, TheSessionsEndInsideThePackingEndsTheWriteAtOnce)
{
    const std::string pidfile = folder.file("writer.pid");
    xlsx_beforeclose = [pidfile] {
        const std::string pid = std::to_string(::getpid());
        const int fd = ::open(pidfile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        (void)!::write(fd, pid.data(), pid.size());
        ::close(fd);
        for (;;)
            ::pause();
    };
    xlsx_closing = [pidfile] {
        // The writer is inside its packing once it has named itself.
        for (int i = 0; i < 1000 && (!fs::exists(pidfile) || fs::file_size(pidfile) == 0); ++i)
            ::usleep(10000);
        requestquit();
    };
    std::string opened;
    openworkbook = [&opened](const std::string& path) {
        opened = path;
        return true;
    };
    std::vector<std::string> folders;
    const std::string temp = folder.file("temp");
    fs::create_directory(temp);
    const char* oldtemp = std::getenv("TMPDIR");
    const std::string keep = oldtemp ? oldtemp : "";
    ::setenv("TMPDIR", temp.c_str(), 1);
    EXPECT_FALSE(showworkbook(pub, rowsof({{"期号"}, {"2024001"}})));
    if (oldtemp)
        ::setenv("TMPDIR", keep.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_TRUE(fs::is_empty(temp)) << "the workbook's folder goes at the quit";
    const std::string pid = folder.read("writer.pid");
    ASSERT_FALSE(pid.empty()) << "the quit came inside the packing";
    EXPECT_NE(::kill(std::stoi(pid), 0), 0) << "the writer is gone";
    EXPECT_EQ(errno, ESRCH);
}

// A killed run leaves its workbook folders; the next start removes those of this program
// that nothing uses any more, and no other.
TEST_F(xlsxtest, TheStartRemovesOnlyStaleWorkbookFolders)
{
    const std::string temp = folder.file("temp/");
    fs::create_directory(temp);
    const auto make = [&temp](const std::string& name) {
        fs::create_directories(temp + name);
        std::ofstream(temp + name + "/book1.xlsx") << "PK";
        return temp + name;
    };
    const std::string stale = make("rivavudoz-book-Ab12Cd");
    const std::string locked = make("rivavudoz-book-Lock12"); // another running program's
    const std::string marked = make("rivavudoz-book-Mark12"); // the spreadsheet program's lock file
    std::ofstream(marked + "/.~lock.book1.xlsx#") << "user";
    const std::string held = make("rivavudoz-book-Open12"); // a process still reads the book
    const std::vector<std::string> others = {make("rivavudoz-Ab12Cd"), make("rivavudoz-book-longer1"),
                                             make("rivavudoz-check-Ab12Cd")};
    fs::create_directory(folder.file("outside"));
    std::ofstream(folder.file("outside/mine.txt")) << "mine";
    fs::create_directory_symlink(folder.file("outside"), temp + "rivavudoz-book-Link12");
    const int lock = ::open(locked.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    const int readerpipe[2] = {-1, -1};
    ASSERT_EQ(::pipe(const_cast<int*>(readerpipe)), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
        const int fd = ::open((held + "/book1.xlsx").c_str(), O_RDONLY);
        (void)!::write(readerpipe[1], &fd, sizeof fd);
        for (;;)
            ::pause();
    }
    int opened = -1;
    ASSERT_EQ(::read(readerpipe[0], &opened, sizeof opened), static_cast<ssize_t>(sizeof opened));
    ASSERT_GE(opened, 0);

    const char* oldtemp = std::getenv("TMPDIR");
    const std::string keep = oldtemp ? oldtemp : "";
    ::setenv("TMPDIR", temp.c_str(), 1);
    EXPECT_EQ(removeworkbookleftovers(), 1);
    if (oldtemp)
        ::setenv("TMPDIR", keep.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    ::kill(reader, SIGKILL);
    ::waitpid(reader, nullptr, 0);
    ::close(lock);
    ::close(readerpipe[0]);
    ::close(readerpipe[1]);

    EXPECT_FALSE(fs::exists(stale));
    for (const std::string& kept : {locked, marked, held})
        EXPECT_TRUE(fs::exists(kept + "/book1.xlsx")) << kept;
    for (const std::string& kept : others)
        EXPECT_TRUE(fs::exists(kept + "/book1.xlsx")) << kept;
    EXPECT_TRUE(fs::is_symlink(temp + "rivavudoz-book-Link12"));
    EXPECT_EQ(folder.read("outside/mine.txt"), "mine");
}

} // namespace
