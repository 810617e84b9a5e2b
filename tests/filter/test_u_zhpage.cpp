#include "u_btree_node.h"
#include "u_files.h"
#include "zhpage_testing.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using ZhPage = tzhpagetest;

TEST_F(ZhPage, CommonIndicatorsComeFromTheFileOfThePlayWay)
{
    page_(1, 10, 3, true);
    EXPECT_TRUE(savetextlines(dir.file("database/zhzbcollect_p30.zbc"),
                  {"和值 z_hz", "<<<形态", "奇数个数    z_jsgs", "", "  跨度 z_kd  ", "<<<和值", "尾和 z_hw"}));
    page->zbsetchanged();
    ASSERT_EQ(page->tloadzbinfo_count, 4);
    EXPECT_EQ(page->tloadzbinfo[0].code, "z_hz"); // above every group, at the top
    EXPECT_EQ(page->tloadzbinfo[1].code, "z_jsgs");
    EXPECT_EQ(page->tloadzbinfo[2].name, "跨度");
    ASSERT_EQ(page->tloadallinfo_count, 6);
    EXPECT_EQ(page->tloadallinfo[0].row, 0);
    EXPECT_EQ(page->tloadallinfo[1].row, -1);
    EXPECT_EQ(page->tloadallinfo[1].text, "形态");
    EXPECT_EQ(page->tc_regular, (std::vector<std::string>{"形态", "和值", "取值汇总"}));
    EXPECT_EQ(page->sb_loadzb_v_max, 6);

    page->tc_regularchange(1);
    EXPECT_EQ(page->sb_loadzb_v, 5);
    page->tc_regularchange(2); // 取值汇总 leaves the bar
    EXPECT_EQ(page->sb_loadzb_v, 5);

    s.curdatainfo().str_playway_name = "任选玩法";
    page->zbsetchanged(); // database/zhzbcollect_prx.zbc is missing
    EXPECT_EQ(notes.messages.back(), "超强组号中缺少常用指标的相关文件。");
    EXPECT_EQ(page->tloadzbinfo_count, 4);
    EXPECT_TRUE(page->tc_regular.empty());
}

TEST_F(ZhPage, TablesBeyondTheirCapacityKeepTheFirstRows)
{
    std::vector<std::string> kinds(101, "数据类型");
    page_(1, 10, 3, true, {}, kinds);
    EXPECT_EQ(page->tfuncpart_count, 100);
    EXPECT_EQ(notes.messages.back(), "高级条件文件中的条件类型超过100个，其余部分已忽略。");

    std::vector<std::string> lines;
    for (int i = 0; i < 1801; ++i)
        lines.push_back("n" + std::to_string(i) + " z_hz");
    EXPECT_TRUE(savetextlines(dir.file("database/zhzbcollect_p30.zbc"), lines));
    notes.messages.clear();
    page->loadregularzb();
    EXPECT_EQ(page->tloadallinfo_count, 1800);
    EXPECT_EQ(page->tloadzbinfo_count, 1800);
    EXPECT_EQ(notes.messages.size(), 1u);

    std::remove(dir.file("database/funcpart.fp").c_str());
    page->loadfuncpart();
    EXPECT_EQ(notes.messages.back(), "缺少高级条件的相关文件。");
}

// A file that is there but cannot be read is named with what is wrong, not called missing,
// and stays as it was.
TEST_F(ZhPage, FilesThereButUnreadableAreNamedWithTheirFault)
{
    page_(1, 10, 3, true);
    struct tcase {
        std::string file;
        bool folder; // else a file over 64 MiB
        std::function<void(tzhpage&)> read;
        std::string says;
    };
    const std::string zh = dir.file("big.zh");
    const tcase cases[] = {
        {"database/funcpart.fp", true, [](tzhpage& p) { p.loadfuncpart(); },
         "文件database/funcpart.fp不是普通文件，未读取，也不会改写它。"},
        {"database/zhzbcollect_p30.zbc", true, [](tzhpage& p) { p.loadregularzb(); },
         "文件database/zhzbcollect_p30.zbc不是普通文件，未读取，也不会改写它。"},
        {"big.zh", false, [&](tzhpage& p) { EXPECT_EQ(p.loadzhfile(zh), tpartload::none); },
         "文件" + zh + "大于64MB，未读取，也不会改写它。"},
    };
    for (const tcase& c : cases) {
        const std::string path = dir.file(c.file);
        std::filesystem::remove(path);
        if (c.folder)
            std::filesystem::create_directory(path);
        else {
            ASSERT_TRUE(savetextlines(path, {"{常规参数}"}));
            std::filesystem::resize_file(path, (std::uintmax_t{64} << 20) + 1);
        }
        c.read(*page);
        EXPECT_EQ(notes.messages.back(), c.says) << c.file;
        EXPECT_EQ(std::filesystem::is_directory(path), c.folder) << c.file;
        if (!c.folder) {
            EXPECT_EQ(std::filesystem::file_size(path), (std::uintmax_t{64} << 20) + 1);
        }
        std::filesystem::remove(path);
    }
}

TEST_F(ZhPage, TheSummaryCountsTheChosenIndicatorsPerGroup)
{
    page_(1, 10, 3, true);
    EXPECT_TRUE(savetextlines(dir.file("database/zhzbcollect_p30.zbc"),
                  {"<<<形态", "a z_jsgs", "b z_zsgs", "c z_dsgs", "<<<和值", "d z_hz"}));
    page->loadregularzb();
    for (int i = 0; i < 3; ++i) {
        page->tloadzbinfo[i].selected = 1;
        page->tloadzbinfo[i].values = {1};
    }
    page->tloadzbinfo[1].values.clear();
    EXPECT_EQ(page->regularsummary(), (std::vector<std::string>{"常用指标中，总共选定条件：3个，其中有1个条件未取值", "",
                                                                "形态组共选定条件：3个，其中有1个条件未取值"}));
    page->tloadzbinfo[1].selected = 0;
    page->tloadzbinfo[3].selected = 1;
    page->tloadzbinfo[3].values = {6};
    EXPECT_EQ(page->regularsummary(), (std::vector<std::string>{"常用指标中，总共选定条件：3个", "", "形态组共选定条件：2个",
                                                                "和值组共选定条件：1个"}));
}

TEST_F(ZhPage, ResultPagesHoldTenThousandGroups)
{
    page_(1, 10, 3, true);
    page->showresultpage();
    EXPECT_EQ(page->l_zh_pageinfo, "第1页/ 0页");
    EXPECT_EQ(page->resultrowcount(), 1);
    page->b_zh_lastpageclick();
    EXPECT_EQ(page->resultpage, 1);

    s.zh_result_count = 25001;
    for (int32_t r = 1; r <= 25001; ++r)
        s.zh_result->row(r) = {static_cast<uint8_t>(r % 10), 2, 3, 7};
    page->b_zh_firstpageclick();
    EXPECT_EQ(page->resultpages, 3);
    EXPECT_EQ(page->resultrowcount(), 10001);
    page->b_zh_lastpageclick();
    EXPECT_EQ(page->l_zh_pageinfo, "第3页/ 3页");
    ASSERT_EQ(page->resultrowcount(), 5002); // groups 20,001 to 25,001
    EXPECT_EQ(page->resultcolcount(), 4);
    EXPECT_EQ(page->resultcell(0, 0), "序号");
    EXPECT_EQ(page->resultcell(3, 0), "号3");
    EXPECT_EQ(page->resultcell(0, 1), "第20001条");
    EXPECT_EQ(page->resultcell(0, 5001), "第25001条");
    EXPECT_EQ(page->resultcell(1, 5001), "01");
    EXPECT_EQ(page->resultcell(1, 5002), "");
    page->b_zh_nextpageclick();
    EXPECT_EQ(page->resultpage, 3);
    page->resultprized = 1;
    page->b_zh_priorpageclick();
    EXPECT_EQ(page->resultpage, 2);
    EXPECT_EQ(page->resultcell(4, 0), "中奖情况");
    EXPECT_EQ(page->resultcell(4, 1), "7");

    // A list that became shorter clamps the page.
    s.zh_result_count = 5;
    page->showresultpage();
    EXPECT_EQ(page->l_zh_pageinfo, "第1页/ 1页");

    s.curcp().zh_label = "红号";
    page->clearresult();
    EXPECT_EQ(s.zh_result_count, 0);
    EXPECT_EQ(page->resultheader, (std::vector<std::string>{"序号", "红号1", "红号2", "红号3"}));
    EXPECT_EQ(page->l_zh_pageinfo, "");
}

TEST_F(ZhPage, DataAndPlayWayChanges)
{
    page_(1, 10, 3, true, {{1, 2, 3}, {4, 5, 6}});
    adddraw(s.workdm, qh_predict, {1, 2, 3});
    s.workdm.setrecno(1);
    page->cb_glqh = "2024001";
    page->datachanged();
    EXPECT_EQ(page->cb_glqh_items, (std::vector<std::string>{"2024001", "2024002", "未开奖期"}));
    EXPECT_EQ(page->cb_glqh, "未开奖期");
    EXPECT_EQ(s.workdm.recno(), 1);

    s.workdm.setrecordcount(2);
    page->b_filterclick(false);
    ASSERT_EQ(s.zh_result_count, 120);
    selfzb("z_hz", {6});
    page->zsel[2] = 0;
    s.curdatainfo().str_playway_name = "任选玩法";
    page->playwaychanged();
    EXPECT_TRUE(page->gb_rx);
    EXPECT_EQ(s.zh_result_count, 0);
    EXPECT_EQ(page->l_zhgl_tzresult, "投注结果：共0注");
    EXPECT_EQ(s.selfzb_count, 0);
    EXPECT_EQ(page->zsel[2], 1);
    s.curdatainfo().str_playway_name = "原始玩法";
    page->playwaychanged();
    EXPECT_FALSE(page->gb_rx);
}

// The back-test box's item is found by the issue's number, the same item as the first equal
// text: "未开奖期" the last one, an issue listed twice its first place, an issue not listed
// (or not a number as listed) none; a list out of order is read item by item.
TEST_F(ZhPage, TheBackTestItemIsTheFirstItemOfItsText)
{
    page_(1, 10, 3, true, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 5, 9}, {2, 4, 6}});
    const std::vector<std::vector<int32_t>> orders = {
        {2024001, 2024002, 2024003, 2024004, 2024005},
        {2024001, 2024002, 2024002, 2024002, 2024005},
        {2024005, 2024001, 2024003, 2024002, 2024001},
    };
    const std::vector<std::string> texts = {"未开奖期", "2024001", "2024002", "2024003", "2024004", "2024005",
                                            "2024006", "2023999", "02024001", "+2024001", "2024001 ", "2024x", "", "-5"};
    for (const auto& issues : orders) {
        for (int32_t r = 1; r <= 5; ++r)
            s.workdm.editrecord(r).fields[0] = issues[static_cast<std::size_t>(r - 1)];
        page->datachanged();
        for (const std::string& text : texts) {
            page->cb_glqh = text;
            const auto first = std::find(page->cb_glqh_items.begin(), page->cb_glqh_items.end(), text);
            const int32_t expected =
                first == page->cb_glqh_items.end() ? -1 : static_cast<int32_t>(first - page->cb_glqh_items.begin());
            EXPECT_EQ(page->glqhindex(), expected) << issues[1] << " " << text;
        }
    }
    page->cb_glqh = "未开奖期";
    EXPECT_EQ(page->glqhindex(), 5);
    page->cb_glqh_items.clear();
    EXPECT_EQ(page->glqhindex(), -1);
}

TEST_F(ZhPage, BackToTheOriginalNumbersThroughTheDataTransform)
{
    page_(1, 10, 3, true, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    s.zh_result_count = 1;
    s.zh_result->row(1) = {1, 2, 3};
    page->n_returntoysjgclick();
    EXPECT_EQ(notes.messages.back(), "现在已是原始数据，无需恢复！");

    s.bhno = 1;
    // Record r maps number n to field n: record 1 reverses 1..10, record 2 shifts by one.
    std::vector<int32_t> reverse, shift;
    for (int32_t n = 1; n <= 10; ++n) {
        reverse.push_back(11 - n);
        shift.push_back(n % 10 + 1);
    }
    adddraw(s.bhdm, 1, reverse);
    adddraw(s.bhdm, 2, shift);
    page->n_returntoysjgclick(); // no back-test: the last record
    EXPECT_EQ(row(1), "02 03 04");
    page->cb_glqh = "2024002"; // item 1: the record of the draw before it
    page->n_returntoysjgclick();
    EXPECT_EQ(row(1), "07 08 09");
    EXPECT_EQ(notes.sounds.size(), 2u);

    s.bhdm.setrecordcount(1);
    page->cb_glqh = "2024003";
    page->n_returntoysjgclick();
    EXPECT_EQ(notes.messages.back(), "数据变换表中没有第2期的记录，无法恢复到原始投注结果。");
    EXPECT_EQ(row(1), "07 08 09");
}

TEST_F(ZhPage, SpecialZoneConditionsCompileIntoTheCallersTrees)
{
    page_(1, 10, 3, true);
    std::vector<std::unique_ptr<tbtreenode>> trees;
    for (const char* code : {"z_hz", "z_kd"}) {
        tselfzbnode row;
        row.code = code;
        ASSERT_TRUE(appendcondrow(s.lhselfzb_list, s.lhselfzb_count, row, notes));
        ASSERT_TRUE(appendcondrow(s.fqselfzb_list, s.fqselfzb_count, row, notes));
    }
    EXPECT_TRUE(page->compilelhconds(trees));
    EXPECT_EQ(trees.size(), 2u);
    s.fqselfzb_list[2].code = "z_kd+";
    EXPECT_FALSE(page->compilefqconds(trees));
    EXPECT_EQ(notes.messages.back(), "第2条自定义指标有误,请修正好");
    EXPECT_TRUE(trees.empty());
}

} // namespace
