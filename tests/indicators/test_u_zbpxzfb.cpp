// 数据分布图 and 田野走势图 without widgets: the interleaved value order, the range check of
// 更新, the field rows and their file, and both images' frames and points.
#include "indicators_testing.h"
#include "u_codec.h"
#include "u_files.h"
#include "u_zbpxz.h"
#include "u_zbpxzfb.h"
#include "ziz_snapshot.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class zbpxzfbtest : public statetest {
protected:
    // count draws, issues 2009001.., the series values cycled into field 23.
    void series(int32_t count, const std::vector<int32_t>& values)
    {
        filldraws(pub.workdm, std::vector<std::vector<int32_t>>(std::size_t(count), {1, 2, 3}), 2009001);
        for (int32_t r = 1; r <= count; ++r)
            pub.workdm.editrecord(r).fields[zbpxz_field] = values[std::size_t(r - 1) % values.size()];
    }
};

TEST_F(zbpxzfbtest, TheOrderInterleavesTheRangeInGroups)
{
    struct tcase {
        int32_t from, to, step;
        std::vector<int32_t> values, groups;
        std::vector<double> separators;
    };
    std::vector<int32_t> step3, step2, ascending;
    for (int32_t base = 0; base < 3; ++base)
        for (int32_t v = base; v <= 35; v += 3)
            step3.push_back(v);
    for (int32_t base = 0; base < 2; ++base)
        for (int32_t v = base; v <= 35; v += 2)
            step2.push_back(v);
    for (int32_t v = 1; v <= 10; ++v)
        ascending.push_back(v);
    const tcase cases[] = {
        {1, 10, 4, {1, 5, 9, 2, 6, 10, 3, 7, 4, 8}, {3, 3, 2, 2}, {3.5, 6.5, 8.5}},
        {5, 9, 2, {5, 7, 9, 6, 8}, {3, 2}, {3.5}},
        {0, 35, 3, step3, {12, 12, 12}, {12.5, 24.5}},
        {0, 35, 2, step2, {18, 18}, {18.5}},
        {1, 10, 16, ascending, {10}, {}}, // 图十五
        {7, 7, 3, {7}, {1}, {}},
        {8, 7, 3, {}, {}, {}},
    };
    for (const tcase& c : cases) {
        const tfbdgroups order = buildfbd(c.from, c.to, c.step);
        EXPECT_EQ(order.values, c.values) << c.from << ".." << c.to << " step " << c.step;
        EXPECT_EQ(order.groups, c.groups) << c.from << ".." << c.to << " step " << c.step;
        EXPECT_EQ(fbdseparators(order), c.separators) << c.from << ".." << c.to << " step " << c.step;
    }
    const tfbdgroups order = buildfbd(1, 10, 4);
    EXPECT_EQ(fbdpos(order, 10), 6);
    EXPECT_EQ(fbdpos(order, 1), 1);
    EXPECT_EQ(fbdpos(order, 0), 10) << "a value outside the order goes to the last position";
    EXPECT_EQ(fbdstep(0), 2);
    EXPECT_EQ(fbdstep(fbd_styles - 1), 16);
}

TEST_F(zbpxzfbtest, UpdateTakesAtMostOneHundredValues)
{
    struct tcase {
        const char *min, *max, *error;
    };
    const tcase cases[] = {
        {"10", "109", ""},
        {" 0", "35 ", ""},
        {"-5", "-5", ""},
        {"10", "110", "数据分布图中，最大值与最小值之差不能大于100。"},
        {"-2000000000", "2000000000", "数据分布图中，最大值与最小值之差不能大于100。"},
        {"9", "3", "最大值不能小于最小值"},
        {"1.5", "9", "'1.5' 不是有效的整数值"},
        {"", "9", "'' 不是有效的整数值"},
        {"1", "9x", "'9x' 不是有效的整数值"},
        {"1", "99999999999", "'99999999999' 不是有效的整数值"},
        {"a", "b", "'b' 不是有效的整数值"},
        {"", "x", "'x' 不是有效的整数值"},
    };
    for (const tcase& c : cases) {
        int32_t lo = 77, hi = 77;
        EXPECT_EQ(fbdrangeerror(c.min, c.max, lo, hi), c.error) << c.min << ".." << c.max;
        if (*c.error) {
            EXPECT_EQ(std::pair(lo, hi), std::pair(77, 77)) << "a refused range is not handed on";
        }
    }
    int32_t lo = 0, hi = 0;
    ASSERT_EQ(fbdrangeerror("10", "109", lo, hi), "");
    EXPECT_EQ(buildfbd(lo, hi, 3).values.size(), 100u);
}

TEST_F(zbpxzfbtest, DistributionImagePlotsEachDrawAtItsPlaceInTheOrder)
{
    series(50, {1, 5, 10, 0, 99});
    const tfbdgroups order = buildfbd(1, 10, 4);
    trowimage img = sjfbdimage(pub.workdm, zbpxz_field, order, 40, 36, 900, 500);
    const tcoordinate& c = img.coord;
    EXPECT_EQ(std::tuple(c.x0, c.y0, c.plotwidth, c.plotheight), std::tuple(30, 460, 840.0f, 440.0f));
    EXPECT_EQ(std::tuple(c.xmin, c.xmax, c.xminorstep, c.xmajorstep), std::tuple(40, 76, 1, 3));
    EXPECT_EQ(std::tuple(c.ymin, c.ymax, c.yminorstep, c.ymajorstep), std::tuple(1, 10, 1, 1));
    // Position 1 (value 1) sits on the axis; tick 1 is position 2.
    EXPECT_EQ(c.ylabelcount, 9);
    EXPECT_EQ(c.ylabels[1], "05");
    EXPECT_EQ(c.ylabels[5], "10");
    EXPECT_EQ(c.ylabels[9], "08");
    EXPECT_EQ(c.xlabelcount, 3) << "issues only where draws exist: 43, 46, 49";
    EXPECT_EQ(c.xlabels[1], "2009043");
    EXPECT_EQ(img.separators, (std::vector<double>{3.5, 6.5, 8.5}));
    EXPECT_EQ(std::pair(img.first, img.last), std::pair(40, 50));
    // Record 40 holds series[39 % 5] = 99: outside the order, the last position.
    EXPECT_EQ(img.values.front(), 99);
    EXPECT_EQ(img.rows, (std::vector<int32_t>{10, 1, 2, 6, 10, 10, 1, 2, 6, 10, 10}));
}

TEST_F(zbpxzfbtest, DistributionYRangeFollowsTheEditsAtDrawingTime)
{
    series(50, {1, 5, 10, 0, 99});
    // The order of 1..10 stays while the edits were reset to 0..35 after a refused range.
    const tfbdgroups order = buildfbd(1, 10, 4);
    trowimage img = sjfbdimage(pub.workdm, zbpxz_field, order, 40, 36, 900, 500, fbdeditpositions("0", "35"));
    EXPECT_EQ(std::pair(img.coord.ymin, img.coord.ymax), std::pair(1, 36));
    EXPECT_EQ(img.coord.ylabelcount, 9) << "the labels stay those of the order";
    EXPECT_EQ(fbdeditpositions("3", "3"), 1);
    EXPECT_EQ(fbdeditpositions("x", "3"), 0);
    EXPECT_EQ(fbdeditpositions("5", "3"), 0);
}

TEST_F(zbpxzfbtest, FieldRowsHoldTheValuesTheirTextsName)
{
    const std::vector<std::string> rows = {"01", "02", "03"};
    EXPECT_EQ(tyrow(rows, 3, 3), 3);
    EXPECT_EQ(tyrow(rows, 3, 7), 4) << "no row: the top line";
    EXPECT_EQ(tyrow(rows, 3, 0), 4);
    const std::vector<std::string> texts = {"105 12", "11", "101", ""};
    struct tcase {
        int32_t value, row;
    };
    for (const tcase c : {tcase{5, 1}, {10, 1}, {12, 1}, {1, 3}, {11, 2}, {-5, 5}})
        EXPECT_EQ(tyrow(texts, 4, c.value), c.row) << c.value;
    const std::vector<std::string> ten = tyzsddefault(10);
    EXPECT_EQ(tyrow(std::span(ten).first(10), 10, 10), 10);
    const std::vector<std::string> four = tyzsddefault(4);
    for (int32_t v = 1; v <= 4; ++v)
        EXPECT_EQ(tyrow(std::span(four).first(4), 4, v), v);
    EXPECT_EQ(tyrow(std::span(four).first(4), 4, 5), 5);
}

TEST_F(zbpxzfbtest, AMissingFieldFileIsCreatedWithTheDefaultRows)
{
    const ttyrows rows = loadtyrows(pub, 3);
    std::string expected;
    for (int c = 0; c < 10; ++c)
        expected += "01\r\n02\r\n03\r\n";
    EXPECT_EQ(folder.read("database/tyzsd3.txt"), expected);
    EXPECT_EQ(rows[9][2], "03");
    EXPECT_EQ(rows[0][3], "") << "rows past the row count are empty";
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(zbpxzfbtest, FieldFileReadsShortFilesLfAndGbkAndWritesOnlyItsRows)
{
    folder.write("database/tyzsd3.txt", "a\nb\nc\nd\ne\nf\n" + utf8togbk("第七") + "\n");
    ttyrows rows = loadtyrows(pub, 3);
    EXPECT_EQ(rows[0][0], "a");
    EXPECT_EQ(rows[1][2], "f");
    EXPECT_EQ(rows[2][0], "第七");
    EXPECT_EQ(rows[2][1], "") << "lines past the file's end are empty rows";
    EXPECT_EQ(rows[9][2], "");

    rows[1][0] = "01 04";
    rows[1][5] = "past the row count"; // kept in memory, not written
    ASSERT_TRUE(savetyrows(pub, 3, rows));
    const std::optional<std::vector<std::string>> lines = readtextlines(folder.file("database/tyzsd3.txt"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 30u);
    EXPECT_EQ((*lines)[3], "01 04");
    EXPECT_EQ((*lines)[6], "第七");
    EXPECT_EQ((*lines)[7], "");
    EXPECT_EQ(folder.read("database/tyzsd3.txt").substr(0, 14), "a\r\nb\r\nc\r\n01 04");
}

TEST_F(zbpxzfbtest, AFieldFileThatCannotBeCreatedOrWrittenIsReported)
{
    // A folder at the file's name is something standing there: refused at the read, not made.
    std::filesystem::create_directory(folder.file("database/tyzsd5.txt"));
    const ttyrows rows = loadtyrows(pub, 5);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("无法读取文件"), std::string::npos) << notes.messages[0];
    EXPECT_EQ(rows[0][4], "05") << "the default rows stand in";
    EXPECT_FALSE(savetyrows(pub, 5, rows));
    EXPECT_NE(notes.messages.back().find("无法写入文件"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("database/tyzsd5.txt")));
}

TEST_F(zbpxzfbtest, AFieldFileTooLargeToReadIsNotWrittenOver)
{
    const std::string path = folder.file("database/tyzsd4.txt");
    folder.write("database/tyzsd4.txt", "x");
    std::filesystem::resize_file(path, file_maxbytes + 1); // sparse: cheap
    ttyrows rows = loadtyrows(pub, 4);
    ASSERT_EQ(notes.messages.size(), 1u);
    rows[0][0] = "edited";
    EXPECT_FALSE(savetyrows(pub, 4, rows));
    EXPECT_NE(notes.messages.back().find("未保存"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(path), file_maxbytes + 1) << "the file is left as it was";
}

TEST_F(zbpxzfbtest, FieldImageFramesTheRowsOfOneChart)
{
    series(10, {3, 7, 1});
    const std::vector<std::string> rows = {"01 03", "07"};
    trowimage img = tyzsdimage(pub.workdm, zbpxz_field, rows, 2, 5, 36, 900, 500, 40);
    const tcoordinate& c = img.coord;
    EXPECT_EQ(std::tuple(c.x0, c.y0, c.plotwidth, c.plotheight), std::tuple(60, 460, 680.0f, 440.0f));
    EXPECT_EQ(std::tuple(c.ymin, c.ymax, c.ylabelcount, c.ylabelwidth), std::tuple(0, 3, 2, 40));
    EXPECT_EQ(c.ylabels[1], "01 03");
    EXPECT_EQ(c.ylabels[2], "07");
    EXPECT_EQ(img.separators.size(), 9u);
    EXPECT_EQ(img.separators.front(), 1.5);
    EXPECT_EQ(img.separators.back(), 9.5);
    EXPECT_EQ(std::pair(img.first, img.last), std::pair(5, 10));
    // Records 5..10 hold 7, 1, 3, 7, 1, 3.
    EXPECT_EQ(img.rows, (std::vector<int32_t>{2, 1, 1, 2, 1, 1}));
    EXPECT_EQ(img.values, (std::vector<int32_t>{7, 1, 3, 7, 1, 3}));
}

} // namespace
