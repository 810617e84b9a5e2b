// A change of kind, play way or number order reads the plans, schemes, chart library and
// alarms anew over memory. What the user made there that its save could not write holds the
// change: the save's message, what did not happen and what stays are said, nothing changes,
// and the close writes it. What needs no write never holds it. The draws the program keeps
// after a full disk go to their file at the close by appending where they sort last.
#include "ziz_mainwindow.h"
#include "dialog_testing.h"
#include "f_cpstyle.h"
#include "f_gxsjq.h"
#include "f_main.h"
#include "gxsjq_testing.h"
#include "f_perm_style.h"
#include "f_playway.h"
#include "u_codec.h"
#include "u_files.h"
#include "u_main.h"
#include "fulldisk_testing.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class tcommand { permstyle, playway, cpstyle };

class savestoptest : public tprogramtest {
protected:
    void close()
    {
        notes.answers = {tanswer::yes};
        main().close();
        ASSERT_FALSE(main().isVisible());
    }
    int count(const std::string& text) const
    {
        return static_cast<int>(std::count(notes.messages.begin(), notes.messages.end(), text));
    }
    bool said(const std::string& part) const
    {
        return std::any_of(notes.messages.begin(), notes.messages.end(),
                           [&](const std::string& m) { return m.find(part) != std::string::npos; });
    }
    bool ondisk(const std::string& relative, const std::string& text) const
    {
        return folder.read(relative).find(utf8togbk(text)) != std::string::npos;
    }
    std::string shape() { return std::to_string(pub().zcount) + std::to_string(pub().fcount); }
    // The command as the user gives it, choosing in its dialog what is not in force now:
    // the other number order, the play way "前三" or back, kind 5 or back to 0. Whether its
    // dialog opened.
    bool run(tcommand c)
    {
        bool opened = false;
        switch (c) {
        case tcommand::permstyle:
            whenshown<Tf_perm_style>(main().f_perm_style, [&](Tf_perm_style& d) {
                opened = d.isVisible();
                if (!opened)
                    return; // held before its dialog: nothing to click
                QTest::mouseClick(d.rb_zx->isChecked() ? d.rb_dx : d.rb_zx, Qt::LeftButton);
                QTest::mouseClick(d.b_ok, Qt::LeftButton);
            });
            main().n_perm_style->trigger();
            break;
        case tcommand::playway: {
            const bool three = pub().curdatainfo().str_playway_site == "123+67";
            whenshown<Tf_playway>(main().f_playway, [&](Tf_playway& d) {
                opened = d.isVisible();
                if (!opened)
                    return; // held before its dialog: nothing to click
                d.e_name->setText(three ? "五加二" : "前三");
                d.e_site->setText(three ? "12345+67" : "123+67");
                QTest::mouseClick(d.b_ok, Qt::LeftButton);
            });
            main().n_playway->trigger();
            break;
        }
        case tcommand::cpstyle: {
            const int kind = pub().cur_cpindex == 0 ? 5 : 0;
            whenshown<Tf_cpstyle>(main().f_cpstyle, [&](Tf_cpstyle& d) {
                opened = d.isVisible();
                if (!opened)
                    return; // held before its dialog: nothing to click
                QTest::mouseClick(d.rb[kind], Qt::LeftButton);
                QTest::mouseClick(d.b_ok, Qt::LeftButton);
            });
            main().n_cpstyle->trigger();
            break;
        }
        }
        QCoreApplication::processEvents(); // a dialog never shown: its act runs now
        return opened;
    }
    // What each command leaves changed when it ran.
    struct tstate {
        uint8_t permstyle;
        std::string site;
        int kind;
        bool operator==(const tstate&) const = default;
    };
    tstate state() { return {pub().curdatainfo().b_permstyle, pub().curdatainfo().str_playway_site, pub().cur_cpindex}; }
    // Types a draw into 更新数据库 and adds it.
    void adddraw(const std::string& issue)
    {
        whenshown<Tf_gxsjq>(main().f_gxsjq, [&](Tf_gxsjq& g) {
            typeandadddraw(g, QString::fromStdString(issue));
            QTest::mouseClick(g.b_return, Qt::LeftButton);
        });
        main().n_gxsjq->trigger();
    }
};

// The files a process may write grow no larger than limit bytes while this lasts (a write past
// it fails as a full disk's would, for the file that grows); the signal is ignored.
class tfilelimit {
public:
    explicit tfilelimit(rlim_t limit) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        struct rlimit small = old_;
        small.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~tfilelimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }
    tfilelimit(const tfilelimit&) = delete;
    tfilelimit& operator=(const tfilelimit&) = delete;

private:
    struct rlimit old_ {};
    void (*handler_)(int);
};

// Everything under the program folder may be read but not written while this lasts. Root
// passes every permission check: the program then checks files as another user.
class treadonlyfolder {
public:
    explicit treadonlyfolder(const ttempfolder& folder) : root_(folder.path()), asroot_(::geteuid() == 0)
    {
        setall(0555, 0444);
        if (asroot_)
            static_cast<void>(::setfsuid(nobody));
    }
    ~treadonlyfolder()
    {
        if (asroot_)
            static_cast<void>(::setfsuid(0));
        setall(0755, 0644);
    }
    treadonlyfolder(const treadonlyfolder&) = delete;
    treadonlyfolder& operator=(const treadonlyfolder&) = delete;

private:
    static constexpr uid_t nobody = 65534;
    void setall(mode_t folders, mode_t files) const
    {
        ::chmod(root_.c_str(), folders);
        for (const auto& e : std::filesystem::recursive_directory_iterator(root_))
            if (!e.is_symlink())
                ::chmod(e.path().c_str(), e.is_directory() ? folders : files);
    }
    std::string root_;
    bool asroot_;
};

// A new plan, a new scheme, a new chart class and a new alarm, each followed by a full disk for
// its file and a command that would read that file over it: the command says the save's fault,
// what it did not do and what stays; it changes nothing, and the close writes the change.
TEST_F(savestoptest, AChangeWhoseSaveFailedHoldsTheCommandThatWouldReadItsFileAgain)
{
    struct tchange {
        const char* what;
        std::function<std::string(const std::string& text)> make; // the file it lives in
    };
    const tchange plan{"plan", [this](const std::string& text) {
                           pub().zhgl_ssjh.items[0].mm = text;
                           return std::string("save/zhgl_xml_file.xml");
                       }};
    const tchange scheme{"scheme", [this](const std::string& text) {
                             tmlszh_fa fa;
                             fa.name = text;
                             pub().mlszh_fa_list.push_back(fa);
                             return "save/predict_xml_file_" + shape() + ".xml";
                         }};
    const tchange chart{"chart class", [this](const std::string& text) {
                            pub().grid_admin.classes.classnames.push_back(text);
                            return "save/vergrid_p" + shape() + ".vg";
                        }};
    const tchange alarm{"alarm", [this](const std::string& text) {
                            main().alarms.alarm_list.push_back({text, "z_num1=3", "", false});
                            return "save/alarm_set_p" + shape() + ".ini";
                        }};
    struct tcase {
        const tchange& change;
        tcommand command;
        const char* notdone;
    };
    // The number order reads the plans and schemes again; a kind or play way may change the
    // shape, and the library and alarms belong to the shape.
    const tcase cases[] = {
        {plan, tcommand::permstyle, permstyle_notchanged},  {plan, tcommand::playway, playway_notchanged},
        {plan, tcommand::cpstyle, cpstyle_notchanged},      {scheme, tcommand::permstyle, permstyle_notchanged},
        {scheme, tcommand::playway, playway_notchanged},    {scheme, tcommand::cpstyle, cpstyle_notchanged},
        {chart, tcommand::playway, playway_notchanged},     {chart, tcommand::cpstyle, cpstyle_notchanged},
        {alarm, tcommand::playway, playway_notchanged},     {alarm, tcommand::cpstyle, cpstyle_notchanged},
    };
    int n = 0;
    for (const tcase& c : cases) {
        const std::string text = std::string("新") + c.change.what + std::to_string(++n);
        SCOPED_TRACE(text + ", " + c.notdone);
        program.reset();
        std::filesystem::remove(folder.file("save/datainfo.ini")); // each start at kind 0, its play way
        threedraws();
        start();
        const std::string file = c.change.make(text);
        const tstate before = state();
        {
            tfulldisk disk({std::filesystem::path(file).filename().string()});
            notes.messages.clear();
            const bool opened = run(c.command);
            EXPECT_EQ(opened, c.command == tcommand::permstyle) << "the stop comes before the dialog";
            EXPECT_EQ(count("文件“" + pub().path(file) + "”未能保存：磁盘已满。"), 1);
            EXPECT_EQ(count(std::string(c.notdone) + reload_keptmsg), 1);
            EXPECT_TRUE(state() == before);
            EXPECT_FALSE(ondisk(file, text));
            if (n == 1) {
                EXPECT_TRUE(savescreenshot(main(), "f_main_savestop"));
            }
        }
        close();
        EXPECT_FALSE(main().unsaved());
        EXPECT_TRUE(ondisk(file, text)) << "written by the close";
    }
}

// With nothing of the user's changed, nothing needs writing: on a program folder that may not be
// written each command runs, again and again, and none is held.
TEST_F(savestoptest, NoCommandIsHeldOnAReadOnlyFolderWhenNothingChanged)
{
    threedraws();
    start();
    close(); // every file of the start written once
    program.reset();
    start();
    {
        const treadonlyfolder readonly(folder);
        for (const tcommand c : {tcommand::playway, tcommand::permstyle, tcommand::cpstyle})
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(static_cast<int>(c) * 10 + i);
                notes.messages.clear();
                const tstate before = state();
                EXPECT_TRUE(run(c));
                EXPECT_FALSE(state() == before) << "the command changed what it changes";
                for (const char* notdone : {permstyle_notchanged, playway_notchanged, cpstyle_notchanged})
                    EXPECT_FALSE(said(notdone)) << notes.messages.front();
                EXPECT_FALSE(said(reload_keptmsg));
            }
    }
    EXPECT_TRUE(savescreenshot(main(), "f_main_savestop_readonly"));
    close();
}

// Draws kept after their writes failed go to the file at the close. When they sort after the
// file's last draw and the file is the one the program last wrote, they are appended: a disk
// with room for them but not for a second copy of the whole file takes them. A draw that sorts
// before the file's end needs the whole file rewritten.
TEST_F(savestoptest, DrawsKeptAfterAFullDiskAreAppendedAtTheCloseWhenTheySortLast)
{
    struct tcase {
        const char* what;
        int32_t first;                // the file's draws: three from here
        std::vector<std::string> add; // entered while no write can grow a file
        bool wholefails;              // the close may not write a second copy
    };
    const tcase cases[] = {
        {"sorting last, no room for a copy", 2009001, {"2009004", "2009005"}, true},
        {"an earlier issue", 2009002, {"2009001"}, false},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        program.reset();
        folder.write("database/basedata0.rec", drawfilebytes(c.first, 3));
        start();
        const std::string path = pub().basedm.filename();
        {
            const tfilelimit full(3 * sizeof(tdraw_rec)); // the file as it is, and no more
            for (const std::string& issue : c.add) {
                notes.messages.clear();
                adddraw(issue);
                EXPECT_TRUE(said("新添加的开奖数据仍保留在本软件中，退出时会再次保存。"));
            }
        }
        std::vector<int32_t> all;
        for (int32_t i = 2009001; i <= 2009005 && all.size() < 3 + c.add.size(); ++i)
            all.push_back(i);
        ASSERT_EQ(pub().basedm.issues(), all);
        EXPECT_EQ(folder.read("database/basedata0.rec"), drawfilebytes(c.first, 3));
        {
            std::optional<tfulldisk> nocopy;
            if (c.wholefails)
                nocopy.emplace(std::vector<std::string>{"basedata0.rec"});
            notes.messages.clear();
            close();
            EXPECT_FALSE(said(path)) << notes.messages.front();
        }
        EXPECT_FALSE(main().unsaved());
        program.reset();
        start();
        EXPECT_EQ(pub().basedm.issues(), all);
        close();
    }
}

// A draw added to a damaged draw file whose backup cannot be made stays in memory: 添加 says so,
// as after a failed write.
TEST_F(savestoptest, ADrawAddedWhereTheDamagedFileCannotBeKeptIsSaidToBeKept)
{
    folder.write("database/basedata0.rec", drawfilebytes(2009001, 3) + std::string(100, '\x01'));
    start();
    ASSERT_TRUE(pub().basedm_damaged);
    {
        const tfilelimit nocopy(16);
        notes.messages.clear();
        adddraw("2009004");
    }
    const std::string path = pub().basedm.filename();
    EXPECT_EQ(count("无法备份已损坏的数据文件“" + path + "”，它没有被改写。"), 1);
    EXPECT_EQ(count("新添加的开奖数据仍保留在本软件中，退出时会再次保存。"), 1);
    EXPECT_EQ(pub().basedm.issues(), (std::vector<int32_t>{2009001, 2009002, 2009003, 2009004}));
    close();
}

} // namespace
