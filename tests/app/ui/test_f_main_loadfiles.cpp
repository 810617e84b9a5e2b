// Files the user picks for a load that are no text files of the command: 载入组号 and the 载入
// of 出号设置 on the number-group page, 追加载入 of 极限条件搜索. Each says what is wrong with the
// file and leaves its list as it was; 出号设置 asks 覆盖 or 追加 only of a file it can read, and
// then keeps the rows read before a bad line.
#include "ziz_mainwindow.h"
#include "ziz_modal.h"
#include "f_addselfzb.h"
#include "f_alarmlist.h"
#include "f_chset_jsb.h"
#include "f_collectgs.h"
#include "f_main.h"
#include "f_memo.h"
#include "f_searchcond.h"
#include "f_set.h"
#include "f_tdsh.h"
#include "f_zbpx.h"
#include "f_zh.h"
#include "u_alarm.h"
#include "u_indicatorforms.h"
#include "u_files.h"
#include "u_zhresultmenu.h"
#include "u_zh.h"
#include "u_zhsetmenu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

class loadfiletest : public tprogramtest {
public: // the cases name the commands
    tpublic& pub() { return program->pub(); }

    // What the three lists hold before each load.
    void fill()
    {
        tpublic& p = pub();
        p.zh_result->row(1) = {};
        p.zh_result->row(1)[0] = 1;
        p.zh_result_count = 1;
        p.selfcond_list[1] = {};
        p.selfcond_list[1].n = 1;
        p.selfcond_list[1].numbers[0] = 5;
        p.selfcond_list[1].hits = {1};
        p.selfcond_count = 1;
        main().indicatorforms.f_searchcond->m_searchcond->setPlainText("和值    z_hz");
    }
    void loadzh() { main().f_zh->resultmenu->item("n_loadzh")->trigger(); }
    void loadchs() { main().f_zh->setmenu->b_chset_dr->click(); }
    void appendlist()
    {
        Tf_searchcond& d = *main().indicatorforms.f_searchcond;
        whenvisible<Tf_searchcond>(&d, [](Tf_searchcond& s) { s.b_load->click(); });
        main().n_searchcond->trigger();
    }
};

TEST_F(loadfiletest, AFileThatCannotBeTakenIsToldByWhatIsWrongAndChangesNothing)
{
    start();
    const std::string path = folder.file("picked.txt");
    const std::string refused = "文件" + path;
    struct tcase {
        const char* name;
        std::function<void(const std::string&)> make;
        void (loadfiletest::*load)();
        std::string told;
    };
    const auto pipe = [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    const auto device = [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); };
    const auto huge = [](const std::string& p) {
        ASSERT_TRUE(savetextlines(p, {"01 02 03"}));
        std::filesystem::resize_file(p, file_maxbytes + 1);
    };
    const auto nul = [](const std::string& p) { ASSERT_TRUE(savefileatomic(p, std::string(4096, '\0'))); };
    const std::string notfile = refused + "不是普通文件，未读取，也不会改写它。";
    const std::string toolarge = refused + "大于64MB，未读取，也不会改写它。";
    const tcase cases[] = {
        {"载入组号 of a pipe", pipe, &loadfiletest::loadzh, notfile},
        {"载入组号 of a device", device, &loadfiletest::loadzh, notfile},
        {"载入组号 of a huge file", huge, &loadfiletest::loadzh, toolarge},
        {"载入组号 of NUL bytes", nul, &loadfiletest::loadzh, refused + "中没有组号，组号列表未改变。"},
        {"出号设置 of a pipe", pipe, &loadfiletest::loadchs, notfile},
        {"出号设置 of a device", device, &loadfiletest::loadchs, notfile},
        {"出号设置 of a huge file", huge, &loadfiletest::loadchs, toolarge},
        {"追加载入 of a pipe", pipe, &loadfiletest::appendlist, notfile},
        {"追加载入 of a device", device, &loadfiletest::appendlist, notfile},
        {"追加载入 of a huge file", huge, &loadfiletest::appendlist, toolarge},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(path);
        c.make(path);
        fill();
        notes.messages.clear();
        notes.questions.clear();
        notes.files = {path};
        notes.answers = {tanswer::yes}; // 覆盖, were it asked
        (this->*c.load)();
        EXPECT_EQ(notes.messages, std::vector<std::string>{c.told});
        EXPECT_TRUE(notes.questions.empty()) << notes.questions.front();
        EXPECT_EQ(pub().zh_result_count, 1);
        EXPECT_EQ(pub().zh_result->row(1)[0], 1);
        EXPECT_EQ(pub().selfcond_count, 1);
        EXPECT_EQ(pub().selfcond_list[1].numbers[0], 5);
        EXPECT_EQ(main().indicatorforms.f_searchcond->m_searchcond->toPlainText(), "和值    z_hz");
    }
    std::filesystem::remove(path);
}

TEST_F(loadfiletest, 出号设置AsksFirstAndKeepsTheRowsBeforeABadLine)
{
    start();
    const std::string path = folder.file("picked.chs");
    struct tcase {
        const char* name;
        std::vector<std::string> file;
        tanswer answer;
        std::vector<std::string> lines;
        std::string told;
    };
    const tcase cases[] = {
        {"覆盖", {"01 02=1", "03=2", "04"}, tanswer::yes, {"号码组: 01 02 ;命中个数: 1 ", "号码组: 03 ;命中个数: 2 "},
         "第3行没有=或:作为分隔符"},
        {"追加", {"01 02=1", "03=2", "04"}, tanswer::no,
         {"号码组: 05 ;命中个数: 1 ", "号码组: 01 02 ;命中个数: 1 ", "号码组: 03 ;命中个数: 2 "}, "第3行没有=或:作为分隔符"},
        {"NUL bytes (blank once trimmed), 覆盖", {std::string(4096, '\0')}, tanswer::yes, {}, ""},
        {"no row, 追加", {""}, tanswer::no, {"号码组: 05 ;命中个数: 1 "}, ""},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(savetextlines(path, c.file));
        fill();
        main().f_zh->page.showselfcondlist();
        notes.messages.clear();
        notes.questions.clear();
        notes.files = {path};
        notes.answers = {c.answer};
        loadchs();
        EXPECT_EQ(notes.questions, std::vector<std::string>{"如果需覆盖载入请选“是”，如果需追加载入请选“否”。"});
        EXPECT_EQ(notes.messages, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
        EXPECT_EQ(main().f_zh->page.lb_selfcond, c.lines);
        EXPECT_EQ(pub().selfcond_count, static_cast<int32_t>(c.lines.size()));
    }
}

// Every load of a file the user chose, given one of which nothing can be read (a link to
// nowhere, a link to itself, a folder, a file it may not read, nothing at the path): one
// message naming the file, and what memory held stays, also where the command would empty
// its list before reading.
TEST_F(loadfiletest, AFileOfWhichNothingCanBeReadChangesNothingInMemory)
{
    start();
    fill();
    Tf_main& m = main();
    // 4.216's user group with one indicator, 6.111's collection with one formula, an alarm.
    m.n_zbpx->trigger();
    QApplication::processEvents();
    Tf_zbpx& zbpx = *m.f_zbpx;
    whenvisible<Tf_memo>(m.indicatorforms.f_memo, [](Tf_memo& d) {
        d.m_content->setPlainText("我的指标");
        d.b_ok->click();
    });
    zbpx.b_editfz->click();
    whenvisible<Tf_addselfzb>(m.indicatorforms.f_addselfzb, [](Tf_addselfzb& d) {
        d.Edit1->setText("z_hz % 3");
        d.b_ok->click();
    });
    zbpx.b_add->click();
    ASSERT_EQ(zbpx.lb_save->count(), 1);
    Tf_collectgs& collection = *m.f_tdsh->f_collectgs;
    collection.e_add->setText("z_hz>9");
    collection.b_add->click();
    ASSERT_EQ(collection.l_gs->count(), 1);
    m.alarms.alarm_list = {{"甲", "z_num1=1", "", false}};
    m.f_zh->page.showselfcondlist();

    struct tloader {
        const char* name;
        std::function<void()> load;
    };
    const auto setalarms = [&] {
        whenvisible<Tf_set>(m.f_set, [&](Tf_set& s) {
            s.pc_set->setCurrentWidget(s.ts_alarm);
            m.f_alarmlist->b_alarm_load->click();
            s.b_ok->click();
        });
        m.n_set->trigger();
    };
    const auto notepad = [&] {
        m.f_zh->PageControl2->setCurrentWidget(m.f_zh->ts_zh_selfcond);
        QApplication::processEvents();
        m.f_zh->findChild<QPushButton*>("b_chset_jsb")->click();
        QApplication::processEvents();
        auto* d = m.f_zh->findChild<Tf_chset_jsb*>();
        ASSERT_NE(d, nullptr);
        d->m_chset->setPlainText("01 02=1");
        d->Button2->click();
        EXPECT_EQ(d->m_chset->toPlainText(), "01 02=1");
        d->close();
    };
    const tloader loaders[] = {
        {"载入组号", [this] { loadzh(); }},
        {"出号设置 载入", [this] { loadchs(); }},
        {"出号设置(记事版) 载入记事本", notepad},
        {"追加载入", [this] { appendlist(); }},
        {"载入条件 (it empties the set first)", [&] { m.f_zh->findChild<QAction*>("N10")->trigger(); }},
        {"自定义指标 导入 (it empties the group first)", [&] { zbpx.b_drselfzb->click(); }},
        {"已收集公式 载入 (it empties the list first)", [&] { collection.b_load->click(); }},
        {"警报设置 载入设置, then 确定", setalarms},
    };
    const std::string at = folder.file("bad/");
    ASSERT_TRUE(makefolders(at + "folder"));
    std::filesystem::create_symlink(at + "nowhere", at + "dangling");
    std::filesystem::create_symlink(at + "loop", at + "loop");
    folder.write("bad/locked", "01 02 03\r\n");
    const char* const files[] = {"dangling", "loop", "folder", "locked", "missing"};
    for (const tloader& l : loaders)
        for (const char* f : files) {
            SCOPED_TRACE(std::string(l.name) + " of " + f);
            notes.messages.clear();
            notes.questions.clear();
            notes.files = {at + f};
            notes.answers = {tanswer::yes}; // 覆盖, were it asked
            {
                std::optional<tunreadable> shut;
                if (std::string(f) == "locked")
                    shut.emplace(folder, "bad/locked");
                l.load();
            }
            ASSERT_EQ(notes.messages.size(), 1u);
            EXPECT_NE(notes.messages[0].find(at + f), std::string::npos) << notes.messages[0];
            EXPECT_TRUE(notes.questions.empty()) << notes.questions.front();
            EXPECT_EQ(pub().zh_result_count, 1);
            EXPECT_EQ(pub().zh_result->row(1)[0], 1);
            EXPECT_EQ(pub().selfcond_count, 1);
            EXPECT_EQ(pub().selfcond_list[1].numbers[0], 5);
            EXPECT_EQ(m.indicatorforms.f_searchcond->m_searchcond->toPlainText(), "和值    z_hz");
            EXPECT_EQ(zbpx.lb_save->count(), 1);
            EXPECT_EQ(collection.l_gs->count(), 1);
            EXPECT_EQ(m.alarms.alarm_list.size(), 1u);
        }
}

} // namespace
