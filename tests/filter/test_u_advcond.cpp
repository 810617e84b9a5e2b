// The advanced rows of three-digit games without their dialogs: row texts and formula
// pieces, the composed and parsed texts, the row list's editing, the .fsf files, the 二码
// lists and rules, the import and the filter-assistant formulas.
#include "u_advcond.h"
#include "u_btree_node.h"
#include "u_files.h"
#include "zhpage_testing.h"

namespace {

TEST(AdvCond, RowsOfEachKindGiveTheirTextAndPiece)
{
    const struct {
        tadvrow row;
        const char* text;
        const char* piece;
    } cases[] = {
        {datastylerow(true, 0, {1, 4}), "K-基本类型:ABB,AAA;", "in(e_3zbtz(z_num1,z_num2,z_num3,0),1,4)"},
        {datastylerow(false, 3, {1, 2}), "D-升降组合:升组合,降组合;", "in(e_3zbtz(z_num1,z_num2,z_num3,3),1,2)=0"},
        {datastylerow(false, 2, {2}), "D-隔号类型:两隔;", "in(e_3zbtz(z_num1,z_num2,z_num3,2),2)=0"},
        {dwpprow(true, "13", "0", "79", {2}), "K-13,0,79:2;", "in(in(z_num1,1,3)+in(z_num2,0)+in(z_num3,7,9),2)"},
        {dwpprow(true, "0123", "45", "6789", {2, 3}), "K-0123,45,6789:2,3;",
         "in(in(z_num1,0,1,2,3)+in(z_num2,4,5)+in(z_num3,6,7,8,9),2,3)"},
        // Typed blanks are dropped; a letter stays in the text and out of the formula.
        {dwpprow(true, "1 3", "5a", "9", {1}), "K-13,5a,9:1;", "in(in(z_num1,1,3)+in(z_num2,5)+in(z_num3,9),1)"},
        {zypprow(false, true, {2, 5, 8}, {0}), "D-1|258:0;", "in(e_whzh(0,1,2,5,8),0)=0"},
        {zypprow(true, false, {1, 3, 5, 7, 9}, {2, 3}), "K-0|13579:2,3;", "in(e_whzh(0,0,1,3,5,7,9),2,3)"},
        {twomrow(1, {"27", "38"}, {1}), "1|27,38:1;", "in(in(z_num2%10*10+z_num3%10,27,38),1)"},
        {twomrow(3, {"05", "16"}, {1}), "3|05,16:1;", "in(e_zx2m(05,16),1)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.row.text, c.text);
        EXPECT_EQ(c.row.piece, c.piece);
    }
}

class AdvList : public tzhpagetest {
protected:
    void SetUp() override { page_(0, 9, 3, false); }

    // The two rows of the 定位匹配 and 自由匹配 example, 本级容错 1..1.
    tadvlist example()
    {
        tadvlist l;
        l.add(dwpprow(true, "13", "0", "79", {2}));
        l.add(zypprow(false, true, {2, 5, 8}, {0}));
        l.cb_rc = true;
        l.e_rc_from = "1";
        l.e_rc_to = "1";
        return l;
    }

    // The formula on the one draw a b c.
    int32_t on(const std::string& formula, std::vector<int32_t> draw)
    {
        filldraws(s.workdm, {std::move(draw)}, 2024001);
        s.workdm.last();
        const tnodeptr root = s.mycompiler.compile(formula);
        EXPECT_TRUE(root) << formula;
        return root ? root->evaluate() : -1;
    }
};

TEST_F(AdvList, TheComposedFormulaAppliesTheTolerance)
{
    const tadvlist l = example();
    EXPECT_EQ(l.cond_text(), "E|1-1,K-13,0,79:2;D-1|258:0;");
    const std::string gs = l.cond_gs();
    EXPECT_EQ(gs, "combine_cond(in(in(z_num1,1,3)+in(z_num2,0)+in(z_num3,7,9),2),in(e_whzh(0,1,2,5,8),0)=0,1,1)");
    EXPECT_EQ(on(gs, {1, 4, 5}), 1);
    EXPECT_EQ(on(gs, {1, 0, 5}), 0);

    tadvlist plain = example();
    plain.cb_rc = false;
    EXPECT_EQ(plain.cond_text(), "K-13,0,79:2;D-1|258:0;");
    EXPECT_TRUE(plain.cond_gs().ends_with("=0,0,0)"));
    EXPECT_EQ(tadvlist().cond_text(), "");
    EXPECT_EQ(tadvlist().cond_gs(), "");
}

TEST_F(AdvList, ShowingParsesBothTexts)
{
    const tadvlist l = example();
    tadvlist shown;
    shown.l_total = "5/9";
    shown.show(l.cond_text(), l.cond_gs());
    EXPECT_TRUE(shown.cb_rc);
    EXPECT_EQ(shown.e_rc_from, "1");
    EXPECT_EQ(shown.e_rc_to, "1");
    EXPECT_EQ(shown.rows, l.rows);
    EXPECT_EQ(shown.row_gs, l.row_gs);
    EXPECT_EQ(shown.l_total, "5/9");

    // Commas inside parentheses do not cut; without a prefix the edits keep their texts.
    tadvlist ds;
    ds.e_rc_from = "7";
    ds.show("K-基本类型:ABB,AAA;D-升降组合:升组合,降组合;",
            "combine_cond(in(e_3zbtz(z_num1,z_num2,z_num3,0),1,4),in(e_3zbtz(z_num1,z_num2,z_num3,3),1,2)=0,0,1)");
    EXPECT_FALSE(ds.cb_rc);
    EXPECT_EQ(ds.e_rc_from, "7");
    EXPECT_EQ(ds.row_gs, (std::vector<std::string>{"in(e_3zbtz(z_num1,z_num2,z_num3,0),1,4)",
                                                   "in(e_3zbtz(z_num1,z_num2,z_num3,3),1,2)=0"}));

    // A hand-edited pair of texts: one piece per row all the same; the missing piece is empty
    // and the composed formula no longer compiles, so the run refuses the row.
    tadvlist odd;
    odd.show("K-1,2,3:3;K-4,5,6:3; K-7,8,9:3;", "combine_cond(in(z_num1,1),0,0)");
    ASSERT_EQ(odd.rows.size(), 3u);
    EXPECT_EQ(odd.row_gs, (std::vector<std::string>{"in(z_num1,1)", "", ""}));
    EXPECT_FALSE(s.mycompiler.compile(odd.cond_gs()));
    odd.show("K-1,2,3:3;", "combine_cond(in(z_num1,1),in(z_num2,2),0,0)");
    EXPECT_EQ(odd.row_gs, std::vector<std::string>{"in(z_num1,1)"});
}

TEST_F(AdvList, DeletingSelectsAsTheListAsks)
{
    tadvlist l = example();
    l.select(0);
    EXPECT_EQ(l.l_total, "1/2");
    EXPECT_EQ(l.remove(), -1);
    EXPECT_EQ(l.l_total, "0/1");

    tadvlist three;
    for (int i = 0; i < 3; ++i)
        three.add(zypprow(true, false, {i}, {1}));
    EXPECT_EQ(three.l_total, "3/3");
    three.select(2);
    EXPECT_EQ(three.remove(), 1);
    three.add(zypprow(true, false, {5}, {1}));
    three.select(1);
    EXPECT_EQ(three.remove(), 0);
    EXPECT_EQ(three.rows.size(), three.row_gs.size());
    EXPECT_FALSE(tadvlist().replace(zypprow(true, false, {1}, {1})));
    three.clear();
    EXPECT_EQ(three.l_total, "0/0");
}

// A file that ends early keeps the rows read before it, the message naming the line; the
// file itself is not written. A count that is no number changes nothing.
TEST_F(AdvList, FsfFilesRoundTripAndBrokenOnesKeepWhatWasRead)
{
    const tadvlist l = example();
    const std::string path = dir.file("a.fsf");
    ASSERT_TRUE(l.savefsf(path, notes));
    EXPECT_EQ(*readtextlines(path), (std::vector<std::string>{"2", l.rows[0], l.row_gs[0], l.rows[1], l.row_gs[1], "1",
                                                               "1", "1"}));
    tadvlist loaded;
    ASSERT_EQ(loaded.loadfsf(path, notes), tpartload::whole);
    EXPECT_EQ(loaded.cond_gs(), l.cond_gs());
    EXPECT_EQ(loaded.cond_text(), l.cond_text());
    // The tolerance is ticked by the flag line "1" only, as the file's writer puts it.
    for (const char* flag : {" 1", "1 ", "01", "-1"}) {
        ASSERT_TRUE(savetextlines(path, {"0", flag, "2", "3"}));
        ASSERT_EQ(loaded.loadfsf(path, notes), tpartload::whole);
        EXPECT_FALSE(loaded.cb_rc) << "'" << flag << "'";
        EXPECT_EQ(loaded.e_rc_to, "3");
    }

    const struct {
        std::vector<std::string> file;
        tpartload result;
        std::size_t rows; // of l, in order
        bool rc;
        std::string said;
    } cases[] = {
        {{"2", l.rows[0], l.row_gs[0]}, tpartload::partial, 1, true, "第4行：读取超出文件末尾"},
        {{"2", l.rows[0], l.row_gs[0], l.rows[1], l.row_gs[1], "0"}, tpartload::partial, 2, false,
         "第7行：读取超出文件末尾"},
        {{"2", l.rows[0]}, tpartload::partial, 0, true, "第3行：读取超出文件末尾"},
        {{"x", l.rows[0], l.row_gs[0]}, tpartload::none, 2, true, "第1行：'x' 不是有效的整数值"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        loaded = l;
        loaded.e_rc_from = "kept";
        ASSERT_TRUE(savetextlines(path, c.file));
        const std::string bytes = *readfilebytes(path);
        notes.messages.clear();
        EXPECT_EQ(loaded.loadfsf(path, notes), c.result);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"文件" + path + c.said + "。此前读入的内容已保留。"});
        EXPECT_EQ(loaded.rows, std::vector<std::string>(l.rows.begin(), l.rows.begin() + c.rows));
        EXPECT_EQ(loaded.row_gs, std::vector<std::string>(l.row_gs.begin(), l.row_gs.begin() + c.rows));
        EXPECT_EQ(loaded.cb_rc, c.rc);
        EXPECT_EQ(loaded.e_rc_from, "kept");
        EXPECT_EQ(*readfilebytes(path), bytes);
    }
}

TEST(AdvCond, SelectedRowsLoadBackIntoTheEditor)
{
    const tadvedit ds = parseadvrow(tadvkind::datastyle, "D-连号类型:不连;");
    EXPECT_FALSE(ds.retain);
    EXPECT_EQ(ds.style, 1);
    EXPECT_EQ(ds.values, "不连");
    const tadvedit dw = parseadvrow(tadvkind::dwpp, "K-13,0,79:2;");
    EXPECT_TRUE(dw.retain);
    EXPECT_EQ(dw.boxes, (std::vector<std::string>{"13", "0", "79"}));
    EXPECT_EQ(dw.counts, std::vector<int32_t>{2});
    const tadvedit zy = parseadvrow(tadvkind::zypp, "D-1|258:0,1;");
    EXPECT_TRUE(zy.notlj);
    EXPECT_EQ(zy.values, "258");
    EXPECT_EQ(zy.counts, (std::vector<int32_t>{0, 1}));
    const tadvedit tm = parseadvrow(tadvkind::twom, "3|05,16:1;");
    EXPECT_EQ(tm.style, 3);
    EXPECT_EQ(tm.values, "05,16");
}

TEST(AdvCond, PairListsAndTheirRules)
{
    EXPECT_EQ(twompairs(0).size(), 100u);
    const std::vector<std::string> zx = twompairs(3);
    ASSERT_EQ(zx.size(), 55u);
    EXPECT_EQ(zx[1], "01");
    EXPECT_EQ(zx[10], "11");
    EXPECT_EQ(twomcounts(3), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(twomcounts(1), (std::vector<int32_t>{0, 1}));
    const auto count = [&](auto keep) { return std::count_if(zx.begin(), zx.end(), keep); };
    EXPECT_EQ(count([](const std::string& p) { return twommatch(p, '7'); }), 10);
    EXPECT_EQ(count([](const std::string& p) { return twomtail("阴码", p[1] - '0'); }), 25);
    const struct {
        const char* rule;
        const char* digits;
    } rules[] = {{"奇数", "13579"}, {"质数", "12357"}, {"合数", "04689"}, {"阳码", "12589"},
                 {"中号", "345"},   {"小号", "012"},   {"2路", "258"},   {"选号", ""}};
    for (const auto& r : rules) {
        std::string got;
        for (int32_t u = 0; u <= 9; ++u)
            if (twomtail(r.rule, u))
                got += static_cast<char>('0' + u);
        EXPECT_EQ(got, r.digits) << r.rule;
    }
    EXPECT_EQ(dwppreverse("0123"), "456789");
    EXPECT_EQ(dwppreverse(""), "0123456789");
    EXPECT_EQ(dwppreverse("13"), "02456789");
}

TEST(AdvCond, ImportSkipsShortLinesAndDropsBlanks)
{
    const std::vector<tadvrow> dw = dwppimport({"123", "4 56", "", "7"}, true, {3});
    ASSERT_EQ(dw.size(), 2u);
    EXPECT_EQ(dw[0].text, "K-1,2,3:3;");
    EXPECT_EQ(dw[1].text, "K-4,5,6:3;");
    EXPECT_EQ(dw[1].piece, "in(in(z_num1,4)+in(z_num2,5)+in(z_num3,6),3)");
    const std::vector<tadvrow> zy = zyppimport({"1 3", ""}, false, true, {1});
    ASSERT_EQ(zy.size(), 1u);
    EXPECT_EQ(zy[0].text, "D-1|13:1;");
    EXPECT_EQ(zy[0].piece, "in(e_whzh(0,1,1,3),1)=0");
}

TEST(AdvCond, HandEditedTextsNeverReadPastTheirEnd)
{
    const char* texts[] = {"", "E|", "E|1", "E|-,", ";;; ;", "K-", "D", "3|", "9|x:y;", "K-:,;", "combine_cond(",
                           "combine_cond(,", "combine_cond(in(,0,0)", "combine_cond((((,0,0)", "))),,"};
    for (const char* t : texts) {
        tadvlist l;
        l.show(t, t);
        EXPECT_EQ(l.rows.size(), l.row_gs.size()) << t;
        for (const tadvkind k : {tadvkind::datastyle, tadvkind::dwpp, tadvkind::zypp, tadvkind::twom})
            EXPECT_LE(parseadvrow(k, t).boxes.size(), 3u) << t;
        advpieces(t);
    }
}

TEST(AdvCond, FilterAssistantFormulasAndCaptions)
{
    EXPECT_EQ(datastyleformula(2), "e_3zbtz(z_num1,z_num2,z_num3,2)");
    EXPECT_EQ(datastylecaption(2), "隔号类型(1:不隔;2:两隔;3:三隔;)");
    EXPECT_EQ(datastylecaption(0), "基本类型(1:ABB;2:ABA;3:BBA;4:AAA;5:ABC;)");
    EXPECT_EQ(dwppformula("13", "0", "79"), "in(z_num1,1,3)+in(z_num2,0)+in(z_num3,7,9)");
    EXPECT_EQ(dwppcaption("13", "0", "79"), "定位匹配(13,0,79)");
    EXPECT_EQ(zyppformula(false, {1, 3}), "e_whzh(0,0,1,3)");
    EXPECT_EQ(zyppcaption(true, {1, 3}), "自由匹配(1|13)");
    EXPECT_EQ(twomformula(0, {"27", "38"}), "in(z_num1%10*10+z_num2%10,27,38)");
    EXPECT_EQ(twomformula(3, {"05"}), "e_zx2m(05)");
    EXPECT_EQ(twomcaption(1, {"27", "38"}), "二码过滤(1|27,38)");
    EXPECT_EQ(advkindindex("二码过滤"), 3);
    EXPECT_EQ(advkindindex("其他"), -1);
}

} // namespace
