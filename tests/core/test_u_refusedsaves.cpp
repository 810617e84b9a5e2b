// What a save that skips a file refused at its read says: only a change since the refused
// load settled, once before the close and once at it.
#include "u_refusedsaves.h"

#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(refusedsaves, AChangeSinceTheSettledContentIsSaidOnceAndOnceMoreAtTheClose)
{
    using lines = std::vector<std::string>;
    tscriptednotifier n;
    trefusedsaves r;
    const std::string x = "/p/save/x.ini", y = "/p/save/y.txt";
    const std::string said = droppedchangesmessage(x, "设置");
    EXPECT_EQ(said, "文件“/p/save/x.ini”未能载入，为保护原文件不改写它，之后新建或修改的设置没有保存。");
    EXPECT_FALSE(r.skipped(n, x, std::string("b"), "设置")) << "no baseline: nothing to compare";
    r.settle(x, std::string("a"));
    EXPECT_FALSE(r.skipped(n, x, std::string("a"), "设置")) << "as the load left it";
    EXPECT_TRUE(n.messages.empty());
    EXPECT_TRUE(r.skipped(n, x, std::string("b"), "设置"));
    EXPECT_TRUE(r.skipped(n, x, std::string("c"), "设置"));
    EXPECT_EQ(n.messages, std::vector<std::string>{said}) << "once before the close";
    r.settle(y, lines{"a", "b"});
    EXPECT_FALSE(r.skipped(n, y, lines{"a", "b"}, "计划公式"));
    r.closing();
    EXPECT_TRUE(r.skipped(n, x, std::string("c"), "设置"));
    EXPECT_TRUE(r.skipped(n, x, std::string("c"), "设置"));
    EXPECT_TRUE(r.skipped(n, y, lines{"a"}, "计划公式"));
    EXPECT_EQ(n.messages, (std::vector<std::string>{said, said, droppedchangesmessage(y, "计划公式")}))
        << "and once at the close";
    r.clear();
    EXPECT_FALSE(r.skipped(n, x, std::string("d"), "设置")) << "a new run";
}

} // namespace
