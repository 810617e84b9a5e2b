// 副区过滤: pairs from the selectable numbers and 胆码, the fixed rows with the tolerance
// rule, the 100-pair limit, and the result list's file and edits.
#include "spec_testing.h"
#include "u_errors.h"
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
    const struct {
        const char* what;
        std::function<bool(tfqfilter&)> act;
        const char* message;
    } cases[] = {
        {"range from empty", [](tfqfilter& f) { f.rc.from = ""; return f.run(); }, "'' 不是有效的整数值"},
        {"range to a word", [](tfqfilter& f) { f.rc.to = "abc"; return f.run(); }, "'abc' 不是有效的整数值"},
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

// 载入组号 of a partly bad file: the list is emptied and takes each pair until the bad line,
// with one message naming it; a file of more than 100 pairs is refused whole.
TEST_F(FqFilter, APartlyBadResultFileKeepsThePairsBeforeItsBadLine)
{
    open();
    ASSERT_TRUE(flags(false, {1, 2, 3}));
    ASSERT_EQ(run(), (lines{"01 02", "01 03", "02 03"}));
    std::string hundredone;
    for (int i = 0; i <= 100; ++i)
        hundredone += "01 02 \r\n";
    const struct {
        const char* file;
        std::string text;
        lines rows;
        std::string why; // after 第n行：, empty for a refusal of the whole file
    } cases[] = {
        {"word.txt", "04 09 \r\n02 x7 \r\n05 06 \r\n", {"04 09"}, "第2行：'x7' 不是有效的整数值"},
        {"one.txt", "04 09 \r\n \r\n05\r\n06 07 \r\n", {"04 09"}, "第3行：不是2个号码：05"},
        {"first.txt", "x 1\r\n04 09 \r\n", {}, "第1行：'x' 不是有效的整数值"},
        {"big.txt", "04 09 \r\n04 256 \r\n", {"04 09"}, "第2行：" + std::string(erangeerror().what())},
        {"many.txt", hundredone + "x\r\n", {"01 02", "01 03", "02 03"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        s.fq_result_count = 0;
        ASSERT_TRUE(fq->addzh("01-02") && fq->addzh("01-03") && fq->addzh("02-03"));
        dir.write(c.file, c.text);
        notes.messages.clear();
        EXPECT_FALSE(fq->loadzh(dir.file(c.file)));
        EXPECT_EQ(fqrows(), c.rows);
        EXPECT_EQ(fq->l_fqgl_tzresult, "投注结果：共" + std::to_string(c.rows.size()) + "注");
        const std::string message = c.why.empty() ? "副区组号最多只能有100组"
                                                   : "文件" + dir.file(c.file) + c.why + "。此前读入的内容已保留。";
        EXPECT_EQ(notes.messages, lines{message});
    }
}

// 保存组号 adds ".txt" to a name that does not hold ".txt" as typed, case and all.
TEST_F(FqFilter, SavedResultNamesGetTxtUnlessTheyHoldIt)
{
    open();
    ASSERT_TRUE(fq->addzh("03-07"));
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"a", "a.txt"}, {"b.txt", "b.txt"}, {"c.TXT", "c.TXT.txt"}, {"d.txt.bak", "d.txt.bak"}};
    for (const auto& c : cases) {
        notes.files = {dir.file(c.chosen)};
        EXPECT_TRUE(fq->n_savezh()) << c.chosen;
        EXPECT_EQ(dir.read(c.written), "03 07 \r\n") << c.chosen;
    }
}

} // namespace
