// Group files: the set operations over them and the typed lists of groups to remove.
#include "u_zhgroupfiles.h"
#include "u_files.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using lines = std::vector<std::string>;

TEST(ZhGroupFiles, SetOperationsKeepMultiplicityAndOrder)
{
    struct tcase {
        tsetop op;
        std::vector<lines> files;
        lines result;
    };
    const std::vector<tcase> cases = {
        {tsetop::jq, {{"01 02 03", "01 02 03", "04 05 06", "07 08 09"}, {"07 08 09", "01 02 03", "10 11 12"}},
         {"01 02 03", "01 02 03", "07 08 09"}},
        {tsetop::jq, {{"A", "B", "B", "C"}, {"B", "C"}}, {"B", "B", "C"}},
        {tsetop::jq, {{"A", "B"}, {}}, {}},
        {tsetop::pq, {{"x", "x"}, {"y", "x", "y"}}, {"x", "x", "y"}},
        {tsetop::pq, {{}, {"y", "y", "z"}}, {"y", "z"}},
        {tsetop::cq, {{"a", "b", "c", "d"}, {"b"}, {"d", "e"}}, {"a", "c"}},
        {tsetop::cq, {{"a", "b"}, {}}, {"a", "b"}},
        {tsetop::ja, {{"a"}, {"a", "b"}}, {"a", "a", "b"}},
        {tsetop::jq, {{"AB", "01 02", "01 02 "}, {"ab", "01 02"}}, {"AB", "01 02"}},
        {tsetop::cq, {{"only", "one"}}, {"only", "one"}},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(setoplines(c.files, c.op), c.result) << static_cast<int>(c.op) << " " << c.files[0].size();
}

TEST(ZhGroupFiles, SetOperationsReadFilesAndReportAMissingOne)
{
    ttempfolder dir;
    tscriptednotifier notes;
    dir.write("a.txt", "01 02 03\r\n04 05 06\r\n");
    dir.write("b.txt", "04 05 06\n");
    lines result = {"kept"};
    ASSERT_TRUE(groupfilesetop({dir.file("a.txt"), dir.file("b.txt")}, tsetop::cq, result, notes));
    EXPECT_EQ(result, lines{"01 02 03"});
    EXPECT_FALSE(groupfilesetop({dir.file("a.txt"), dir.file("none.txt")}, tsetop::jq, result, notes));
    EXPECT_EQ(notes.messages.back(), "文件" + dir.file("none.txt") + "不存在！");
    EXPECT_EQ(result, lines{"01 02 03"});

    // A file that cannot be taken in whole is said and passed over; the operation goes on.
    const std::string big = dir.file("big.txt");
    dir.write("big.txt", "");
    std::filesystem::resize_file(big, file_maxbytes + 1);
    notes.messages.clear();
    ASSERT_TRUE(groupfilesetop({dir.file("a.txt"), big, dir.file("b.txt")}, tsetop::cq, result, notes));
    EXPECT_EQ(notes.messages, lines{"运算过程中出现错误！"});
    EXPECT_EQ(result, lines{"01 02 03"});
}

TEST(ZhGroupFiles, TypedListsBecomeTwoDigitGroups)
{
    EXPECT_EQ(getlczhlist({"01-02-03-04", "1 2 3 4", "abc", "", "01,02,03,04,05"}, 4),
              (lines{"01 02 03 04", "12 34", "01 02 03 04"}));
    EXPECT_EQ(getlczhlist({"01-02-03-04-05 ", "only letters"}, 5), lines{"01 02 03 04 05"});
    EXPECT_EQ(getlczhlist({"1 2 3"}, 3), lines{"12 3"});
}

TEST(ZhGroupFiles, ReadingStopsAtTheFirstGroupPastTheListsCapacity)
{
    std::vector<std::string> file(static_cast<std::size_t>(tzh_result::capacity), "01 02");
    tzhgroups groups;
    EXPECT_EQ(readzhgrouplines(file, true, 2, groups), "");
    file.emplace_back("03 04");
    EXPECT_EQ(readzhgrouplines(file, true, 2, groups), "第1000001行超过1000000注，组号列表未改变。");
    EXPECT_EQ(readzhsetlines(file, true, 2, groups), "第1000001行超过1000000注，组号列表未改变。");
}

} // namespace
