// 载入用户配置 through the main window where it must change nothing: a pack of which no entry
// would be written, and a load whose way back failed, which holds save/ until the former
// folder, proved by its identity, stands there again.
#include "dialog_testing.h"
#include "f_cpstyle.h"
#include "f_main.h"
#include "f_tdsh.h"
#include "f_zbcollect.h"
#include "u_codec.h"
#include "u_compression.h"
#include "u_folderswap.h"
#include "u_program.h"
#include "u_xtjs.h"
#include "ziz_qtapp.h"
#include "ziz_snapshot.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A pack built line by line: each (index line, its data); an entry names its stream's length.
using tpackline = std::pair<std::string, std::string>;
tpackline packentry(const std::string& path, const std::string& bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string z(size, '\0');
    compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), 9);
    z.resize(size);
    return {path + "|" + std::to_string(z.size()), z};
}
std::string packof(const std::vector<tpackline>& lines)
{
    std::string index, data;
    for (const auto& [line, bytes] : lines) {
        index += line + "\r\n";
        data += bytes;
    }
    const auto length = static_cast<uint32_t>(index.size());
    return std::string("\x03zsf\x01", 5) + std::string(reinterpret_cast<const char*>(&length), 4) + index + data;
}

// The renames into save/ fail (a hook): a load without an exchange can neither put its folder
// in place nor the old one back.
std::string intosave;
int failintosave(const std::string&, const std::string& to)
{
    return to == intosave ? EACCES : 0;
}

class loadsettest : public ::testing::Test {
protected:
    ttempfolder folder, outside;
    tscriptednotifier notes;
    std::string backup = folder.file("save.bak");

    void SetUp() override
    {
        ensureqtapp();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        swapnoexchange_fortest = false;
        swaprename_fortest = nullptr;
    }
    std::unique_ptr<tprogram> start(const std::string& home)
    {
        notes = {};
        std::unique_ptr<tprogram> program = tprogram::start(home, &notes);
        EXPECT_TRUE(program);
        if (program)
            program->show();
        return program;
    }
    void close(tprogram& program)
    {
        notes.messages.clear();
        notes.answers = {tanswer::yes};
        program.mainwindow().close();
    }
    void load(tprogram& program, const std::string& pack)
    {
        notes.messages.clear();
        notes.files = {pack};
        program.mainwindow().n_loadset->trigger();
    }
    std::vector<std::string> said(const std::string& part) const
    {
        std::vector<std::string> found;
        std::copy_if(notes.messages.begin(), notes.messages.end(), std::back_inserter(found),
                     [&part](const std::string& m) { return m.find(part) != std::string::npos; });
        return found;
    }
    // The collection a configuration folder holds: "mine" (the former) or "loaded".
    static std::string collection(const std::string& save)
    {
        const std::string text = readfilebytes(save + "/selfzbcollect.zbc").value_or("");
        return text.starts_with("<<<") ? text.substr(3, text.find('\r') - 3) : text;
    }
    // The program folder after a whole run, with the user's collection "mine"; and a pack of it
    // with the collection "loaded".
    std::string userfolderandpack()
    {
        std::unique_ptr<tprogram> first = start(folder.path());
        if (first)
            close(*first);
        first.reset();
        folder.write("save/selfzbcollect.zbc", "<<<mine\r\nsum    z_hz\r\n");
        fs::create_directories(outside.file("pack"));
        fs::copy(folder.file("save"), outside.file("pack/save"), fs::copy_options::recursive);
        outside.write("pack/save/selfzbcollect.zbc", "<<<loaded\r\nsum    z_hz\r\n");
        EXPECT_EQ(compressfolder(outside.file("pack/save"), outside.file("pack/cfg.sst")), sst_packed);
        return outside.file("pack/cfg.sst");
    }
    // A load whose way back fails: save/ held at save.bak, the marked new folder (returned)
    // beside it; the renames into save/ keep failing until allowed.
    std::string holdaway(tprogram& program, const std::string& pack)
    {
        intosave = folder.file("save");
        swapnoexchange_fortest = true;
        swaprename_fortest = failintosave;
        load(program, pack);
        std::string staging;
        for (const auto& e : fs::directory_iterator(folder.path()))
            if (fs::exists(fs::symlink_status(e.path() / ".save.swap")))
                staging = e.path().string();
        EXPECT_FALSE(staging.empty());
        EXPECT_EQ(said("下次启动本软件时会恢复原有配置").size(), 1u);
        return staging;
    }
    static void allow()
    {
        swapnoexchange_fortest = false;
        swaprename_fortest = nullptr;
    }
    // 定胆杀号 opened, with a scheme file of the user's for 十位: its path.
    static std::string tdshwithscheme(tprogram& program)
    {
        Tf_main& m = program.mainwindow();
        m.n_tdsh->trigger();
        const std::string scheme = xtjszbfile(program.pub(), "十位");
        [&] {
            ASSERT_NE(m.f_tdsh, nullptr);
            ASSERT_TRUE(savefileatomic(scheme, "mine"));
        }();
        return scheme;
    }
    // The program folder as pristine holds it, started, with a scheme file of the user's
    // for 十位 (its path in scheme); outside's "elsewhere" gone.
    std::unique_ptr<tprogram> startagain(const ttempfolder& pristine, std::string& scheme)
    {
        fs::remove_all(folder.path());
        fs::remove_all(outside.file("elsewhere"));
        fs::copy(pristine.file("home"), folder.path(), fs::copy_options::recursive);
        std::unique_ptr<tprogram> program = start(folder.path());
        if (program)
            scheme = tdshwithscheme(*program);
        return program;
    }
    // 定胆杀号's 形态杀号 → 编辑: in 指标收集 the entry named so clicked, 删除, then 确定.
    static void removeentry(Tf_main& m, const QString& name)
    {
        Tf_tdsh& page = *m.f_tdsh;
        page.pc_tdsh->setCurrentIndex(static_cast<int>(ttdshtab::xtjs));
        Tf_zbcollect* d = page.f_zbcollect;
        QTimer::singleShot(0, d, [d, name] {
            const QList<QListWidgetItem*> found = d->lb_zb->findItems(name, Qt::MatchStartsWith);
            EXPECT_EQ(found.size(), 1);
            if (found.size() == 1) {
                QTest::mouseClick(d->lb_zb->viewport(), Qt::LeftButton, {}, d->lb_zb->visualItemRect(found[0]).center());
                QTest::mouseClick(d->Button2, Qt::LeftButton);
                QTest::mouseClick(d->Button5, Qt::LeftButton);
            }
            if (d->isVisible())
                d->reject();
        });
        QTest::mouseClick(page.b_xtjs_zbchoose, Qt::LeftButton);
    }
};

// 指标收集's 确定 writes the list first and removes a scheme file no entry keeps only then: a
// list that cannot be written (a folder at its name) keeps the file and says so, and the combo
// still lists the entry; once the list is written, the file goes.
TEST_F(loadsettest, TheListEditorRemovesASchemeFileOnlyOnceTheListIsWritten)
{
    std::unique_ptr<tprogram> program = start(folder.path());
    ASSERT_TRUE(program);
    Tf_main& m = program->mainwindow();
    const std::string scheme = tdshwithscheme(*program);
    ASSERT_FALSE(HasFatalFailure());
    const std::string list = folder.file("save/tdsh/xtjs_zb.txt");
    const std::string listed = folder.read("save/tdsh/xtjs_zb.txt");
    fs::remove(list);
    fs::create_directories(list + "/keep");
    notes.messages.clear();
    removeentry(m, "十位");
    EXPECT_EQ(said("删除的指标的方案文件仍保留：" + scheme + "。").size(), 1u) << ::testing::PrintToString(notes.messages);
    EXPECT_EQ(readfilebytes(scheme), "mine");
    EXPECT_EQ(m.f_tdsh->combo_xtjs_zb->count(), 3);
    EXPECT_TRUE(savescreenshot(m, "tdsh_listnotwritten"));

    fs::remove_all(list);
    folder.write("save/tdsh/xtjs_zb.txt", listed);
    notes.messages.clear();
    removeentry(m, "十位");
    EXPECT_TRUE(filemissing(scheme));
    EXPECT_EQ(said("方案文件"), std::vector<std::string>{});
    EXPECT_EQ(m.f_tdsh->combo_xtjs_zb->count(), 2);
    EXPECT_EQ(folder.read("save/tdsh/xtjs_zb.txt").find(utf8togbk("十位")), std::string::npos);
    close(*program);
}

// While save/ is held after a way back that failed, whatever the user puts at save (a link to
// a folder outside, or a folder of the user's) loses nothing and gains nothing: 指标收集's 确定
// removes no scheme file and says it is kept, and the close makes no backup of a damaged
// collection, saying in the hold's words that the file was not changed.
TEST_F(loadsettest, DuringTheHoldNoSchemeFileIsRemovedAndNoBackupIsMade)
{
    const std::string pack = userfolderandpack();
    folder.write("save/selfzbcollect.zbc", "sum    z_hz\r\n<<<mine\r\nsum    z_hz\r\n"); // the first line in no group
    ttempfolder pristine;
    fs::copy(folder.path(), pristine.file("home"), fs::copy_options::recursive);
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link at save" : "the user's folder at save");
        std::string scheme;
        std::unique_ptr<tprogram> program = startagain(pristine, scheme);
        ASSERT_TRUE(program);
        ASSERT_FALSE(HasFatalFailure());
        Tf_main& m = program->mainwindow();
        (void)holdaway(*program, pack);
        const std::string planted = link ? outside.file("elsewhere") : folder.file("save");
        fs::copy(backup, planted, fs::copy_options::recursive);
        if (link)
            fs::create_directory_symlink(planted, folder.file("save"));
        const auto before = snapshot(planted);
        ASSERT_NE(before.find("tdsh/" + fs::path(scheme).filename().string()), before.end());

        notes.messages.clear();
        removeentry(m, "十位");
        EXPECT_EQ(said("删除的指标的方案文件仍保留：" + scheme + "。").size(), 1u) << ::testing::PrintToString(notes.messages);
        EXPECT_EQ(said("载入用户配置未能完成，原有的save仍在" + backup).size(), 1u);
        EXPECT_EQ(m.f_tdsh->combo_xtjs_zb->count(), 3);
        close(*program);
        EXPECT_EQ(said("已损坏的自定义指标集文件").size(), 1u) << ::testing::PrintToString(notes.messages);
        EXPECT_EQ(said("没有备份，也没有改写：载入用户配置未能完成，原有的save仍在" + backup).size(), 1u);
        program.reset();
        allow();
        EXPECT_EQ(snapshot(planted), before);
        EXPECT_EQ(collection(backup), readfilebytes(pristine.file("home/save/selfzbcollect.zbc")).value_or("?"));
    }
}

// While save/ is held, a twin beside the missing save (a link Save to a folder outside, the
// user's own folder SAVE, a file Save) never stands in for it: 指标收集's 确定 removes no scheme
// file, 彩种选择 writes nothing there, 载入用户配置 is refused in the hold's words, the damaged
// collection is neither copied nor cleared; once the cause is gone the close puts the former
// folder back and keeps the damaged collection as .bak before it writes it.
TEST_F(loadsettest, NoTwinBesideTheMissingSaveStandsInForItDuringTheHold)
{
    const std::string pack = userfolderandpack();
    const std::string damaged = "sum    z_hz\r\n<<<mine\r\nsum    z_hz\r\n"; // the first line in no group
    folder.write("save/selfzbcollect.zbc", damaged);
    ttempfolder pristine;
    fs::copy(folder.path(), pristine.file("home"), fs::copy_options::recursive);
    enum class ttwin { link, folder, file };
    for (const ttwin twin : {ttwin::link, ttwin::folder, ttwin::file}) {
        SCOPED_TRACE(twin == ttwin::link ? "a link Save" : twin == ttwin::folder ? "the user's folder SAVE" : "a file Save");
        std::string scheme;
        std::unique_ptr<tprogram> program = startagain(pristine, scheme);
        ASSERT_TRUE(program);
        ASSERT_FALSE(HasFatalFailure());
        Tf_main& m = program->mainwindow();
        EXPECT_EQ(scheme.find(folder.file("save/")), 0u) << scheme;
        (void)holdaway(*program, pack);
        std::string planted;
        if (twin == ttwin::file) {
            planted = folder.file("Save");
            folder.write("Save", "the user's file");
        } else {
            planted = twin == ttwin::link ? outside.file("elsewhere") : folder.file("SAVE");
            fs::copy(backup, planted, fs::copy_options::recursive);
            if (twin == ttwin::link)
                fs::create_directory_symlink(planted, folder.file("Save"));
        }
        const auto look = [&planted] {
            return fs::is_directory(planted) ? snapshot(planted)
                                             : std::map<std::string, std::string>{{"", readfilebytes(planted).value_or("?")}};
        };
        const auto before = look();

        notes.messages.clear();
        removeentry(m, "十位");
        EXPECT_EQ(said("删除的指标的方案文件仍保留：" + scheme + "。").size(), 1u) << ::testing::PrintToString(notes.messages);
        EXPECT_EQ(m.f_tdsh->combo_xtjs_zb->count(), 3);

        notes.messages.clear();
        whenshown<Tf_cpstyle>(m.f_cpstyle, [](Tf_cpstyle& d) {
            QTest::mouseClick(d.rb[1], Qt::LeftButton);
            QTest::mouseClick(d.b_ok, Qt::LeftButton);
        });
        m.n_cpstyle->trigger();
        EXPECT_FALSE(said("原有的save仍在" + backup).empty()) << ::testing::PrintToString(notes.messages);
        EXPECT_EQ(said("已损坏的自定义指标集文件“" + folder.file("save/selfzbcollect.zbc") + "”没有备份，也没有改写：" +
                       "载入用户配置未能完成，原有的save仍在" + backup + "。").size(), 1u)
            << ::testing::PrintToString(notes.messages);

        load(*program, pack);
        EXPECT_EQ(said("载入用户配置失败：原有配置现在在" + backup).size(), 1u) << ::testing::PrintToString(notes.messages);
        EXPECT_EQ(look(), before);
        EXPECT_EQ(readfilebytes(backup + "/selfzbcollect.zbc"), damaged);

        // The renames into save work again: the close puts the former folder back and saves.
        allow();
        close(*program);
        program.reset();
        EXPECT_EQ(said("载入用户配置未能完成"), std::vector<std::string>{}) << ::testing::PrintToString(notes.messages);
        EXPECT_EQ(said("已损坏的自定义指标集文件“" + folder.file("save/selfzbcollect.zbc") + "”已原样备份为“" +
                       folder.file("save/selfzbcollect.zbc.bak") + "”。").size(), 1u)
            << ::testing::PrintToString(notes.messages);
        EXPECT_EQ(folder.read("save/selfzbcollect.zbc.bak"), damaged);
        EXPECT_NE(folder.read("save/selfzbcollect.zbc"), damaged); // written once its copy was kept
        EXPECT_FALSE(fs::exists(backup));
        EXPECT_EQ(look(), before);
        EXPECT_TRUE(fs::is_regular_file(scheme));
    }
}

// A plan renamed in memory, then packs of which no entry would be written: each is refused
// naming its reasons, before anything moves (no backup, nothing read again), and the plan is
// written at the close. The same packs with one real file beside them load.
TEST_F(loadsettest, APackWithNothingToWriteIsRefusedWithItsReasonsAndChangesNothing)
{
    std::unique_ptr<tprogram> program = start(folder.path());
    ASSERT_TRUE(program);
    program->pub().zhgl_ssjh.items[0].mm = "计划改名";
    const std::string unchanged = "，没有可载入的内容。原有配置未改变。";
    const std::string underfile = "文件save/datainfo.ini/x.txt所在的save/datainfo.ini是本软件的文件名，不能用作文件夹";
    const std::string nodata = "用户配置中的文件没有数据，可能已损坏";
    struct tcase {
        const char* what;
        std::vector<tpackline> lines;
        std::string reasons; // after "载入用户配置失败："
    };
    const tcase cases[] = {
        {"the marker's name and an entry under a program file", {packentry(".save.swap", "x"), packentry("datainfo.ini\\x.txt", "x")},
         "用户配置中的save/.save.swap使用了本软件保留的名称；" + underfile + unchanged},
        {"entries under program files only", {packentry("datainfo.ini\\x.txt", "x"), packentry("control.ini\\y.txt", "y")},
         underfile + "；文件save/control.ini/y.txt所在的save/control.ini是本软件的文件名，不能用作文件夹" + unchanged},
        {"every entry of length 0", {{"a.txt|0", ""}, {"b.txt|0", ""}}, nodata + unchanged},
        {"index lines without a bar", {{"a.txt", ""}, {"b.txt", ""}}, nodata + unchanged},
        {"an empty index", {}, "用户配置中没有文件。原有配置未改变。"},
    };
    const auto before = snapshot(folder.path());
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        outside.write("cfg.sst", packof(c.lines));
        load(*program, outside.file("cfg.sst"));
        EXPECT_EQ(notes.messages, std::vector<std::string>{"载入用户配置失败：" + c.reasons});
        EXPECT_EQ(snapshot(folder.path()), before);
        EXPECT_EQ(program->pub().zhgl_ssjh.items[0].mm, "计划改名");
    }
    EXPECT_TRUE(savescreenshot(program->mainwindow(), "loadset_nothingtowrite"));
    close(*program);
    program.reset();
    EXPECT_NE(folder.read("save/zhgl_xml_file.xml").find(utf8togbk("计划改名")), std::string::npos);

    for (const tcase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", one real file beside");
        std::vector<tpackline> lines = c.lines;
        lines.push_back(packentry("user.txt", "the pack's"));
        outside.write("cfg.sst", packof(lines));
        program = start(folder.path());
        ASSERT_TRUE(program);
        load(*program, outside.file("cfg.sst"));
        EXPECT_EQ(said("用户配置已载入，原来的配置已原样备份在" + backup).size(), 1u) << ::testing::PrintToString(notes.messages);
        EXPECT_EQ(folder.read("save/user.txt"), "the pack's");
        close(*program);
        program.reset();
        fs::remove_all(backup);
        fs::remove(folder.file("save/user.txt"));
    }
}

// Nothing is written outside the program folder, the former and the loaded configuration stay
// whole, and the user is told where each is: a link at save.bak (the real backup moved aside),
// another user's folder there, a link at save, a second load, and the program folder copied.
TEST_F(loadsettest, TheWayBackMovesOnlyTheBackupTheLoadMadeAndTellsWhereBothAre)
{
    const std::string pack = userfolderandpack();
    outside.write("elsewhere/mine.txt", "outside");
    const auto outsidebefore = snapshot(outside.file("elsewhere"));
    const std::string moved = folder.file("moved");
    ttempfolder copyparent;
    const std::string copy = copyparent.file("home/");
    struct tcase {
        const char* what;
        std::function<void()> plant;        // done while held, before the close
        std::function<void(tprogram&, const std::string& held)> run; // done while held, through the window
        bool copied = false;
        std::string former, loaded;           // where each is after the starts
        std::string saidatstart;              // what the first start says, in full
        std::string closesays;                // what the close says of the hold
        const char* shown;                    // the collection in force after the starts
    };
    const std::string staging = "<staging>";
    // The backup moved aside and something else put at its name: nothing moves it.
    const std::string unprovedstart = "上次载入用户配置未能恢复原有配置，save文件夹不在了：已将载入的配置从" + staging +
                                      "放到save。载入前的配置可能在" + backup + "，但无法确认它是载入时移开的文件夹，已保留，请自行查看。";
    const std::string unprovedclose = "载入用户配置未能完成，退出时没有把原有配置放回save：" + backup +
                                      "已不是载入时移开的原有配置，没有移动它；载入的配置在" + staging + "。";
    const tcase cases[] = {
        {"a link at save.bak",
         [&] {
             fs::rename(backup, moved);
             fs::create_directory_symlink(outside.file("elsewhere"), backup);
         },
         {}, false, moved, folder.file("save"), unprovedstart, unprovedclose, "loaded"},
        {"another user's folder at save.bak",
         [&] {
             fs::rename(backup, moved);
             fs::create_directory(backup);
             ASSERT_EQ(::chown(backup.c_str(), 4242, 4242), 0);
         },
         {}, false, moved, folder.file("save"), unprovedstart, unprovedclose, "loaded"},
        {"a link at save",
         [&] { fs::create_directory_symlink(outside.file("elsewhere"), folder.file("save")); },
         {}, false, folder.file("save"), folder.file("save.bak1"),
         "上次载入用户配置未能完成，之后放在save处的不是载入前的配置，已改名为" + folder.file("save.bak2") +
             "保留；已将载入前的配置从" + backup + "恢复为save，载入的配置在" + folder.file("save.bak1") + "。",
         "载入用户配置未能完成，退出时没有把原有配置放回save：原有配置在" + backup + "，载入的配置在" + staging +
             "。save处现有的不是原有配置，没有改动它。",
         "mine"},
        {"a second load",
         {},
         [&](tprogram& program, const std::string& held) {
             load(program, pack);
             EXPECT_EQ(notes.messages, std::vector<std::string>{"载入用户配置失败：原有配置现在在" + backup + "，上次载入的配置在" +
                                                                held + "；请先重新启动本软件。原有配置未改变。"});
             EXPECT_EQ(program.pub().zbcollect.selfgroups[0].zb_group, "mine");
         },
         false, folder.file("save"), "",
         "上次载入用户配置未能恢复原有配置，save文件夹不在了：已将载入前的配置从" + backup + "恢复为save。\n"
         "载入的配置所在的文件夹" + staging + "中只有载入的用户配置文件，已删除。",
         "载入用户配置未能完成，退出时没有把原有配置放回save：原有配置在" + backup + "，载入的配置在" + staging +
             "。下次启动本软件时会恢复原有配置。",
         "mine"},
        {"the program folder copied",
         {}, {}, true, copy + "save.bak", copy + "save",
         "上次载入用户配置时程序中断，save文件夹不在了：已将载入的配置从" + staging + "放到save。载入前的配置可能在" + copy +
             "save.bak，但无法确认它是载入时移开的文件夹，已保留，请自行查看。\n发现上次载入用户配置留下的记录" + copy +
             ".save.hold，但无法确认它是本软件为这个文件夹所写，没有按它移动任何文件夹，已删除该记录。",
         "载入用户配置未能完成，退出时没有把原有配置放回save：原有配置在" + backup + "，载入的配置在" + staging +
             "。下次启动本软件时会恢复原有配置。",
         "loaded"},
    };
    ttempfolder pristine;
    fs::copy(folder.path(), pristine.file("home"), fs::copy_options::recursive);
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.path());
        fs::remove_all(copyparent.file("home"));
        fs::copy(pristine.file("home"), folder.path(), fs::copy_options::recursive);
        std::unique_ptr<tprogram> program = start(folder.path());
        ASSERT_TRUE(program);
        const std::string held = holdaway(*program, pack);
        const auto named = [&held, &staging](std::string text) {
            for (std::size_t at; (at = text.find(staging)) != std::string::npos;)
                text.replace(at, staging.size(), held);
            return text;
        };
        // Held: 保存用户配置 is refused, naming both.
        notes.messages.clear();
        program->mainwindow().n_saveset->trigger();
        EXPECT_EQ(notes.messages, std::vector<std::string>{"用户配置保存失败：原有配置现在在" + backup + "，上次载入的配置在" + held +
                                                           "；请先重新启动本软件。"});
        if (c.plant)
            c.plant();
        if (c.run)
            c.run(*program, held);
        program->pub().zhgl_ssjh.items[0].mm = "计划未存";
        close(*program);
        program.reset();
        allow();
        EXPECT_EQ(said("载入用户配置未能完成，退出时"), std::vector<std::string>{named(c.closesays)});
        EXPECT_FALSE(said("未能保存：载入用户配置未能完成，原有的save仍在" + backup).empty()) << ::testing::PrintToString(notes.messages);
        EXPECT_EQ(snapshot(outside.file("elsewhere")), outsidebefore);
        EXPECT_EQ(collection(held), "loaded");

        const std::string home = c.copied ? copy : folder.path();
        if (c.copied) {
            fs::create_directories(copyparent.file("home"));
            fs::copy(folder.path(), home, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        }
        const std::string heldthere = home + fs::path(held).filename().string();
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "the first start" : "the second start");
            program = start(home);
            ASSERT_TRUE(program);
            const std::vector<std::string> told = said("上次载入用户配置");
            if (run == 0) {
                std::string text = c.saidatstart;
                for (std::size_t at; (at = text.find(staging)) != std::string::npos;)
                    text.replace(at, staging.size(), heldthere);
                EXPECT_EQ(told, std::vector<std::string>{text});
            } else {
                EXPECT_EQ(told, std::vector<std::string>{});
            }
            EXPECT_TRUE(said("已改名为").size() <= (run == 0 ? 1u : 0u)) << ::testing::PrintToString(notes.messages);
            EXPECT_EQ(program->pub().zbcollect.selfgroups[0].zb_group, c.shown);
            if (run == 0 && std::string(c.what) == "a link at save") {
                EXPECT_TRUE(savescreenshot(program->mainwindow(), "loadset_heldlinkatsave"));
            }
            close(*program);
            program.reset();
        }
        EXPECT_EQ(collection(c.former), "mine") << c.former;
        if (!c.loaded.empty()) {
            EXPECT_EQ(collection(c.loaded), "loaded") << c.loaded;
        }
        EXPECT_EQ(snapshot(outside.file("elsewhere")), outsidebefore);
        if (std::string(c.what) == "another user's folder at save.bak") {
            EXPECT_TRUE(fs::is_empty(backup));
        }
    }
}

// While held: 载入用户配置 once the cause is gone first puts the former folder back and then
// loads; the former folder moved back by hand ends the hold, and the close writes into it.
TEST_F(loadsettest, TheHoldEndsWhenTheFormerFolderStandsAtSaveAgain)
{
    const std::string pack = userfolderandpack();
    ttempfolder pristine;
    fs::copy(folder.path(), pristine.file("home"), fs::copy_options::recursive);
    for (const bool byhand : {false, true}) {
        SCOPED_TRACE(byhand ? "moved back by hand" : "a load once the cause is gone");
        fs::remove_all(folder.path());
        fs::copy(pristine.file("home"), folder.path(), fs::copy_options::recursive);
        std::unique_ptr<tprogram> program = start(folder.path());
        ASSERT_TRUE(program);
        const std::string held = holdaway(*program, pack);
        allow();
        if (byhand) {
            fs::rename(backup, folder.file("save"));
        } else {
            load(*program, pack);
            EXPECT_EQ(said("用户配置已载入，原来的配置已原样备份在" + backup + "。").size(), 1u);
            EXPECT_EQ(program->pub().zbcollect.selfgroups[0].zb_group, "loaded");
            EXPECT_EQ(collection(backup), "mine");
        }
        program->pub().zhgl_ssjh.items[0].mm = "计划已存";
        close(*program);
        program.reset();
        EXPECT_FALSE(fs::exists(held)); // the load's own new folder went with the hold
        EXPECT_EQ(said("未能保存"), std::vector<std::string>{});
        EXPECT_EQ(said("载入用户配置未能完成"), std::vector<std::string>{});
        EXPECT_NE(folder.read("save/zhgl_xml_file.xml").find(utf8togbk("计划已存")), std::string::npos);
        EXPECT_EQ(collection(folder.file("save")), byhand ? "mine" : "loaded");
        program = start(folder.path());
        ASSERT_TRUE(program);
        EXPECT_EQ(said("上次载入用户配置"), std::vector<std::string>{});
        close(*program);
    }
}

// After the close's promise of the way back, whatever became of the marked new folder the
// close named (moved, replaced, its marker removed or made a link or a pipe), the next start
// puts the former configuration back by the hold's own record, or, with the former one moved
// too, names where each was; the record goes, and the start after says nothing. The former one
// renamed by the user in the program folder is named where it is, and stays there.
TEST_F(loadsettest, TheClosesPromiseIsKeptWhateverBecameOfTheStagingFolder)
{
    const std::string pack = userfolderandpack();
    const std::string record = folder.file(".save.hold");
    ttempfolder pristine;
    fs::copy(folder.path(), pristine.file("home"), fs::copy_options::recursive);
    const std::string back = "上次载入用户配置未能恢复原有配置，save文件夹不在了：已将载入前的配置从" + backup + "恢复为save。";
    const std::string kept = "\n上次载入用户配置中断时留下的文件夹<staging>已改名为" + backup + "保留。";
    const std::string movedto = outside.file("moved");
    const std::string renamed = folder.file("save.bak7");
    struct tcase {
        const char* what;
        std::function<void(const std::string& held)> plant;
        std::string said;   // the first start's notice, <staging> for the marked new folder
        const char* shown;  // the collection in force; "" for none
        const char* keptas; // where the loaded one is after the start, relative; null: moved away
    };
    const tcase cases[] = {
        {"the staging folder moved", [&](const std::string& held) { fs::rename(held, movedto); }, back, "mine", nullptr},
        {"the staging folder replaced",
         [&](const std::string& held) {
             fs::rename(held, movedto);
             fs::create_directory(held);
             std::ofstream(held + "/user.txt") << "the user's";
         },
         back + kept, "mine", nullptr},
        {"its marker removed", [&](const std::string& held) { fs::remove(held + "/.save.swap"); }, back + kept, "mine",
         "save.bak"},
        {"its marker a link",
         [&](const std::string& held) {
             fs::remove(held + "/.save.swap");
             fs::create_symlink(outside.file("nowhere"), held + "/.save.swap");
         },
         back + kept, "mine", "save.bak"},
        {"its marker a pipe",
         [&](const std::string& held) {
             fs::remove(held + "/.save.swap");
             ASSERT_EQ(::mkfifo((held + "/.save.swap").c_str(), 0600), 0);
         },
         back + kept, "mine", "save.bak"},
        {"the backup renamed in the program folder", [&](const std::string&) { fs::rename(backup, renamed); },
         "上次载入用户配置未能恢复原有配置，save文件夹不在了：已将载入的配置从<staging>放到save。载入前的配置在" + renamed +
             "，已保留。",
         "loaded", nullptr},
        {"the staging folder and the backup moved",
         [&](const std::string& held) {
             fs::rename(held, movedto);
             fs::rename(backup, outside.file("former"));
         },
         "上次载入用户配置未能恢复原有配置，save文件夹不在了，没有移动任何文件夹：载入前的配置已不在" + backup +
             "；载入的配置已不在<staging>。本次使用新建的空配置；如要恢复原有配置，请退出本软件后自行将它改名为save。",
         "", nullptr},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.path());
        fs::remove_all(movedto);
        fs::remove_all(outside.file("former"));
        fs::copy(pristine.file("home"), folder.path(), fs::copy_options::recursive);
        std::unique_ptr<tprogram> program = start(folder.path());
        ASSERT_TRUE(program);
        const std::string held = holdaway(*program, pack);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record)));
        close(*program);
        program.reset();
        allow();
        ASSERT_EQ(said("下次启动本软件时会恢复原有配置").size(), 1u) << ::testing::PrintToString(notes.messages);
        c.plant(held);
        std::string text = c.said;
        for (std::size_t at; (at = text.find("<staging>")) != std::string::npos;)
            text.replace(at, 9, held);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "the first start" : "the second start");
            program = start(folder.path());
            ASSERT_TRUE(program);
            EXPECT_EQ(said("上次载入用户配置"), run == 0 ? std::vector<std::string>{text} : std::vector<std::string>{});
            const tzbcollect& shown = program->pub().zbcollect;
            const std::string group = shown.selfcount >= 1 ? shown.selfgroups[0].zb_group : std::string();
            if (*c.shown != 0) {
                EXPECT_EQ(group, c.shown);
            } else {
                EXPECT_TRUE(group != "mine" && group != "loaded") << group;
            }
            EXPECT_FALSE(fs::exists(fs::symlink_status(record)));
            if (run == 0 && std::string(c.what) == "its marker removed") {
                EXPECT_TRUE(savescreenshot(program->mainwindow(), "loadset_promisekept"));
            }
            close(*program);
            program.reset();
        }
        if (c.keptas) {
            EXPECT_EQ(collection(folder.file(c.keptas)), "loaded");
        }
        if (fs::exists(movedto + "/selfzbcollect.zbc")) {
            EXPECT_EQ(collection(movedto), "loaded");
        }
        if (*c.shown == 0) {
            EXPECT_EQ(collection(outside.file("former")), "mine");
        }
        if (fs::exists(renamed)) { // named where it is, never moved
            EXPECT_EQ(collection(renamed), "mine");
        }
    }
}

// The hold's record cannot be written (something stands at its name): neither the failed load
// nor the close promises the way back; each says where both are and that the user must put the
// former one back. A load that works, and the end of a hold, leave no record.
TEST_F(loadsettest, AHoldWithoutItsRecordPromisesNothingAndALoadLeavesNone)
{
    const std::string pack = userfolderandpack();
    const std::string record = folder.file(".save.hold");
    std::unique_ptr<tprogram> program = start(folder.path());
    ASSERT_TRUE(program);
    load(*program, pack);
    EXPECT_EQ(said("用户配置已载入").size(), 1u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(record)));
    close(*program);
    program.reset();
    fs::remove_all(folder.file("save"));
    fs::rename(backup, folder.file("save"));

    fs::create_directory(record);
    program = start(folder.path());
    ASSERT_TRUE(program);
    intosave = folder.file("save");
    swapnoexchange_fortest = true;
    swaprename_fortest = failintosave;
    load(*program, pack);
    std::string staging;
    for (const auto& e : fs::directory_iterator(folder.path()))
        if (fs::exists(fs::symlink_status(e.path() / ".save.swap")))
            staging = e.path().string();
    ASSERT_FALSE(staging.empty());
    const std::string yourself = "本软件未能记下原有配置的位置，下次启动时可能无法自动恢复，请退出本软件后自行将原有配置改名为save。";
    EXPECT_EQ(notes.messages, std::vector<std::string>{"载入用户配置失败：没有权限。原有配置现在在" + backup + "，载入的配置在" +
                                                       staging + "。" + yourself});
    close(*program);
    program.reset();
    allow();
    EXPECT_EQ(said("载入用户配置未能完成，退出时"),
              std::vector<std::string>{"载入用户配置未能完成，退出时没有把原有配置放回save：原有配置在" + backup +
                                       "，载入的配置在" + staging + "。" + yourself});
    EXPECT_TRUE(said("下次启动本软件时会恢复原有配置").empty());
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(record)));
    fs::remove(record);
}

// A link planted at save during the hold, with the backup moved aside: the start moves
// nothing, says that save is a link and where it leads, and runs on it (a user may link save on
// purpose); the start after says nothing more.
TEST_F(loadsettest, ALinkPlantedAtSaveDuringTheHoldIsNamedWithWhereItLeads)
{
    const std::string pack = userfolderandpack();
    std::unique_ptr<tprogram> program = start(folder.path());
    ASSERT_TRUE(program);
    holdaway(*program, pack);
    close(*program);
    program.reset();
    allow();
    fs::rename(backup, outside.file("former"));
    fs::create_directories(outside.file("linked"));
    fs::create_directory_symlink(outside.file("linked"), folder.file("save"));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the first start" : "the second start");
        program = start(folder.path());
        ASSERT_TRUE(program);
        EXPECT_EQ(said("上次载入用户配置"),
                  run == 0 ? std::vector<std::string>{"上次载入用户配置未能完成，save是符号链接，指向" + outside.file("linked") +
                                                      "，不是载入前的配置，没有移动它：载入前的配置已不在" + backup +
                                                      "。载入的配置在" + folder.file("save.bak1") + "。"}
                           : std::vector<std::string>{});
        close(*program);
        program.reset();
    }
    EXPECT_TRUE(fs::is_symlink(folder.file("save")));
    EXPECT_EQ(collection(folder.file("save.bak1")), "loaded");
    EXPECT_EQ(collection(outside.file("former")), "mine");
}

// A pack that loads names each index line it skipped for want of data (a length of 0, no "|")
// once, after 用户配置已载入; a later entry of a name replacing an earlier one is silent.
TEST_F(loadsettest, ALoadNamesTheEntriesItSkippedForWantOfData)
{
    std::unique_ptr<tprogram> program = start(folder.path());
    ASSERT_TRUE(program);
    outside.write("cfg.sst", packof({{"a.txt|0", ""},
                                     {"b.txt", ""},
                                     {"a.txt|0", ""},
                                     packentry("user.txt", "first"),
                                     packentry("user.txt", "second")}));
    load(*program, outside.file("cfg.sst"));
    EXPECT_EQ(said("用户配置已载入"), std::vector<std::string>{"用户配置已载入，原来的配置已原样备份在" + backup +
                                                       "。\n以下文件没有载入：\nsave/a.txt（没有数据，可能已损坏）\n"
                                                       "save/b.txt（没有数据，可能已损坏）"});
    EXPECT_EQ(folder.read("save/user.txt"), "second");
    close(*program);
}

} // namespace
