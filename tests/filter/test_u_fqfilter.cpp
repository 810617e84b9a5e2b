// 副区过滤: pairs from the selectable numbers and 胆码, the fixed rows with the tolerance
// rule, the 100-pair limit, and the result list's file and edits.
#include "spec_testing.h"
#include "u_fqfilter.h"

#include <functional>

namespace {

using lines = std::vector<std::string>;

class FqFilter : public tspectest {
protected:
    std::unique_ptr<tfqfilter> fq;
    void open(int32_t fmax = 12)
    {
        speckind(2, fmax);
        fq = std::make_unique<tfqfilter>(*page);
        fq->resetfqgl();
    }
    // The picks taken; false when they are refused.
    [[nodiscard]] bool flags(bool dm, std::initializer_list<int32_t> numbers)
    {
        std::vector<bool> h(50);
        for (const int32_t n : numbers)
            h[static_cast<std::size_t>(n)] = true;
        return fq->setnumflags(dm, h);
    }
    lines run()
    {
        EXPECT_TRUE(fq->run()) << lastmessage();
        return fqrows();
    }
};

TEST_F(FqFilter, PairsDanmaAndTheToleranceRule)
{
    open();
    ASSERT_TRUE(flags(false, {1, 2, 3, 4, 5}));
    EXPECT_EQ(fq->m_fqkxhm, "01 02 03 04 05 ");
    const lines all = run();
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all.front(), "01 02");
    EXPECT_EQ(all.back(), "04 05");
    EXPECT_EQ(fq->caption, "超强组号  已得到符合条件的副号组有10个");
    EXPECT_EQ(fq->l_fqgl_tzresult, "投注结果：共10注");
    EXPECT_EQ(fq->cell(0, 0), "序号");
    EXPECT_EQ(fq->cell(0, 3), "第3条");

    ASSERT_TRUE(flags(true, {3}));
    EXPECT_EQ(run(), (lines{"01 03", "02 03", "03 04", "03 05"}));
    ASSERT_TRUE(flags(true, {}));

    fq->rows[3].ticked = true; // 副区和值
    fq->rows[3].values = {6};
    EXPECT_EQ(run(), (lines{"01 05", "02 04"}));
    fq->rows[3].rc = true;
    EXPECT_EQ(run(), (lines{"01 05", "02 04"}));
    fq->rc.on = true;
    fq->rc.from = "0";
    fq->rc.to = "1";
    EXPECT_EQ(run().size(), 10u);

    EXPECT_FALSE(flags(true, {1, 2, 3}));
    EXPECT_EQ(lastmessage(), "选择副区胆码不能大于2个");
    EXPECT_EQ(fq->m_fqdm, "");
}

TEST_F(FqFilter, MoreThanTheListHoldsKeepsTheOldList)
{
    open(16);
    ASSERT_TRUE(flags(false, {1, 2, 3}));
    ASSERT_EQ(run().size(), 3u);
    ASSERT_TRUE(flags(false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_FALSE(fq->run());
    EXPECT_EQ(lastmessage(), "符合条件的副号组有120个，超过了100个，请增加过滤条件后再过滤");
    EXPECT_EQ(fqrows(), (lines{"01 02", "01 03", "02 03"}));
    s.fcount = 3;
    EXPECT_FALSE(fq->run());
    EXPECT_EQ(fqrows().size(), 3u);
}

TEST_F(FqFilter, ResultFileAndEdits)
{
    open();
    dir.write("pairs.txt", "04 09 \r\n02 11 \r\n");
    ASSERT_TRUE(fq->loadzh(dir.file("pairs.txt")));
    EXPECT_EQ(fqrows(), (lines{"04 09", "02 11"}));
    EXPECT_EQ(fq->l_fqgl_tzresult, "投注结果：共2注");
    ASSERT_TRUE(fq->modifyzh(2, "03-09"));
    EXPECT_EQ(fqrows(), (lines{"04 09", "03 09"}));
    EXPECT_FALSE(fq->modifyzh(2, "0x-09"));
    EXPECT_EQ(fqrows(), (lines{"04 09", "03 09"}));
    EXPECT_FALSE(fq->deletezh(0));
    EXPECT_EQ(lastmessage(), "请先在上边的列表中选择一组需要删除的号码");
    ASSERT_TRUE(fq->deletezh(2));
    ASSERT_TRUE(fq->savezh(dir.file("out.txt")));
    EXPECT_EQ(dir.read("out.txt"), "04 09 \r\n");
    dir.write("bad.txt", "04 09 \r\n02 \r\n");
    EXPECT_FALSE(fq->loadzh(dir.file("bad.txt")));
    EXPECT_EQ(fqrows(), (lines{"04 09"}));

    // 加到预测区 keeps the main numbers of a forecast row already there.
    const int32_t count = s.workdm.recordcount();
    ASSERT_TRUE(fq->addpredict(0));
    EXPECT_EQ(s.workdm.record(count + 1).fields[1], 1);
    s.workdm.editrecord(count + 1).fields[1] = 20;
    ASSERT_TRUE(fq->addzh("05-06"));
    ASSERT_TRUE(fq->addpredict(2));
    EXPECT_EQ(s.workdm.record(count + 1).fields[1], 20);
    EXPECT_EQ(s.workdm.record(count + 1).fields[7], 5);
    EXPECT_EQ(s.workdm.record(count + 1).fields[8], 6);
    EXPECT_FALSE(fq->run());
    EXPECT_EQ(s.workdm.recordcount(), count);
}

// A text that is no number, in a range box, a result file or the typed pair, stops the
// command with one message: no row is added or changed and the working draws stay.
TEST_F(FqFilter, ATextThatIsNoNumberChangesNothing)
{
    open();
    ASSERT_TRUE(flags(false, {1, 2, 3}));
    const lines before = run();
    ASSERT_EQ(before, (lines{"01 02", "01 03", "02 03"}));
    s.workdm.first();
    const int32_t count = s.workdm.recordcount(), recno = s.workdm.recno();
    ASSERT_TRUE(flags(false, {1, 2, 3, 4}));
    dir.write("word.txt", "04 09 \r\n02 x7 \r\n");
    dir.write("empty.txt", "04 09 \r\n \r\n05\r\n");
    const struct {
        const char* what;
        std::function<bool(tfqfilter&)> act;
        const char* message;
    } cases[] = {
        {"range from empty", [](tfqfilter& f) { f.rc.from = ""; return f.run(); }, "'' 不是有效的整数值"},
        {"range to a word", [](tfqfilter& f) { f.rc.to = "abc"; return f.run(); }, "'abc' 不是有效的整数值"},
        {"file with a word", [&](tfqfilter& f) { return f.loadzh(dir.file("word.txt")); }, "第2行：'x7' 不是有效的整数值"},
        {"file with one number", [&](tfqfilter& f) { return f.loadzh(dir.file("empty.txt")); }, "第3行不是两个号码：05"},
        {"typed pair half empty", [](tfqfilter& f) { return f.addzh("03-"); }, "'' 不是有效的整数值"},
        {"typed pair empty", [](tfqfilter& f) { return f.modifyzh(1, "-"); }, "'' 不是有效的整数值"},
        {"typed number too big", [](tfqfilter& f) { return f.addzh("03-256"); }, "号码256大于255"},
    };
    for (const auto& c : cases) {
        fq->rc = tspecrc{true};
        notes.messages.clear();
        EXPECT_FALSE(c.act(*fq)) << c.what;
        EXPECT_EQ(notes.messages, (lines{c.message})) << c.what;
        EXPECT_EQ(fqrows(), before) << c.what;
        EXPECT_EQ(fq->l_fqgl_tzresult, "投注结果：共3注") << c.what;
        EXPECT_EQ(s.workdm.recordcount(), count) << c.what;
        EXPECT_EQ(s.workdm.recno(), recno) << c.what;
    }
}

} // namespace
