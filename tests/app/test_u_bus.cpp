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

// A page's receiver answers at once while its page shows. Hidden, it notes new draws and
// answers them once when it is flushed before showing; the kind and the indicators it
// answers at once, in their order.
TEST(pagereceiver, AHiddenPageAnswersNewDrawsOnceWhenShown)
{
    struct tcase {
        const char* what;
        std::vector<int32_t> sent;
        std::vector<int32_t> atonce;
        std::vector<int32_t> atflush;
    };
    const tcase cases[] = {
        {"one new draw", {wm_datachanged}, {}, {wm_datachanged}},
        {"new draws, one after another", {wm_datachanged, wm_datachanged, wm_datachanged}, {}, {wm_datachanged}},
        {"start-up",
         {wm_playwaychanged, wm_datachanged, wm_zbsetchanged},
         {wm_playwaychanged, wm_zbsetchanged},
         {wm_datachanged}},
        {"the indicators alone", {wm_selfzbchanged}, {wm_selfzbchanged}, {}},
    };
    for (const tcase& c : cases) {
        std::vector<int32_t> answered;
        bool showing = false;
        tpagereceiver page([&](int32_t m) { answered.push_back(m); }, [&] { return showing; });
        for (int32_t m : c.sent)
            page(m);
        EXPECT_EQ(answered, c.atonce) << c.what;
        EXPECT_EQ(page.stale(), !c.atflush.empty()) << c.what;
        answered.clear();
        page.flush();
        EXPECT_EQ(answered, c.atflush) << c.what;
        EXPECT_FALSE(page.stale()) << c.what;
        EXPECT_EQ(page.answered(), static_cast<int64_t>(c.atonce.size() + c.atflush.size())) << c.what;

        showing = true;
        answered.clear();
        page(wm_datachanged);
        EXPECT_EQ(answered, std::vector<int32_t>{wm_datachanged}) << c.what << ": showing, at once";
    }
}

TEST(pagereceiver, APageShownWithoutFlushAnswersTheNotedChangeFirst)
{
    std::vector<int32_t> answered;
    bool showing = false;
    tpagereceiver page([&](int32_t m) { answered.push_back(m); }, [&] { return showing; });
    page(wm_datachanged);
    showing = true;
    page(wm_zbsetchanged);
    EXPECT_EQ(answered, (std::vector<int32_t>{wm_datachanged, wm_zbsetchanged}));
    EXPECT_FALSE(page.stale());
}
