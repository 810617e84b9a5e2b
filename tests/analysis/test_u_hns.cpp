// 行列式: orders, page geometry and matrix cells, .jz files, and the three filter builders.
#include "u_hns.h"

#include "u_files.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class hns : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    thnssx sx{};

    void SetUp() override
    {
        usekind(pub, {"测试", 5, 1, 11, 0, 0, 0, 0, 1, "红球", "蓝球"});
        pub.zcount = 5;
        pub.fcount = 0;
        hns_conventional(sx, false);
    }
    static std::vector<bool> boxes(std::initializer_list<int> on)
    {
        std::vector<bool> v(hns_boxes + 1);
        for (int i : on)
            v[std::size_t(i)] = true;
        return v;
    }
};

TEST_F(hns, PageGeometryAndPicks)
{
    const thnsgeometry g = hns_geometry(800, 600, 3, 4, 8, 4);
    EXPECT_EQ(g.cell, 58);
    EXPECT_EQ(g.jzwidth, 175);
    EXPECT_EQ(g.jzheight, 232);
    EXPECT_EQ((std::vector<int32_t>{g.left(1), g.left(2), g.left(3), g.left(4), g.left(8)}),
              (std::vector<int32_t>{0, 200, 400, 600, 600}));
    EXPECT_EQ(g.top(1), 0);
    EXPECT_EQ(g.top(8), 282);
    // Fewer per page than per line: one line.
    EXPECT_EQ(hns_geometry(800, 600, 3, 4, 2, 4).lines, 1);

    EXPECT_EQ(hns_showstart(100, 8), 94);
    EXPECT_EQ(hns_pagerecords(94, 100, 8), (std::vector<int32_t>{94, 95, 96, 97, 98, 99, 100, 0}));
    EXPECT_EQ(hns_prevpage(95, 8), 87);
    EXPECT_EQ(hns_prevpage(5, 8), 1);
    EXPECT_EQ(hns_nextpage(95, 36, 100), 99);
    EXPECT_EQ(hns_nextpage(10, 36, 100), 46);
    EXPECT_EQ(hns_label(0, 5), "选号区");
    EXPECT_EQ(hns_label(3, qh_predict), "预测区");
    EXPECT_EQ(hns_label(3, 2024003), "2024003期");
}

TEST_F(hns, CellsLitAndShaded)
{
    // 4 X 3 over 1..11: cell 12 holds 12 and is never lit; rows and columns without a number shaded.
    filldraws(pub.workdm, {{1, 2, 3, 4, 11}}, 2024001);
    const thnsmatrix m = hns_matrix(sx, 4, 3, hns_drawflags(pub.workdm.record(1), 5, false));
    EXPECT_EQ(m.numbers[11], 12);
    EXPECT_EQ(m.cells[11], thnscell::plain);
    EXPECT_EQ(m.cells[0], thnscell::lit);
    EXPECT_EQ(m.cells[4], thnscell::shaded); // row 2 holds nothing
    EXPECT_EQ(m.cells[10], thnscell::lit);

    // Dynamic: only 1..11 are ranked, the cells after them are empty.
    const thnsorder order{true, false, true, 5, false};
    const thnssx d = hns_orderfor(pub, sx, order, 2);
    EXPECT_EQ(d[11], hns_empty);
    // By omission, descending: the numbers never drawn come last, the drawn ones first.
    EXPECT_EQ(d[0], 1);
    EXPECT_EQ(d[10], 10);

    int32_t cols = 10;
    EXPECT_FALSE(hns_sizecheck(cols, 10));
    EXPECT_EQ(cols, 4);
}

TEST_F(hns, RandomOrderFromTheProgramGenerator)
{
    pub.randomgen.seed(3);
    thnssx a{};
    hns_random(a, 12, false, pub.randomgen);
    std::vector<int32_t> first(a.begin(), a.begin() + 12);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(a[12], 13);
    pub.randomgen.seed(3);
    thnssx b{};
    hns_random(b, 12, false, pub.randomgen);
    EXPECT_EQ(a, b);
}

TEST_F(hns, AnOrderListThatCannotBeReadOrMadeIsAFileError)
{
    folder.write("blocked", "not a folder");
    EXPECT_TRUE(hns_sortnames(folder.path() + "blocked/save", notes).empty());
    // A file where a folder should be cannot tell whether the list is there: named, not made.
    EXPECT_EQ(notes.messages, std::vector<std::string>{"文件save/hnssort.txt无法读取，也不会改写它，原因：" +
                                                       folder.path() + "blocked不是文件夹。"});
}

TEST_F(hns, MatrixFiles)
{
    const std::string dir = folder.path() + "/save";
    EXPECT_EQ(hns_sortnames(dir, notes).size(), 11u);
    EXPECT_EQ(hns_sortnames(dir, notes)[3], "内置行列式3");
    EXPECT_TRUE(notes.messages.empty());

    ASSERT_TRUE(savetextlines(hns_slotpath(dir, 3), hns_jzlines("常规行列式", 3, 4, sx, false)));
    EXPECT_EQ(*readfilebytes(hns_slotpath(dir, 3)),
              "\xb3\xa3\xb9\xe6\xd0\xd0\xc1\xd0\xca\xbd\r\n3\r\n4\r\n1 2 3 \r\n4 5 6 \r\n7 8 9 \r\n10 11 12 \r\n");
    const auto jz = hns_readjz(hns_slotpath(dir, 3));
    ASSERT_TRUE(jz);
    EXPECT_EQ(jz->cols, 3);
    EXPECT_EQ(jz->numbers.size(), 12u);

    thnssx two{5, 99, 12, 0};
    EXPECT_EQ(hns_jzlines("甲", 2, 2, two, true), (std::vector<std::string>{"甲", "2", "2", "05 99 ", "12 00 "}));

    struct tcase {
        std::vector<std::string> lines;
        bool good;
    };
    const tcase cases[] = {
        {{"甲", "258", "2", "1 2 ", "3 4"}, true},  // 258 mod 256 = 2
        {{"甲", "2", "2", "1 120 ", "3 4 "}, false}, // a number beyond 99
        {{"甲", "11", "10", "1"}, false},            // 110 cells
        {{"甲", "0", "4", "1"}, false},              // no cell
        {{"甲", "2", "2", "1 x "}, false},
    };
    for (const tcase& c : cases) {
        ASSERT_TRUE(savetextlines(dir + "/t.jz", c.lines));
        EXPECT_EQ(hns_readjz(dir + "/t.jz").has_value(), c.good) << c.lines[1] << c.lines[3];
    }
    EXPECT_EQ(hns_readjz(dir + "/t.jz"), std::nullopt);
    EXPECT_EQ(hns_badjz(dir + "/t.jz"), "矩阵文件有误：t.jz");
    EXPECT_EQ(hns_badjz(dir + "/none.jz"), "矩阵文件有误：none.jz，原因：文件不存在。");
    std::filesystem::create_directory(dir + "/dir.jz");
    EXPECT_EQ(hns_badjz(dir + "/dir.jz"), "矩阵文件有误：dir.jz，原因：不是普通文件（是文件夹、管道或设备）。");
}

// Every cut of a good matrix file reads as a whole matrix or is refused.
TEST_F(hns, EveryCutOfAMatrixFileReadsOrIsRefused)
{
    ASSERT_TRUE(savetextlines(folder.file("m.jz"), hns_jzlines("常规", 3, 4, sx, true)));
    const std::string good = folder.read("m.jz");
    int read = 0;
    for (std::size_t n = 0; n <= good.size(); ++n) {
        folder.write("cut.jz", good.substr(0, n));
        const std::optional<thnsjz> jz = hns_readjz(folder.file("cut.jz"));
        if (!jz)
            continue;
        ++read;
        EXPECT_EQ((std::pair{jz->cols, jz->rows}), (std::pair{3, 4})) << n;
        EXPECT_LE(jz->numbers.size(), 12u) << n;
        for (int32_t v : jz->numbers)
            EXPECT_TRUE(v >= 0 && v <= hns_empty) << n;
    }
    EXPECT_GE(read, 12);
}

TEST_F(hns, HitCountExport)
{
    const thnsflags set = hns_choiceset(sx, 4, 3, boxes({2}), boxes({1}));
    EXPECT_TRUE(hns_anychosen(4, 3, boxes({2}), {}));
    EXPECT_FALSE(hns_anychosen(4, 3, boxes({5}), {}));
    EXPECT_EQ(hns_allowedcounts("0 2", 5), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(hns_allowedcounts("10", 10), (std::vector<int32_t>{0, 1, 10}));
    const thnscond c = hns_selfcond(set, hns_allowedcounts("0 2", 5), false, true, false, false);
    EXPECT_EQ(c.line, "号码组: 01 05 06 07 08 09 ;命中个数: 0 2 ");
    EXPECT_EQ(c.row.n, 6);
    EXPECT_EQ(c.row.hits, (std::vector<int32_t>{0, 2}));

    // Tails, 2 X 5: row 三 holds tails 4 and 5.
    thnssx tails{};
    hns_conventional(tails, true);
    const thnsflags row3 = hns_choiceset(tails, 2, 5, boxes({3}), {});
    filldraws(pub.workdm, {{4, 14, 25, 1, 2}}, 2024001);
    EXPECT_EQ(hns_hitcount(pub.workdm.record(1), 3, row3, true, true), 2);
    EXPECT_EQ(hns_hitcount(pub.workdm.record(1), 3, row3, true, false), 3);
    EXPECT_EQ(hns_historytitle(boxes({3}), {}, 2, 5, true, true),
              "行：3, 列： 的开奖尾号(重复号仅计算一次)出现个数走势图(过滤助手)");
    EXPECT_EQ(hns_historytitle(boxes({1}), boxes({3}), 3, 4, false, false), "行：1, 列：3, 的奖号出现个数走势图（过滤助手）");
    const thnscond t = hns_selfcond(row3, {1}, true, true, true, true);
    EXPECT_EQ(t.line, "尾号组: 4 5 ;命中个数: 1 容错(相同尾数仅计算一次)");

    EXPECT_EQ(hns_historyvalue(pub, tails, {false, false, true, 5, true}, {2, 5, boxes({3}), {}, true}, 1), 2);
}

TEST_F(hns, FormulaTexts)
{
    struct tcase {
        bool pattern;
        int kind, cols, rows;
        thnsorder order;
        const char* formula;
        const char* caption;
    };
    const tcase cases[] = {
        {false, 1, 4, 3, {}, "e_hns_khkn_extend(1,4,3,0,1,2,3,4,5,6,7,8,9,10,11,12)",
         "4列Ｘ3行（01,02,03,04,05,06,07,...）空列个数"},
        {false, 0, 3, 4, {}, "e_hns_khkn_extend(0,3,4,0,1,2,3,4,5,6,7,8,9,10,11,12)",
         "3列Ｘ4行（01,02,03,04,05,06,07,...）空行个数"},
        {true, 2, 3, 4, {true, true, false, 10, false}, "e_hns_zhxt_dynamic(2,3,4,0,1,0,10)",
         "3列Ｘ4行（按出现次数排序 10期 升序）行列组合形态"},
        {false, 2, 2, 5, {true, false, true, 5, true}, "e_hns_khkn_dynamic(2,2,5,1,0,1)",
         "2列Ｘ5行（按遗漏值排序 降序）尾的空行+空列个数"},
        {false, 2, 3, 4, {true, true, true, 5, false}, "e_hns_khkn_dynamic(2,3,4,0,1,1,5)",
         "3列Ｘ4行（按出现次数排序 5期 降序）空行+空列个数"},
        // No sort kind picked yet: the caption carries the box's own text.
        {false, 0, 3, 4, {true, false, true, 5, false, false}, "e_hns_khkn_dynamic(0,3,4,0,0,1)",
         "3列Ｘ4行（按遗漏排序 降序）空行个数"},
        // The period box's text as it stands: in the caption whole, in the formula trimmed.
        {false, 0, 3, 4, {true, true, true, 5, false, true, " 05"}, "e_hns_khkn_dynamic(0,3,4,0,1,1,05)",
         "3列Ｘ4行（按出现次数排序  05期 降序）空行个数"},
        {false, 0, 3, 4, {true, true, true, 5, false, true, "x"}, "e_hns_khkn_dynamic(0,3,4,0,1,1,x)",
         "3列Ｘ4行（按出现次数排序 x期 降序）空行个数"},
    };
    for (const tcase& c : cases) {
        const thnsformula f = hns_formula(c.pattern, c.kind, c.cols, c.rows, sx, c.order);
        EXPECT_EQ(f.formula, c.formula);
        EXPECT_EQ(f.caption, c.caption);
    }
}

} // namespace
