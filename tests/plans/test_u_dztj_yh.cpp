// The recommendation optimiser's search and its condition files.
#include "u_dztj_yh.h"
#include "u_files.h"
#include "zntj_testing.h"

namespace {

tdztj_cond cond(uint8_t sign, int32_t count)
{
    tdztj_cond c;
    c.from = c.to = 2024008;
    c.qs = 1;
    c.zhits = 3;
    c.sign = sign;
    c.count = count;
    return c;
}

TEST_F(zntjtest, OptimiserTriesEveryOffsetFromTheStart)
{
    drawsA();
    const tzntj_space sp = zntjspace(pub);
    const tdztj_task task{false, 0, 1, 0, 0};
    struct tcase {
        tdztj_cond c;
        bool found;
        int32_t offset;
        int64_t tried;
    };
    const tcase cases[] = {
        {cond(0, 1), true, 69, 10},
        {cond(1, 0), true, 60, 1},
        {cond(0, 2), false, -1, 120},
    };
    for (const tcase& k : cases) {
        tdztj_search s(pub, sp, task, {k.c}, 60);
        while (s.step()) {
        }
        EXPECT_EQ(s.found(), k.found);
        EXPECT_EQ(s.offset(), k.offset);
        EXPECT_EQ(s.tried(), k.tried);
    }
    // The duplex of 2024008 at offset 10 (03,09,10) hits nothing: the start is taken.
    tdztj_cond none = cond(0, 1);
    none.zhits = 0;
    tdztj_search duplex(pub, sp, {true, 2, 0, 3, 0}, {none}, 10);
    while (duplex.step()) {
    }
    EXPECT_EQ(duplex.offset(), 10);
    EXPECT_EQ(duplex.tried(), 1);
    EXPECT_EQ(condline(cond(0, 1), sp), "2024008期至2024008期（共1期内），中出红码3个，符合条件的>=1注");
}

TEST_F(zntjtest, ConditionFilesRoundTripAndRefuseBadSizes)
{
    drawsA();
    const std::string path = folder.path() + "c.dyt";
    std::vector<tdztj_cond> conds{cond(0, 1), cond(1, 0)};
    conds[1].fhits = 2;
    ASSERT_TRUE(saveconds(pub, path, conds));
    EXPECT_EQ(readfilebytes(path)->size(), 64u);
    std::vector<tdztj_cond> back;
    ASSERT_TRUE(loadconds(pub, path, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].sign, 1);
    EXPECT_EQ(back[1].fhits, -1) << "no specials in this kind";
    for (const std::size_t size : {std::size_t{33}, std::size_t{21 * 32}}) {
        ASSERT_TRUE(savefileatomic(path, std::string(size, '\0')));
        EXPECT_FALSE(loadconds(pub, path, back));
        EXPECT_EQ(back.size(), 2u);
    }
}

// An empty list is an empty file and back (no copy through a vector without a buffer,
// which the sanitizer build reports).
TEST_F(zntjtest, AnEmptyConditionFileIsAnEmptyList)
{
    drawsA();
    const std::string path = folder.path() + "none.dyt";
    ASSERT_TRUE(saveconds(pub, path, {}));
    EXPECT_EQ(readfilebytes(path), std::string());
    std::vector<tdztj_cond> back{cond(0, 1)};
    ASSERT_TRUE(loadconds(pub, path, back));
    EXPECT_TRUE(back.empty());
}

} // namespace
