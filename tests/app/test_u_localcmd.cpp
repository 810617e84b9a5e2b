#include "u_localcmd.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <string>
#include <vector>

namespace {

TEST(localcmd, WellFormedCommands)
{
    tlocalcmd cmd;
    EXPECT_EQ(parselocalcmd("reload", cmd), "");
    EXPECT_EQ(cmd.kind, tlocalcmdkind::reload);

    EXPECT_EQ(parselocalcmd("adddraw\t2009001\t1,2,3,4,5,6,7,8,9,10\t2009-01-01 20:30", cmd), "");
    EXPECT_EQ(cmd.kind, tlocalcmdkind::adddraw);
    EXPECT_EQ(cmd.qh, "2009001");
    EXPECT_EQ(cmd.nums, "1,2,3,4,5,6,7,8,9,10");
    EXPECT_EQ(cmd.time, "2009-01-01 20:30");

    EXPECT_EQ(parselocalcmd("adddraw\t2009002\t3,1\t", cmd), "");
    EXPECT_EQ(cmd.qh, "2009002");
    EXPECT_EQ(cmd.time, "");
    EXPECT_EQ(parselocalcmd("adddraw\t2009003\t5", cmd), "");
    EXPECT_EQ(cmd.time, "");
    // A Chinese draw-time text is UTF-8 like the rest.
    EXPECT_EQ(parselocalcmd("adddraw\t2009004\t5\t2010年11月16日", cmd), "");
    EXPECT_EQ(cmd.time, "2010年11月16日");
}

TEST(localcmd, MalformedLinesAreRefusedAndLeaveTheCommandAlone)
{
    const std::string cases[] = {
        "",
        "RELOAD",
        "reload\tnow",
        "reload ",
        "adddraw",
        "adddraw\t2009001",
        "adddraw\t2009001\t1,2\ttime\textra",
        "delete\t2009001",
        "adddraw\t2009001\t1,2\x01",
        std::string("adddraw\t2009001\t1,2\t") + '\0',
        "adddraw\t2009001\t1,2\t\xff\xfe",        // no UTF-8
        "adddraw\t2009001\t1,2\t\xe4\xb8",        // a cut character
        "adddraw\t2009001\t" + std::string(localcmd_maxline, '1'),
    };
    for (const std::string& line : cases) {
        tlocalcmd cmd;
        cmd.qh = "kept";
        EXPECT_NE(parselocalcmd(line, cmd), "") << line;
        EXPECT_EQ(cmd.qh, "kept") << line;
    }
}

TEST(localcmd, RepliesAreOneLine)
{
    EXPECT_EQ(localcmdreply(""), "ok\n");
    EXPECT_EQ(localcmdreply("未知命令"), "error 未知命令\n");
}

TEST(localcmd, TheReaderJoinsPiecesIntoLinesAndDropsLineEnds)
{
    tlocalcmdreader reader;
    EXPECT_TRUE(reader.feed("rel").empty());
    EXPECT_EQ(reader.feed("oad\r\nadddraw\t1\t2\nre"), (std::vector<std::string>{"reload", "adddraw\t1\t2"}));
    EXPECT_EQ(reader.feed("load\n\n"), (std::vector<std::string>{"reload", ""}));
    EXPECT_FALSE(reader.overflowed());
}

TEST(localcmd, AnOverlongLineOverflowsTheReaderForGood)
{
    tlocalcmdreader reader;
    EXPECT_EQ(reader.feed(std::string(localcmd_maxline, 'x') + "\r\n"), (std::vector<std::string>{std::string(localcmd_maxline, 'x')}));
    EXPECT_TRUE(reader.feed(std::string(localcmd_maxline + 5, 'x')).empty());
    EXPECT_TRUE(reader.overflowed());
    EXPECT_TRUE(reader.feed("\nreload\n").empty());
}

TEST(localcmd, EachConnectionHasItsShareOfTheQueue)
{
    tlocalcmdqueue q;
    for (std::size_t i = 0; i < localcmd_maxqueued; ++i)
        ASSERT_TRUE(q.push(1, "a" + std::to_string(i)));
    EXPECT_FALSE(q.push(1, "over")) << "the 65th line of one connection";
    EXPECT_TRUE(q.push(2, "b"));
    EXPECT_TRUE(q.push(3, "c"));
    EXPECT_EQ(q.size(), localcmd_maxqueued + 2);
    EXPECT_EQ(q.pop(), std::make_pair(uint64_t{1}, std::string("a0")));
    EXPECT_TRUE(q.push(1, "again")) << "a line taken out makes room";
    q.drop(1);
    EXPECT_EQ(q.queued(1), 0u);
    EXPECT_EQ(q.pop(), std::make_pair(uint64_t{2}, std::string("b")));
    EXPECT_EQ(q.pop(), std::make_pair(uint64_t{3}, std::string("c")));
    EXPECT_TRUE(q.empty());
}

TEST(localcmd, TheServerNameBelongsToTheFolder)
{
    const std::string a = localservername("/opt/ziz/");
    EXPECT_EQ(a, localservername("/opt/ziz/"));
    EXPECT_NE(a, localservername("/opt/ziz2/"));
    ASSERT_EQ(a.size(), std::string("rivavudoz-").size() + 16);
    EXPECT_EQ(a.rfind("rivavudoz-", 0), 0u);
    // FNV-1a 64 of the empty text is its offset basis.
    EXPECT_EQ(localservername(""), "rivavudoz-cbf29ce484222325");
}

// The socket's folder is used only when it is a folder of the user's own that no one else
// may enter or write.
TEST(localcmd, TheSocketFolderIsTheUsersOwnAndClosedToOthers)
{
    namespace fs = std::filesystem;
    ttempfolder t;
    const unsigned me = ::geteuid();
    fs::create_directory(t.file("closed"));
    ::chmod(t.file("closed").c_str(), 0700);
    fs::create_directory_symlink(t.file("closed"), t.file("link"));
    struct tcase {
        const char* folder;
        mode_t mode; // 0: as made
        unsigned uid;
        bool usable;
    };
    const tcase cases[] = {
        {"closed", 0, me, true},
        {"closed", 0, me + 1, false}, // owned by someone else
        {"open", 0755, me, false},
        {"shared", 0770, me, false},
        {"world", 01777, me, false},
        {"link", 0, me, false},
        {"missing", 0, me, false},
    };
    for (const tcase& c : cases) {
        if (c.mode != 0) {
            fs::create_directory(t.file(c.folder));
            ::chmod(t.file(c.folder).c_str(), c.mode);
        }
        EXPECT_EQ(checksocketfolder(t.file(c.folder), c.uid).empty(), c.usable) << c.folder << " " << c.uid;
    }
    // A missing folder is made closed; one that is there is never opened or closed.
    EXPECT_EQ(preparesocketfolder(t.file("made")), "");
    struct stat st {};
    ASSERT_EQ(::lstat(t.file("made").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_NE(preparesocketfolder(t.file("open")), "");
    ASSERT_EQ(::lstat(t.file("open").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    // The system's cause in the user's words.
    EXPECT_EQ(preparesocketfolder(t.file("gone/made")),
              "本地命令接口的文件夹" + t.file("gone/made") + "无法建立：所在的文件夹不存在");

    EXPECT_TRUE(ispeerallowed(me, me));
    EXPECT_FALSE(ispeerallowed(me + 1, me));
    EXPECT_FALSE(ispeerallowed(-1, me)) << "a peer that cannot be told is no one the program knows";
}

TEST(localcmd, TheSocketLivesInTheRuntimeFolderElseInAClosedFolderOfTheUser)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string kept = runtime ? runtime : "";
    ::setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    EXPECT_EQ(localsocketfolder(), "/run/user/1000");
    EXPECT_EQ(localsocketpath("/run/user/1000/", "/opt/ziz/"), "/run/user/1000/" + localservername("/opt/ziz/"));
    ::unsetenv("XDG_RUNTIME_DIR");
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp ? tmp : "/tmp";
    EXPECT_EQ(localsocketfolder(), base + "/rivavudoz-" + std::to_string(::geteuid()));
    if (runtime)
        ::setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
}

} // namespace
