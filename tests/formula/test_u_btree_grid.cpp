#include "btree_testing.h"
#include "u_btree_grid.h"
#include "u_errors.h"

namespace {

// Numbers 1..10, five a draw.
class GridNodes : public tformulatest {
protected:
    void SetUp() override
    {
        setdraws(1, 10, {
                            {1, 2, 3, 4, 5},  // record 1
                            {6, 7, 8, 9, 10}, // record 2
                            {1, 3, 5, 7, 9},  // record 3
                            {2, 4, 6, 8, 10}, // record 4
                        });
    }

    thmtable expected(std::initializer_list<int32_t> ranked)
    {
        thmtable t;
        t.fill(hm_padding);
        std::copy(ranked.begin(), ranked.end(), t.begin());
        return t;
    }
};

TEST_F(GridNodes, NaturalLayout)
{
    expectcases({
        // 5 x 2 over 1..10 with 1..5 drawn: row characters 1 0, column characters 1 1 1 1 1.
        {1, "e_hns_zhxt(0,5,2)", 1},
        {1, "e_hns_zhxt(1,5,2)", 31},
        {1, "e_hns_zhxt(2,5,2)", 125},
        {1, "e_hns_zhxt(3,5,2)", 1},
        {1, "e_hns_khkn(0,5,2)", 1},
        {1, "e_hns_khkn(1,5,2)", 0},
        {1, "e_hns_khkn(2,5,2)", 1},
        {1, "e_hns_khkn(3,5,2)", 0},
        // 3 x 4 (cells 1..12): rows 1 1 0 0, columns 1 1 1.
        {1, "e_hns_khkn(0,3,4)", 2},
        {1, "e_hns_khkn(2,3,4)", 2},
        {1, "e_hns_zhxt(0,3,4)", 3},
        {1, "e_hns_zhxt(2,3,4)", 3 + (7 << 4)},
        // 1 x 40: rows 0..4 occupied; the one column character is the 41st in mode 2.
        {1, "e_hns_zhxt(0,1,40)", 31},
        {1, "e_hns_zhxt(1,1,40)", 1},
        // No cells: every line is empty.
        {1, "e_hns_khkn(2,0,3)", 3},
    });
    expectthrows<erangeerror>(1, {"e_hns_zhxt(2,1,40)",  // does not fit 32 bits
                                  "e_hns_khkn(0,10,10)", // cell 100
                                  "e_hns_khkn(0,5)"});
}

TEST_F(GridNodes, ListedLayout)
{
    expectcases({
        // 2 x 2 of 6 1 / 7 2 with 1..5 drawn: rows 1 1, columns 0 1.
        {1, "e_hns_khkn_extend(0,2,2,0,6,1,7,2)", 0},
        {1, "e_hns_khkn_extend(1,2,2,0,6,1,7,2)", 1},
        {1, "e_hns_khkn_extend(2,2,2,0,6,1,7,2)", 1},
        {1, "e_hns_zhxt_extend(1,2,2,0,6,1,7,2)", 2},
        {1, "e_hns_zhxt_extend(2,2,2,0,6,1,7,2)", 3 + (2 << 2)},
        // Record 2 holds 6..10, tails 6 7 8 9 0.
        {2, "e_hns_zhxt_extend(0,5,2,0,0,1,2,3,4,5,6,7,8,9)", 2},
        {2, "e_hns_zhxt_extend(0,5,2,1,0,1,2,3,4,5,6,7,8,9)", 3},
    });
    expectthrows<erangeerror>(1, {"e_hns_khkn_extend(0,2,2,0,6,1,7)", // list shorter than the grid
                                  "e_hns_khkn_extend(0,1,1,0,100)"});
}

TEST_F(GridNodes, RankingsLookOnlyAtEarlierDraws)
{
    thmtable t;
    s.workdm.setrecno(1);
    sorthm_byyl(s, t, false, false);
    EXPECT_EQ(t, expected({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})); // nothing seen yet: natural order
    s.workdm.setrecno(4);
    sorthm_bycs(s, t, true, 0, false);
    EXPECT_EQ(t, expected({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})); // n = 0 counts nothing
    sorthm_byyl(s, t, false, false);
    EXPECT_EQ(t, expected({1, 3, 5, 7, 9, 6, 8, 10, 2, 4}));
    sorthm_byyl(s, t, true, false);
    EXPECT_EQ(t, expected({2, 4, 6, 8, 10, 1, 3, 5, 7, 9}));
    sorthm_byyl(s, t, false, true);
    EXPECT_EQ(t, expected({1, 3, 5, 7, 9, 0, 6, 8, 2, 4}));
    sorthm_bycs(s, t, true, 1, false);
    EXPECT_EQ(t, expected({1, 3, 5, 7, 9, 2, 4, 6, 8, 10}));
    sorthm_bycs(s, t, false, 2, true); // tails of records 3 and 2: 7 9 twice, 2 4 never
    EXPECT_EQ(t, expected({2, 4, 0, 1, 3, 5, 6, 8, 7, 9}));
    EXPECT_EQ(s.workdm.recno(), 4);

    s.zmax = 101;
    EXPECT_THROW(sorthm_byyl(s, t, false, false), erangeerror);
}

TEST_F(GridNodes, RankedLayout)
{
    // Record 4 holds 2 4 6 8 10. By omission: 1 3 5 7 9 | 6 8 10 2 4.
    expectcases({
        {4, "e_hns_zhxt_dynamic(0,5,2,0,0,0)", 2},
        {4, "e_hns_zhxt_dynamic(2,5,2,0,0,0)", 2 + (31 << 2)},
        {4, "e_hns_khkn_dynamic(0,5,2,0,0,0)", 1},
        {4, "e_hns_khkn_dynamic(2,5,2,0,0,0)", 1},
        {4, "e_hns_zhxt_dynamic(0,5,2,0,0,1)", 1},
        {4, "e_hns_zhxt_dynamic(0,5,2,1,0,0)", 2},
        // By count over n draws before; n = 0: natural order.
        {4, "e_hns_zhxt_dynamic(0,5,2,0,1,0,1)", 1},
        {4, "e_hns_zhxt_dynamic(0,5,2,0,1,1,1)", 2},
        {4, "e_hns_zhxt_dynamic(0,5,2,0,1,0,0)", 3},
        {4, "e_hns_zhxt_dynamic(0,5,2,0,1,0,3,9,9,9)", 1},
        // A third row reads the padding 99, which is not drawn.
        {4, "e_hns_khkn_dynamic(0,5,3,0,0,0)", 2},
        // At the first draw the ranking is the natural order.
        {1, "e_hns_zhxt_dynamic(0,5,2,0,0,0)", 1},
    });
    expectthrows<erangeerror>(4, {
                                     "e_hns_khkn_dynamic(0,10,11,0,0,0)", // cell 100
                                     "e_hns_khkn_dynamic(0,5,2,0,1,0)",   // no n
                                     "e_hns_khkn_dynamic(0,5,2,0,0,0,1,1,1,1,1,1,1,1,1,1,1)",
                                 });
}

TEST_F(GridNodes, DrawnNumbersAbove99AreARangeError)
{
    s.workdm.editrecord(1).fields[1] = 100;
    expectthrows<erangeerror>(1, {"e_hns_khkn(0,5,2)"});
    s.workdm.editrecord(1).fields[1] = 120;
    expectcases({{1, "e_hns_zhxt_extend(0,1,10,1,0,1,2,3,4,5,6,7,8,9)", 1 + 4 + 8 + 16 + 32}}); // tail 0
}

TEST(GridTable, EveryNameHasItsNode)
{
    expectfamily(functable_grid, 6);
}

} // namespace
