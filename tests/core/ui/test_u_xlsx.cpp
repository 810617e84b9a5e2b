// Tables shown as a workbook: the file written and handed to the opener, and the one
// message when it cannot be written or opened.
#include "u_files.h"
#include "u_public.h"
#include "u_xlsx.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class xlsxtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    std::function<bool(const std::string&)> saved = openworkbook;
    void TearDown() override { openworkbook = saved; }
};

TEST_F(xlsxtest, AWorkbookIsWrittenAndOpened)
{
    const std::vector<std::vector<std::string>> rows = {{"期号", "公式1"}, {"2024005", "03"}, {}, {"", "预测期"}};
    std::string opened;
    openworkbook = [&opened](const std::string& path) {
        opened = path;
        return true;
    };
    EXPECT_TRUE(showworkbook(pub, rows));
    ASSERT_FALSE(opened.empty());
    const auto bytes = readfilebytes(opened);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 2), "PK") << "an .xlsx is a zip package";
    EXPECT_NE(zipentry(opened, "xl/workbook.xml").find("name=\"Sheet1\""), std::string::npos);
    EXPECT_TRUE(notes.messages.empty());
    // The workbook stays for the spreadsheet program until the program ends.
    removeworkbooks();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(opened).parent_path()));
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
    EXPECT_TRUE(showworkbook(pub, {{"a"}}));
    EXPECT_TRUE(showworkbook(pub, {{"b"}}, "方案组合"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(std::filesystem::path(opened[0]).parent_path(), std::filesystem::path(opened[1]).parent_path());
    for (const std::string& path : opened)
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    removeworkbooks();
    for (const std::string& path : opened)
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).parent_path())) << path;
}

TEST_F(xlsxtest, NoFileOrNoProgramGivesTheOneMessage)
{
    EXPECT_FALSE(writexlsx(folder.file("missing/folder/book.xlsx"), {{"a"}}));
    EXPECT_TRUE(writexlsx(folder.file("book.xlsx"), {{"a", "中文"}}));
    EXPECT_TRUE(writexlsx(folder.file("named.xlsx"), {{"a"}}, "指标数据"));
    EXPECT_NE(zipentry(folder.file("named.xlsx"), "xl/workbook.xml").find("name=\"指标数据\""), std::string::npos);
    std::string written;
    openworkbook = [&written](const std::string& path) {
        written = path;
        return false;
    };
    EXPECT_FALSE(showworkbook(pub, {{"a"}}));
    ASSERT_FALSE(written.empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(written).parent_path())) << "nothing opened it";
    EXPECT_EQ(notes.messages, std::vector<std::string>{"请确认是否安装了能打开.xlsx文件的电子表格程序。"});
}

} // namespace
