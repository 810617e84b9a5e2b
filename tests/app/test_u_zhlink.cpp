#include "u_zhlink.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

TEST(ZhLink, TheBusReachesThePageAndThePageTheViews)
{
    ttempfolder dir;
    tscriptednotifier notes;
    tpublic s(dir.path(), &notes);
    s.zmin = 1;
    s.zmax = 10;
    s.zcount = 3;
    filldraws(s.workdm, {{1, 2, 3}, {4, 5, 6}}, 2024001);
    tzhpage page(s);
    tbus bus;
    attachzhpage(bus, page);
    tbusviews views(bus);
    page.views = &views;
    int32_t viewed = 0;
    bus.attach(tbusreceiver::f_tjq, [&](int32_t m) { viewed += m == wm_datachanged; });

    bus.broadcast(wm_datachanged);
    EXPECT_EQ(page.cb_glqh_items, (std::vector<std::string>{"2024001", "2024002", "未开奖期"}));

    s.zh_result_count = 7;
    bus.broadcast(wm_playwaychanged);
    EXPECT_EQ(s.zh_result_count, 0);

    bus.broadcast(wm_zbsetchanged);
    EXPECT_EQ(notes.messages.back(), "超强组号中缺少常用指标的相关文件。");
    viewed = 0; // the broadcasts reached it too

    adddraw(s.workdm, qh_predict, {1, 2, 3});
    page.n_clearpredictclick();
    EXPECT_EQ(s.workdm.recordcount(), 2);
    EXPECT_EQ(viewed, 1);
}

} // namespace
