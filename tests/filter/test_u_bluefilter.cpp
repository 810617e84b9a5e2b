// 蓝号过滤: the fixed conditions, the tolerance rule, the averages in exact tenths, the
// tab's 自定义指标, the result list and the forecast row.
#include "spec_testing.h"
#include "u_bluefilter.h"
#include "u_drawentry.h"
#include "u_workdm.h"

#include <functional>

namespace {

class BlueFilter : public tspectest {
protected:
    std::unique_ptr<tbluefilter> blue;
    void open(const std::vector<std::vector<int32_t>>& draws = {}, int32_t fmax = 12)
    {
        speckind(1, fmax, draws);
        blue = std::make_unique<tbluefilter>(*page);
    }
    std::vector<std::string> listed()
    {
        EXPECT_TRUE(blue->run()) << lastmessage();
        return blue->lb_bluefilter;
    }
};

using lines = std::vector<std::string>;

TEST_F(BlueFilter, FixedRowsAndTheToleranceRule)
{
    open();
    blue->tick(lh_dxq, true);
    EXPECT_EQ(listed(), (lines{"01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(blue->l_lhgl_tzresult, "过滤结果：共6个");
    EXPECT_EQ(s.fq_result_count, 6);
    EXPECT_EQ(s.fq_result.row(6)[0], 6);
    EXPECT_EQ(views.told, 1) << "the run's forecast row goes as by 清除预测区, which tells the analysis pages";

    blue->tick(lh_dxq, false);
    blue->tick(lh_jo, true);
    blue->rows[lh_jo].combo = 1; // 偶数
    blue->tick(lh_c3ys, true);
    blue->rows[lh_c3ys].values = {0};
    EXPECT_EQ(listed(), (lines{"06", "12"}));

    // A tolerated failure still drops the number while 总容错 is off.
    blue->tick(lh_c3ys, false);
    blue->rows[lh_jo].rc = true;
    EXPECT_EQ(listed(), (lines{"02", "04", "06", "08", "10", "12"}));
    blue->rc.on = true;
    blue->rc.from = "0";
    blue->rc.to = "1";
    EXPECT_EQ(listed().size(), 12u);
    // Unticking a combo row takes its tolerance tick, as its handler does.
    blue->tick(lh_jo, false);
    EXPECT_FALSE(blue->rows[lh_jo].rc);
}

TEST_F(BlueFilter, HistoryRowsReadTheLatestSpecialNumbers)
{
    open({{1, 2, 3, 4, 5, 6, 6}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 8}});
    const int32_t count = s.workdm.recordcount();
    blue->tick(lh_fourjz, true);
    EXPECT_EQ(blue->rows[lh_fourjz].to, "12");
    blue->rows[lh_fourjz].from = "7.2"; // 7.25 counts as 7.2, 7.75 as 7.7
    blue->rows[lh_fourjz].to = "7.7";
    EXPECT_EQ(listed(), (lines{"08", "09", "10"}));
    blue->tick(lh_fourjz, false);
    EXPECT_EQ(blue->rows[lh_fourjz].from, "");

    for (const int32_t row : {lh_yl, lh_zf}) {
        blue->tick(row, true);
        blue->rows[static_cast<std::size_t>(row)].values = {0};
        EXPECT_EQ(listed(), (lines{"08"}));
        blue->tick(row, false);
    }

    blue->tick(lh_twojz, true);
    blue->rows[lh_twojz].from = "7,2";
    EXPECT_FALSE(blue->run());
    EXPECT_EQ(lastmessage(), "'7,2' 不是有效的浮点数");
    EXPECT_EQ(s.workdm.recordcount(), count);
    EXPECT_EQ(blue->lb_bluefilter, (lines{"08"}));
}

TEST(BlueTenths, ExactDecimalsAgainstTheRoundedAverage)
{
    EXPECT_EQ(averagetenths(29, 4), 72); // 7.25
    EXPECT_EQ(averagetenths(31, 4), 77); // 7.75
    EXPECT_EQ(averagetenths(11, 2), 55);
    EXPECT_EQ(averagetenths(20, 3), 67); // 6.666..
    struct tcase {
        const char* from;
        int64_t average;
        const char* to;
        bool in;
    };
    for (const tcase& c : {tcase{"7.2", 72, "7.7", true}, tcase{"7.25", 72, "8", false}, tcase{"7.15", 72, "7.2", true},
                           tcase{"-0.5", 0, ".1", true}, tcase{"+3", 30, "3.0", true}, tcase{"3.01", 30, "9", false}}) {
        const auto from = parsetenths(c.from), to = parsetenths(c.to);
        ASSERT_TRUE(from && to) << c.from << " " << c.to;
        EXPECT_EQ(intenths(*from, c.average, *to), c.in) << c.from << " " << c.average << " " << c.to;
    }
    for (const char* bad : {"7,2", "", ".", "1e3", "--1", "7.2.1"})
        EXPECT_FALSE(parsetenths(bad)) << bad;
}

TEST_F(BlueFilter, SelfRowsListEditAndTheForecastRow)
{
    open();
    ASSERT_TRUE(blue->selfzb().add("", "f_num1", false, {5, 12}));
    EXPECT_EQ(page->lb_lhgl_selfzb, (lines{"f_num1 取值: 5 12 "}));
    EXPECT_EQ(listed(), (lines{"05", "12"}));
    ASSERT_TRUE(blue->addspec("9"));
    EXPECT_EQ(blue->lb_bluefilter, (lines{"5", "12", "9"}));
    EXPECT_FALSE(blue->deletespec(-1));
    EXPECT_EQ(lastmessage(), "请先在上边的列表中选择一组需要删除的号码");
    EXPECT_FALSE(blue->addspec("x"));
    EXPECT_EQ(s.fq_result_count, 3);

    const int32_t count = s.workdm.recordcount();
    ASSERT_TRUE(blue->addpredict(1));
    const tdraw_rec& f = s.workdm.record(count + 1);
    EXPECT_EQ(f.fields[0], qh_predict);
    for (int32_t j = 1; j <= 6; ++j)
        EXPECT_EQ(f.fields[j], j);
    EXPECT_EQ(f.fields[7], 12);

    const int32_t told = views.told;
    EXPECT_FALSE(blue->run());
    EXPECT_EQ(lastmessage(), "由于你未清除预测区，可能导至条件设置不对，现已将预测区清除，请重新设置条件，然后开始筛选。");
    EXPECT_EQ(s.workdm.recordcount(), count);
    EXPECT_EQ(views.told, told + 1);

    // A 自定义指标 that does not compile stops the run before anything changes.
    ASSERT_TRUE(blue->selfzb().add("坏", "f_num1+", false, {1}));
    EXPECT_FALSE(blue->run());
    EXPECT_EQ(lastmessage(), "第2条自定义指标有误,请修正好");
    EXPECT_EQ(blue->lb_bluefilter, (lines{"5", "12", "9"}));
    EXPECT_TRUE(blue->selfzb().remove(1));
    blue->b_lhgl_resetclick();
    EXPECT_EQ(s.lhselfzb_count, 0);
    EXPECT_EQ(s.fq_result_count, 0);
}

// A box of the run or of 添加 that holds no number stops the command with one message,
// before the forecast record is appended: the working draws, the list and fq_result stay.
TEST_F(BlueFilter, ABoxThatIsNoNumberChangesNothing)
{
    open({{1, 2, 3, 4, 5, 6, 6}, {1, 2, 3, 4, 5, 6, 8}});
    blue->tick(lh_dxq, true);
    blue->rows[lh_dxq].combo = 1; // 大数区
    const lines before = listed();
    ASSERT_EQ(before, (lines{"07", "08", "09", "10", "11", "12"}));
    s.workdm.first();
    const int32_t count = s.workdm.recordcount(), recno = s.workdm.recno(), told = views.told;
    const auto unchanged = [&](const std::string& what) {
        EXPECT_EQ(s.workdm.recordcount(), count) << what;
        EXPECT_EQ(s.workdm.recno(), recno) << what;
        EXPECT_EQ(findissue(s.workdm, qh_predict), 0) << what;
        EXPECT_EQ(views.told, told) << what;
        EXPECT_EQ(blue->lb_bluefilter, before) << what;
        EXPECT_EQ(fqrows(), before) << what;
    };
    const struct {
        const char* what;
        std::function<void(tbluefilter&)> set;
        const char* message;
    } runs[] = {
        {"range from empty", [](tbluefilter& b) { b.rc.from = ""; }, "'' 不是有效的整数值"},
        {"range to a word", [](tbluefilter& b) { b.rc.to = "abc"; }, "'abc' 不是有效的整数值"},
        {"range off, still read", [](tbluefilter& b) { b.rc.on = false, b.rc.from = " x "; }, "'x' 不是有效的整数值"},
        {"average from empty", [](tbluefilter& b) { b.tick(lh_twojz, true), b.rows[lh_twojz].from = ""; },
         "'' 不是有效的浮点数"},
        {"average to a word", [](tbluefilter& b) { b.tick(lh_tenjz, true), b.rows[lh_tenjz].to = "abc"; },
         "'abc' 不是有效的浮点数"},
    };
    for (const auto& c : runs) {
        blue->rc = tspecrc{true};
        blue->tick(lh_twojz, false);
        blue->tick(lh_tenjz, false);
        c.set(*blue);
        notes.messages.clear();
        EXPECT_FALSE(blue->run()) << c.what;
        EXPECT_EQ(notes.messages, (lines{c.message})) << c.what;
        unchanged(c.what);
    }

    const struct {
        const char* text;
        const char* message;
    } adds[] = {{"", "'' 不是有效的整数值"}, {"abc", "'abc' 不是有效的整数值"}, {" 7x ", "'7x' 不是有效的整数值"},
                {"256", "请输入0到255之间的号码"}, {"-1", "请输入0到255之间的号码"}};
    for (const auto& c : adds) {
        notes.messages.clear();
        EXPECT_FALSE(blue->addspec(c.text)) << c.text;
        EXPECT_EQ(notes.messages, (lines{c.message})) << c.text;
        unchanged(c.text);
    }
}

} // namespace
