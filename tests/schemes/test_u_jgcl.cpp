#include "bh_testing.h"
#include "u_bhgrid.h"
#include "u_jgcl.h"

namespace {

using nums = std::vector<int32_t>;

class jgcltest : public bhtest {
protected:
    void SetUp() override
    {
        std::vector<std::vector<int32_t>> draws;
        for (int32_t i = 0; i < 50; ++i)
            draws.push_back({i % 5 + 1, i % 5 + 6});
        usedraws(1, 10, 2, draws, 2024001);
    }
    nums issuetails() const
    {
        nums v;
        for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
            v.push_back(pub.workdm.record(r).fields[0] - 2024000);
        return v;
    }
    static nums steps(int32_t from, int32_t to, int32_t by)
    {
        nums v;
        for (int32_t i = from; i <= to; i += by)
            v.push_back(i);
        return v;
    }
};

TEST_F(jgcltest, EveryChoiceIsStoredAndShownAtOnce)
{
    struct tcase {
        tjgclchoice choice;
        nums draws;
    };
    const tcase cases[] = {
        {{1, 3, 1, 3}, steps(4, 48, 4)},
        {{1, 3, 0, 3}, steps(3, 47, 4)},
        {{1, 3, 60, 3}, steps(1, 49, 4)},
        {{1, 0, 0, 3}, steps(1, 50, 1)},
        {{2, 3, 0, 7}, {7, 17, 27, 37, 47}},
        {{0, 3, 0, 7}, steps(1, 50, 1)},
    };
    for (const tcase& c : cases) {
        savejgcl(pub, c.choice);
        EXPECT_EQ(issuetails(), c.draws) << c.choice.style << " " << c.choice.offset;
        EXPECT_EQ(pub.curdatainfo().b_jgcl_style, c.choice.style);
    }
    // 无间隔 keeps the values of the other choices.
    EXPECT_EQ(pub.curdatainfo().i_jgcl_qs, 0);
    EXPECT_EQ(pub.curdatainfo().b_jgcl_qwh, 7);
    const tjgclchoice back = jgclpreset(pub);
    EXPECT_EQ(back.style, 0);
}

TEST_F(jgcltest, PresetRefusalAndReset)
{
    savejgcl(pub, {1, 3, 1, 3});
    const tjgclchoice c = jgclpreset(pub);
    EXPECT_EQ(c.style, 1);
    EXPECT_EQ(c.qs, 3);
    EXPECT_EQ(c.offset, 1);
    EXPECT_FALSE(jgclrefused(pub));
    pub.bhno = 3;
    EXPECT_TRUE(jgclrefused(pub));
    EXPECT_EQ(notes.messages, (std::vector<std::string>{jgcl_refusal}));
    resetjgcl(pub);
    EXPECT_EQ(pub.curdatainfo().b_jgcl_style, 0);
    EXPECT_EQ(pub.workdm.recordcount(), 50);
}

TEST_F(bhtest, ZonesOfTheNumberColumns)
{
    // 分区 4 over 1..11: 1-2, 3-5, 6-8, 9-11; 分区 3 over 1..10: 1-3, 4-6, 7-10.
    const bool four[] = {true, true, false, false, false, true, true, true, false, false, false};
    for (int32_t x = 1; x <= 11; ++x)
        EXPECT_EQ(bhpinkzone(4, 1, 11, x), four[x - 1]) << x;
    const bool three[] = {true, true, true, false, false, false, true, true, true, true};
    for (int32_t x = 1; x <= 10; ++x)
        EXPECT_EQ(bhpinkzone(3, 1, 10, x), three[x - 1]) << x;
}

TEST_F(bhtest, TableForecastRowAndExport)
{
    usedraws(1, 11, 3, {{2, 5, 1}, {6, 2, 3}});
    tbhpicks picks;
    picks.reset(pub.zmin, pub.zmax);
    picks.toggle(2);
    picks.toggle(3);
    EXPECT_FALSE(picks_to_forecast(pub, picks));
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"选号区红号个数应为3个"}));
    picks.toggle(5);
    ASSERT_TRUE(picks_to_forecast(pub, picks));
    const tbhtable t = bhtable(pub);
    ASSERT_EQ(t.rows, 5);
    ASSERT_EQ(t.cols, 13);
    EXPECT_EQ(t.cell(0, 1), "2024001");
    EXPECT_EQ(t.cell(2, 1), "02");
    EXPECT_EQ(t.cell(3, 1), "");
    EXPECT_EQ(t.cell(12, 1), "02 05 01 ");
    EXPECT_EQ(t.cell(0, 3), "预测区");
    EXPECT_EQ(t.cell(12, 3), "02 03 05 ");
    EXPECT_EQ(t.cell(0, 4), "选号区");
    EXPECT_EQ(bhexportlines(pub, false),
              (std::vector<std::string>{"2024001 02 05 01 ", "2024002 06 02 03 ", "2111111111 02 03 05 "}));

    notes.files.push_back(folder.file("out"));
    notes.answers.push_back(tanswer::no);
    bhexport(pub);
    EXPECT_EQ(folder.read("out.txt"), "2024001 02 05 01 \r\n2024002 06 02 03 \r\n2111111111 02 03 05 \r\n");
    clear_forecast(pub);
    EXPECT_EQ(pub.workdm.recordcount(), 2);
}

} // namespace
