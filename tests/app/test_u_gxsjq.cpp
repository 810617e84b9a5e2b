#include "gxsjq_testing.h"
#include "u_codec.h"
#include "u_cpstyle.h"
#include "u_drawentry.h"
#include "u_gxsjq.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// The 6+1 kind "双色球" (main 1..33, special 1..16 labelled 蓝号) with a few raw draws.
class gxsjqtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void SetUp() override { usegxsjqstate(pub); }
    std::vector<int32_t> issues() const
    {
        std::vector<int32_t> v;
        for (int32_t r = 1; r <= pub.basedm.recordcount(); ++r)
            v.push_back(pub.basedm.record(r).fields[0]);
        return v;
    }
    std::vector<int32_t> numbers(int32_t recno) const
    {
        const tdraw_rec& r = pub.basedm.record(recno);
        return {r.fields + 1, r.fields + 8};
    }
};

TEST_F(gxsjqtest, GridColumnsFollowTheKind)
{
    ASSERT_EQ(gxsjqcolumncount(pub), 10);
    std::vector<std::string> headers;
    for (int c = 0; c < 10; ++c)
        headers.push_back(gxsjqheader(pub, c));
    EXPECT_EQ(headers, (std::vector<std::string>{"序号", "期数", "第1位", "第2位", "第3位", "第4位", "第5位", "第6位",
                                                 "蓝号", "开奖日期"}));
    pub.curcp().fhgs = 2;
    setcurcpvalues(pub);
    EXPECT_EQ(gxsjqheader(pub, 8), "蓝号1");
    EXPECT_EQ(gxsjqheader(pub, 9), "蓝号2");
    EXPECT_EQ(gxsjqheader(pub, 10), "开奖日期");
}

TEST_F(gxsjqtest, CellsShowTheRawDrawsAndTheForecastRow)
{
    std::vector<std::string> row;
    for (int c = 0; c < 10; ++c)
        row.push_back(gxsjqcell(pub, 1, c));
    EXPECT_EQ(row, (std::vector<std::string>{"1", "2009001", "01", "02", "03", "04", "05", "06", "07",
                                             "2009年01月01日 21:30"}));
    adddraw(pub.basedm, qh_predict, {});
    EXPECT_EQ(gxsjqcell(pub, 4, 1), "预测区");
    EXPECT_EQ(gxsjqnextissue(pub), "2009004") << "the forecast row is no issue to follow";
    pub.basedm.clearall(false);
    EXPECT_EQ(gxsjqnextissue(pub), "");
}

TEST_F(gxsjqtest, ModifyRefusesBadInputAndChangesNothing)
{
    struct tcase {
        const char* qs;
        const char* zh;
        const char* spec;
        const char* message;
    };
    const tcase cases[] = {
        {"200900", "01-02-03-04-05-06", "07", "期数必须是七位比如2009001"},
        {"20090001", "01-02-03-04-05-06", "07", "期数必须是七位比如2009001"},
        {"2009009", "01-02-03-04-05-06", "", "请输入蓝号"},
        {"2009009", "01-02-03-04-05-06", " - ", "请输入蓝号"},
        {"2009009", "01-02-03-04-05", "07", "红号应有6个号码，缺少1个"},
        {"2009009", "01-02----", "07", "红号应有6个号码，缺少4个"}, // as the masked box gives it
        {"2009009", "01-01-03-04-05-06", "07", "红号中号码1重复出现"},
        {"1", "01-02-03-04-05-06", "07", "期数必须是七位比如2009001"},
        {"0000000", "01-02-03-04-05-06", "07", "期数必须是七位比如2009001"},
        {"2009009", "01-02-x3-04-05-06", "07", "'x3' 不是有效的整数值"},
        {"2009009", "01-02-03-04-05-06-07", "07", "红号应有6个号码，多了1个"},
        {"2009009", "01-02-03-04-05-34", "07", "号码34不在1到33之间"},
        {"2009009", "01-02-03-04-05-06", "17", "号码17不在1到16之间"},
        {"2009003", "01-02-03-04-05-06", "07", "数据库中已经存在此期的记录"},
    };
    for (const tcase& c : cases) {
        notes.messages.clear();
        EXPECT_EQ(gxsjqmodify(pub, 2, c.qs, c.zh, c.spec), 0) << c.qs << " " << c.zh;
        EXPECT_EQ(notes.messages, std::vector<std::string>{c.message}) << c.qs << " " << c.zh;
        EXPECT_EQ(issues(), (std::vector<int32_t>{2009001, 2009002, 2009003}));
        EXPECT_EQ(numbers(2), (std::vector<int32_t>{8, 9, 10, 11, 12, 13, 14}));
    }
    notes.messages.clear();
    EXPECT_EQ(gxsjqmodify(pub, 0, "2009009", "01-02-03-04-05-06", "07"), 0);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"请先在上边的列表中选择一期需要修改的号码"});
}

TEST_F(gxsjqtest, ModifyWritesTheDrawAndKeepsIssueOrder)
{
    EXPECT_EQ(gxsjqmodify(pub, 2, "2009002", "33-32-31-30-29-28", "01"), 2);
    EXPECT_EQ(numbers(2), (std::vector<int32_t>{33, 32, 31, 30, 29, 28, 1}));
    EXPECT_EQ(gxsjqmodify(pub, 1, " 2009007 ", "1-2-3-4-5-6", "7"), 3);
    EXPECT_EQ(issues(), (std::vector<int32_t>{2009002, 2009003, 2009007}));
    EXPECT_EQ(pub.basedm.record(3).timelen, gbklength("2009年01月01日 21:30")) << "the draw-time text travels along";
    EXPECT_TRUE(notes.messages.empty());
    const tgxsjqtexts t = gxsjqdrawtexts(pub, 3);
    EXPECT_EQ(std::tie(t.qs, t.zh, t.spec), std::make_tuple("2009007", "01-02-03-04-05-06", "07"));
}

TEST_F(gxsjqtest, AddPutsTheDrawInPlaceWithItsTime)
{
    EXPECT_EQ(gxsjqadd(pub, "12345", "01-02-03-04-05-06", "07", ""), 0);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"期号不正确！"});
    notes.messages.clear();
    EXPECT_EQ(gxsjqadd(pub, "2009002", "01-02-03-04-05-06", "07", ""), 0);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"数据库中已经存在此期的记录"});
    notes.messages.clear();
    EXPECT_EQ(gxsjqadd(pub, "2008150", "01-02-03-04-05-06", "07", "2008年12月30日 21:30"), 1);
    EXPECT_EQ(issues(), (std::vector<int32_t>{2008150, 2009001, 2009002, 2009003}));
    EXPECT_EQ(gxsjqcell(pub, 1, 9), "2008年12月30日 21:30");
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(gxsjqtest, DeleteAndClearAskFirst)
{
    EXPECT_FALSE(gxsjqdelete(pub, 0));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"请先在上边的列表中选择一期需要删除的号码"});
    notes.answers = {tanswer::no, tanswer::yes};
    EXPECT_FALSE(gxsjqdelete(pub, 2));
    EXPECT_TRUE(gxsjqdelete(pub, 2));
    EXPECT_EQ(issues(), (std::vector<int32_t>{2009001, 2009003}));

    notes.questions.clear();
    notes.answers = {tanswer::no};
    EXPECT_FALSE(gxsjqclear(pub));
    EXPECT_EQ(pub.basedm.recordcount(), 2);
    EXPECT_EQ(notes.questions, std::vector<std::string>{"清空数据库后，数据库里的数据都将被删除，是否继续?"});
    notes.answers = {tanswer::yes};
    EXPECT_TRUE(gxsjqclear(pub));
    EXPECT_EQ(pub.basedm.recordcount(), 0);
}

TEST_F(gxsjqtest, TheLimitBoxStoresTheCountsOnlyWhenTicked)
{
    const tgxsjqset& set = pub.curdatainfo().gxsjq;
    EXPECT_TRUE(gxsjqsetlimit(pub, true, "3000", " 300"));
    EXPECT_EQ(std::tie(set.b_gxsjq_limit, set.i_gxsjq_over_qs, set.i_gxsjq_retain_qs), std::make_tuple(1, 3000, 300));
    EXPECT_TRUE(gxsjqsetlimit(pub, false, "9", "9"));
    EXPECT_EQ(std::tie(set.b_gxsjq_limit, set.i_gxsjq_over_qs, set.i_gxsjq_retain_qs), std::make_tuple(0, 3000, 300));
    EXPECT_FALSE(gxsjqsetlimit(pub, true, "4000", "abc"));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'abc' 不是有效的整数值"});
    EXPECT_EQ(std::tie(set.i_gxsjq_over_qs, set.i_gxsjq_retain_qs), std::make_tuple(3000, 300));
    gxsjqsetoverjq(pub, true);
    EXPECT_EQ(set.b_gxsjq_overjq, 1);
}

} // namespace
