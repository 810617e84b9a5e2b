#include "u_files.h"
#include "u_zhcheck.h"
#include "u_zhfile.h"
#include "zhpage_testing.h"

namespace {

using ZhFile = tzhpagetest;

TEST(ZhFileFormat, LinesAsThePageWritesThem)
{
    tzhfileset set;
    set.zsel = {1, 1, 1, 0, 0};
    set.zdm = {0, 1, 0, 0, 0};
    set.rcnumlimit = true;
    set.rcnum_from = "1";
    set.rcnum_to = "3";
    tselfzbnode zb;
    zb.name = "name";
    zb.code = "code";
    zb.values = {3, 5, 7};
    zb.tolerance = 1;
    set.regular = {zb};
    zb.name = "my name";
    zb.values.clear();
    zb.tolerance = 0;
    set.self = {zb};
    tselfcond_item hit;
    hit.n = 3;
    hit.numbers = {1, 2, 3};
    hit.hits = {0, 1};
    hit.tolerance = 1;
    set.numrows = {hit};
    set.adv = {{"K-基本类型:ABB;", "combine_cond(in(z_hz,1),0,0)", 2, 1}};
    EXPECT_EQ(zhfilelines(set), (std::vector<std::string>{
                                    "{常规参数}", "1,1,1,0,0\\0,1,0,0,0\\0,0,0,1,1,3\\", "{常用指标}",
                                    "name\\code\\3,5,7\\1", "{自定义指标}", "myname\\code\\\\0", "{出号设置}",
                                    "1,2,3\\0,1\\0\\1", "{尾号设置}", "{高级条件}",
                                    "K-基本类型:ABB;\\combine_cond(in(z_hz,1),0,0)\\2\\1"}));
}

TEST(ZhFileFormat, FieldsWithBlanksOrBackslashesAreQuotedAndReadBackWhole)
{
    tzhfileset set;
    tselfzbnode zb;
    zb.name = "a\\b";
    zb.code = "z_hz + z_kd";
    zb.values = {1};
    set.regular = {zb};
    set.rcnum_from = "1 2";
    set.rcnum_to = "3";
    tzhfileset back;
    std::string error;
    std::size_t badline = 0;
    ASSERT_TRUE(parsezhfile(zhfilelines(set), 0, back, badline, error)) << error;
    EXPECT_EQ(back.regular[0].code, "z_hz + z_kd");
    EXPECT_EQ(back.rcnum_from, "1 2");
    EXPECT_EQ(back.rcnum_to, "3");
}

// A damaged line ends the reading: its number and why, and what was read before it.
TEST(ZhFileFormat, DamagedLinesAreNamedAndWhatCameBeforeIsRead)
{
    struct tcase {
        std::vector<std::string> lines;
        std::size_t line;
        const char* why;
        std::size_t self; // 自定义指标 rows read before it
    };
    std::vector<std::string> toomany = {"{自定义指标}"};
    for (int i = 0; i <= selfzb_rows; ++i)
        toomany.push_back("a\\z_hz\\1\\0");
    const tcase cases[] = {
        {{"{常规参数}", "1,1\\0,0"}, 2, "数据项不足", 0},
        {{"1,1\\0,0\\0,0,0,1,1"}, 1, "数据项不足", 0},
        {{"{常用指标}", "a\\z_hz\\1,x\\0"}, 2, "'x' 不是有效的整数值", 0},
        {{"{出号设置}", "1,256\\1\\0\\0"}, 2, "号码256超出0到255的范围", 0},
        {{"{自定义指标}", "a\\z_hz\\1\\0", "{尾号设置}", "1\\1\\y\\0"}, 4, "'y' 不是有效的整数值", 1},
        {{"{高级条件}", "t\\f\\4\\0"}, 2, "高级条件行号4不存在", 0},
        {toomany, 2002, "条件超过2000条", static_cast<std::size_t>(selfzb_rows)},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.why);
        tzhfileset set;
        std::size_t badline = 0;
        std::string error;
        EXPECT_FALSE(parsezhfile(c.lines, 4, set, badline, error));
        EXPECT_EQ(badline, c.line);
        EXPECT_EQ(error, c.why);
        EXPECT_EQ(set.self.size(), c.self);
    }
}

TEST(ZhFileFormat, NamesGetTheExtensionUnlessTheyHoldIt)
{
    EXPECT_EQ(zhfilename("a"), "a.zh");
    EXPECT_EQ(zhfilename("a.zh.txt"), "a.zh.txt");
    EXPECT_EQ(zhfilename("a.zh"), "a.zh");
}

TEST(RestoreRing, CyclesOverFiveSlots)
{
    tjlq ring;
    EXPECT_TRUE(ring.isempty());
    ring.push();
    EXPECT_EQ(ring.newest, 0);
    EXPECT_TRUE(ring.isempty());
    for (int i = 2; i <= 6; ++i)
        ring.push();
    EXPECT_EQ(ring.newest, 0); // the sixth run writes slot 0 again
    EXPECT_EQ(ring.oldest, 1);
    EXPECT_EQ(ring.count, 4);
    ring.pop();
    EXPECT_EQ(ring.newest, 4);
    EXPECT_EQ(ring.count, 3);
}

TEST_F(ZhFile, ARoundTripRestoresFlagsRowsAndValues)
{
    page_(1, 10, 3, true);
    page->zsel[4] = 0;
    page->zdm[2] = 1;
    page->cb_notequaldist = true;
    page->cb_rcnumlimit = true;
    page->combo_rcnum_from = "1";
    page->combo_rcnum_to = "2";
    regularrow("和值", "z_hz", {6, 7});
    page->tloadzbinfo[0].tolerance = 1;
    selfzb("z_kd", {2, 3}, true);
    s.selfzb_list[1].name = "跨 度";
    selfzb("z_jsgs", {});
    hitrow(false, {1, 2, 3}, {0, 1}, true);
    hitrow(true, {3}, {1}, false, true);
    page->advsel[1] = true;
    page->advrc[1] = true;
    page->advtext[1] = "定位:1";
    page->tfuncpart[1].formula = "in(z_num1,1)";
    ASSERT_TRUE(page->savezhfile(dir.file("set")));

    page->resetzqgl();
    page->cb_notequaldist = false;
    ASSERT_EQ(tpartload::whole, page->loadzhfile(dir.file("set.zh")));
    EXPECT_EQ(page->zsel[4], 0);
    EXPECT_EQ(page->zsel[5], 1);
    EXPECT_EQ(page->zdm[2], 1);
    EXPECT_TRUE(page->cb_notequaldist);
    EXPECT_TRUE(page->cb_rcnumlimit);
    EXPECT_TRUE(page->combo_rcnum_enabled);
    EXPECT_EQ(page->combo_rcnum_to, "2");
    EXPECT_EQ(page->tloadzbinfo[0].selected, 1);
    EXPECT_EQ(page->tloadzbinfo[0].tolerance, 1);
    EXPECT_EQ(page->tloadzbinfo[0].values, (std::vector<int32_t>{6, 7}));
    ASSERT_EQ(s.selfzb_count, 2);
    EXPECT_EQ(s.selfzb_list[1].name, "跨度");
    EXPECT_EQ(s.selfzb_list[1].values, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(s.selfzb_list[2].count(), 0);
    EXPECT_EQ(page->lb_selfzb, (std::vector<std::string>{"跨度  容错  取值：2 3 ", "z_jsgs  取值："}));
    ASSERT_EQ(s.selfcond_count, 1);
    EXPECT_EQ(s.selfcond_list[1].hits, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(page->lb_selfcond, std::vector<std::string>{"号码组:01 02 03   命中个数0 1 容错"});
    ASSERT_EQ(s.selfcond_ws_count, 1);
    EXPECT_EQ(page->lb_wsset, std::vector<std::string>{"尾号组3   命中个数1 (重复尾数不累加)"});
    EXPECT_TRUE(page->advsel[1]);
    EXPECT_TRUE(page->advrc[1]);
    EXPECT_EQ(page->advtext[1], "定位:1");
    EXPECT_EQ(page->tfuncpart[1].formula, "in(z_num1,1)");
    EXPECT_FALSE(page->advsel[0]);
    EXPECT_EQ(page->m_zqkxhm, "01 02 03 05 06 07 08 09 10 ");
    EXPECT_EQ(page->m_zqdm, "02 ");
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(ZhFile, ACommonIndicatorTheTableLacksBecomesASelfDefinedOne)
{
    page_(1, 10, 3, true);
    EXPECT_TRUE(savetextlines(dir.file("old.zh"), {"{常用指标}", "和值\\z_hz\\\\1", "{自定义指标}", "a\\z_kd\\1\\0"}));
    ASSERT_EQ(tpartload::whole, page->loadzhfile(dir.file("old.zh")));
    ASSERT_EQ(s.selfzb_count, 2);
    EXPECT_EQ(s.selfzb_list[2].name, "z_hz");
    EXPECT_EQ(s.selfzb_list[2].count(), 0);
    EXPECT_EQ(s.selfzb_list[2].tolerance, 1);
    EXPECT_EQ(page->lb_selfzb.back(), "z_hz  容错  取值：");
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].rfind("由于用户对组号面版中常用指标的删减", 0), 0u);
    EXPECT_NE(notes.messages[0].find("指标1:z_hz "), std::string::npos);
}

// The distinct field is read as the number it holds; only 1 makes a tail count once.
TEST_F(ZhFile, OnlyADistinctFieldOfOneCountsATailOnce)
{
    page_(1, 30, 3, true);
    EXPECT_TRUE(savetextlines(dir.file("d.zh"), {"{尾号设置}", "3\\1\\1\\0", "3\\1\\2\\0", "3\\1\\0\\0"}));
    ASSERT_EQ(tpartload::whole, page->loadzhfile(dir.file("d.zh")));
    ASSERT_EQ(s.selfcond_ws_count, 3);
    const uint8_t group[] = {3, 13, 25};
    const struct {
        uint8_t stored;
        int32_t hits;
    } rows[] = {{1, 1}, {2, 2}, {0, 2}};
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const tselfcond_item& row = s.selfcond_ws_list[r + 1];
        EXPECT_EQ(row.distinct, rows[r].stored) << r;
        EXPECT_EQ(tailhits(thitrow(row), group, 3), rows[r].hits) << r;
        EXPECT_EQ(page->lb_wsset[r].find("不累加") != std::string::npos, rows[r].stored == 1) << page->lb_wsset[r];
    }
    EXPECT_TRUE(savetextlines(dir.file("e.zh"), {"{尾号设置}", "3\\1\\1\\0", "3\\1\\256\\0"}));
    EXPECT_EQ(page->loadzhfile(dir.file("e.zh")), tpartload::partial);
    EXPECT_EQ(s.selfcond_ws_count, 1) << "a flag no byte holds ends the load at its line";
}

// A bad line 3 ends the load there: the page starts afresh as every load does, what was read
// before the line stays, the message names it, and the file is not written. A file that
// cannot be read changes nothing.
TEST_F(ZhFile, ADamagedFileKeepsWhatWasReadBeforeItsBadLine)
{
    page_(1, 10, 3, true);
    selfzb("z_kd", {2});
    const std::string bad = dir.file("bad.zh");
    EXPECT_TRUE(savetextlines(bad, {"{自定义指标}", "a\\z_hz\\1\\0", "b\\z_jsgs\\x\\0", "c\\z_kd\\3\\0"}));
    const std::string bytes = dir.read("bad.zh");
    EXPECT_EQ(page->loadzhfile(bad), tpartload::partial);
    EXPECT_EQ(notes.messages.back(), "文件" + bad + "第3行：'x' 不是有效的整数值。此前读入的内容已保留。");
    ASSERT_EQ(s.selfzb_count, 1);
    EXPECT_EQ(s.selfzb_list[1].code, "z_hz");
    ASSERT_EQ(page->lb_selfzb.size(), 1u);
    EXPECT_EQ(dir.read("bad.zh"), bytes);
    EXPECT_EQ(page->loadzhfile(dir.file("missing.zh")), tpartload::none);
    EXPECT_EQ(s.selfzb_count, 1);
}

// Hand-edited files: only the six headers written exactly as headers are headers; a blank
// line, a line of blanks or a header with blanks around it is a short line that ends the load
// there, the rows before it kept. A file as the page writes it, ending in CR LF, loads whole.
TEST_F(ZhFile, ABlankLineOrAPaddedHeaderEndsTheLoadAtItsLine)
{
    page_(1, 10, 3, true);
    selfzb("z_kd", {2});
    ASSERT_TRUE(page->savezhfile(dir.file("saved")));
    ASSERT_TRUE(dir.read("saved.zh").ends_with("\r\n"));
    EXPECT_EQ(page->loadzhfile(dir.file("saved.zh")), tpartload::whole);
    EXPECT_EQ(s.selfzb_count, 1);

    struct tcase {
        const char* what;
        std::vector<std::string> lines;
        std::size_t line;
    };
    const std::string a = "a\\z_hz\\1\\0", c = "c\\z_kd\\3\\0";
    const tcase cases[] = {
        {"empty line between rows", {"{自定义指标}", a, "", c}, 3},
        {"line of blanks", {"{自定义指标}", a, "   ", c}, 3},
        {"tab", {"{自定义指标}", a, "\t", c}, 3},
        {"blank before a header", {"{自定义指标}", a, " {出号设置}", "1,2\\1\\0\\0"}, 3},
        {"blank after a header", {"{自定义指标}", a, "{出号设置} ", "1,2\\1\\0\\0"}, 3},
        {"empty line after the last row", {"{自定义指标}", a, ""}, 3},
    };
    for (const tcase& k : cases) {
        SCOPED_TRACE(k.what);
        notes.messages.clear();
        const std::string file = dir.file("hand.zh");
        ASSERT_TRUE(savetextlines(file, k.lines));
        const std::string bytes = dir.read("hand.zh");
        EXPECT_EQ(page->loadzhfile(file), tpartload::partial);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"文件" + file + "第" + std::to_string(k.line) +
                                                          "行：数据项不足。此前读入的内容已保留。"});
        ASSERT_EQ(s.selfzb_count, 1);
        EXPECT_EQ(s.selfzb_list[1].code, "z_hz");
        EXPECT_EQ(s.selfcond_count, 0);
        EXPECT_EQ(dir.read("hand.zh"), bytes);
    }
}

// exitset.zh is written at every close: one loaded only in part is kept byte for byte, and
// the user told, before the close writes it over; the close after that keeps nothing more.
TEST_F(ZhFile, ALastConditionsFileLoadedInPartIsKeptBeforeTheCloseWritesIt)
{
    page_(1, 10, 3, true);
    const std::string exitset = s.exepath + "exitset.zh";
    ASSERT_TRUE(savetextlines(exitset, {"{自定义指标}", "a\\z_hz\\1\\0", "b\\z_jsgs\\x\\0"}));
    const std::string bytes = *readfilebytes(exitset);
    EXPECT_EQ(page->loadzhfile(exitset), tpartload::partial);
    EXPECT_EQ(*readfilebytes(exitset), bytes);
    notes.messages.clear();
    page->saveexit();
    EXPECT_EQ(readfilebytes(exitset + ".bak").value_or(""), bytes);
    EXPECT_EQ(notes.messages,
              std::vector<std::string>{"已损坏的过滤条件文件“" + exitset + "”已原样备份为“" + exitset + ".bak”。"});
    ASSERT_EQ(page->loadzhfile(exitset), tpartload::whole);
    EXPECT_EQ(s.selfzb_count, 1);
    notes.messages.clear();
    page->saveexit();
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_FALSE(fileexists(exitset + ".bak1"));
}

TEST_F(ZhFile, EveryCutOfAFileLoadsWhatItHoldsWithAtMostOneMessage)
{
    page_(1, 10, 3, true);
    page->cb_rcnumlimit = true;
    regularrow("和值", "z_hz", {6, 7});
    selfzb("z_kd", {2, 3}, true);
    hitrow(false, {1, 2, 3}, {0, 1}, true);
    hitrow(true, {3}, {1}, false, true);
    page->advsel[1] = true;
    page->advtext[1] = "定位:1";
    page->tfuncpart[1].formula = "in(z_num1,1)";
    ASSERT_TRUE(page->savezhfile(dir.file("set")));
    const std::string whole = dir.read("set.zh");
    for (std::size_t n = 0; n < whole.size(); ++n) {
        page->resetzqgl();
        s.selfzb_count = 0;
        selfzb("z_jsgs", {1});
        notes.messages.clear();
        dir.write("cut.zh", whole.substr(0, n));
        // Whole or cut at a line, the page holds what the file had up to there, and no row of
        // before the load.
        if (page->loadzhfile(dir.file("cut.zh")) == tpartload::whole) {
            EXPECT_TRUE(notes.messages.empty()) << n;
        } else {
            EXPECT_EQ(notes.messages.size(), 1u) << n;
        }
        ASSERT_LE(s.selfzb_count, 1) << n;
        if (s.selfzb_count == 1) {
            EXPECT_EQ(s.selfzb_list[1].code, "z_kd") << n;
        }
    }
}

TEST_F(ZhFile, GeneralItemsBeyondTheKindAreIgnored)
{
    page_(1, 5, 3, true);
    EXPECT_TRUE(savetextlines(dir.file("wide.zh"), {"1,0,1,0,1,0,0,0\\0,0,0,0,0,1,1\\1,0,0,0,0,3\\"}));
    ASSERT_EQ(tpartload::whole, page->loadzhfile(dir.file("wide.zh")));
    EXPECT_EQ(page->selnums(), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(page->zsel[6], 0);
    EXPECT_EQ(page->zdm[6], 0);
    EXPECT_TRUE(page->cb_nothistory);
}

TEST_F(ZhFile, StepsBackThroughTheRestorePoints)
{
    page_(1, 6, 3, true, {{1, 2, 3}});
    page->cb_notequaldist = true;
    page->b_filterclick(false);
    page->restorelast();
    EXPECT_EQ(notes.messages.back(), "没有过滤条件可供恢复");

    page->cb_notequaldist = false;
    page->b_filterclick(false);
    page->restorelast();
    EXPECT_TRUE(page->cb_notequaldist); // the first run's conditions
    EXPECT_TRUE(page->restorering.isempty());

    for (int i = 0; i < 6; ++i)
        page->b_filterclick(false);
    EXPECT_EQ(page->restorering.count, 4);
    for (int32_t slot = 0; slot < zh_restorepoints; ++slot)
        EXPECT_TRUE(restorepoint(slot));
    const std::string gone = restorepointname(page->restorering.newest == 0 ? 4 : page->restorering.newest - 1);
    std::remove(dir.file(gone).c_str());
    page->restorelast();
    EXPECT_EQ(notes.messages.back(), "恢复上一次过滤条件的相关文件不存在：" + gone);

    page->saveexit();
    EXPECT_TRUE(fileexists(dir.file("exitset.zh")));
    for (int32_t slot = 0; slot < zh_restorepoints; ++slot)
        EXPECT_FALSE(restorepoint(slot));
}

} // namespace
