// 公式搜索: the values of a key from the last draw back, one per step.
#include "indicators_testing.h"
#include "u_searchgs.h"
#include "ziz_teststate.h"

namespace {

class SearchGs : public statetest {
protected:
    void SetUp() override
    {
        pub.zcount = 3;
        filldraws(pub.workdm, {{4, 5, 6}, {5, 8, 9}, {3, 7, 8}, {9, 10, 11}}, 2024001);
        pub.workdm.setrecno(2);
    }
};

TEST_F(SearchGs, ValuesComeFromTheLastDrawBackToTheFirst)
{
    tsearchgs search(pub);
    ASSERT_TRUE(search.start("z_hz"));
    std::vector<std::string> lines;
    std::string line;
    while (search.step(line)) {
        lines.push_back(line);
        EXPECT_EQ(pub.workdm.recno(), 2); // the cursor is back after every step
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"2024004 30", "2024003 18", "2024002 22", "2024001 15"}));
    EXPECT_FALSE(search.running());

    ASSERT_TRUE(search.start("z_hz"));
    ASSERT_TRUE(search.step(line));
    search.stop();
    EXPECT_FALSE(search.step(line));

    EXPECT_FALSE(search.start("z_xyz"));
    EXPECT_EQ(notes.messages.back(), "指标代码有误");
    EXPECT_FALSE(search.running());
}

} // namespace
