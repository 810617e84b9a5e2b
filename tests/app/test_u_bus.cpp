#include "u_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct tlog {
    std::vector<std::string> calls;
    tbus::thandler handler(const std::string& who)
    {
        return [this, who](int32_t m) { calls.push_back(who + ":" + std::to_string(m)); };
    }
};

TEST(bus, BroadcastFollowsTheReceiversOrderNotTheAttachOrder)
{
    tbus bus;
    tlog log;
    bus.attach(tbusreceiver::f_set, log.handler("set"));
    bus.attach(tbusreceiver::f_zhgl, log.handler("zhgl"));
    bus.attach(tbusreceiver::f_fxd, log.handler("fxd"));
    bus.attach(tbusreceiver::f_main, log.handler("main"));
    bus.attach(tbusreceiver::f_moredb, log.handler("moredb"));
    bus.broadcast(wm_datachanged);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"main:1034", "fxd:1034", "moredb:1034", "zhgl:1034", "set:1034"}));
}

TEST(bus, NotifyviewsReachesOnlyTheThreeAnalysisViews)
{
    tbus bus;
    tlog log;
    const char* names[] = {"main", "fxd", "zh", "tjq", "tdsh", "moredb", "predict", "zhgl", "zbpx", "set"};
    for (int r = 0; r < bus_receivercount; ++r)
        bus.attach(static_cast<tbusreceiver>(r), log.handler(names[r]));
    bus.notifyviews(wm_datachanged);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"fxd:1034", "tjq:1034", "moredb:1034"}));
}

TEST(bus, EachReceiverFinishesBeforeTheNextAndMayDetachWhileItRuns)
{
    tbus bus;
    tlog log;
    // The main window's handler broadcasts nothing but detaches a page; the page is then skipped.
    bus.attach(tbusreceiver::f_main, [&](int32_t m) {
        log.calls.push_back("main:" + std::to_string(m));
        bus.detach(tbusreceiver::f_zh);
        bus.detach(tbusreceiver::f_main);
    });
    bus.attach(tbusreceiver::f_zh, log.handler("zh"));
    bus.attach(tbusreceiver::f_tjq, log.handler("tjq"));
    bus.broadcast(wm_playwaychanged);
    bus.broadcast(wm_zbsetchanged);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"main:1035", "tjq:1035", "tjq:1036"}));
    EXPECT_FALSE(bus.attached(tbusreceiver::f_main));
    EXPECT_TRUE(bus.attached(tbusreceiver::f_tjq));
}

TEST(bus, AttachingAgainReplacesTheHandler)
{
    tbus bus;
    tlog log;
    bus.attach(tbusreceiver::f_zbpx, log.handler("old"));
    bus.attach(tbusreceiver::f_zbpx, log.handler("new"));
    bus.broadcast(wm_selfzbchanged);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"new:1037"}));
}

} // namespace
