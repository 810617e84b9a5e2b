// The program update's list, checks and install, without a window or the network.
#include "u_datainfo.h"
#include "u_files.h"
#include "u_public.h"
#include "u_updatefile.h"
#include "ziz_snapshot.h"
#include "ziz_testing.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

std::string sha256(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

TEST(UpdateList, VersionsAreDecimalNumbersAndAnythingElseCountsZero)
{
    const struct {
        const char* field;
        double version;
    } cases[] = {{"2.4", 2.4}, {"2.10", 2.1}, {" 3 ", 3}, {"1.9", 1.9}, {"abc", 0}, {"", 0},
                 {"1.2.3", 0}, {"1e5", 0}, {".", 0}, {"-2", 0}, {"inf", 0}, {"2,4", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(updateversion(c.field), c.version) << c.field;
    EXPECT_LT(updateversion("1.10"), updateversion("1.9"));
}

TEST(UpdateList, NewerWhenTheHighestVersionIsAboveTheProgramsOwn)
{
    EXPECT_TRUE(hasnewer("a,a,1.5|b,b,1.6|c,c,2", 1.5));
    EXPECT_FALSE(hasnewer("a,a,2.3|b,b,1.9", 2.3));
    EXPECT_FALSE(hasnewer("", 1));
    EXPECT_FALSE(hasnewer("a,a,abc,r", 1));

    const tupdateplan plan = planupdate("a,pic/a,1.5|b,pic/b,1.6|c,pic/c,2", "http://h/", 1.5);
    ASSERT_EQ(plan.files.size(), 2u);
    EXPECT_EQ(plan.files[0].remote, "b");
    EXPECT_EQ(plan.version, 2);
}

TEST(UpdateList, TakesOnlyNewerFilesWithTheirPathsFlagsAndDigests)
{
    const std::string digest(64, 'A');
    const tupdateplan plan = planupdate("a.bin,pic\\a.bin,2.4,r," + digest +
                                            "|b.txt,skin\\b.txt,2.10,|c.dat,sound\\c.dat,abc,r|d,skin/d,2.5,R",
                                        "http://127.0.0.1/files/", 2.3);
    EXPECT_EQ(plan.error, "");
    ASSERT_EQ(plan.files.size(), 2u);
    EXPECT_EQ(plan.files[0].remote, "a.bin");
    EXPECT_EQ(plan.files[0].local, "pic/a.bin");
    EXPECT_EQ(plan.files[0].run, 1);
    EXPECT_EQ(plan.files[0].sha256, std::string(64, 'a'));
    EXPECT_EQ(plan.files[1].run, 0) << "only a lower-case r runs";
    EXPECT_EQ(plan.files[1].sha256, "");
    EXPECT_EQ(plan.version, 2.5);
    EXPECT_EQ(updateaddress("http://127.0.0.1/files/", plan.files[0]), "http://127.0.0.1/files/a.bin");
}

TEST(UpdateList, OneBadEntryRefusesTheWholeUpdateNamingIt)
{
    const struct {
        const char* entry;
        const char* dlfrom;
        const char* named;
    } cases[] = {
        {"x.bin,..\\x.bin,9", "http://h/", "x.bin,..\\x.bin,9"},
        {"x.bin,/etc/x.bin,9", "http://h/", "x.bin,/etc/x.bin,9"},
        {"x.bin,C:\\x.bin,9", "http://h/", "x.bin,C:\\x.bin,9"},
        {"sub/a.bin,a.bin,9", "http://h/", "sub/a.bin,a.bin,9"},
        {"a.bin,a.bin,9,r,12ab", "http://h/", "a.bin,a.bin,9,r,12ab"}, // not a digest
        {"a.bin,,9", "http://h/", "a.bin,,9"},
        {"a.bin,a.bin,9", "ftp://host/", "ftp://host/"},
        {"a.bin,a.bin,9", "file:///etc/", "file:///etc/"},
    };
    for (const auto& c : cases) {
        const tupdateplan plan = planupdate(std::string("ok,pic/ok,9|") + c.entry, c.dlfrom, 1);
        EXPECT_TRUE(plan.files.empty()) << c.entry;
        EXPECT_NE(plan.error.find(c.named), std::string::npos) << plan.error;
    }
    // A bad entry that is not newer is never fetched and so does not matter.
    EXPECT_EQ(planupdate("x,..\\x,1|ok,skin/ok,9", "http://h/", 1).error, "");
}

// The program folder holds the user's draws and settings: an update may only replace the
// program's own pictures, sounds and skins, and never brings a module that would be loaded.
TEST(UpdateList, EntriesOutsideThePicturesSoundsAndSkinsRefuseTheUpdate)
{
    const char* refused[] = {"a,database\\basedata0.rec,9", "a,save/datainfo.ini,9", "a,Database/dirup.so,9",
                             "a,SAVE\\zhgl_xml_file.xml,9", "a,dirup.so,9",          "a,readme.txt,9",
                             "a,updt/a,9",                      "a,pic/dirup.so,9",     "a,skin/libx.so.1,9",
                             "a,pictures/a.bmp,9"};
    for (const char* entry : refused) {
        const tupdateplan plan = planupdate(std::string("ok,pic/ok.bmp,9|") + entry, "http://h/", 1);
        EXPECT_TRUE(plan.files.empty()) << entry;
        EXPECT_EQ(plan.error, updatefile_refusedmsg + std::string(entry));
    }
    const tupdateplan plan = planupdate("a,PIC\\a.bmp,9|b,sound/b.wav,9|c,skin/c.qss,9", "http://h/", 1);
    EXPECT_EQ(plan.error, "");
    EXPECT_EQ(plan.files.size(), 3u);
}

TEST(UpdateList, AtMost101FilesAreFetched)
{
    std::string list;
    for (int i = 1; i <= 102; ++i)
        list += "f" + std::to_string(i) + ",sound/f,2|";
    EXPECT_EQ(planupdate(list, "http://h/", 1).error, "要下载的文件超过101个，已取消更新：f102,sound/f,2");
    list.resize(list.rfind("f102"));
    EXPECT_EQ(planupdate(list, "http://h/", 1).files.size(), 101u);
}

TEST(UpdateList, RedirectsStayOnTheWebAndNeverLoseHttps)
{
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } cases[] = {{"http://a/x", "http://b/x", true},      {"http://a/x", "https://b/x", true},
                 {"https://a/x", "https://b/x", true},    {"https://a/x", "http://b/x", false},
                 {"http://a/x", "file:///etc/passwd", false}, {"http://a/x", "ftp://b/x", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isallowedredirect(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

class UpdateInstall : public ::testing::Test {
protected:
    ttempfolder dir;
    tscriptednotifier notes;
    tpublic pub{dir.path(), &notes};

    void SetUp() override
    {
        EXPECT_TRUE(saveprocinfo(2.3, dir.path()));
        pub.proc_bbh = 2.3;
        dir.write("pic/a.bin", "old a");
        dir.write("sound/b.txt", "old b");
    }
    // Both files downloaded into updt, with the digests of what was meant.
    tupdateplan downloaded(const std::string& abytes, const std::string& bbytes)
    {
        tupdateplan plan = planupdate("a.bin,pic\\a.bin,2.4,r," + sha256("new a") + "|b.txt,sound\\b.txt,2.4,," +
                                          sha256("new b"),
                                      "http://h/", pub.proc_bbh);
        EXPECT_TRUE(saveupdatefile(dir.path(), plan.files[0], abytes));
        EXPECT_TRUE(saveupdatefile(dir.path(), plan.files[1], bbytes));
        return plan;
    }
    void expectnothinginstalled(const std::map<std::string, std::string>& before)
    {
        EXPECT_EQ(snapshot(dir.path()), before);
        EXPECT_EQ(pub.proc_bbh, 2.3);
        EXPECT_EQ(loadprocinfo(dir.path()), 2.3);
    }
};

TEST_F(UpdateInstall, AVerifiedUpdateReplacesEveryFileAndRecordsTheVersion)
{
    tupdateplan plan = downloaded("new a", "new b");
    plan.files[1].local = "skin/deeper/b.txt"; // folders missing inside the program folder are made
    ASSERT_TRUE(canverify(plan, true, false));
    EXPECT_EQ(installupdate(pub, plan), "");
    EXPECT_EQ(dir.read("pic/a.bin"), "new a");
    EXPECT_EQ(dir.read("skin/deeper/b.txt"), "new b");
    EXPECT_EQ(pub.proc_bbh, 2.4);
    EXPECT_EQ(loadprocinfo(dir.path()), 2.4);
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("pic/a.bin").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0111, 0u) << "a downloaded file is never made executable";
}

TEST_F(UpdateInstall, AWrongDigestCopiesNothing)
{
    const tupdateplan plan = downloaded("new a", "tampered");
    const auto before = snapshot(dir.path());
    EXPECT_EQ(installupdate(pub, plan), "文件校验失败：b.txt");
    expectnothinginstalled(before);
}

TEST_F(UpdateInstall, AFolderThatCannotBeWrittenLeavesEveryInstalledFileAsItWas)
{
    const tupdateplan plan = downloaded("new a", "new b");
    const auto before = snapshot(dir.path());
    ::chmod(dir.file("sound").c_str(), 0555);
    const std::string message = installupdate(pub, plan);
    ::chmod(dir.file("sound").c_str(), 0755);
    EXPECT_EQ(message, "复制新文件失败，未安装任何文件：sound/b.txt，原因：所在的文件夹不可写入。");
    expectnothinginstalled(before); // no staged file stays, and updt keeps both downloads
    EXPECT_EQ(dir.read("updt/a.bin"), "new a");
}

// A file installs on its digest from a trusted list, or, as in a list of four fields, when
// it and the list came over https from the configured server.
TEST_F(UpdateInstall, VerificationNeedsADigestFromATrustedListOrTheServerItselfOverHttps)
{
    tupdateplan plan = downloaded("new a", "new b");
    EXPECT_TRUE(canverify(plan, true, false));
    EXPECT_FALSE(canverify(plan, false, false));
    plan.files[1].sha256.clear(); // b's entry has four fields
    struct tcase {
        bool trusted, listfromserver, afromserver, bfromserver, installs;
    };
    const tcase cases[] = {
        {true, false, false, false, false},
        {true, false, true, true, false}, // the list came from elsewhere
        {true, true, false, true, true},  // a on its digest, b from the server
        {true, true, true, false, false}, // b came from elsewhere
        {false, true, true, true, true},
    };
    for (const tcase& c : cases) {
        plan.files[0].fromserver = c.afromserver;
        plan.files[1].fromserver = c.bfromserver;
        EXPECT_EQ(canverify(plan, c.trusted, c.listfromserver), c.installs)
            << c.trusted << c.listfromserver << c.afromserver << c.bfromserver;
    }
    plan.files.clear();
    EXPECT_FALSE(canverify(plan, true, true));
}

TEST_F(UpdateInstall, RemovingUpdtNeverFollowsALinkOutOfIt)
{
    dir.write("elsewhere/keep.txt", "keep");
    dir.write("updt/a.bin", "a");
    std::filesystem::create_directory_symlink(dir.file("elsewhere"), dir.file("updt/link"));
    removeupdatefolder(dir.path());
    EXPECT_FALSE(std::filesystem::exists(dir.file("updt")));
    EXPECT_EQ(dir.read("elsewhere/keep.txt"), "keep");
}

} // namespace
