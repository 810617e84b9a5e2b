#include "u_files.h"
#include "ziz_testing.h"

#include <filesystem>
#include <gtest/gtest.h>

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
