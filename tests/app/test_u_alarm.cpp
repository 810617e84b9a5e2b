// Alarms without windows: the conditions file per play-way shape, the history file, the
// evaluation and its ring, paging, the builder's texts and the list edits.
#include "u_alarm.h"
#include "u_alarmbuild.h"

#include "u_codec.h"
#include "u_files.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

talarminfodata alarm(const std::string& caption, const std::string& zb, const std::string& param = {},
                     bool addition = false)
{
    return {caption, zb, param, addition};
}

class alarmtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notifier;
    tpublic pub{folder.path(), &notifier};
    talarms a;

    // Kind 1..10 with three positions; the last working draw 2024012: 03 05 01.
    void threepositions()
    {
        usekind(pub, {"测试", 3, 1, 10, 0, 0, 0, 0, 1, "", ""});
        pub.zcount = 3;
        pub.fcount = 0;
        filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 6}, {3, 5, 1}}, 2024010);
    }
};

TEST_F(alarmtest, conditionsfileperplaywayshape)
{
    pub.zcount = 8;
    pub.fcount = 0;
    const std::string path = alarmsetpath(pub);
    EXPECT_EQ(path, folder.file("save/alarm_set_p80.ini"));
    talarmlist six;
    for (int i = 0; i < 6; ++i)
        six.push_back(alarm("a" + std::to_string(i), "z_num1=" + std::to_string(i), "p", i == 1));
    ASSERT_TRUE(savealarmset(path, six));
    const talarmlist three(six.begin(), six.begin() + 3);
    ASSERT_TRUE(savealarmset(path, three));
    const std::string text = gbktoutf8(folder.read("save/alarm_set_p80.ini"));
    EXPECT_NE(text.find("i_count=3"), std::string::npos);
    for (const char* s : {"[data3]", "[data4]", "[data5]"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    EXPECT_EQ(loadalarmset(path), three);
    // A compound of many alarms keeps its whole formula.
    talarmlist longone = {alarm("long", std::string(5000, 'x'))};
    ASSERT_TRUE(savealarmset(path, longone));
    EXPECT_EQ(loadalarmset(path), longone);
    ASSERT_TRUE(savealarmset(path, three));

    folder.write("save/alarm_set_p80.ini", "[basic]\r\ni_count=1\r\n[data0]\r\nstr_caption=x\r\nbln_addition=2\r\n");
    const talarmlist odd = loadalarmset(path);
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_FALSE(odd[0].bln_addition);

    pub.zcount = 5;
    EXPECT_TRUE(loadalarmset(alarmsetpath(pub)).empty());
    EXPECT_FALSE(fileexists(alarmsetpath(pub)));
    for (const char* count : {"-1", "10001", "abc"}) {
        folder.write("save/alarm_set_p80.ini", std::string("[basic]\r\ni_count=") + count + "\r\n");
        EXPECT_TRUE(loadalarmset(path).empty()) << count;
    }

    // A count beyond the alarms of the program is damage: nothing is read and the reason
    // names the file.
    folder.write("save/alarm_set_p80.ini", "[basic]\r\ni_count=10001\r\n[data0]\r\nstr_caption=a\r\n");
    std::string fault;
    EXPECT_TRUE(loadalarmset(path, &fault).empty());
    EXPECT_NE(fault.find("i_count无效"), std::string::npos) << fault;
    EXPECT_NE(fault.find(path), std::string::npos) << fault;

    // A text over 1 MB is read whole, as any other, and a save writes it back the same.
    const std::string big((1 << 20) + 1, 'x');
    folder.write("save/alarm_set_p80.ini", "[basic]\r\ni_count=1\r\n[data0]\r\nstr_caption=c\r\nstr_zb=" + big + "\r\n");
    const talarmlist bigone = {alarm("c", big)};
    EXPECT_EQ(loadalarmset(path, &fault), bigone);
    EXPECT_EQ(fault, "");
    ASSERT_TRUE(savealarmset(path, bigone));
    EXPECT_EQ(loadalarmset(path), bigone);
}

// Every alarm the count names whose section is missing, past the last one or in a gap, reads
// as an empty alarm, and a save writes the list whole.
TEST_F(alarmtest, AlarmsCountedWithoutTheirSectionsReadAsEmptyAlarms)
{
    pub.zcount = 8;
    pub.fcount = 0;
    const std::string path = alarmsetpath(pub);
    const talarminfodata empty;
    const struct {
        const char* what;
        std::string text;
        talarmlist read;
    } cases[] = {
        {"none there", "[basic]\r\ni_count=3\r\n", {empty, empty, empty}},
        {"the last missing", "[basic]\r\ni_count=3\r\n[data0]\r\nstr_caption=a\r\n[data1]\r\nstr_caption=b\r\n",
         {alarm("a", ""), alarm("b", ""), empty}},
        {"a gap", "[basic]\r\ni_count=3\r\n[data0]\r\nstr_caption=a\r\nbln_addition=1\r\n[data2]\r\nstr_zb=z_num1=2\r\n",
         {alarm("a", "", "", true), empty, alarm("", "z_num1=2")}},
        {"the most there may be", "[basic]\r\ni_count=10000\r\n", talarmlist(10000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("save/alarm_set_p80.ini", c.text);
        std::string fault = "not cleared";
        EXPECT_EQ(loadalarmset(path, &fault), c.read);
        EXPECT_EQ(fault, "");
    }
    talarmlist added = cases[2].read;
    added.push_back(alarm("新", "z_num1=3"));
    folder.write("save/alarm_set_p80.ini", cases[2].text);
    ASSERT_TRUE(savealarmset(path, added));
    const std::string text = gbktoutf8(folder.read("save/alarm_set_p80.ini"));
    for (const char* s : {"i_count=4", "[data1]", "[data3]", "str_caption=新"})
        EXPECT_NE(text.find(s), std::string::npos) << s << text;
    EXPECT_EQ(loadalarmset(path), added);
}

TEST_F(alarmtest, historyroundtrip)
{
    const std::string path = alarmcalcpath(pub);
    talarm_calc& c = a.alarm_calc;
    c.b_cur = 7;
    c.str_qs[7] = "2024012期";
    c.history[7] = {alarm("A", "z_num1=3", "0@3@0@5@>@3@0", true), alarm("D", "z_num2>4")};
    c.str_qs[3] = "预测期";
    ASSERT_TRUE(savealarmcalc(path, a));
    const std::string text = gbktoutf8(folder.read("save/alarm_calc.xml"));
    EXPECT_NE(text.find("<history9"), std::string::npos);
    EXPECT_NE(text.find("<history3 str_qs=\"预测期\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("xmlns=\"0\""), std::string::npos);
    EXPECT_NE(text.find("xmlns=\"1\""), std::string::npos);

    talarms back;
    EXPECT_EQ(loadalarmcalc(path, back), "");
    EXPECT_EQ(back.alarm_calc.b_cur, 7);
    EXPECT_EQ(back.alarm_calc.history, c.history);
    EXPECT_EQ(back.alarm_calc.str_qs, c.str_qs);

    // A hand-emptied root leaves the ring; an out-of-range slot number reads 0.
    folder.write("save/alarm_calc.xml", "<?xml version=\"1.0\" encoding=\"GB2312\"?><alarm_calc b_cur=\"2\"/>");
    EXPECT_EQ(loadalarmcalc(path, back), "");
    EXPECT_EQ(back.alarm_calc.b_cur, 7);
    folder.write("save/alarm_calc.xml",
                 "<?xml version=\"1.0\" encoding=\"GB2312\"?><alarm_calc b_cur=\"12\"><history0/></alarm_calc>");
    EXPECT_EQ(loadalarmcalc(path, back), "");
    EXPECT_EQ(back.alarm_calc.b_cur, 0);
    EXPECT_TRUE(back.alarm_calc.history[7].empty()); // missing slots are empty
}

TEST_F(alarmtest, brokenhistoryfileisreportedonceandkept)
{
    const std::string path = alarmcalcpath(pub);
    EXPECT_EQ(loadalarmcalc(path, a), "");
    EXPECT_TRUE(fileexists(path)); // created when missing
    folder.write("save/alarm_calc.xml", "<alarm_calc b_cur=");
    EXPECT_NE(loadalarmcalc(path, a), "");
    EXPECT_EQ(loadalarmcalc(path, a), "");
    EXPECT_FALSE(savealarmcalc(path, a));
    EXPECT_EQ(folder.read("save/alarm_calc.xml"), "<alarm_calc b_cur=");
}

TEST_F(alarmtest, evaluationfillsthenewestslot)
{
    threepositions();
    pub.workdm.setrecno(2);
    a.alarm_list = {alarm("A", "z_num1=3"), alarm("B", "z_num1"), alarm("C", "x+"), alarm("D", "z_num2>4")};
    calcalarms(pub, a);
    const talarm_calc& c = a.alarm_calc;
    EXPECT_EQ(c.b_cur, 1);
    ASSERT_EQ(c.history[1].size(), 2u);
    EXPECT_EQ(c.history[1][0].str_caption, "A");
    EXPECT_EQ(c.history[1][1].str_caption, "D");
    EXPECT_EQ(c.str_qs[1], "2024012期");
    EXPECT_EQ(alarmtitle(c.str_qs[1]), "警报信息（截至2024012期）");
    EXPECT_EQ(a.broken, std::vector<int32_t>{2});
    EXPECT_NE(brokenalarmsmessage(a).find("C"), std::string::npos);
    EXPECT_TRUE(a.pending);
    EXPECT_EQ(a.shownslot, 1);
    EXPECT_EQ(pub.workdm.recno(), 2);

    adddraw(pub.workdm, qh_predict, {3, 0, 0});
    calcalarms(pub, a);
    EXPECT_EQ(a.alarm_calc.str_qs[2], "预测期");
}

TEST_F(alarmtest, ringadvancesonlywhensomethingfired)
{
    threepositions();
    a.alarm_list = {alarm("A", "z_num1=3")};
    for (int i = 0; i < 11; ++i) {
        a.alarm_list[0].str_caption = "A" + std::to_string(i);
        calcalarms(pub, a);
    }
    const talarm_calc& c = a.alarm_calc;
    EXPECT_EQ(c.b_cur, 1);
    EXPECT_EQ(c.history[1][0].str_caption, "A10"); // the first one's slot overwritten
    EXPECT_EQ(alarmtop(c), 2);
    EXPECT_EQ(c.history[alarmtop(c)][0].str_caption, "A1");

    uint8_t shown = c.b_cur;
    for (int i = 0; i < 10; ++i)
        shown = alarmprior(shown); // wraps without stopping
    EXPECT_EQ(shown, c.b_cur);
    EXPECT_EQ(alarmprior(0), 9);
    EXPECT_EQ(alarmnext(c, c.b_cur), c.b_cur);
    EXPECT_EQ(alarmnext(c, 9), 0);

    const talarm_calc before = c;
    a.alarm_list = {alarm("silent", "z_num1=9")};
    calcalarms(pub, a);
    EXPECT_FALSE(a.pending);
    EXPECT_EQ(a.alarm_calc.b_cur, before.b_cur);
    EXPECT_EQ(a.alarm_calc.history, before.history);
    EXPECT_EQ(a.alarm_calc.str_qs, before.str_qs);
}

struct tbuildcase {
    const char* name;
    talarminput in;
    talarmshape shape;
    std::size_t count;
    std::size_t index;
    const char* formula;
    const char* caption;
    const char* param;
};

talarminput with(void (*f)(talarminput&))
{
    talarminput in;
    f(in);
    return in;
}

TEST(alarmbuild, formulascaptionsandparams)
{
    const talarmshape five{5, 1, 10, "普通玩法"}, three16{3, 1, 6, "普通玩法"}, ten{10, 1, 10, "普通玩法"};
    const tbuildcase cases[] = {
        {"omission", with([](talarminput& i) { i.dm_hm = 3; i.dm_qs = 8; }), five, 1, 0,
         "combine_num_ylz(z_num1,z_num2,z_num3,z_num4,z_num5,03)>7", "单码报警：03遗漏8期以上", "0@3@0@8@>@3@0"},
        {"anycount", with([](talarminput& i) { i.dm_style = 1; i.dm_qs = 4; i.dm_cs = 1; }), three16, 6, 3,
         "combine_num_cs(z_num1,z_num2,z_num3,04,4,1)>1", "单码报警：04在近4期内出现次数>1", "0@4@1@4@>@1@0"},
        {"anyonlyone", with([](talarminput& i) { i.dm_style = 1; i.dm_qs = 4; i.dm_cs = 1; i.dm_onlyone = true; }),
         three16, 6, 3, "combine_num_cs(z_num1,z_num2,z_num3,04,4,0)>1", "单码报警：04在近4期内出现次数>1(重复不累加)",
         "0@4@1@4@>@1@1"},
        {"anyomission", with([](talarminput& i) { (void)i; }), ten, 10, 9,
         "combine_num_ylz(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6,z_num7,z_num8,z_num9,z_num10,10)>4",
         "单码10遗漏5期以上", "0@10@0@5@>@3@0"},
        {"group", with([](talarminput& i) { i.kind = 1; i.fs_hm = "02,05,09"; i.fs_qs = 6; }), five, 1, 0,
         "count(e_hmzh(0,02,05,09)=0,6)=6", "号码组报警：号码组：02,05,09遗漏6期以上", "1@02,05,09@0@6@>@3"},
        {"groupcount",
         with([](talarminput& i) { i.kind = 1; i.fs_hm = "02,05,09"; i.fs_qs = 6; i.fs_style = 1; i.fs_compare = "="; i.fs_cs = 2; }),
         five, 1, 0, "count(e_hmzh(0,02,05,09)=3,6)=2", "号码组报警：号码组：02,05,09在近6期内出现次数=2",
         "1@02,05,09@1@6@=@2"},
        {"tail", with([](talarminput& i) { i.kind = 2; i.whz_hm = "48"; i.whz_qs = 4; }), five, 1, 0,
         "count(e_whzh(0,1,4,8)=0,4)=4", "尾号组报警：尾号组：48遗漏4期以上", "2@48@0@4@>@3"},
        {"tailcount", with([](talarminput& i) { i.kind = 2; i.whz_hm = "37"; i.whz_style = 1; }), five, 1, 0,
         "count(e_whzh(0,1,3,7)=2,5)>3", "尾号组报警：尾号组：37在近5期内出现次数>3", "2@37@1@5@>@3"},
        {"odd", with([](talarminput& i) { i.kind = 3; i.xt_w = 1; i.xt_xt = 2; i.xt_qs = 6; }), five, 1, 0,
         "combine_num_ylz(jo(z_num2),0)>5", "形态报警：亚军的形态（单）遗漏6期以上", "3@1@2@6"},
        {"tiger", with([](talarminput& i) { i.kind = 3; i.xt_w = 2; i.xt_xt = 5; }), five, 1, 0,
         "combine_num_ylz(z_num3<z_num8,1)>5", "形态报警：季军的形态（虎）遗漏6期以上", "3@2@5@6"},
        {"values",
         with([](talarminput& i) { i.kind = 4; i.zb_sel = "和尾 z_hw"; i.zb_sub = 2; i.zb_cs_z = "1,3"; i.zb_cs_qs = 10; i.zb_cs_compare = "<"; i.zb_cs_cs = 2; }),
         five, 1, 0, "count(in(z_hw,1,3),10)<2", "指标值出现次数报警：和尾的值（1,3）在近10期内出现次数<2",
         "4@和尾@z_hw@2@1,3@10@<@2"},
        {"heredity", with([](talarminput& i) { i.kind = 4; i.zb_sel = "z_hw"; i.zb_sub = 1; }), five, 1, 0,
         "combine_ycz(z_hw,z_hw)>1", "指标遗传警报：z_hw的当前遗传>=2期", "4@z_hw@z_hw@1@2"},
        {"valueomission", with([](talarminput& i) { i.kind = 4; i.zb_sel = "和值 z_hz"; }), five, 1, 0,
         "count(in(z_hz,1,2),5)=0", "指标值遗漏报警：和值的值（1,2）遗漏5期以上", "4@和值@z_hz@0@1,2@5"},
    };
    for (const tbuildcase& t : cases) {
        const talarmbuilt b = buildalarms(t.in, t.shape);
        ASSERT_EQ(b.formulas.size(), t.count) << t.name << b.error;
        EXPECT_EQ(b.formulas[t.index], t.formula) << t.name;
        EXPECT_EQ(b.captions[t.index], t.caption) << t.name;
        EXPECT_EQ(b.params[t.index], t.param) << t.name;
        EXPECT_FALSE(b.addition);
        // Modifying reads the same fields back.
        talarminput back;
        ASSERT_TRUE(parsealarmparam(t.param, back)) << t.name;
        talarminput same = t.in;
        if (same.kind == 0 && same.dm_hm == 0)
            same.dm_hm = int32_t(t.index) + 1;
        if (same.kind == 4 && same.zb_sel.find(' ') == std::string::npos)
            same.zb_sel += " " + same.zb_sel;
        EXPECT_EQ(buildalarms(back, t.shape).formulas[0], buildalarms(same, t.shape).formulas[0]) << t.name;
    }
}

TEST(alarmbuild, refusals)
{
    const talarmshape plain{5, 1, 10, "普通玩法"}, other{5, 1, 10, "原始玩法"};
    const std::pair<talarminput, const char*> cases[] = {
        {with([](talarminput& i) { i.kind = 3; i.xt_w = 6; i.xt_xt = 4; }), "龙虎形态只适合前五名！"},
        {with([](talarminput& i) { i.kind = 1; i.fs_hm = " "; }), "号码组不能为空！"},
        {with([](talarminput& i) { i.kind = 2; i.whz_hm = ""; }), "尾号组不能为空！"},
        {with([](talarminput& i) { i.kind = 2; i.whz_hm = "4a"; }), "尾号组只能由0-9的数字组成！"},
        {with([](talarminput& i) { i.kind = 4; }), "请先选择指标。"},
        {with([](talarminput& i) { i.kind = 4; i.zb_sel = "a z"; i.zb_yl_z = ""; }), "未选择指标值。"},
        {with([](talarminput& i) { i.kind = 4; i.zb_sel = "a@b z"; }), "指标名称和代码不能含有“@”！"},
        // A draws text whose number the formula needs is converted: no number, nothing built.
        {with([](talarminput& i) { i.dm_qstext = ""; }), "'' 不是有效的整数值"},
        {with([](talarminput& i) { i.dm_style = 1; i.dm_qstext = "abc"; }), "'abc' 不是有效的整数值"},
        {with([](talarminput& i) { i.kind = 3; i.xt_qstext = " "; }), "'' 不是有效的整数值"},
        {with([](talarminput& i) { i.kind = 3; i.xt_w = 6; i.xt_xt = 4; i.xt_qstext = ""; }), "龙虎形态只适合前五名！"},
        {with([](talarminput& i) { i.kind = 4; i.zb_sel = "a z"; i.zb_sub = 1; i.zb_yc_qstext = ""; }),
         "'' 不是有效的整数值"},
        {with([](talarminput& i) { i.kind = 4; i.zb_sub = 1; i.zb_yc_qstext = ""; }), "请先选择指标。"},
    };
    for (const auto& [in, message] : cases) {
        const talarmbuilt b = buildalarms(in, plain);
        EXPECT_EQ(b.error, message);
        EXPECT_TRUE(b.formulas.empty());
    }
    EXPECT_EQ(buildalarms(with([](talarminput& i) { i.kind = 3; i.xt_xt = 4; }), other).error, "龙虎形态只适合普通玩法！");
    // A text that is a number stands in for the field.
    const talarmbuilt b = buildalarms(with([](talarminput& i) { i.kind = 3; i.xt_qstext = " 9 "; }), plain);
    ASSERT_EQ(b.formulas.size(), 1u);
    EXPECT_EQ(b.formulas[0], "combine_num_ylz(z_num1<6,0)>8");
}

// Every draws and count edit the alarm uses: a number is taken as typed (any size, and it
// reads back for 修改), a text that is no number builds nothing with the conversion message.
TEST(alarmbuild, everynumbertextistakenastypedorrefused)
{
    const talarmshape plain{5, 1, 10, "普通玩法"};
    struct tfield {
        const char* name;
        void (*setup)(talarminput&);
        std::optional<std::string> talarminput::*text;
        const char* piece; // what 20000 makes of the formula
    };
    const tfield fields[] = {
        {"dm_qs", [](talarminput& i) { i.dm_hm = 1; }, &talarminput::dm_qstext, ">19999"},
        {"dm_cs", [](talarminput& i) { i.dm_hm = 1; i.dm_style = 1; }, &talarminput::dm_cstext, ")>20000"},
        {"fs_qs", [](talarminput& i) { i.kind = 1; }, &talarminput::fs_qstext, "=0,20000)=20000"},
        {"fs_cs", [](talarminput& i) { i.kind = 1; i.fs_style = 1; }, &talarminput::fs_cstext, ")>20000"},
        {"whz_qs", [](talarminput& i) { i.kind = 2; }, &talarminput::whz_qstext, "=0,20000)=20000"},
        {"whz_cs", [](talarminput& i) { i.kind = 2; i.whz_style = 1; }, &talarminput::whz_cstext, ")>20000"},
        {"xt_qs", [](talarminput& i) { i.kind = 3; }, &talarminput::xt_qstext, ">19999"},
        {"zb_yl_qs", [](talarminput& i) { i.kind = 4; i.zb_sel = "a z"; }, &talarminput::zb_yl_qstext, ",20000)=0"},
        {"zb_yc_qs", [](talarminput& i) { i.kind = 4; i.zb_sel = "a z"; i.zb_sub = 1; }, &talarminput::zb_yc_qstext,
         ">19999"},
        {"zb_cs_qs", [](talarminput& i) { i.kind = 4; i.zb_sel = "a z"; i.zb_sub = 2; }, &talarminput::zb_cs_qstext,
         ",20000)>3"},
        {"zb_cs_cs", [](talarminput& i) { i.kind = 4; i.zb_sel = "a z"; i.zb_sub = 2; }, &talarminput::zb_cs_cstext,
         ")>20000"},
    };
    for (const tfield& f : fields) {
        SCOPED_TRACE(f.name);
        talarminput in;
        f.setup(in);
        in.*f.text = "20000";
        const talarmbuilt b = buildalarms(in, plain);
        ASSERT_EQ(b.formulas.size(), 1u) << b.error;
        EXPECT_TRUE(b.formulas[0].ends_with(f.piece)) << b.formulas[0];
        talarminput back;
        ASSERT_TRUE(parsealarmparam(b.params[0], back)) << b.params[0];
        EXPECT_EQ(buildalarms(back, plain).params, b.params);
        for (const char* bad : {"12a", ""}) {
            in.*f.text = bad;
            const talarmbuilt refused = buildalarms(in, plain);
            EXPECT_EQ(refused.error, "'" + std::string(bad) + "' 不是有效的整数值");
            EXPECT_TRUE(refused.formulas.empty());
        }
    }
    // A hidden count is not read: 遗漏 builds whatever it holds.
    EXPECT_TRUE(buildalarms(with([](talarminput& i) { i.kind = 1; i.fs_cstext = "x"; }), plain).error.empty());
    // Draws less one that 32 bits cannot hold are refused with the range.
    EXPECT_EQ(buildalarms(with([](talarminput& i) { i.kind = 3; i.xt_qstext = "-2147483648"; }), plain).error,
              alarm_drawsrange);
}

TEST(alarmbuild, parametertextsthatdonotfit)
{
    for (const char* p : {"", "7@1", "0@50@0@5@>@3@0", "0@1@0@5@>=@3@0", "0@1@0@x@>@3@0", "1@01@0@5@>", "3@10@0@6",
                          "3@0@0", "4@a@b@3@1", "4@a@b@2@1,2@5@>", "2@48@2@4@>@3"}) {
        talarminput in;
        in.fs_hm = "keep";
        EXPECT_FALSE(parsealarmparam(p, in)) << p;
        EXPECT_EQ(in.fs_hm, "keep");
    }
}

TEST(alarmlist, compoundanddelete)
{
    talarmlist list = {alarm("X", "fx"), alarm("Y", "fy"), alarm("Z", "fz")};
    const talarminfodata c = compoundalarm(list, {0, 1, 2}, 2, "  ");
    EXPECT_EQ(c.str_caption, "条件复合：X、Y、Z的异或关系复合");
    EXPECT_EQ(c.str_zb, "(fx)^(fy)^(fz)");
    EXPECT_TRUE(c.str_param.empty());
    EXPECT_EQ(compoundalarm(list, {0, 2}, 1, "").str_zb, "(fx)#(fz)");
    EXPECT_EQ(compoundalarm(list, {0, 1}, 0, " mine ").str_caption, "mine");

    talarmlist five;
    for (const char* n : {"1", "2", "3", "4", "5"})
        five.push_back(alarm(n, n));
    EXPECT_EQ(deletealarms(five, {0, 2}, 2), 2);
    ASSERT_EQ(five.size(), 3u);
    EXPECT_EQ(five[0].str_caption, "2");
    EXPECT_EQ(five[2].str_caption, "5");
    EXPECT_EQ(deletealarms(five, {1, 2}, 1), -1);
    EXPECT_EQ(five.size(), 1u);
}

} // namespace

namespace {

// Every kind the builder makes compiles and evaluates on a ten-place working set.
TEST_F(alarmtest, everybuiltformulaevaluates)
{
    usekind(pub, {"测试", 10, 1, 10, 0, 0, 0, 0, 1, "", ""});
    pub.zcount = 10;
    filldraws(pub.workdm, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}, 2024001);
    const talarmshape shape{10, 1, 10, "普通玩法"};
    talarminput in;
    for (in.kind = 0; in.kind <= 4; ++in.kind)
        for (int32_t style = 0; style < 2; ++style) {
            in.dm_hm = in.dm_style = in.fs_style = in.whz_style = style;
            in.xt_xt = 4 + style; // 龙, 虎
            in.zb_sel = "和 z_num1+z_num2";
            in.zb_sub = style;
            const talarmbuilt b = buildalarms(in, shape);
            ASSERT_TRUE(b.error.empty()) << b.error;
            for (std::size_t i = 0; i < b.formulas.size(); ++i)
                a.alarm_list.push_back({b.captions[i], b.formulas[i], b.params[i], false});
        }
    in.kind = 4;
    in.zb_sub = 2;
    const talarmbuilt b = buildalarms(in, shape);
    a.alarm_list.push_back({b.captions[0], b.formulas[0], b.params[0], false});
    calcalarms(pub, a);
    EXPECT_TRUE(a.broken.empty()) << a.alarm_list[std::size_t(a.broken.empty() ? 0 : a.broken[0])].str_zb;
}

} // namespace
