#include "u_codec.h"
#include "u_datainfo.h"
#include "u_files.h"
#include "u_inifile.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class DataInfo : public ::testing::Test {
protected:
    ttempfolder dir;

    tcpdatainfo load()
    {
        tcpdatainfo info;
        loaddatainfo(info, dir.path());
        return info;
    }
    std::string file() { return gbktoutf8(dir.read("save/datainfo.ini")); }
};

// Every field away from its default, so that a field that is not written or not read
// shows up as a difference.
tcpdatainfo changed()
{
    tcpdatainfo d;
    d.b_min_tray = 1;
    d.i_skin_index = 3;
    d.b_alarm_active = 0;
    d.i_alarm_delay = 777;
    d.bln_show3d = d.bln_shownet = d.bln_showmark = d.bln_showpoint = d.bln_showpointborder = 0;
    d.b_point_width = 6;
    d.b_point_height = 7;
    d.b_pointborder_width = 2;
    d.b_line_width = 3;
    d.c_point = 0x00FF00;
    d.c_pointborder = -1;
    d.c_line = 123456;
    d.c_mark_font = 42;
    d.b_point_style = 3;
    d.b_mark_font_size = 255;
    d.b_allow = 0;
    d.i_interval = 30000;
    d.b_auto_gxsjq = 1;
    d.b_check_site = 2;
    d.b_update_site = 3;
    d.b_gxsz_clearold = 0;
    d.bln_auto_change_site = false;
    d.i_quick_site = 4;
    d.b_deliver_auto = 1;
    d.b_deliver_button_set = 2;
    d.b_deliver_content = 3;
    d.str_deliver_qqlist = "群一,群二";
    d.str_jhcs_jhqm = "签名";
    d.str_jhcs_hint = "提示 文字";
    d.str_jhcs_zhjhjg = "结果";
    d.str_jhcs_jxz = "进行";
    d.b_jhcs_zhjhgs = 6;
    d.b_jhcs_zhjhjg = 11;
    d.b_jhcs_lccl = 1;
    d.b_jhcs_xsjh = 0;
    d.b_jhcs_xsdms = 0;
    d.b_jhcs_last = 1;
    d.b_jhcs_tj = 0;
    d.b_jhcs_sm = 0;
    d.b_jhcs_cpjc = 1;
    d.i_zh_count_per_row = 8;
    d.i_zhgl_zh_count_per_row = 9;
    d.i_jhcs_font_size = 14;
    d.i_zhjh_font_size = 16;
    for (int i = 0; i < 20; ++i)
        d.zhjh[i] = {"计划" + std::to_string(i), "01,02," + std::to_string(i)};
    for (int k = 0; k < cp_kindcount; ++k) {
        tcpdatainfotype& t = d.cp[k];
        t.str_playway_name = "玩法" + std::to_string(k);
        t.str_playway_site = "135";
        t.str_cpjc = "简称" + std::to_string(k);
        t.b_playsel = 2;
        t.b_jgcl_style = 2;
        t.i_jgcl_qs = 3;
        t.i_jgcl_offset = 1;
        t.b_jgcl_qwh = k % 10;
        t.b_permstyle = 1;
        t.gxsjq = {0, 8000, 1000, 1};
    }
    return d;
}

} // namespace

TEST_F(DataInfo, MissingOrEmptyFileGivesEveryDefault)
{
    for (bool empty : {false, true}) {
        if (empty)
            dir.write("save/datainfo.ini", "");
        tcpdatainfo info = changed();
        loaddatainfo(info, dir.path());
        for (const tcpdatainfotype& t : info.cp) {
            EXPECT_EQ(t.str_playway_name, "原始玩法");
            EXPECT_EQ(t.str_playway_site, "12345");
            EXPECT_EQ(t.b_jgcl_qwh, 1);
            EXPECT_EQ(t.gxsjq.i_gxsjq_over_qs, 5000);
            EXPECT_EQ(t.gxsjq.i_gxsjq_retain_qs, 500);
        }
        EXPECT_EQ(info.str_jhcs_jxz, "计划进行中");
        EXPECT_EQ(info.i_interval, 60000);
        EXPECT_EQ(info.c_point, 255);
        EXPECT_TRUE(info.bln_auto_change_site);
        // combined plans are the one exception: absent items keep what they held
        tcpdatainfo want;
        want.zhjh = changed().zhjh;
        EXPECT_EQ(info, want);
    }
}

// The layout of a fresh file shows every section, key, default and the writing order.
TEST_F(DataInfo, FreshFileHoldsEveryKeyInWritingOrder)
{
    ASSERT_TRUE(savedatainfo(tcpdatainfo(), 0, dir.path()));
    std::string want =
        "[normal]\r\nb_min_tray=0\r\nb_alarm_active=1\r\ni_alarm_delay=5000\r\nb_auto_gxsjq=0\r\n"
        "i_zh_count_per_row=10\r\ni_zhgl_zh_count_per_row=5\r\nb_deliver_auto=0\r\n"
        "b_deliver_button_set=0\r\nstr_deliver_qqlist=\r\nb_deliver_content=0\r\n"
        "str_zhjh_set=$|$|$|$|$|$|$|$|$|$|$|$|$|$|$|$|$|$|$|$\r\n"
        "i_zhjh_font_size=12\r\ni_jhcs_font_size=12\r\nstr_jhcs_jxz=计划进行中\r\n"
        "str_jhcs_jhqm=\r\nstr_jhcs_hint=\r\nstr_jhcs_zhjhjg=\r\nb_jhcs_zhjhgs=5\r\n"
        "b_jhcs_zhjhjg=10\r\nb_jhcs_lccl=0\r\nb_jhcs_xsjh=1\r\nb_jhcs_xsdms=1\r\nb_jhcs_last=0\r\n"
        "b_jhcs_tj=1\r\nb_jhcs_sm=1\r\nb_jhcs_cpjc=0\r\n"
        "[cp_show]\r\ni_skin_index=0\r\n"
        "[cur_cp_info]\r\nb_cur_cpindex=0\r\n"
        "[direct_update]\r\nb_allow=1\r\ni_interval=60000\r\nb_check_site=0\r\nb_update_site=0\r\n"
        "i_quick_site=0\r\nb_gxsz_clearold=1\r\nbln_auto_change_site=1\r\n"
        "[chart_set_info]\r\nbln_show3d=1\r\nbln_shownet=1\r\nbln_showmark=1\r\nbln_showpoint=1\r\n"
        "bln_showpointborder=1\r\nb_point_width=4\r\nb_point_height=4\r\nb_pointborder_width=1\r\n"
        "b_line_width=1\r\nb_point_style=1\r\nc_point=255\r\nc_pointborder=0\r\nc_line=255\r\n"
        "b_mark_font_size=10\r\nc_mark_font=0\r\n";
    for (int k = 0; k < cp_kindcount; ++k)
        want += "[cp" + std::to_string(k) +
                "]\r\nstr_cpjc=\r\nstr_playway_name=原始玩法\r\nstr_playway_site=12345\r\n"
                "b_playsel=0\r\nb_jgcl_style=0\r\ni_jgcl_qs=0\r\ni_jgcl_offset=0\r\nb_jgcl_qwh=1\r\n"
                "b_permstyle=0\r\ngxsjq.b_gxsjq_limit=1\r\ngxsjq.i_gxsjq_over_qs=5000\r\n"
                "gxsjq.i_gxsjq_retain_qs=500\r\ngxsjq.b_gxsjq_overjq=0\r\n";
    EXPECT_EQ(file(), want);
    // Chinese texts are GBK bytes on disk
    EXPECT_NE(dir.read("save/datainfo.ini").find("str_jhcs_jxz=\xBC\xC6\xBB\xAE\xBD\xF8\xD0\xD0\xD6\xD0"),
              std::string::npos);
}

TEST_F(DataInfo, EveryFieldSurvivesSaveAndLoad)
{
    tcpdatainfo saved = changed();
    saved.b_cur_cpindex = 3;
    ASSERT_TRUE(savedatainfo(saved, 3, dir.path()));
    tcpdatainfo back = load();
    EXPECT_EQ(back.cp[3].b_jgcl_style, 2);
    EXPECT_EQ(back.cp[3].b_jgcl_qwh, 3);
    EXPECT_EQ(back.b_point_style, 3);
    // blanks are taken out of the combined plans only
    EXPECT_EQ(back.str_jhcs_hint, "提示 文字");
    EXPECT_EQ(back, saved);

    tcpdatainfo tail;
    tail.cp[3].b_jgcl_style = 2;
    tail.cp[3].b_jgcl_qwh = 7;
    ASSERT_TRUE(savedatainfo(tail, 0, dir.path()));
    EXPECT_EQ(load(), tail);
}

TEST_F(DataInfo, CurrentKindIsTheOneCurrentWhenSaving)
{
    tcpdatainfo info;
    info.b_cur_cpindex = 5;
    ASSERT_TRUE(savedatainfo(info, 9, dir.path()));
    EXPECT_EQ(load().b_cur_cpindex, 9);
    EXPECT_EQ(info.b_cur_cpindex, 5); // the record itself is left alone

    for (const auto& [text, want] : {std::pair{"20", 20}, {"21", 0}, {"255", 0}, {"x", 0}}) {
        dir.write("save/datainfo.ini", std::string("[cur_cp_info]\nb_cur_cpindex=") + text + "\n");
        EXPECT_EQ(load().b_cur_cpindex, want) << text;
    }
}

TEST_F(DataInfo, HandEditedValuesFallBackToDefaults)
{
    dir.write("save/DataInfo.INI", // a name copied from Windows
              "[chart_set_info]\nb_point_width=300\nb_point_height=-1\nb_line_width=12abc\n"
              "b_point_style=0x3\nc_point=-5\n"
              "[direct_update]\nbln_auto_change_site=0\ni_interval= 1000 \n"
              "[CP2]\nB_JGCL_STYLE=2\ngxsjq.b_gxsjq_limit=256\n");
    tcpdatainfo info = load();
    EXPECT_EQ(info.b_point_width, 4);
    EXPECT_EQ(info.b_point_height, 4);
    EXPECT_EQ(info.b_line_width, 1);
    EXPECT_EQ(info.b_point_style, 3);
    EXPECT_EQ(info.c_point, -5);
    EXPECT_FALSE(info.bln_auto_change_site);
    EXPECT_EQ(info.i_interval, 1000);
    EXPECT_EQ(info.cp[2].b_jgcl_style, 2);
    EXPECT_EQ(info.cp[2].gxsjq.b_gxsjq_limit, 1);
}

TEST_F(DataInfo, KeysAlreadyInTheFileKeepTheirLines)
{
    dir.write("save/datainfo.ini", "; mine\r\n[cp3]\r\nb_permstyle=1\r\nown=x\r\n\r\n[normal]\r\nb_min_tray=1\r\n");
    tcpdatainfo info = load();
    EXPECT_EQ(info.cp[3].b_permstyle, 1);
    info.cp[3].b_permstyle = 0;
    ASSERT_TRUE(savedatainfo(info, 0, dir.path()));
    const std::string text = file();
    EXPECT_EQ(text.rfind("; mine\r\n[cp3]\r\nb_permstyle=0\r\nown=x\r\nstr_cpjc=\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("gxsjq.b_gxsjq_overjq=0\r\n\r\n[normal]\r\nb_min_tray=1\r\nb_alarm_active=1\r\n"),
              std::string::npos);
    EXPECT_EQ(tinifile(dir.file("save/datainfo.ini")).readsections().at(2), "cp_show");
}

TEST_F(DataInfo, CombinedPlansEncoding)
{
    tcpdatainfo info;
    info.zhjh[0] = {"方案 一", "01 02"};
    info.zhjh[1] = {"方案二", "03"};
    ASSERT_TRUE(savedatainfo(info, 0, dir.path()));
    std::string want = "str_zhjh_set=方案 一$01 02|方案二$03";
    for (int i = 0; i < 18; ++i)
        want += "|$";
    EXPECT_NE(file().find(want + "\r\n"), std::string::npos);

    tcpdatainfo back = load();
    EXPECT_EQ(back.zhjh[0], (tzhgl_zhjh_item{"方案一", "0102"}));
    EXPECT_EQ(back.zhjh[1], (tzhgl_zhjh_item{"方案二", "03"}));
    for (int i = 2; i < 20; ++i)
        EXPECT_EQ(back.zhjh[i], tzhgl_zhjh_item{}) << i;
}

TEST_F(DataInfo, HandEditedCombinedPlans)
{
    std::string many = "a$1|b|";
    for (int i = 0; i < 25; ++i)
        many += "|n" + std::to_string(i) + "$c";
    dir.write("save/datainfo.ini", "[normal]\nstr_zhjh_set=" + many + "\n");
    tcpdatainfo info = load();
    EXPECT_EQ(info.zhjh[0], (tzhgl_zhjh_item{"a", "1"}));
    EXPECT_EQ(info.zhjh[1], (tzhgl_zhjh_item{"b", ""})); // no "$": a name alone
    EXPECT_EQ(info.zhjh[2], tzhgl_zhjh_item{});
    EXPECT_EQ(info.zhjh[19], (tzhgl_zhjh_item{"n16", "c"})); // items past 20 are ignored

    // fewer items: the rest keep their values
    dir.write("save/datainfo.ini", "[normal]\nstr_zhjh_set=x$y\n");
    loaddatainfo(info, dir.path());
    EXPECT_EQ(info.zhjh[0], (tzhgl_zhjh_item{"x", "y"}));
    EXPECT_EQ(info.zhjh[1], (tzhgl_zhjh_item{"b", ""}));
    EXPECT_EQ(info.zhjh[19], (tzhgl_zhjh_item{"n16", "c"}));
}

TEST_F(DataInfo, ProcInfoIsCreatedReadAndWritten)
{
    EXPECT_EQ(loadprocinfo(dir.path()), 1);
    EXPECT_EQ(dir.read("database/procinfo.ini"), "[basic]\r\ni_proc_bbh=1\r\n");

    ASSERT_TRUE(saveprocinfo(1.5, dir.path()));
    EXPECT_EQ(dir.read("database/procinfo.ini"), "[basic]\r\ni_proc_bbh=1\r\nf_proc_bbh=1.5\r\n");
    EXPECT_EQ(loadprocinfo(dir.path()), 1.5);
    ASSERT_TRUE(saveprocinfo(2, dir.path()));
    EXPECT_EQ(dir.read("database/procinfo.ini"), "[basic]\r\ni_proc_bbh=1\r\nf_proc_bbh=2\r\n");

    dir.write("database/procinfo.ini", "[basic]\nf_proc_bbh=abc\n");
    EXPECT_EQ(loadprocinfo(dir.path()), 1);
}

TEST_F(DataInfo, AFileOverTheLimitIsNotReadAndKept)
{
    std::string huge = "[cp0]\r\nstr_playway_name=大\r\n";
    huge.resize(std::size_t{5} << 20, ';');
    dir.write("save/datainfo.ini", huge);
    tcpdatainfo info;
    const tdatainfoload loaded = loaddatainfo(info, dir.path());
    EXPECT_TRUE(loaded.keep);
    EXPECT_EQ(loaded.message, "设置文件save/datainfo.ini大于4MB，未读取。本次运行使用默认设置，且不会改写该文件。");
    EXPECT_EQ(info, tcpdatainfo());
    EXPECT_FALSE(savedatainfo(info, 0, dir.path()));
    EXPECT_EQ(dir.read("save/datainfo.ini"), huge);
    EXPECT_FALSE(fileexists(dir.file("save/datainfo.ini.bak")));
}

// What the settings boxes let the user type, the file gives back whole at the next start:
// the texts a save writes, and a long one put there by hand, within the file's own cap.
TEST_F(DataInfo, LongTextsAreReadBackWholeAndTheCombinedPlansKeepTheirRoom)
{
    tcpdatainfo saved;
    saved.str_jhcs_hint = std::string(3000, 'h') + "提示";
    saved.str_jhcs_jhqm = "签名" + std::string(1500, 'q');
    saved.str_deliver_qqlist = std::string(20000, '1');
    for (std::size_t i = 0; i < saved.zhjh.size(); ++i)
        saved.zhjh[i] = {"组" + std::to_string(i), std::string(2000, 'p')};
    ASSERT_TRUE(savedatainfo(saved, 0, dir.path()));
    tcpdatainfo info;
    EXPECT_EQ(loaddatainfo(info, dir.path()).message, "");
    EXPECT_EQ(info.str_jhcs_hint, saved.str_jhcs_hint);
    EXPECT_EQ(info.str_jhcs_jhqm, saved.str_jhcs_jhqm);
    EXPECT_EQ(info.str_deliver_qqlist, saved.str_deliver_qqlist);
    EXPECT_EQ(info.zhjh[19].name, "组19");
    EXPECT_EQ(info.zhjh[19].content, std::string(2000, 'p'));

    dir.write("save/datainfo.ini", utf8togbk("[cp0]\r\nstr_playway_name=" + std::string(std::size_t{2} << 20, 'w') + "\r\n"));
    EXPECT_EQ(loaddatainfo(info, dir.path()).message, "");
    EXPECT_EQ(info.cp[0].str_playway_name, std::string(std::size_t{2} << 20, 'w'));
}

// A file of something else: the program's defaults, and the user's file kept as it was.
TEST_F(DataInfo, AFileWithoutTheProgramsSectionsIsBackedUp)
{
    const std::string foreign = utf8togbk("[别的程序]\r\nkey=1\r\n");
    dir.write("save/datainfo.ini", foreign);
    dir.write("save/datainfo.ini.bak", "an older backup");
    tcpdatainfo info = changed();
    const tdatainfoload loaded = loaddatainfo(info, dir.path());
    EXPECT_FALSE(loaded.keep);
    EXPECT_EQ(loaded.message,
              "设置文件save/datainfo.ini中没有本软件的设置，本次运行使用默认设置。原文件已备份为save/datainfo.ini.bak1。");
    EXPECT_EQ(dir.read("save/datainfo.ini.bak1"), foreign);
    EXPECT_EQ(dir.read("save/datainfo.ini.bak"), "an older backup");

    ASSERT_TRUE(savedatainfo(info, 0, dir.path()));
    EXPECT_EQ(loaddatainfo(info, dir.path()).message, "") << "now it holds the program's settings";
    EXPECT_EQ(dir.read("save/datainfo.ini.bak1"), foreign);
    EXPECT_FALSE(fileexists(dir.file("save/datainfo.ini.bak2")));
}

// No copy can be made: the file is then left alone.
TEST_F(DataInfo, AForeignFileThatCannotBeBackedUpIsKept)
{
    dir.write("save/datainfo.ini", "[other]\r\n");
    std::filesystem::permissions(dir.file("save"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    tcpdatainfo info;
    const tdatainfoload loaded = loaddatainfo(info, dir.path());
    std::filesystem::permissions(dir.file("save"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    if (!loaded.keep)
        GTEST_SKIP() << "the folder stays writable for this user";
    EXPECT_EQ(loaded.message, "设置文件save/datainfo.ini中没有本软件的设置，本次运行使用默认设置。原文件无法备份，因此不会改写该文件。");
}

TEST_F(DataInfo, AProcInfoOverTheLimitIsReported)
{
    std::string fault = "unchanged";
    loadprocinfo(dir.path(), &fault);
    EXPECT_EQ(fault, "");
    dir.write("database/procinfo.ini", "[basic]\r\nf_proc_bbh=2\r\n" + std::string(inifile_maxbytes, ';'));
    EXPECT_EQ(loadprocinfo(dir.path(), &fault), 1);
    EXPECT_EQ(fault, "设置文件database/procinfo.ini大于4MB，未读取。本次运行使用默认设置，且不会改写该文件。");
}
