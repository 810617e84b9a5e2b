// A draw sent through the local socket while the disk is full: the sender is answered with the
// failed save, then the box that says the draw is kept opens. Whatever the sender or the session
// does meanwhile (the sender leaves before its answer, after it with the box open, or while the
// broadcast runs; a quit signal comes with a second sender waiting, also after a draw added by
// 添加) the program does not crash, every sender still connected is answered, and every draw
// answered "ok" or said kept is in the file after the close. The orders are forced: each step
// waits for the server to have seen the one before.
#include "dialog_testing.h"
#include "f_gxsjq.h"
#include "f_main.h"
#include "gxsjq_testing.h"
#include "f_set.h"
#include "fulldisk_testing.h"
#include "u_bus.h"
#include "u_localserver.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char keptnote[] = "新添加的开奖数据仍保留在本软件中，退出时会再次保存。";
constexpr char closing[] = "error 软件正在退出\n";

// The person at the screen: the box that says a draw is kept is a real modal box, open while
// whileopen runs (at the kept message after `skip` others). A command's last step, its sound,
// posts `done` to the event loop.
class tkeptbox final : public tnotifier {
public:
    explicit tkeptbox(tscriptednotifier& notes) : notes_(notes) {}
    int skip = 0;
    std::function<void(QDialog&)> whileopen;
    std::function<void()> done;

    void showmessage(const std::string& text) override
    {
        notes_.showmessage(text);
        if (text.find(keptnote) == std::string::npos || !whileopen)
            return;
        if (skip > 0) {
            --skip;
            return;
        }
        QDialog box;
        box.setModal(true);
        box.setWindowTitle(QString::fromStdString(text));
        QTimer::singleShot(0, &box, [&box, act = std::exchange(whileopen, nullptr)] { act(box); });
        box.exec();
    }
    tanswer ask(const std::string& text, const std::string& caption, taskbuttons buttons) override
    {
        return notes_.ask(text, caption, buttons);
    }
    std::string pickfile(const std::string& caption, const std::string& filter, bool forsave) override
    {
        return notes_.pickfile(caption, filter, forsave);
    }
    void opentext(const std::string& path) override { notes_.opentext(path); }
    void showwait(const std::string& text) override { notes_.showwait(text); }
    void playsound(const std::string& path) override
    {
        notes_.playsound(path);
        if (done && path.find("dingdong") != std::string::npos)
            QTimer::singleShot(0, qApp, std::exchange(done, nullptr));
    }

private:
    tscriptednotifier& notes_;
};

class localsockettest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tkeptbox box{notes};
    std::unique_ptr<tprogram> program;
    std::optional<tfulldisk> disk;
    QLocalSocket sender;
    std::string full; // the failed save's text

    void SetUp() override
    {
        ensureqtapp();
        QApplication::setQuitOnLastWindowClosed(false);
        // Out of issue order: each new draw is saved whole, where the full disk strikes.
        folder.write("database/basedata0.rec", drawfilebytes(2009002, 1) + drawfilebytes(2009001, 1));
    }
    void TearDown() override
    {
        disk.reset();
        sender.abort();
        program.reset();
    }
    Tf_main& main() { return program->mainwindow(); }
    tlocalserver& server()
    {
        auto* s = main().findChild<tlocalserver*>();
        EXPECT_TRUE(s);
        return *s;
    }
    // Waits until the server has seen every sender that left.
    void serversees(std::size_t connections)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return server().connectioncount() == connections; }, 10000));
    }
    static std::string answerof(QLocalSocket& s)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.canReadLine() || s.state() != QLocalSocket::ConnectedState; }, 10000));
        return s.readLine().toStdString();
    }
    static void send(QLocalSocket& s, const std::string& line)
    {
        s.write(QByteArray::fromStdString(line));
        s.flush();
    }
    // The messages that say a draw is kept after the full disk refused its save.
    int keptsaid() const
    {
        return static_cast<int>(std::count(notes.messages.begin(), notes.messages.end(), full + keptnote));
    }
    static std::string adddraw(int32_t issue) { return "adddraw\t" + std::to_string(issue) + "\t11,12,13,14,15,16,9\n"; }

    // Runs the program on a full disk; once it is shown, `act` (from its event loop). The
    // close follows the first sent draw's command unless a quit signal came; its status.
    int run(const std::function<void()>& act)
    {
        program = tprogram::start(folder.path(), &box);
        EXPECT_TRUE(program);
        full = "文件“" + program->pub().basedm.filename() + "”未能保存：磁盘已满。";
        box.done = [this] {
            disk.reset();
            notes.answers = {tanswer::yes};
            main().close();
            if (main().closed())
                QCoreApplication::exit();
        };
        QObject::connect(&main(), &Tf_main::firstshown, &main(), [this, act] {
            disk.emplace(std::vector<std::string>{"basedata0.rec"});
            sender.connectToServer(main().localservername());
            EXPECT_TRUE(sender.waitForConnected(5000));
            QTimer::singleShot(0, &main(), act);
        });
        return program->run();
    }
    // The quit signal while the kept box is open, with a second sender whose draw waits behind
    // the box; room on the disk again, so that the close can write what was kept.
    void quitwithasecondsender(QDialog& kept, QLocalSocket& second, int32_t issue)
    {
        EXPECT_EQ(answerof(sender), "error " + full + "\n");
        second.connectToServer(main().localservername());
        ASSERT_TRUE(second.waitForConnected(5000));
        send(second, adddraw(issue));
        EXPECT_TRUE(QTest::qWaitFor([&] { return server().queuedcount() == 1; }, 10000)) << "it waits behind the box";
        EXPECT_TRUE(savescreenshot(kept, "localsocket_keptbox_quit"));
        disk.reset();
        ASSERT_EQ(::raise(SIGTERM), 0);
    }
    // The draws of the file, as the next start reads them.
    std::vector<int32_t> drawsafterclose()
    {
        program.reset();
        tscriptednotifier next;
        std::unique_ptr<tprogram> again = tprogram::start(folder.path(), &next);
        EXPECT_TRUE(again);
        if (!again)
            return {};
        again->show();
        std::vector<int32_t> issues = again->pub().basedm.issues();
        std::sort(issues.begin(), issues.end());
        next.answers = {tanswer::yes};
        again->mainwindow().close();
        return issues;
    }
};

// (a) The sender leaves after its line was read, before its answer: the command runs on (the
// server learns of it inside the command), the draw is said kept and saved at the close.
TEST_F(localsockettest, ASenderThatLeavesBeforeItsAnswer)
{
    bool left = false;
    const int status = run([&] {
        // The failing save is inside the command, before its answer: the sender leaves there,
        // and a loop runs that would delete its socket.
        const auto fullsave = savefileatomic_beforerename;
        savefileatomic_beforerename = [&, fullsave](const std::string& temp) {
            if (!left && temp.find("basedata0.rec") != std::string::npos) {
                left = true;
                sender.abort();
                serversees(0);
            }
            return fullsave(temp);
        };
        box.whileopen = [](QDialog& kept) {
            EXPECT_TRUE(savescreenshot(kept, "localsocket_keptbox_a"));
            kept.accept();
        };
        send(sender, adddraw(2009003));
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(left);
    EXPECT_EQ(keptsaid(), 1);
    EXPECT_EQ(drawsafterclose(), (std::vector<int32_t>{2009001, 2009002, 2009003}));
}

// (b) The sender reads its answer and leaves while the kept box is open.
TEST_F(localsockettest, ASenderThatLeavesWhileTheKeptBoxIsOpen)
{
    std::string answered;
    const int status = run([&] {
        box.whileopen = [&](QDialog& kept) {
            answered = answerof(sender);
            EXPECT_TRUE(savescreenshot(kept, "localsocket_keptbox_b"));
            sender.abort();
            // The box's own loop learns that the sender left; the box is answered after.
            auto* look = new QTimer(&kept);
            QObject::connect(look, &QTimer::timeout, &kept, [&] {
                if (server().connectioncount() == 0)
                    kept.accept();
            });
            look->start(0);
        };
        send(sender, adddraw(2009003));
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(answered, "error " + full + "\n") << "answered before the box";
    EXPECT_EQ(drawsafterclose(), (std::vector<int32_t>{2009001, 2009002, 2009003}));
}

// (c) The sender leaves while the broadcast of the new draw runs (the last receiver of the bus
// lets the loop run there).
TEST_F(localsockettest, ASenderThatLeavesWhileTheBroadcastRuns)
{
    std::string answered;
    bool armed = false, left = false;
    const int status = run([&] {
        main().bus().attach(tbusreceiver::f_set, [&](int32_t m) {
            if (main().f_set)
                main().f_set->onmessage(m);
            if (armed && m == wm_datachanged) {
                armed = false;
                left = true;
                sender.abort();
                serversees(0);
            }
        });
        box.whileopen = [&](QDialog& kept) {
            answered = answerof(sender);
            armed = true;
            EXPECT_TRUE(savescreenshot(kept, "localsocket_keptbox_c"));
            kept.accept();
        };
        send(sender, adddraw(2009003));
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(left);
    EXPECT_EQ(answered, "error " + full + "\n");
    EXPECT_EQ(drawsafterclose(), (std::vector<int32_t>{2009001, 2009002, 2009003}));
}

// (d) A quit signal while the kept box is open, a second sender's draw waiting behind it: both
// senders are answered, the kept draw is written by the close, the waiting one is not taken.
TEST_F(localsockettest, AQuitSignalWhileTheKeptBoxIsOpenWithASecondSender)
{
    QLocalSocket second;
    const int status = run([&] {
        box.done = nullptr; // the signal closes
        box.whileopen = [&](QDialog& kept) { quitwithasecondsender(kept, second, 2009004); };
        send(sender, adddraw(2009003));
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(main().closed());
    EXPECT_EQ(answerof(second), closing);
    EXPECT_EQ(drawsafterclose(), (std::vector<int32_t>{2009001, 2009002, 2009003}));
}

// (e) The same after a draw added by 添加 on the full disk, also kept: the close writes both.
TEST_F(localsockettest, AQuitSignalWhileTheKeptBoxIsOpenAfterADrawAddedInTheDataWindow)
{
    QLocalSocket second;
    const int status = run([&] {
        box.done = nullptr;
        box.skip = 1; // the data window's own kept message
        box.whileopen = [&](QDialog& kept) { quitwithasecondsender(kept, second, 2009005); };
        whenshown<Tf_gxsjq>(main().f_gxsjq, [](Tf_gxsjq& g) {
            typeandadddraw(g, "2009003");
            QTest::mouseClick(g.b_return, Qt::LeftButton);
        });
        main().n_gxsjq->trigger();
        EXPECT_EQ(keptsaid(), 1);
        send(sender, adddraw(2009004));
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(keptsaid(), 2);
    EXPECT_EQ(answerof(second), closing);
    EXPECT_EQ(drawsafterclose(), (std::vector<int32_t>{2009001, 2009002, 2009003, 2009004}));
}

} // namespace
