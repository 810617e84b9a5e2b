// The user's state files as the main window keeps them: the fix/kill page's choices in
// control.ini, and the plans, prediction schemes and chart library of the play way around
// 玩法设置, a change of kind, packed configurations and the close.
#include "ziz_mainwindow.h"
#include "dialog_testing.h"
#include "fulldisk_testing.h"
#include "f_collectgs.h"
#include "f_cpstyle.h"
#include "f_gxsjq.h"
#include "f_main.h"
#include "gxsjq_testing.h"
#include "f_perm_style.h"
#include "f_mlszh_set.h"
#include "f_predict.h"
#include "f_playsel.h"
#include "f_tdsh.h"
#include "f_zhgl_ssjh_editor.h"
#include "u_alarm.h"
#include "u_codec.h"
#include "u_compression.h"
#include "u_controlini.h"
#include "u_cpstyle.h"
#include "u_datainfo.h"
#include "u_files.h"
#include "u_formulaset.h"
#include "u_gxsjq.h"
#include "u_inifile.h"
#include "u_main.h"
#include "u_mlszhset.h"
#include "u_predict.h"
#include "u_program.h"
#include "u_refusedsaves.h"
#include "u_workdm.h"
#include "ziz_planitem.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalSocket>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class mainstatetest : public tprogramtest {
protected:
    void close()
    {
        notes.answers = {tanswer::yes};
        main().close();
        ASSERT_FALSE(main().isVisible());
    }
    tpublic& pub() { return program->pub(); }
    ttdshtabui& tab(ttdshtab t) { return main().f_tdsh->tab(t); }
    int count(const std::string& text) const { return static_cast<int>(std::count(notes.messages.begin(), notes.messages.end(), text)); }
    bool ondisk(const std::string& relative, const std::string& text) const
    {
        return folder.read(relative).find(utf8togbk(text)) != std::string::npos;
    }
    // Named by the shape what is kept follows (the play way's on an empty table).
    std::string shapesuffix()
    {
        const tshape s = stateshape(pub());
        return std::to_string(s.zcount) + std::to_string(s.fcount);
    }
    std::string predictfile() { return "save/predict_xml_file_" + shapesuffix() + ".xml"; }
    std::string vergridfile() { return "save/vergrid_p" + shapesuffix() + ".vg"; }
    // A plan, a scheme and a chart class in memory, as the pages would leave them.
    void edit(const std::string& name)
    {
        pub().zhgl_ssjh.items[0].mm = "计划" + name;
        tmlszh_fa fa;
        fa.name = "方案" + name;
        pub().mlszh_fa_list = {fa};
        pub().grid_admin.classes.classnames = {"分类" + name};
    }
    // 彩种选择 to kind, as the user picks it.
    void switchto(int kind)
    {
        whenshown<Tf_cpstyle>(main().f_cpstyle, [kind](Tf_cpstyle& d) {
            QTest::mouseClick(d.rb[kind], Qt::LeftButton);
            EXPECT_TRUE(savescreenshot(d, QString("f_main_state_cpstyle%1").arg(kind)));
            QTest::mouseClick(d.b_ok, Qt::LeftButton);
        });
        main().n_cpstyle->trigger();
        ASSERT_EQ(pub().cur_cpindex, kind);
    }
    // A plan and a scheme item of the kind in force on disk, then the node of each in
    // files (plans, schemes or both) made one that its load refuses; the program closed.
    // The files are the plan file and the scheme file of the play way in force.
    struct trefusedfiles {
        std::string plans, schemes; // relative to the program folder
        std::string planfault, schemefault; // the loads' faults, without the element
    };
    trefusedfiles refusenodes(bool plans, bool schemes)
    {
        start();
        pub().zhgl_ssjh.items[0].mm = "计划甲";
        pub().mlszh_fa_list = {magicandformulascheme(10)};
        const trefusedfiles f{"save/zhgl_xml_file.xml", predictfile(), "的属性b_ssjh_fa：25超出0..19",
                              "的属性str_num_param：类别300超出0..255"};
        close();
        program.reset();
        const auto replace = [this](const std::string& relative, const std::string& from, const std::string& to) {
            std::string text = folder.read(relative);
            const std::size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << relative;
            if (at != std::string::npos)
                folder.write(relative, text.replace(at, from.size(), to));
        };
        if (plans)
            replace(f.plans, "b_ssjh_fa=\"0\"", "b_ssjh_fa=\"25\"");
        if (schemes)
            replace(f.schemes, "str_num_param=\"", "str_num_param=\"300\\");
        return f;
    }
    // The refused files of f packed alone as old/old.sst; the program folder then has no save/.
    void packrefusedalone(const trefusedfiles& f, const ttempfolder& old)
    {
        old.write(f.plans, folder.read(f.plans));
        old.write(f.schemes, folder.read(f.schemes));
        ASSERT_EQ(compressfolder(old.file("save"), old.file("old.sst")), sst_packed);
        std::filesystem::remove_all(folder.file("save"));
    }
};

// The fix/kill page's formula sets in the main window: 导入公式文件 reads only the tab's lines
// of a file of any size, each whole, also one longer than the formula edit; 保存公式组 with 否
// after an empty import writes an empty set, and a count past the scheme is refused as
// 0..15; the collection window shows centred on the screen, not over the page.
TEST_F(mainstatetest, FormulaSetsOfAnySizeAnEmptySetAndTheCollectionOnTheScreen)
{
    thirtydraws();
    start();
    main().setWindowState(Qt::WindowNoState);
    main().setGeometry(0, 0, 640, 420);
    main().n_tdsh->trigger();
    QApplication::processEvents();
    Tf_tdsh& page = *main().f_tdsh;
    ttdshtabui& u = tab(ttdshtab::hmtd);
    page.pc_tdsh->setCurrentWidget(u.sheet);
    QApplication::processEvents();
    const auto scheme = [&] {
        std::vector<std::string> out;
        for (int32_t j = 1; j <= 15; ++j)
            out.push_back(page.tdsh().fa(ttdshtab::hmtd).line(u.cb_fa->currentIndex() + 1, j));
        return out;
    };

    std::string bytes;
    std::vector<std::string> formulas;
    for (int32_t k = 1; k <= 15; ++k) {
        formulas.push_back(std::to_string(k % 10 + 1));
        bytes += formulas.back() + "\r\n";
    }
    folder.write("save/big.txt", bytes + std::string(listfile_maxbytes, '\n'));
    notes.messages.clear();
    notes.files = {folder.file("save/big.txt")};
    QTest::mouseClick(u.b_dr, Qt::LeftButton);
    EXPECT_EQ(u.cb_gsgs->currentText().toStdString(), "15");
    EXPECT_EQ(scheme(), formulas);
    EXPECT_EQ(std::count(notes.messages.begin(), notes.messages.end(),
                         readfaultmessage(treadfault::toolarge, folder.file("save/big.txt"), folder.file("save/big.txt"), listfile_maxbytes)),
              0);

    const std::string longline = folder.file("save/long.txt");
    folder.write("save/long.txt", "3\r\n" + std::string(static_cast<std::size_t>(gsline_maxchars) + 1, '7') + "\r\n");
    notes.messages.clear();
    notes.files = {longline};
    QTest::mouseClick(u.b_dr, Qt::LeftButton);
    EXPECT_EQ(scheme()[1], std::string(static_cast<std::size_t>(gsline_maxchars) + 1, '7')); // kept whole
    EXPECT_EQ(u.cb_gsgs->currentText().toStdString(), "2");

    folder.write("save/empty.txt", "");
    notes.files = {folder.file("save/empty.txt")};
    QTest::mouseClick(u.b_dr, Qt::LeftButton);
    ASSERT_EQ(u.cb_gsgs->currentText().toStdString(), "0");
    notes.messages.clear();
    notes.answers = {tanswer::no};
    notes.files = {folder.file("save/none")};
    QTest::mouseClick(u.b_savegsz, Qt::LeftButton);
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    EXPECT_TRUE(notes.files.empty());
    EXPECT_EQ(folder.read("save/none.txt"), "");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.file("save/none.txt")));
    u.cb_gsgs->setEditText("16");
    notes.answers = {tanswer::no};
    notes.files = {folder.file("save/past")};
    QTest::mouseClick(u.b_savegsz, Qt::LeftButton);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"公式个数必须是0到15之间的整数"});
    EXPECT_EQ(notes.files.size(), 1u) << "no file dialog";
    EXPECT_FALSE(std::filesystem::exists(folder.file("save/past.txt")));

    QTest::mouseClick(u.b_collect, Qt::LeftButton);
    QApplication::processEvents();
    Tf_collectgs& c = *page.f_collectgs;
    ASSERT_TRUE(c.isVisible());
    const QRect screen = c.screen()->geometry();
    EXPECT_LE((c.frameGeometry().center() - screen.center()).manhattanLength(), 2)
        << c.frameGeometry().center().x() << "," << c.frameGeometry().center().y();
    savescreenshot(c, "main_tdsh_collectgs_centred");
    c.close();
}

// A faulty formula in a scheme file is said once when the fix/kill page shows, with its line
// and its cause.
TEST_F(mainstatetest, AFaultySchemeFormulaIsSaidOnceWhenThePageShows)
{
    threedraws();
    std::vector<std::string> lines(600, "ref(z_hw,1)");
    lines[1] = "z_hw+";
    EXPECT_TRUE(makefolders(folder.file("save/tdsh")));
    ASSERT_TRUE(savetextlines(folder.file("save/tdsh/hmsh0.txt"), lines));
    start();
    notes.messages.clear();
    main().n_tdsh->trigger();
    ASSERT_TRUE(main().f_tdsh->isVisible());
    EXPECT_EQ(notes.messages, std::vector<std::string>{"第2条公式有误：无法识别公式“z_hw+”"});
}

TEST_F(mainstatetest, WithoutTheFileThePageShowsItsFirstItemsAndTheCloseWritesEveryKeyInOrder)
{
    start();
    for (ttdshtab t : {ttdshtab::hmsh, ttdshtab::hmtd, ttdshtab::lmsh, ttdshtab::fqtd, ttdshtab::hmsw, ttdshtab::xtjs,
                       ttdshtab::selfsh}) {
        EXPECT_EQ(tab(t).cb_fa->currentIndex(), 0);
        EXPECT_EQ(tab(t).cb_lbxs->currentIndex(), 0);
        EXPECT_EQ(tab(t).cb_gsgs->currentText(), "8");
    }
    EXPECT_EQ(tab(ttdshtab::ddtj).cb_gsgs->currentText(), "50");
    EXPECT_EQ(count("读入窗体参数时出现错误！"), 0);
    EXPECT_TRUE(savescreenshot(main(), "f_main_controlini_new"));
    close();
    const std::vector<std::string> keys = tinifile(folder.file("save/control.ini")).readsection("tdsh");
    std::vector<std::string> expected;
    for (const char* t : {"hmsh", "hmtd", "lmsh", "fqtd", "hmsw", "xtjs", "ddtj", "selfsh"})
        for (const char* k : {"fa", "gsgs", "lbxs"})
            if (std::string(t) != "ddtj" || std::string(k) != "lbxs")
                expected.push_back(std::string("i_") + t + "_" + k);
    EXPECT_EQ(keys, expected);
}

TEST_F(mainstatetest, AnIndexPastTheItemsIsSaidOnceAndABadCountKeepsOnlyItsOwnKey)
{
    folder.write("save/control.ini", "[tdsh]\r\ni_hmsh_gsgs=33\r\ni_hmtd_fa=12\r\ni_hmsw_gsgs=7\r\ni_xtjs_lbxs=9\r\n"
                                     "i_ddtj_fa=2\r\n");
    start();
    EXPECT_EQ(tab(ttdshtab::hmsh).cb_gsgs->currentText(), "33");
    EXPECT_EQ(tab(ttdshtab::hmtd).cb_fa->currentText(), "方案一");
    EXPECT_EQ(tab(ttdshtab::xtjs).cb_lbxs->currentIndex(), 0);
    EXPECT_EQ(tab(ttdshtab::ddtj).cb_fa->currentIndex(), 2) << "the other keys still read";
    EXPECT_EQ(count("读入窗体参数时出现错误！"), 1);

    main().n_tdsh->trigger();
    QLineEdit* box = tab(ttdshtab::hmsw).cb_gsgs->lineEdit();
    box->selectAll();
    QTest::keyClicks(box, "7x");
    tab(ttdshtab::selfsh).cb_fa->setCurrentIndex(4);
    EXPECT_TRUE(savescreenshot(main(), "f_main_controlini"));
    close();
    EXPECT_EQ(count("保存窗体参数时出现错误！"), 1);
    const tinifile ini(folder.file("save/control.ini"));
    EXPECT_EQ(ini.readinteger("tdsh", "i_hmsw_gsgs", -1), 7) << "its old value";
    EXPECT_EQ(ini.readinteger("tdsh", "i_hmsw_fa", -1), 0);
    EXPECT_EQ(ini.readinteger("tdsh", "i_xtjs_lbxs", -1), 0);
    EXPECT_EQ(ini.readinteger("tdsh", "i_ddtj_gsgs", -1), 50);
    EXPECT_EQ(ini.readinteger("tdsh", "i_selfsh_fa", -1), 4);
    EXPECT_EQ(ini.readinteger("tdsh", "i_selfsh_gsgs", -1), 8);
}

// A file past the size of a settings file is said once at start, as other settings files
// are, and the close leaves it as it was.
TEST_F(mainstatetest, AControlFileTooLargeIsSaidOnceAtStartAndKept)
{
    const std::string big = "[tdsh]\r\ni_hmsh_gsgs=33\r\n;" + std::string(std::size_t{4} << 20, 'x') + "\r\n";
    folder.write("save/control.ini", big);
    start();
    const std::string said = "设置文件save/control.ini大于4MB，未读取。本次运行使用默认设置，且不会改写该文件。";
    EXPECT_EQ(count(said), 1);
    EXPECT_EQ(tab(ttdshtab::hmsh).cb_gsgs->currentText(), "8") << "the defaults";
    close();
    EXPECT_EQ(count(said), 1);
    EXPECT_EQ(count("保存窗体参数时出现错误！"), 0);
    EXPECT_EQ(count(droppedchangesmessage(controlinifile(pub()), controlini_what)), 0) << "nothing changed";
    EXPECT_TRUE(folder.read("save/control.ini") == big);
}

// A control file that cannot be read is said with its cause and that it will not be
// rewritten; a choice changed since is said lost at the close.
TEST_F(mainstatetest, AnUnreadableControlFileIsSaidWithItsCauseAndTheCloseSaysWhatItDoesNotKeep)
{
    ASSERT_TRUE(makefolders(folder.file("save/control.ini/x")));
    start();
    EXPECT_EQ(count("设置文件save/control.ini无法读取，原因：不是普通文件（是文件夹、管道或设备）。"
                    "本次运行使用默认设置，且不会改写该文件。"),
              1);
    main().n_tdsh->trigger();
    tab(ttdshtab::selfsh).cb_fa->setCurrentIndex(4);
    const std::string lost = droppedchangesmessage(controlinifile(pub()), controlini_what);
    main().n_saveset->trigger(); // cancelled at its file dialog, after the saves
    EXPECT_EQ(count(lost), 1) << "at the first save that skips it";
    close();
    EXPECT_EQ(count(lost), 2) << "and again at the close";
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("save/control.ini/x")));
}

TEST_F(mainstatetest, PlaySelectionSavesThePlayWaysFilesEvenWhenCancelled)
{
    start();
    edit("甲");
    for (const std::string& f : {vergridfile(), std::string("save/zhgl_xml_file.xml"), predictfile()})
        std::filesystem::remove(folder.file(f));
    notes.waits.clear();
    whenshown<Tf_playsel>(main().f_playsel, [this](Tf_playsel& d) {
        EXPECT_EQ(notes.waits.front(), "正保存配置...");
        EXPECT_TRUE(ondisk(vergridfile(), "分类甲"));
        EXPECT_TRUE(ondisk("save/zhgl_xml_file.xml", "计划甲"));
        EXPECT_TRUE(ondisk(predictfile(), "方案甲"));
        EXPECT_TRUE(savescreenshot(d, "f_main_playsel_saved"));
        QTest::mouseClick(d.b_cancel, Qt::LeftButton);
    });
    main().n_playsel->trigger();
    EXPECT_TRUE(ondisk(predictfile(), "方案甲"));
}

TEST_F(mainstatetest, EditsSurviveASwitchOfKindAndBack)
{
    start();
    const auto switchto = [this](int kind) {
        whenshown<Tf_cpstyle>(main().f_cpstyle, [kind](Tf_cpstyle& d) {
            QTest::mouseClick(d.rb[kind], Qt::LeftButton);
            EXPECT_TRUE(savescreenshot(d, QString("f_main_state_cpstyle%1").arg(kind)));
            QTest::mouseClick(d.b_ok, Qt::LeftButton);
        });
        main().n_cpstyle->trigger();
        ASSERT_EQ(pub().cur_cpindex, kind);
    };
    switchto(2);
    edit("甲");
    switchto(5);
    EXPECT_TRUE(pub().zhgl_ssjh.items[0].mm.empty()) << "kind 5 has no plans yet";
    EXPECT_TRUE(pub().mlszh_fa_list.empty());
    switchto(2);
    EXPECT_EQ(pub().zhgl_ssjh.items[0].mm, "计划甲");
    ASSERT_EQ(pub().mlszh_fa_list.size(), 1u);
    EXPECT_EQ(pub().mlszh_fa_list[0].name, "方案甲");
    EXPECT_EQ(pub().grid_admin.classes.classnames, std::vector<std::string>{"分类甲"});
    EXPECT_TRUE(main().f_predict->n_mlszh_clone->isEnabled());
    EXPECT_TRUE(savescreenshot(main(), "f_main_kindswitch"));
}

// A scheme file whose kinds element is empty (edited by hand, or damaged) gives no schemes;
// those made since are written into the current kind's node at the close.
TEST_F(mainstatetest, ASchemeFileWithoutKindsTakesTheSchemesMadeSinceAtTheClose)
{
    start();
    const std::string file = predictfile();
    program.reset();
    const std::string empty = "<?xml version=\"1.0\" encoding=\"GB2312\"?><predict><regular_set/><cpstyle/></predict>";
    folder.write(file, empty);
    start();
    notes.messages.clear();
    main().n_predict->trigger();
    Tf_predict& page = *main().f_predict;
    page.f_mlszh_set->randgs = [] { return randgsplain({0, 0, 0, 0, 0, 0}); };
    whenshown<Tf_mlszh_set>(page.f_mlszh_set, [](Tf_mlszh_set& d) {
        d.e_fa_name->setText("新方案");
        d.b_add->click();
        d.b_ok->click();
    });
    page.b_mlszh_addfa->click();
    ASSERT_FALSE(pub().mlszh_fa_list.empty());
    EXPECT_EQ(pub().mlszh_fa_list.back().name, "新方案");
    EXPECT_TRUE(savescreenshot(main(), "f_main_predict_nokinds"));
    close();
    EXPECT_TRUE(ondisk(file, "新方案")) << folder.read(file);
}

// 排列方式 keeps kind and play way, but the pages reload their files at its broadcast.
TEST_F(mainstatetest, ANewNumberOrderKeepsTheEditsOfThePlansAndSchemes)
{
    start();
    edit("甲");
    whenshown<Tf_perm_style>(main().f_perm_style, [](Tf_perm_style& d) {
        QTest::mouseClick(d.rb_zx, Qt::LeftButton);
        EXPECT_TRUE(savescreenshot(d, "f_main_state_permstyle"));
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_perm_style->trigger();
    EXPECT_EQ(pub().zhgl_ssjh.items[0].mm, "计划甲");
    ASSERT_EQ(pub().mlszh_fa_list.size(), 1u);
    EXPECT_EQ(pub().mlszh_fa_list[0].name, "方案甲");
}

TEST_F(mainstatetest, APackedConfigurationCarriesTheFilesAndBringsThemBack)
{
    start();
    edit("甲");
    notes.files = {folder.file("mine")};
    main().n_saveset->trigger();
    EXPECT_EQ(notes.pickfolders.back(), pub().exepath) << "the save dialog starts in the program folder";
    ASSERT_TRUE(fileexists(folder.file("mine.sst")));
    EXPECT_TRUE(ondisk("save/zhgl_xml_file.xml", "计划甲"));
    EXPECT_TRUE(ondisk(predictfile(), "方案甲"));
    EXPECT_TRUE(ondisk(vergridfile(), "分类甲"));

    edit("乙");
    notes.files = {folder.file("other")};
    main().n_saveset->trigger();
    ASSERT_TRUE(ondisk("save/zhgl_xml_file.xml", "计划乙"));
    notes.files = {folder.file("mine.sst")};
    main().n_loadset->trigger();
    EXPECT_EQ(notes.pickfolders.back(), pub().exepath) << "the open dialog starts in the program folder too";
    EXPECT_EQ(pub().zhgl_ssjh.items[0].mm, "计划甲");
    ASSERT_EQ(pub().mlszh_fa_list.size(), 1u);
    EXPECT_EQ(pub().mlszh_fa_list[0].name, "方案甲");
    EXPECT_EQ(pub().grid_admin.classes.classnames, std::vector<std::string>{"分类甲"});
    EXPECT_TRUE(savescreenshot(main(), "f_main_loadset_state"));
}

// The fix/kill tabs' choices of this run are in the pack, though the close has not yet
// written them to save/control.ini.
TEST_F(mainstatetest, APackedConfigurationHoldsThePageChoicesOfThisRun)
{
    start();
    tab(ttdshtab::hmsh).cb_gsgs->setEditText("17");
    tab(ttdshtab::lmsh).cb_fa->setCurrentIndex(3);
    tab(ttdshtab::hmtd).cb_lbxs->setCurrentIndex(2);
    notes.files = {folder.file("mine")};
    main().n_saveset->trigger();
    ttempfolder packed;
    ASSERT_GT(uncompressfolder(packed.file("save"), folder.file("mine.sst")), 0);
    const tinifile ini(packed.file("save/control.ini"));
    EXPECT_EQ(ini.readinteger("tdsh", "i_hmsh_gsgs", 0), 17);
    EXPECT_EQ(ini.readinteger("tdsh", "i_lmsh_fa", 0), 3);
    EXPECT_EQ(ini.readinteger("tdsh", "i_hmtd_lbxs", 0), 2);
    EXPECT_TRUE(savescreenshot(main(), "f_main_saveset_choices"));
}

// Everything the close writes under save/ differs between two states held in memory; a
// configuration packed in the first and loaded in the second is what the close then writes,
// file by file.
TEST_F(mainstatetest, TheCloseWritesBackEveryFileOfALoadedConfigurationAsItWasPacked)
{
    start();
    const auto editall = [this](const std::string& name, int number) {
        edit(name);
        tzhgl_ssjh_gs_library formula;
        formula.lib_gs = "z_hz+" + std::to_string(number);
        formula.lib_item = "项目" + name;
        pub().ssjh_gs_library = {formula};
        tab(ttdshtab::hmsh).cb_gsgs->setEditText(QString::number(10 + number));
        tab(ttdshtab::lmsh).cb_fa->setCurrentIndex(number);
        // Never holds: an evaluation after the load adds nothing to the alarm history.
        main().alarms.alarm_list = {{"警报" + name, "z_hz<-" + std::to_string(number), "", false}};
        pub().cpdatainfo.i_alarm_delay = 1000 * number;
        tzbcollect& zb = pub().zbcollect;
        if (zb.selfgroups.empty())
            zb.selfgroups.resize(1);
        zb.selfcount = std::max(zb.selfcount, 1);
        zb.selfgroups[0].zb_group = "组" + name;
    };
    editall("甲", 1);
    main().savecontrolini(); // the tab choices are in save/ when the configuration is packed
    // Packed, loaded and packed again: the pages have then put their own state into what the
    // close writes.
    notes.files = {folder.file("mine"), folder.file("mine.sst"), folder.file("mine")};
    main().n_saveset->trigger();
    main().n_loadset->trigger();
    main().n_saveset->trigger();
    ASSERT_TRUE(fileexists(folder.file("mine.sst")));

    editall("乙", 2);
    notes.files = {folder.file("mine.sst")};
    main().n_loadset->trigger();
    EXPECT_TRUE(savescreenshot(main(), "f_main_loadset_closing"));
    close();

    ttempfolder packed;
    ASSERT_GT(uncompressfolder(packed.file("save"), folder.file("mine.sst")), 0);
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packed.file("save"))) {
        if (!entry.is_regular_file())
            continue;
        const std::string relative = std::filesystem::relative(entry.path(), packed.path()).string();
        EXPECT_TRUE(folder.read(relative) == packed.read(relative)) << relative;
        ++compared;
    }
    EXPECT_GE(compared, 9);
}

TEST_F(mainstatetest, TheCloseWritesThePageChoicesFirstAndTheChartLibraryLast)
{
    start();
    edit("甲");
    pub().curdatainfo().str_cpjc = "简称"; // an unchanged file would not be written
    EXPECT_TRUE(savescreenshot(main(), "f_main_state_close"));
    close();
    const auto stamp = [this](const std::string& f) { return std::filesystem::last_write_time(folder.file(f)); };
    const std::vector<std::string> order = {"save/control.ini", "save/datainfo.ini", predictfile(),
                                            "save/zhgl_xml_file.xml", vergridfile()};
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LE(stamp(order[i - 1]), stamp(order[i])) << order[i];
    EXPECT_TRUE(ondisk(predictfile(), "方案甲"));
    EXPECT_TRUE(ondisk("save/zhgl_xml_file.xml", "计划甲"));
    EXPECT_TRUE(ondisk(vergridfile(), "分类甲"));
}

// Each file the close writes, changed and then made to fail: the close names the file and
// the cause, in a box, or on standard error once the session has ended, and counts it.
TEST_F(mainstatetest, ASaveOfTheCloseThatFailsNamesItsFileAndItsCause)
{
    enum class tfault { readonly, noaccess, fulldisk };
    struct tcase {
        const char* what;
        std::function<std::string()> change; // makes the file's content new: its path
        tfault fault;
        const char* says;
    };
    const auto firing = [this] {
        main().alarms.alarm_list = {{"大于零", "z_num1>0", "", false}};
        main().calcalarms();
        EXPECT_TRUE(main().alarms.pending) << "it fired: the history has a new slot";
        return alarmcalcpath(pub());
    };
    const auto newalarm = [this] {
        main().savealarmset(); // the file as the list was
        main().alarms.alarm_list.push_back({"新警报", "z_num1=3", "", false});
        return alarmsetpath(pub());
    };
    const char* readonly = "未能保存：文件是只读的。";
    const char* full = "未能保存：磁盘已满。";
    const tcase cases[] = {
        {"alarm history", firing, tfault::readonly, readonly},
        {"alarm history, full disk", firing, tfault::fulldisk, full},
        {"alarm conditions", newalarm, tfault::readonly, readonly},
        {"page choices", [this] {
             tab(ttdshtab::lmsh).cb_fa->setCurrentIndex(3);
             return controlinifile(pub());
         }, tfault::fulldisk, full},
        {"settings", [this] {
             pub().curdatainfo().str_cpjc = "简称";
             return datainfopath(pub().exepath);
         }, tfault::fulldisk, full},
        {"own indicators", [this] {
             tzbcollect& zb = pub().zbcollect;
             if (zb.selfgroups.empty())
                 zb.selfgroups.resize(1);
             zb.selfcount = std::max(zb.selfcount, 1);
             zb.selfgroups[0].zb_group += "改"; // new whatever the last close could write
             return pub().path("save/selfzbcollect.zbc");
         }, tfault::fulldisk, full},
        {"formula library", [this] {
             tzhgl_ssjh_gs_library formula;
             formula.lib_gs = "z_hz+1";
             formula.lib_item = "项目";
             pub().ssjh_gs_library = {formula};
             return pub().path("save/zhgl_ssjh_gs_library.txt");
         }, tfault::fulldisk, full},
        {"draws", [this] {
             // A correction is written at the close (a new draw is written as it is taken).
             EXPECT_EQ(gxsjqmodify(pub(), 3, "2009003", "01-02-03-04-05-06", "07"), 3);
             return pub().basedm.filename();
         }, tfault::fulldisk, full},
        {"filter conditions", [this] {
             const std::string path = pub().exepath + "exitset.zh";
             EXPECT_TRUE(savetextlines(path, {"上次的条件"}));
             return path;
         }, tfault::fulldisk, full},
        {"filter conditions, read-only", [this] {
             const std::string path = pub().exepath + "exitset.zh";
             EXPECT_TRUE(savetextlines(path, {"上次的条件"}));
             return path;
         }, tfault::readonly, readonly},
        {"filter conditions, mode 000", [this] {
             const std::string path = pub().exepath + "exitset.zh";
             EXPECT_TRUE(savetextlines(path, {"上次的条件"}));
             return path;
         }, tfault::noaccess, "未能保存：没有权限。"},
    };
    for (const tcase& c : cases)
        for (const bool forced : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (forced ? ", session ended" : ", closed by the user"));
            program.reset();
            threedraws();
            start();
            const std::string path = c.change();
            const std::string says = "文件“" + path + "”" + c.says;
            std::optional<tfulldisk> disk;
            if (c.fault != tfault::fulldisk)
                std::filesystem::permissions(path, c.fault == tfault::readonly ? std::filesystem::perms::owner_read
                                                                                : std::filesystem::perms::none);
            else
                disk.emplace(std::vector<std::string>{"." + std::filesystem::path(path).filename().string() + ".tmp"});
            notes.messages.clear();
            if (forced) {
                ::testing::internal::CaptureStderr();
                program->endsession();
                const std::string reported = ::testing::internal::GetCapturedStderr();
                EXPECT_NE(reported.find("riVAvudoz: " + says), std::string::npos) << reported;
                EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
            } else {
                close();
                EXPECT_EQ(count(says), 1) << (notes.messages.empty() ? "" : notes.messages.front());
            }
            EXPECT_TRUE(main().closed());
            EXPECT_TRUE(main().unsaved());
            disk.reset();
            std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        }
}

// 彩种选择 reads the chosen kind's draw file over the table: a draw the program said it keeps
// after a save the full disk refused would be gone. The command says why and ends before its
// dialog, the kind and the draws stay, and the close writes them once there is room. (The file
// is out of issue order, so that each new draw is saved whole, where the full disk strikes.)
TEST_F(mainstatetest, ADrawKeptAfterARefusedSaveStaysThroughTheKindDialog)
{
    const std::string original = drawfilebytes(2009002, 1) + drawfilebytes(2009001, 1);
    folder.write("database/basedata0.rec", original);
    start();
    const std::string full = "文件“" + pub().basedm.filename() + "”未能保存：磁盘已满。";
    const std::vector<int32_t> kept = {2009001, 2009002, 2009003, 2009004};
    {
        tfulldisk disk({"basedata0.rec"});
        whenshown<Tf_gxsjq>(main().f_gxsjq, [&](Tf_gxsjq& g) {
            typeandadddraw(g, "2009003");
            QTest::mouseClick(g.b_return, Qt::LeftButton);
        });
        main().n_gxsjq->trigger();
        EXPECT_EQ(count(full + "新添加的开奖数据仍保留在本软件中，退出时会再次保存。"), 1);
        QLocalSocket socket;
        socket.connectToServer(main().localservername());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write("adddraw\t2009004\t11,12,13,14,15,16,9\n");
        socket.flush();
        ASSERT_TRUE(QTest::qWaitFor([&] { return socket.canReadLine(); }, 5000));
        EXPECT_EQ(socket.readLine().toStdString(), "error " + full + "\n");
        ASSERT_EQ(pub().basedm.issues(), kept);

        for (int attempt = 0; attempt < 2; ++attempt) {
            notes.messages.clear();
            bool opened = false;
            whenshown<Tf_cpstyle>(main().f_cpstyle, [&](Tf_cpstyle& d) {
                opened = d.isVisible();
                if (opened)
                    QTest::mouseClick(d.b_ok, Qt::LeftButton);
            });
            main().n_cpstyle->trigger();
            QCoreApplication::processEvents(); // a dialog not shown: its act runs now
            EXPECT_FALSE(opened);
            EXPECT_EQ(count(full + cpstyle_notchanged), 1);
            EXPECT_EQ(pub().cur_cpindex, 0);
            EXPECT_EQ(pub().basedm.issues(), kept);
        }
        EXPECT_TRUE(savescreenshot(main(), "f_main_kindrefused"));
        EXPECT_EQ(folder.read("database/basedata0.rec"), original);
    }
    notes.answers = {tanswer::yes};
    main().close();
    EXPECT_FALSE(main().unsaved());
    EXPECT_EQ(folder.read("database/basedata0.rec").size(), kept.size() * sizeof(tdraw_rec));
    program.reset();
    start();
    EXPECT_EQ(pub().basedm.issues(), kept);
}

// What the program never said it keeps does not hold the kind dialog: a draw file refused at
// its load (nothing read, nothing to write), and a damaged file whose draws are as loaded and
// whose backup is refused (so it is not rewritten).
TEST_F(mainstatetest, TheKindDialogOpensOverAFileNotReadOrDamagedAndUnchanged)
{
    const std::string draws = drawfilebytes(2009001, 2);
    struct tcase {
        const char* what;
        bool refused; // a folder in the file's place; else a cut piece at the file's end
    };
    for (const tcase& c : {tcase{"refused at its load", true}, tcase{"damaged, its backup refused", false}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder.file("database"));
        std::filesystem::remove(folder.file("save/datainfo.ini")); // each start at kind 0
        const std::string original = draws + std::string(100, '\x01');
        if (c.refused)
            folder.write("database/basedata0.rec/x", "");
        else
            folder.write("database/basedata0.rec", original);
        notes = {};
        start();
        ASSERT_EQ(pub().basedm_loadfailed, c.refused);
        ASSERT_EQ(pub().basedm_damaged, !c.refused);

        tfulldisk disk({"basedata0.rec"});
        struct rlimit old {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldhandler = std::signal(SIGXFSZ, SIG_IGN);
        if (!c.refused) {
            struct rlimit small = old;
            small.rlim_cur = 16; // no copy of the file can be made
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        notes.messages.clear();
        bool opened = false;
        whenshown<Tf_cpstyle>(main().f_cpstyle, [&](Tf_cpstyle& d) {
            opened = d.isVisible();
            QTest::mouseClick(d.rb[5], Qt::LeftButton);
            QTest::mouseClick(d.b_ok, Qt::LeftButton);
        });
        main().n_cpstyle->trigger();
        QCoreApplication::processEvents();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldhandler);

        EXPECT_TRUE(opened);
        EXPECT_EQ(pub().cur_cpindex, 5);
        for (const std::string& m : notes.messages)
            EXPECT_EQ(m.find(cpstyle_notchanged), std::string::npos) << m;
        if (!c.refused) {
            EXPECT_EQ(std::count_if(notes.messages.begin(), notes.messages.end(),
                                    [](const std::string& m) { return m.starts_with("无法备份已损坏的数据文件"); }),
                      1);
            EXPECT_EQ(folder.read("database/basedata0.rec"), original);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(folder.file("database/basedata0.rec")));
        }
        notes.answers = {tanswer::yes};
        main().close();
        program.reset();
    }
}

// 保存用户配置 names the packed file and why it could not be written, as the close does.
TEST_F(mainstatetest, APackedConfigurationThatCannotBeWrittenNamesItsFileAndCause)
{
    start();
    const std::string target = folder.file("mine.sst");
    {
        tfulldisk disk({".mine.sst.tmp"});
        notes.files = {folder.file("mine")};
        main().n_saveset->trigger();
    }
    EXPECT_FALSE(fileexists(target));
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_EQ(notes.messages.back(), "文件“" + target + "”未能保存：磁盘已满。");

    folder.write("mine.sst", "old");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    notes.files = {target};
    main().n_saveset->trigger();
    EXPECT_EQ(notes.messages.back(), "文件“" + target + "”未能保存：文件是只读的。");
    EXPECT_EQ(folder.read("mine.sst"), "old");
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
}

// 保存用户配置 with a file of save/ it cannot read names that file and why in its question:
// 否 writes nothing, 是 packs the rest without it. A file that becomes unreadable after the
// question was answered ends the save whole: it is named with its cause, and nothing written.
TEST_F(mainstatetest, APackedConfigurationNamesAFileOfSaveItCannotReadAndWhy)
{
    start();
    folder.write("save/secret.txt", "mine");
    folder.write("save/notes.txt", "kept");
    const std::string named = "save/secret.txt无法读取（没有权限），不会保存到用户配置中\n";
    for (const tanswer answer : {tanswer::no, tanswer::yes}) {
        notes.messages.clear();
        notes.questions.clear();
        {
            const tunreadable secret(folder, "save/secret.txt");
            notes.files = {folder.file("mine")};
            notes.answers = {answer};
            main().n_saveset->trigger();
        }
        ASSERT_EQ(notes.questions.size(), 1u);
        EXPECT_NE(notes.questions[0].find(named), std::string::npos) << notes.questions[0];
        EXPECT_EQ(fileexists(folder.file("mine.sst")), answer == tanswer::yes);
    }
    EXPECT_TRUE(std::none_of(notes.messages.begin(), notes.messages.end(),
                             [](const std::string& m) { return m.starts_with("用户配置保存失败"); }));
    ttempfolder unpacked;
    ASSERT_GT(uncompressfolder(unpacked.file("save"), folder.file("mine.sst")), 0);
    EXPECT_FALSE(fileexists(unpacked.file("save/secret.txt")));
    EXPECT_EQ(unpacked.read("save/notes.txt"), "kept");
    EXPECT_EQ(folder.read("save/secret.txt"), "mine");

    // Readable when asked (a link is what the question names), unreadable when packed.
    std::filesystem::remove(folder.file("mine.sst"));
    std::filesystem::create_symlink(folder.file("save/notes.txt"), folder.file("save/link.txt"));
    std::optional<tunreadable> later;
    notes.onshow = [&] {
        if (!later && !notes.questions.empty())
            later.emplace(folder, "save/secret.txt");
    };
    notes.messages.clear();
    notes.questions.clear();
    notes.files = {folder.file("mine")};
    notes.answers = {tanswer::yes};
    main().n_saveset->trigger();
    later.reset();
    notes.onshow = {};
    ASSERT_EQ(notes.questions.size(), 1u);
    EXPECT_EQ(notes.questions[0].find("secret.txt"), std::string::npos) << notes.questions[0];
    EXPECT_FALSE(fileexists(folder.file("mine.sst")));
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_EQ(notes.messages.back(), "用户配置保存失败：文件save/secret.txt无法读取，原因：没有权限。");
    EXPECT_EQ(folder.read("save/secret.txt"), "mine");
}

// The same for a folder of save/ it cannot list: the folder is named in the question (its files
// are not known), 否 writes nothing and 是 packs the rest.
TEST_F(mainstatetest, APackedConfigurationNamesAFolderOfSaveItCannotReadAndWhy)
{
    start();
    folder.write("save/mine/notes.txt", "mine");
    folder.write("save/notes.txt", "kept");
    const std::string named = "文件夹save/mine无法读取（没有权限），其中的文件不会保存到用户配置中\n";
    for (const tanswer answer : {tanswer::no, tanswer::yes}) {
        notes.messages.clear();
        notes.questions.clear();
        {
            const tunreadable mine(folder, "save/mine");
            notes.files = {folder.file("mine")};
            notes.answers = {answer};
            main().n_saveset->trigger();
        }
        ASSERT_EQ(notes.questions.size(), 1u);
        EXPECT_NE(notes.questions[0].find(named), std::string::npos) << notes.questions[0];
        EXPECT_EQ(notes.questions[0].find("notes.txt"), std::string::npos) << notes.questions[0];
        EXPECT_EQ(fileexists(folder.file("mine.sst")), answer == tanswer::yes);
    }
    EXPECT_TRUE(std::none_of(notes.messages.begin(), notes.messages.end(),
                             [](const std::string& m) { return m.starts_with("用户配置保存失败"); }));
    ttempfolder unpacked;
    ASSERT_GT(uncompressfolder(unpacked.file("save"), folder.file("mine.sst")), 0);
    EXPECT_FALSE(std::filesystem::exists(unpacked.file("save/mine")));
    EXPECT_EQ(unpacked.read("save/notes.txt"), "kept");
    EXPECT_EQ(folder.read("save/mine/notes.txt"), "mine");
}

// 载入用户配置 that cannot copy a file or folder of the old save/ names it and why, changes
// nothing, and leaves no staging folder behind: a copied folder gets its mode only once its
// contents are in, so the load's own failure removes its copy at once.
TEST_F(mainstatetest, ALoadThatCannotCopyTheOldSaveNamesWhatAndWhyAndLeavesNothingBehind)
{
    start();
    ttempfolder elsewhere;
    elsewhere.write("save/user.txt", "the pack's");
    // The pack lies in the program folder, which the other user of tunreadable may read.
    std::filesystem::create_directories(folder.file("shut"));
    ASSERT_EQ(compressfolder(elsewhere.file("save"), folder.file("shut/cfg.sst")), sst_packed);
    folder.write("save/mine/notes.txt", "mine");
    folder.write("save/secret.txt", "mine");
    for (const char* unreadable : {"save/mine", "save/secret.txt"}) {
        SCOPED_TRACE(unreadable);
        notes.messages.clear();
        {
            const tunreadable closed(folder, unreadable);
            notes.files = {folder.file("shut/cfg.sst")};
            main().n_loadset->trigger();
        }
        EXPECT_EQ(notes.messages, std::vector<std::string>{std::string("载入用户配置失败：无法复制") + unreadable +
                                                           "，原因：没有权限。原有配置未改变。"});
        for (const auto& e : std::filesystem::directory_iterator(folder.path()))
            EXPECT_FALSE(e.path().filename().string().starts_with(".save.")) << e.path();
        EXPECT_FALSE(fileexists(folder.file("save/user.txt")));
        EXPECT_FALSE(std::filesystem::exists(folder.file("save.bak")));
    }
    EXPECT_EQ(folder.read("save/mine/notes.txt"), "mine");
    EXPECT_EQ(folder.read("save/secret.txt"), "mine");

    // A program folder it may read but not write: the load cannot make its staging folder
    // beside save/, names the folder and the cause, and changes nothing.
    notes.messages.clear();
    {
        const tunreadable readonly(folder, "", 0555);
        notes.files = {folder.file("shut/cfg.sst")};
        main().n_loadset->trigger();
    }
    std::string parent = folder.path();
    while (parent.size() > 1 && parent.back() == '/')
        parent.pop_back();
    EXPECT_EQ(notes.messages, std::vector<std::string>{"载入用户配置失败：无法在" + parent +
                                                       "中创建临时文件夹，原因：没有权限。原有配置未改变。"});
    EXPECT_FALSE(fileexists(folder.file("save/user.txt")));

    // A pack the program may not even look at is named with its cause, not said to be missing.
    notes.messages.clear();
    {
        const tunreadable closed(folder, "shut");
        notes.files = {folder.file("shut/cfg.sst")};
        main().n_loadset->trigger();
    }
    EXPECT_EQ(notes.messages, std::vector<std::string>{"载入用户配置失败：无法读取文件" + folder.file("shut/cfg.sst") +
                                                       "，原因：没有权限。"});
    // Nor one it may not read: that says nothing of what the file holds.
    notes.messages.clear();
    {
        const tunreadable closed(folder, "shut/cfg.sst");
        notes.files = {folder.file("shut/cfg.sst")};
        main().n_loadset->trigger();
    }
    EXPECT_EQ(notes.messages, std::vector<std::string>{"载入用户配置失败：无法读取文件" + folder.file("shut/cfg.sst") +
                                                       "，原因：没有权限。"});
    EXPECT_EQ(folder.read("save/secret.txt"), "mine");
}

// A file the start reads that it may not read is named with its cause, each at its own start.
TEST_F(mainstatetest, EveryFileTheStartCannotReadIsNamedWithItsCause)
{
    threedraws();
    start();
    const std::string zbzhxt = "save/zbzhxt_" + std::to_string(stateshape(pub()).zcount) + ".txt";
    close();
    program.reset();
    const std::string files[] = {
        "database/cps.typ",        "save/hnssort.txt",         "save/lwrset.lwr",
        "save/tdsh/hmsh0.txt",     "save/cpplaywayset.cps",    "save/usinggs.mug",
        "save/selfzbcollect.zbc",  zbzhxt,                     "save/zhgl_ssjh_gs_library.txt",
        "save/tyzsdstyle.txt",     "save/property_wh.ini",
    };
    for (const std::string& relative : files) {
        SCOPED_TRACE(relative);
        if (relative == "save/property_wh.ini")
            folder.write(relative, "[2024]\r\n");
        ASSERT_TRUE(std::filesystem::is_regular_file(folder.file(relative)));
        const std::string before = folder.read(relative);
        notes.messages.clear();
        {
            const tunreadable file(folder, relative);
            start();
            close();
            program.reset();
        }
        const auto said = std::find_if(notes.messages.begin(), notes.messages.end(), [&](const std::string& m) {
            return m.find(relative + "无法读") != std::string::npos;
        });
        ASSERT_NE(said, notes.messages.end()) << ::testing::PrintToString(notes.messages);
        EXPECT_NE(said->find("原因：没有权限。"), std::string::npos) << *said;
        EXPECT_EQ(folder.read(relative), before) << "kept as it was";
    }
}

// The temporary folder of the system named so, while this lasts.
class ttmpdir {
public:
    explicit ttmpdir(const std::string& path)
        : old_(qEnvironmentVariable("TMPDIR").toStdString()), had_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        static_cast<void>(qputenv("TMPDIR", QByteArray::fromStdString(path)));
    }
    ~ttmpdir() { had_ ? static_cast<void>(qputenv("TMPDIR", QByteArray::fromStdString(old_))) : static_cast<void>(qunsetenv("TMPDIR")); }
    ttmpdir(const ttmpdir&) = delete;
    ttmpdir& operator=(const ttmpdir&) = delete;

private:
    std::string old_;
    bool had_;
};

// The checks' folders made beside save/ when the temporary folder could not be used.
std::vector<std::string> checkfoldersbeside(const ttempfolder& folder)
{
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        if (e.path().filename().string().starts_with(".save.chk"))
            found.push_back(e.path().filename().string());
    return found;
}

// 载入用户配置 without a usable temporary folder checks beside save/, as the unpacking
// stages there, and leaves nothing behind.
TEST_F(mainstatetest, ALoadWithoutATemporaryFolderChecksBesideSave)
{
    start();
    notes.files = {folder.file("mine")};
    main().n_saveset->trigger();
    ASSERT_TRUE(fileexists(folder.file("mine.sst")));
    const std::string before = folder.read("save/datainfo.ini");
    notes.files = {folder.file("mine.sst")};
    notes.messages.clear();
    {
        const ttmpdir none(folder.file("notemp"));
        main().n_loadset->trigger();
    }
    const auto said = [this](const char* start) {
        return std::any_of(notes.messages.begin(), notes.messages.end(),
                           [start](const std::string& m) { return m.starts_with(start); });
    };
    EXPECT_TRUE(said("用户配置已载入"));
    EXPECT_FALSE(said("载入用户配置失败"));
    EXPECT_EQ(folder.read("save/datainfo.ini"), before);
    EXPECT_EQ(checkfoldersbeside(folder), std::vector<std::string>{});
}

// 保存用户配置 without a usable temporary folder checks beside save/: the pack holds every
// program file and loads back whole.
TEST_F(mainstatetest, ASaveWithoutATemporaryFolderChecksBesideSave)
{
    start();
    notes.messages.clear();
    {
        const ttmpdir none(folder.file("notemp"));
        notes.files = {folder.file("mine")};
        main().n_saveset->trigger();
    }
    EXPECT_EQ(notes.questions, std::vector<std::string>{});
    EXPECT_EQ(notes.messages, std::vector<std::string>{});
    ASSERT_TRUE(fileexists(folder.file("mine.sst")));
    EXPECT_EQ(checkfoldersbeside(folder), std::vector<std::string>{});
    ttempfolder unpacked;
    ASSERT_GT(uncompressfolder(unpacked.file("save"), folder.file("mine.sst")), 0);
    EXPECT_EQ(unpacked.read("save/datainfo.ini"), folder.read("save/datainfo.ini"));
    EXPECT_EQ(unpacked.read("save/control.ini"), folder.read("save/control.ini"));
}

// The program folder may not be written while this lasts (what is in it may), nor may out.
// Root passes every permission check: the program then checks files as another user, who
// owns everything but the program folder itself.
class tfolderlocked {
public:
    tfolderlocked(const ttempfolder& folder, const ttempfolder& out)
        : root_(folder.path()), out_(out.path()), asroot_(::geteuid() == 0)
    {
        if (asroot_) {
            chownall(root_, nobody);
            chownall(out_, nobody);
            static_cast<void>(::lchown(root_.c_str(), 0, 0));
        }
        ::chmod(root_.c_str(), 0755);
        if (!asroot_)
            ::chmod(root_.c_str(), 0555);
        if (asroot_)
            static_cast<void>(::setfsuid(nobody));
    }
    ~tfolderlocked()
    {
        if (asroot_) {
            static_cast<void>(::setfsuid(0));
            chownall(root_, 0);
            chownall(out_, 0);
        }
        ::chmod(root_.c_str(), 0700);
    }
    tfolderlocked(const tfolderlocked&) = delete;
    tfolderlocked& operator=(const tfolderlocked&) = delete;

private:
    static constexpr uid_t nobody = 65534;
    static void chownall(const std::string& root, uid_t user)
    {
        static_cast<void>(::lchown(root.c_str(), user, user));
        for (const auto& e : std::filesystem::recursive_directory_iterator(root))
            static_cast<void>(::lchown(e.path().c_str(), user, user));
    }
    std::string root_, out_;
    bool asroot_;
};

// 保存用户配置 whose check can make its folder neither in the temporary folder nor beside
// save/ names both and why, and writes nothing.
TEST_F(mainstatetest, ASaveWhoseCheckingFolderCannotBeMadeNamesItAndWhyAndWritesNothing)
{
    start();
    ttempfolder out;
    const std::string nowhere = folder.file("notemp");
    notes.messages.clear();
    {
        const ttmpdir none(nowhere);
        const tfolderlocked locked(folder, out);
        notes.files = {out.file("mine")};
        main().n_saveset->trigger();
    }
    EXPECT_EQ(notes.questions, std::vector<std::string>{});
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_EQ(notes.messages.back(), "用户配置保存失败：无法创建检查用的临时文件夹" + nowhere +
                                         "/rivavudoz-check-XXXXXX，原因：所在的文件夹不存在。"
                                         "无法创建检查用的临时文件夹" + folder.path() + ".save.chkXXXXXX，原因：没有权限。");
    EXPECT_FALSE(fileexists(out.file("mine.sst")));
}

// The files of a pack, as unpacked into a folder of their own.
std::vector<std::string> packedfiles(const std::string& pack)
{
    ttempfolder unpacked;
    std::vector<std::string> files;
    if (uncompressfolder(unpacked.file("save"), pack) <= 0)
        return files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(unpacked.file("save")))
        if (e.is_regular_file())
            files.push_back(std::filesystem::relative(e.path(), unpacked.file("save")).string());
    std::sort(files.begin(), files.end());
    return files;
}

// 保存用户配置 whose check cannot write its copies in the temporary folder (a full disk
// there) checks beside save/ and packs every file; when it cannot write beside save/ either,
// it names both folders and why, and writes nothing.
TEST_F(mainstatetest, ASaveWhoseCheckCannotWriteInTheTemporaryFolderChecksBesideSave)
{
    start();
    notes.files = {folder.file("sound")};
    main().n_saveset->trigger();
    const std::vector<std::string> sound = packedfiles(folder.file("sound.sst"));
    ASSERT_GT(sound.size(), 10u);
    const std::string temp = folder.file("tmp");
    std::filesystem::create_directory(temp);
    const ttmpdir tmpdir(temp);
    notes.messages.clear();
    {
        tfulldisk disk({"rivavudoz-check-"});
        notes.files = {folder.file("full")};
        main().n_saveset->trigger();
        EXPECT_TRUE(std::any_of(disk.tried.begin(), disk.tried.end(),
                                [](const std::string& t) { return t.find("/.save.chk") != std::string::npos; }))
            << "the check moved beside save/";
    }
    EXPECT_EQ(notes.questions, std::vector<std::string>{});
    EXPECT_EQ(notes.messages, std::vector<std::string>{});
    EXPECT_EQ(packedfiles(folder.file("full.sst")), sound);
    EXPECT_EQ(checkfoldersbeside(folder), std::vector<std::string>{});
    {
        tfulldisk disk({"rivavudoz-check-", ".save.chk"});
        notes.files = {folder.file("none")};
        main().n_saveset->trigger();
    }
    EXPECT_EQ(notes.questions, std::vector<std::string>{});
    ASSERT_FALSE(notes.messages.empty());
    std::string programfolder = folder.path();
    programfolder.pop_back();
    EXPECT_EQ(notes.messages.back(), "用户配置保存失败：无法在文件夹" + temp + "中写入检查用的文件，原因：磁盘已满。"
                                     "无法在文件夹" + programfolder + "中写入检查用的文件，原因：磁盘已满。");
    EXPECT_FALSE(fileexists(folder.file("none.sst")));
    EXPECT_EQ(checkfoldersbeside(folder), std::vector<std::string>{});
}

// A file of save/ the program reads that cannot be read is the file's fault, named with its
// cause; the check stays in the temporary folder.
TEST_F(mainstatetest, AnUnreadableProgramFileIsNamedWithItsCauseAndTheCheckStays)
{
    start();
    folder.write("save/wz_fq.txt", "1\r\n");
    notes.messages.clear();
    std::vector<std::string> tried;
    {
        tfulldisk disk({});
        const tunreadable secret(folder, "save/wz_fq.txt");
        notes.files = {folder.file("mine")};
        main().n_saveset->trigger();
        tried = disk.tried;
    }
    ASSERT_EQ(notes.questions.size(), 1u);
    EXPECT_NE(notes.questions[0].find("\n文件save/wz_fq.txt无法读取，原因：没有权限\n"), std::string::npos)
        << notes.questions[0];
    EXPECT_TRUE(std::none_of(tried.begin(), tried.end(),
                             [](const std::string& t) { return t.find("/.save.chk") != std::string::npos; }));
    EXPECT_EQ(checkfoldersbeside(folder), std::vector<std::string>{});
}

// 保存用户配置 with save/ gone (moved away, a file, a link to nowhere) says so before anything
// is written, and writes no pack.
TEST_F(mainstatetest, ASaveWithoutSaveSaysSoAndWritesNothing)
{
    start();
    const std::string save = folder.file("save");
    std::string shown = save;
    const std::vector<std::function<void()>> gone = {
        [&] { std::filesystem::rename(save, folder.file("moved")); },
        [&] { folder.write("save", "a file"); },
        [&] { std::filesystem::create_directory_symlink(folder.file("nowhere"), save); },
    };
    for (std::size_t i = 0; i < gone.size(); ++i) {
        std::error_code ec;
        std::filesystem::remove(save, ec);
        gone[i]();
        notes.messages.clear();
        notes.files = {folder.file("mine")};
        main().n_saveset->trigger();
        EXPECT_EQ(notes.messages, std::vector<std::string>{"用户配置保存失败：文件夹" + pub().path("save") +
                                                           "不存在，或不是文件夹。"}) << i;
        EXPECT_FALSE(fileexists(folder.file("mine.sst"))) << i;
        EXPECT_FALSE(std::filesystem::is_directory(save)) << i << ": nothing made it again";
    }
    std::filesystem::remove(save);
    std::filesystem::rename(folder.file("moved"), save);
}

// A pack whose entry uses a file of the program's as a folder: the entry is named and left
// out, the rest loaded; a missing file or a folder chosen to load is said to be one.
TEST_F(mainstatetest, ALoadLeavesOutAnEntryThatUsesAProgramFileAsAFolder)
{
    start();
    ttempfolder source;
    source.write("save/datainfo.ini/x.txt", "x");
    source.write("save/mine.txt", "mine");
    ASSERT_EQ(compressfolder(source.file("save"), source.file("odd.sst")), sst_packed);
    std::filesystem::remove(folder.file("save/datainfo.ini"));
    notes.messages.clear();
    notes.files = {source.file("odd.sst")};
    main().n_loadset->trigger();
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_NE(notes.messages.front().find("以下文件没有载入：\n文件save/datainfo.ini/x.txt所在的save/datainfo.ini"
                                          "是本软件的文件名，不能用作文件夹"),
              std::string::npos)
        << notes.messages.front();
    EXPECT_FALSE(std::filesystem::is_directory(folder.file("save/datainfo.ini")));
    EXPECT_EQ(folder.read("save/mine.txt"), "mine");

    struct tcase {
        std::string chosen;
        std::string says;
    };
    const tcase cases[] = {
        {source.file("missing.sst"), "载入用户配置失败：文件" + source.file("missing.sst") + "不存在。"},
        {source.file("save"), "载入用户配置失败：" + source.file("save") + "是文件夹，不是用户配置文件。"},
    };
    for (const tcase& c : cases) {
        notes.messages.clear();
        notes.files = {c.chosen};
        main().n_loadset->trigger();
        EXPECT_EQ(notes.messages, std::vector<std::string>{c.says}) << c.chosen;
    }
}

// A file whose content did not change is not written, at 保存用户配置 or at the close: on a
// full disk nothing is said of it. A file missing on disk is written all the same.
TEST_F(mainstatetest, FilesThatDidNotChangeAreNotWrittenSoAFullDiskSaysNothingOfThem)
{
    threedraws();
    start();
    close(); // every file of the close is there
    program.reset();
    start();
    const std::vector<std::string> kept = {datainfopath(pub().exepath), pub().path("save/selfzbcollect.zbc"),
                                           controlinifile(pub()), alarmsetpath(pub()), alarmcalcpath(pub()),
                                           pub().path(predictfile()), pub().path("save/zhgl_xml_file.xml"),
                                           pub().path(vergridfile())};
    const std::string library = pub().path("save/zhgl_ssjh_gs_library.txt");
    ASSERT_TRUE(fileexists(library));
    std::filesystem::remove(library);
    tfulldisk disk({".tmp"});
    EXPECT_TRUE(savescreenshot(main(), "f_main_unchangedfiles"));
    notes.messages.clear();
    main().n_saveset->trigger(); // and cancelled at its file dialog
    close();
    const auto said = [this](const std::string& path) {
        return std::count_if(notes.messages.begin(), notes.messages.end(),
                             [&](const std::string& m) { return m.find("“" + path + "”") != std::string::npos; });
    };
    for (const std::string& path : kept) {
        EXPECT_EQ(said(path), 0) << path;
        const std::string temp = "/." + std::filesystem::path(path).filename().string() + ".tmp";
        EXPECT_TRUE(std::none_of(disk.tried.begin(), disk.tried.end(),
                                 [&](const std::string& t) { return t.find(temp) != std::string::npos; }))
            << "written: " << path;
    }
    EXPECT_EQ(said(library), 2) << "missing on disk: written at both";
    EXPECT_TRUE(main().unsaved()) << "the draws could not be written";
}

std::vector<std::string> containing(const std::vector<std::string>& texts, const std::string& part)
{
    std::vector<std::string> found;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                 [&part](const std::string& t) { return t.find(part) != std::string::npos; });
    return found;
}

// A plan file and a scheme file whose kind-0 nodes the start refused, saved at kind 2: the
// save names both nodes and packs the files as they are; the pack loads whole at kind 2 and,
// in a fresh program folder, at kind 0, naming the nodes, whose own load then refuses them
// there as it did where the pack came from.
TEST_F(mainstatetest, APackSavedAtAnotherKindNamesItsRefusedNodesAndLoadsWholeAtEitherKind)
{
    const trefusedfiles f = refusenodes(true, true);
    start();
    ASSERT_EQ(pub().cur_cpindex, 0);
    const std::string kind0 = "彩种“" + pub().cpstylelist[0].cpname + "”（cp0）";
    const std::string z = std::to_string(stateshape(pub()).zcount);
    const std::string nodes = "文件" + f.schemes + "中" + kind0 +
                              "的魔力定杀方案：元素“predict/cpstyle/cp0/mls/mlszh_fa0/data0”" + f.schemefault +
                              "\n文件" + f.plans + "中" + kind0 + "位数" + z + "的计划：元素“zhgl/cpstyle/cp0/ssjh/p" +
                              z + "/zhgl_ssjh_items0”" + f.planfault;
    switchto(2);
    notes.messages.clear();
    notes.questions.clear();
    notes.files = {folder.file("mine")};
    main().n_saveset->trigger();
    EXPECT_EQ(notes.questions, std::vector<std::string>{});
    EXPECT_EQ(notes.messages, std::vector<std::string>{"用户配置已保存。以下计划或方案无法载入，其文件已按原样保存，"
                                                       "载入这份配置后仍无法载入：\n" + nodes});
    const std::string plans = folder.read(f.plans), schemes = folder.read(f.schemes);
    ttempfolder packed;
    ASSERT_GT(uncompressfolder(packed.file("save"), folder.file("mine.sst")), 0);
    EXPECT_TRUE(packed.read(f.plans) == plans);
    EXPECT_TRUE(packed.read(f.schemes) == schemes);
    EXPECT_TRUE(savescreenshot(main(), "f_main_saveset_refusednodes"));

    for (const int kind : {2, 0}) {
        SCOPED_TRACE(kind);
        if (kind == 0) {
            program.reset();
            std::filesystem::remove_all(folder.file("save"));
            start();
            ASSERT_EQ(pub().cur_cpindex, 0);
        }
        notes.messages.clear();
        notes.files = {folder.file("mine.sst")};
        main().n_loadset->trigger();
        ASSERT_FALSE(notes.messages.empty());
        EXPECT_TRUE(notes.messages[0].starts_with("用户配置已载入")) << notes.messages[0];
        EXPECT_TRUE(notes.messages[0].ends_with("。\n以下计划或方案无法载入，其文件已按原样放入save中：\n" + nodes))
            << notes.messages[0];
        EXPECT_EQ(containing(notes.messages, "失败"), std::vector<std::string>{});
        EXPECT_EQ(pub().cur_cpindex, kind);
        EXPECT_TRUE(folder.read(f.plans) == plans);
        EXPECT_TRUE(folder.read(f.schemes) == schemes);
        // The reload, then the pages at the broadcast, load the node of the kind in force.
        EXPECT_EQ(containing(notes.messages, "文件" + pub().path(f.plans) + "：元素“zhgl/cpstyle/cp0/").empty(), kind != 0);
        EXPECT_EQ(containing(notes.messages, "文件" + pub().path(f.schemes) + "：元素“predict/cpstyle/cp0/").empty(),
                  kind != 0);
    }
    EXPECT_TRUE(savescreenshot(main(), "f_main_loadset_refusednodes"));
    close();
    EXPECT_TRUE(folder.read(f.plans) == plans);
    EXPECT_TRUE(folder.read(f.schemes) == schemes);
}

// 载入用户配置 of a pack whose node of the kind in force its load refuses: the node's box is
// shown once, after the load's notice.
TEST_F(mainstatetest, ARefusedNodeOfALoadedPackIsSaidOnceAfterTheNotice)
{
    const trefusedfiles f = refusenodes(true, true);
    ttempfolder old;
    packrefusedalone(f, old);
    start();
    ASSERT_EQ(pub().cur_cpindex, 0);
    notes.messages.clear();
    notes.files = {old.file("old.sst")};
    main().n_loadset->trigger();
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_TRUE(notes.messages[0].starts_with("用户配置已载入")) << notes.messages[0];
    for (const std::string& path : {pub().path(f.plans), pub().path(f.schemes)}) {
        const std::vector<std::string> said = containing(notes.messages, "文件" + path + "：元素");
        EXPECT_EQ(said.size(), 1u) << path;
        EXPECT_EQ(containing({notes.messages[0]}, "文件" + path + "：元素").size(), 0u) << path;
    }
}

// A pack the save made before it judged every node (it judged only the kind in force) holds a
// kind-0 node its load refuses: it loads whole at kind 0 and at kind 2.
TEST_F(mainstatetest, AnOlderPackWithARefusedNodeLoadsWholeAtEitherKind)
{
    const trefusedfiles f = refusenodes(true, true);
    ttempfolder old;
    packrefusedalone(f, old);
    start();
    for (const int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        if (kind != pub().cur_cpindex)
            switchto(kind);
        notes.messages.clear();
        notes.files = {old.file("old.sst")};
        main().n_loadset->trigger();
        ASSERT_FALSE(notes.messages.empty());
        EXPECT_TRUE(notes.messages[0].starts_with("用户配置已载入")) << notes.messages[0];
        EXPECT_NE(notes.messages[0].find("其文件已按原样放入save中：\n文件" + f.schemes), std::string::npos)
            << notes.messages[0];
        EXPECT_EQ(containing(notes.messages, "失败"), std::vector<std::string>{});
        EXPECT_TRUE(folder.read(f.plans) == old.read(f.plans));
        EXPECT_TRUE(folder.read(f.schemes) == old.read(f.schemes));
    }
}

// Faulty nodes at kind 0; plans and schemes made at kind 2; back to kind 0, where the pages
// show what kind 0's nodes gave before their faults (no plan: the first is the faulty one; the
// scheme without its faulty item), and nothing done (also with the plans page shown): the
// close says nothing was dropped, and kind 2's plans stay in their node.
TEST_F(mainstatetest, ListsKeptThroughAKindChangeAfterARefusedLoadAreNoChangeOfTheUsers)
{
    // The plans page never shown, or first shown before the change of kind, at kind 2, or after.
    enum class tpage { never, before, between, after };
    for (const tpage page : {tpage::never, tpage::before, tpage::between, tpage::after}) {
        SCOPED_TRACE(static_cast<int>(page));
        std::filesystem::remove_all(folder.file("save"));
        const trefusedfiles f = refusenodes(true, true);
        notes = {};
        start();
        ASSERT_EQ(pub().cur_cpindex, 0);
        if (page == tpage::before) {
            main().n_zhgl->trigger();
            QApplication::processEvents();
        }
        switchto(2);
        if (page == tpage::between) {
            main().n_zhgl->trigger();
            QApplication::processEvents();
        }
        edit("乙");
        switchto(0);
        if (page != tpage::never) {
            main().n_zhgl->trigger();
            QApplication::processEvents();
            EXPECT_EQ(main().f_zhgl->lb_ssjh_item_style->count(), 0);
        }
        EXPECT_EQ(pub().zhgl_ssjh.itemcount(), 0);
        ASSERT_EQ(pub().mlszh_fa_list.size(), 1u);
        EXPECT_EQ(pub().mlszh_fa_list[0].count, 0);
        notes.messages.clear();
        close();
        EXPECT_EQ(containing(notes.messages, "没有保存"), std::vector<std::string>{});
        EXPECT_TRUE(ondisk(f.plans, "计划乙"));
        EXPECT_TRUE(ondisk(f.schemes, "方案乙"));
        program.reset();
    }
}

// A plan or scheme file whose node of the kind in force the start refused: the start says the
// file will not be written there; a save that skips the node (the close, a change of kind,
// 保存用户配置) names the file and says that what was made since is not kept, and says nothing
// when nothing was made. The file stays as it was.
TEST_F(mainstatetest, PlansAndSchemesMadeAfterARefusedLoadAreSaidNotToBeKept)
{
    enum class tsave { close, kind, saveset };
    struct tcase {
        const char* what;
        bool plans; // else schemes
        bool make;
        tsave save;
        std::size_t said; // the saves that say so, by the end of the close
    };
    const tcase cases[] = {
        {"plan made, the close", true, true, tsave::close, 1},
        {"scheme made, the close", false, true, tsave::close, 1},
        {"plan page shown, nothing made", true, false, tsave::close, 0},
        {"scheme page shown, nothing made", false, false, tsave::close, 0},
        {"plan made, a change of kind", true, true, tsave::kind, 1},
        {"scheme made, 保存用户配置 and the close", false, true, tsave::saveset, 2},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder.file("save"));
        const trefusedfiles f = refusenodes(c.plans, !c.plans);
        const std::string relative = c.plans ? f.plans : f.schemes;
        const std::string before = folder.read(relative);
        notes = {};
        start();
        const std::string path = pub().path(relative);
        EXPECT_EQ(containing(notes.messages, "文件" + path + "：元素").size(), 1u);
        EXPECT_EQ(containing(notes.messages, "。此前读入的内容已保留。该文件重新完整载入之前不会改写它。").size(), 1u);
        if (c.plans) {
            main().n_zhgl->trigger();
            QApplication::processEvents();
            if (c.make) {
                whenshown<Tf_zhgl_ssjh_editor>(main().f_zhgl->f_zhgl_ssjh_editor, [](Tf_zhgl_ssjh_editor& d) {
                    d.e_jhmm->setText("计划新");
                    d.b_add->click();
                    d.b_ok->click();
                });
                main().f_zhgl->b_ssjh_editor->click();
            }
            EXPECT_EQ(pub().zhgl_ssjh.items[0].mm, c.make ? "计划新" : "");
        } else {
            main().n_predict->trigger();
            QApplication::processEvents();
            Tf_predict& page = *main().f_predict;
            page.f_mlszh_set->randgs = [] { return randgsplain({0, 0, 0, 0, 0, 0}); };
            if (c.make) {
                whenshown<Tf_mlszh_set>(page.f_mlszh_set, [](Tf_mlszh_set& d) {
                    d.e_fa_name->setText("方案新");
                    d.b_add->click();
                    d.b_ok->click();
                });
                page.b_mlszh_addfa->click();
            }
            // The scheme read before the faulty item stays, without items.
            EXPECT_EQ(pub().mlszh_fa_list.size(), c.make ? 2u : 1u);
        }
        const std::string dropped = "文件“" + path + "”未能载入，为保护原文件不改写它，之后新建或修改的" +
                                    (c.plans ? "计划" : "魔力定杀方案") + "没有保存。";
        notes.messages.clear();
        if (c.save == tsave::kind) {
            switchto(2);
            EXPECT_EQ(containing(notes.messages, "没有保存"), std::vector<std::string>{dropped}) << "said at the change";
        } else if (c.save == tsave::saveset) {
            main().n_saveset->trigger(); // cancelled at its file dialog, after the saves
            EXPECT_EQ(containing(notes.messages, "没有保存"), std::vector<std::string>{dropped}) << "said at 保存用户配置";
        }
        EXPECT_TRUE(savescreenshot(main(), "f_main_refusedload_made"));
        close();
        const std::vector<std::string> said(c.said, dropped);
        EXPECT_EQ(containing(notes.messages, "没有保存"), said);
        program.reset();
        // A change of kind saves the other kind's node: the refused one stays as it was.
        if (c.save == tsave::kind) {
            EXPECT_NE(folder.read(relative).find("b_ssjh_fa=\"25\""), std::string::npos);
        } else {
            EXPECT_TRUE(folder.read(relative) == before);
        }
    }
}

// A folder that may not be searched at the start hides files, it does not make them missing:
// the start names each with its cause and makes none, and once the folder may be searched
// again the save commands leave the user's files as they are and say so.
TEST_F(mainstatetest, FilesBehindAFolderShutAtTheStartAreNeitherMadeNorWrittenOver)
{
    threedraws();
    ASSERT_TRUE(makefolders(folder.file("save/tdsh")));
    ASSERT_TRUE(savetextlines(folder.file("save/tdsh/lmsh0.txt"), std::vector<std::string>(80, "ref(z_hw,1)")));
    std::string kinds;
    for (int n = 0; n < cp_kindcount; ++n) {
        tcpstyle cp = defaultcpstyle(n);
        cp.cpname = "我的彩种" + std::to_string(n);
        kinds += encodecpstyle(cp, 0);
    }
    folder.write("database/cps.typ", kinds);
    const std::string scheme = folder.read("save/tdsh/lmsh0.txt");
    const std::string draws = folder.read("database/basedata0.rec");
    {
        const tunreadable tdsh(folder, "save/tdsh");
        start();
    }
    EXPECT_TRUE(containing(notes.messages, "未能保存").empty());
    EXPECT_EQ(containing(notes.messages, "lmsh0.txt无法读取，也不会改写它，原因：没有权限").size(), 1u);
    notes.messages.clear();
    main().n_tdsh->trigger();
    main().f_tdsh->pc_tdsh->setCurrentIndex(static_cast<int>(ttdshtab::lmsh));
    tab(ttdshtab::lmsh).e->setText("z_num1");
    QTest::mouseClick(tab(ttdshtab::lmsh).b_save, Qt::LeftButton);
    EXPECT_EQ(containing(notes.messages, "lmsh0.txt无法读取，也不会改写它，原因：没有权限").size(), 1u);
    EXPECT_TRUE(folder.read("save/tdsh/lmsh0.txt") == scheme);
    close();
    program.reset();

    notes = {};
    {
        const tunreadable database(folder, "database");
        start();
    }
    EXPECT_TRUE(containing(notes.messages, "无法写入彩种文件").empty());
    EXPECT_TRUE(containing(notes.messages, "无法创建数据文件").empty());
    EXPECT_EQ(containing(notes.messages, "文件database/cps.typ无法读取，也不会改写它，原因：没有权限。").size(), 1u);
    notes.messages.clear();
    whenshown<Tf_cpstyle>(main().f_cpstyle, [](Tf_cpstyle& d) {
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_cpstyle->trigger();
    EXPECT_EQ(containing(notes.messages, "重新启动本软件后会读入该文件。"),
              std::vector<std::string>{"文件database/cps.typ无法读取，也不会改写它，原因：没有权限。彩种设置未保存。"
                                       "重新启动本软件后会读入该文件。"});
    close();
    program.reset();
    EXPECT_TRUE(folder.read("database/cps.typ") == kinds);
    EXPECT_TRUE(folder.read("database/basedata0.rec") == draws);

    // The next start reads them, and what it read is written again.
    notes = {};
    start();
    EXPECT_EQ(pub().cpstylelist[0].cpname, "我的彩种0");
    whenshown<Tf_cpstyle>(main().f_cpstyle, [](Tf_cpstyle& d) {
        d.e_cpmm->setText("改过");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_cpstyle->trigger();
    EXPECT_TRUE(containing(notes.messages, "也不会改写它").empty());
    EXPECT_NE(folder.read("database/cps.typ").find(utf8togbk("改过")), std::string::npos);
}

} // namespace
