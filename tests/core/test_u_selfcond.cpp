#include "u_gstext.h"
#include "u_public.h"
#include "u_selfcond.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

namespace {

TEST(ConditionTables, FullTablesRefuseTheNextRowAndChangeNothing)
{
    ttempfolder dir;
    tscriptednotifier notes;
    tpublic s(dir.path(), &notes);
    for (tselfzb* t : {&s.selfzb_list, &s.regularzb_list, &s.fitcond_list, &s.tjfz_cond_list,
                       &s.lhselfzb_list, &s.fqselfzb_list})
        EXPECT_EQ(t->size(), std::size_t{selfzb_rows + 1});

    s.selfzb_count = selfzb_rows - 1;
    tselfzbnode row;
    row.code = "z_hz";
    EXPECT_TRUE(appendcondrow(s.selfzb_list, s.selfzb_count, row, notes));
    EXPECT_EQ(s.selfzb_count, 2000);
    EXPECT_EQ(s.selfzb_list[2000].code, "z_hz");
    row.code = "z_kd";
    EXPECT_FALSE(appendcondrow(s.selfzb_list, s.selfzb_count, row, notes));
    EXPECT_EQ(s.selfzb_count, 2000);
    EXPECT_EQ(s.selfzb_list[2000].code, "z_hz");
    EXPECT_EQ(notes.messages.back(), "条件已达到2000条的上限，不能再添加。");

    for (auto [table, count, rows] : {std::tuple{&s.selfcond_list, &s.selfcond_count, selfcond_rows},
                                      std::tuple{&s.selfcond_ws_list, &s.selfcond_ws_count, selfcond_ws_rows}}) {
        *count = rows;
        EXPECT_FALSE(appendcondrow(*table, *count, tselfcond_item{}, notes));
        EXPECT_EQ(*count, rows);
        EXPECT_EQ(notes.messages.back(), "条件已达到" + std::to_string(rows) + "条的上限，不能再添加。");
    }
}

TEST(ConditionTables, RowsBeyondTheirLimitsAreRefused)
{
    ttempfolder dir;
    tscriptednotifier notes;
    tpublic s(dir.path(), &notes);
    tselfzbnode many;
    many.values.assign(cond_maxvalues + 1, 1);
    EXPECT_FALSE(appendcondrow(s.selfzb_list, s.selfzb_count, many, notes));
    many.values.pop_back();
    EXPECT_TRUE(appendcondrow(s.selfzb_list, s.selfzb_count, many, notes));

    tselfcond_item wide;
    wide.n = selfcond_maxnums + 1;
    EXPECT_FALSE(appendcondrow(s.selfcond_list, s.selfcond_count, wide, notes));
    wide.n = 2;
    wide.hits.assign(cond_maxvalues + 1, 0);
    EXPECT_FALSE(appendcondrow(s.selfcond_list, s.selfcond_count, wide, notes));
    EXPECT_EQ(s.selfcond_count, 0);
    EXPECT_EQ(notes.messages.size(), 3u);

    wide.hits = {1};
    ASSERT_TRUE(appendcondrow(s.selfcond_list, s.selfcond_count, wide, notes));
    clearselfcond(s);
    EXPECT_EQ(s.selfcond_count, 0);
    EXPECT_EQ(s.selfcond_list[1].n, 0);
}

} // namespace
