// The local socket under load: more connections than allowed, lines behind an open dialog,
// silent connections and senders that never read their answers.
#include "u_localcmd.h"
#include "u_localserver.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class localservertest : public ::testing::Test {
protected:
    ttempfolder folder;
    std::vector<std::string> ran; // the commands the handler carried out
    std::function<void(const tlocalcmd&)> onrun;
    std::unique_ptr<tlocalserver> server;
    std::vector<std::unique_ptr<QLocalSocket>> clients;

    void SetUp() override
    {
        ensureqtapp();
        server = std::make_unique<tlocalserver>(folder.path(), [this](const tlocalcmd& c) {
            ran.push_back(c.kind == tlocalcmdkind::reload ? "reload" : "adddraw " + c.qh);
            if (onrun)
                onrun(c);
            return std::string();
        });
        ASSERT_TRUE(server->listen());
    }
    void TearDown() override
    {
        clients.clear();
        server.reset();
    }
    QLocalSocket& connect()
    {
        clients.push_back(std::make_unique<QLocalSocket>());
        QLocalSocket& s = *clients.back();
        s.connectToServer(server->servername());
        EXPECT_TRUE(s.waitForConnected(2000));
        return s;
    }
    static void send(QLocalSocket& s, const std::string& bytes)
    {
        s.write(QByteArray::fromStdString(bytes));
        s.flush();
    }
    // Reads answer lines until count have come or nothing more comes.
    static std::vector<std::string> answers(QLocalSocket& s, std::size_t count)
    {
        std::vector<std::string> lines;
        while (lines.size() < count && QTest::qWaitFor([&] { return s.canReadLine(); }, 3000))
            while (s.canReadLine() && lines.size() < count)
                lines.push_back(s.readLine().toStdString());
        return lines;
    }
    static bool closes(QLocalSocket& s, int ms = 3000)
    {
        return QTest::qWaitFor([&] { return s.state() == QLocalSocket::UnconnectedState; }, ms);
    }
};

// A sender outside Qt: its connect and reads happen at once, without the event loop that the
// server shares with the test.
class trawclient {
public:
    explicit trawclient(const QString& servername)
    {
        const std::string path = servername.toStdString();
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        path.copy(addr.sun_path, sizeof addr.sun_path - 1);
        connected = fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~trawclient()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    trawclient(const trawclient&) = delete;
    trawclient& operator=(const trawclient&) = delete;

    void send(const std::string& bytes) const { EXPECT_EQ(::write(fd_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
    // What has arrived so far, without waiting.
    std::string arrived()
    {
        char buffer[4096];
        for (ssize_t n; (n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
            received_.append(buffer, static_cast<std::size_t>(n));
        return received_;
    }
    // What has arrived once count line ends have, or the wait ended.
    std::string waitlines(std::size_t count)
    {
        (void)QTest::qWaitFor(
            [&] {
                const std::string text = arrived();
                return std::count(text.begin(), text.end(), '\n') >= std::ptrdiff_t(count);
            },
            3000);
        return received_;
    }

    bool connected = false;

private:
    int fd_ = -1;
    std::string received_;
};

// Reloads waiting together run once, and each command is answered as soon as it is done,
// not when the whole batch is.
TEST_F(localservertest, WaitingReloadsFoldIntoOneAndEveryAnswerLeavesWhenItsCommandIsDone)
{
    trawclient client(server->servername());
    ASSERT_TRUE(client.connected);
    std::string seenbyadddraw;
    onrun = [&](const tlocalcmd& c) {
        if (c.kind == tlocalcmdkind::adddraw)
            seenbyadddraw = client.arrived();
    };
    client.send("reload\nreload\nreload\nadddraw\t2009001\t1\nreload\nreload\n");
    EXPECT_EQ(client.waitlines(6), "ok\nok\nok\nok\nok\nok\n");
    EXPECT_EQ(ran, (std::vector<std::string>{"reload", "adddraw 2009001", "reload"}));
    EXPECT_EQ(seenbyadddraw, "ok\nok\nok\n") << "the folded reloads were answered before the draw ran";
}

// A command runs from the event loop, not inside its socket's signal: a command that lets the
// loop run (a box) while its sender leaves, and runs the deferred deletes there, still finds the
// server whole; the socket goes once the command is done, and the next sender is served.
TEST_F(localservertest, ASenderThatLeavesWhileItsCommandRunsAFullLoopLeavesTheServerWhole)
{
    auto client = std::make_unique<trawclient>(server->servername());
    ASSERT_TRUE(client->connected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->connectioncount() == 1; }, 3000));
    bool left = false;
    onrun = [&](const tlocalcmd&) {
        if (left)
            return;
        left = true;
        client.reset(); // the sender goes
        // A box's own loop, until the server has seen it go.
        QEventLoop box;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &box, [&] {
            if (server->connectioncount() == 0)
                box.quit();
        });
        look.start(0);
        box.exec();
        EXPECT_EQ(server->findChildren<QLocalSocket*>().size(), 1) << "its socket stays while its command runs";
    };
    client->send("reload\nreload\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return left && !client; }, 3000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ran, std::vector<std::string>{"reload"}) << "its other line went with it";
    trawclient next(server->servername());
    next.send("adddraw\t2009001\t1\n");
    EXPECT_EQ(next.waitlines(1), "ok\n");
    EXPECT_EQ(server->connectioncount(), 1u);
}

// A program killed without closing leaves its socket file behind; the next start in the
// folder removes it and answers on the name, so senders that compute it reach the program.
TEST_F(localservertest, TheNextStartTakesOverTheSocketAKilledProgramLeft)
{
    ttempfolder other;
    const std::string path = localsocketpath(localsocketfolder(), other.path());
    const QString name = QString::fromStdString(path);
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        path.copy(addr.sun_path, sizeof addr.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd); // killed: the file stays, nobody listens
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_FALSE(trawclient(name).connected);
    tlocalserver next(other.path(), [](const tlocalcmd&) { return std::string(); });
    ASSERT_TRUE(next.listen());
    trawclient sender(name);
    ASSERT_TRUE(sender.connected);
    sender.send("reload\n");
    EXPECT_EQ(sender.waitlines(1), "ok\n");
}

// The name lies in a folder only the user can write; whoever answers on it as another
// user is reported, never taken for a program of this folder, and another user's
// connections get nothing.
TEST_F(localservertest, AnotherUsersListenerIsReportedAndAnotherUsersConnectionRefused)
{
    const QString name = server->servername();
    EXPECT_EQ(name.toStdString(), localsocketpath(localsocketfolder(), folder.path()));
    EXPECT_EQ(checksocketfolder(localsocketfolder(), ::geteuid()), "");

    tlocalserver same(folder.path(), [](const tlocalcmd&) { return std::string(); });
    EXPECT_FALSE(same.listen());
    EXPECT_EQ(same.error(), "") << "a program of this folder answers: nothing to report";

    tlocalserver other(folder.path(), [](const tlocalcmd&) { return std::string(); });
    other.setowneruid(::geteuid() + 1); // the listener there is then someone else's
    EXPECT_FALSE(other.listen());
    EXPECT_NE(other.error().find("已被其他用户占用"), std::string::npos) << other.error();

    server->setowneruid(::geteuid() + 1); // and every sender is someone else
    trawclient stranger(name);
    ASSERT_TRUE(stranger.connected);
    stranger.send("reload\n");
    QTest::qWait(300);
    EXPECT_EQ(stranger.arrived(), "");
    EXPECT_TRUE(ran.empty());
}

// Senders that come all at once are each answered: those past the limit are told so
// rather than refused by the system.
TEST_F(localservertest, ABurstOfConnectionsIsAnsweredNotRefused)
{
    constexpr std::size_t burst = 200;
    std::vector<std::unique_ptr<trawclient>> senders;
    for (std::size_t i = 0; i < burst; ++i) {
        senders.push_back(std::make_unique<trawclient>(server->servername()));
        ASSERT_TRUE(senders.back()->connected) << "connection " << i;
    }
    std::size_t full = 0;
    (void)QTest::qWaitFor(
        [&] {
            full = static_cast<std::size_t>(std::count_if(senders.begin(), senders.end(), [](auto& s) {
                return s->arrived() == "error 连接太多，请稍后再试\n";
            }));
            return full == burst - localcmd_maxconnections;
        },
        5000);
    EXPECT_EQ(full, burst - localcmd_maxconnections);
    EXPECT_EQ(server->connectioncount(), localcmd_maxconnections);
}

TEST_F(localservertest, ASeventeenthConnectionIsRefused)
{
    for (std::size_t i = 0; i < localcmd_maxconnections; ++i)
        connect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->connectioncount() == localcmd_maxconnections; }, 3000));
    QLocalSocket& extra = connect();
    EXPECT_EQ(answers(extra, 1), std::vector<std::string>{"error 连接太多，请稍后再试\n"});
    EXPECT_TRUE(closes(extra));
    EXPECT_EQ(server->connectioncount(), localcmd_maxconnections);

    // One leaves: the next is served.
    clients.front()->disconnectFromServer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->connectioncount() == localcmd_maxconnections - 1; }, 3000));
    QLocalSocket& next = connect();
    send(next, "reload\n");
    EXPECT_EQ(answers(next, 1), std::vector<std::string>{"ok\n"});
}

TEST_F(localservertest, LinesBeyondTheShareOfAConnectionAreBusyWhileADialogIsOpen)
{
    QLocalSocket& s = connect();
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    std::string lines;
    for (int i = 0; i < 100; ++i)
        lines += "adddraw\t" + std::to_string(2009001 + i) + "\t1\n";
    send(s, lines);

    const std::vector<std::string> busy = answers(s, 36);
    EXPECT_EQ(busy, std::vector<std::string>(36, "error 忙，请稍后再试\n"));
    EXPECT_TRUE(ran.empty()) << "nothing runs under the dialog";
    EXPECT_EQ(server->queuedcount(), localcmd_maxqueued);

    dialog.hide();
    EXPECT_EQ(answers(s, 64), std::vector<std::string>(64, "ok\n"));
    ASSERT_EQ(ran.size(), 64u);
    EXPECT_EQ(ran.front(), "adddraw 2009001");
    EXPECT_EQ(ran.back(), "adddraw 2009064") << "the first 64, in order";
    EXPECT_EQ(server->queuedcount(), 0u);
    // Without the dialog lines run at once, however many come together.
    send(s, std::string(200, '\n'));
    EXPECT_EQ(answers(s, 200), std::vector<std::string>(200, "error 未知命令\n"));
}

// Closing answers every line still waiting and every line that comes after, also of a sender
// that had just connected, so that no sender waits for an answer that never comes; nothing
// more runs and no one new connects.
TEST_F(localservertest, CloseAnswersEveryWaitingLineAndEveryLaterOne)
{
    QLocalSocket& first = connect();
    QLocalSocket& second = connect();
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    send(first, "adddraw\t2009001\t1\nreload\n");
    send(second, "reload\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->queuedcount() == 3; }, 3000));
    const QString name = server->servername();
    trawclient late(name); // connected, but not yet taken by the server
    ASSERT_TRUE(late.connected);

    server->close(localcmd_closingmsg);
    const std::string closing = "error 软件正在退出\n";
    EXPECT_EQ(answers(first, 2), std::vector<std::string>(2, closing));
    EXPECT_EQ(answers(second, 1), std::vector<std::string>{closing});
    EXPECT_EQ(server->queuedcount(), 0u);
    send(second, "adddraw\t2009002\t1\n");
    EXPECT_EQ(answers(second, 1), std::vector<std::string>{closing}) << "a line after the close, under the dialog";
    dialog.hide();
    send(first, "reload\n");
    EXPECT_EQ(answers(first, 1), std::vector<std::string>{closing}) << "and without it";
    late.send("reload\n");
    EXPECT_EQ(late.waitlines(1), closing) << "a sender that connected just before the close";
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(trawclient(name).connected) << "no new senders";
}

// A quit signal can come while a command holds the loop: what a sender wrote meanwhile was
// never read, and the program ends before the loop runs again. The close reads it then, without
// waiting, and answers each line as it answers the waiting ones; none of them runs.
TEST_F(localservertest, CloseAnswersTheLinesASenderSentThatWereNotYetRead)
{
    const QString name = server->servername();
    trawclient taken(name);
    ASSERT_TRUE(taken.connected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->connectioncount() == 1; }, 3000));
    taken.send("reload\nadddraw\t2009001\t1\n"); // the loop does not run: nothing reads it
    trawclient late(name);                          // nor takes this one
    ASSERT_TRUE(late.connected);
    late.send("reload\n");

    server->close(localcmd_closingmsg);
    server.reset(); // the program ends without its loop running again
    const std::string closing = "error 软件正在退出\n";
    EXPECT_EQ(taken.arrived(), closing + closing);
    EXPECT_EQ(late.arrived(), closing);
    EXPECT_TRUE(ran.empty());
}

// A line begun and not ended when the program closes is answered as a whole one, once, and the
// connection ends: read before the close, and sent after it.
TEST_F(localservertest, CloseAnswersALineWithoutItsEndOnceAndEndsTheConnection)
{
    const QString name = server->servername();
    trawclient before(name), after(name);
    ASSERT_TRUE(before.connected);
    ASSERT_TRUE(after.connected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->connectioncount() == 2; }, 3000));
    before.send("adddraw\t2009001");
    QTest::qWait(50); // let the server read it; either way the close answers it
    server->close(localcmd_closingmsg);
    const std::string closing = "error 软件正在退出\n";
    after.send("reload");
    EXPECT_EQ(before.waitlines(1), closing);
    EXPECT_EQ(after.waitlines(1), closing);
    QTest::qWait(100);
    EXPECT_EQ(after.arrived(), closing) << "once";
    EXPECT_TRUE(ran.empty());
}

TEST_F(localservertest, ASilentConnectionIsClosedAfterTheTimeOut)
{
    server->setidletimeout(300);
    QLocalSocket& silent = connect();
    QLocalSocket& talking = connect();
    for (int i = 0; i < 4; ++i) {
        QTest::qWait(150);
        send(talking, "reload\n");
        EXPECT_EQ(answers(talking, 1), std::vector<std::string>{"ok\n"});
    }
    EXPECT_EQ(silent.state(), QLocalSocket::UnconnectedState);
    EXPECT_EQ(talking.state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(closes(talking));
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->connectioncount() == 0; }, 3000));

    // Waiting behind a dialog is no silence.
    QLocalSocket& waiting = connect();
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    send(waiting, "reload\n");
    QTest::qWait(800);
    EXPECT_EQ(waiting.state(), QLocalSocket::ConnectedState);
    dialog.hide();
    EXPECT_EQ(answers(waiting, 1), std::vector<std::string>{"ok\n"});
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool plainmalloc = false; // the sanitizer holds freed memory back in quarantine
#else
constexpr bool plainmalloc = true;
#endif

// Resident memory of the process in bytes.
std::size_t residentbytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Senders that pour lines behind a dialog and never read the answers are dropped; what the
// server held for them is gone, and a second flood takes no more memory than the first.
TEST_F(localservertest, AFloodLeavesNothingBehind)
{
    QDialog dialog;
    dialog.setModal(true);
    const std::string flood(std::size_t{2} << 20, '\n');
    std::size_t afterfirst = 0;
    for (int round = 0; round < 2; ++round) {
        dialog.show();
        std::vector<QLocalSocket*> flooding;
        for (int i = 0; i < 4; ++i) {
            flooding.push_back(&connect());
            flooding.back()->write(QByteArray::fromStdString(flood));
        }
        for (QLocalSocket* s : flooding)
            EXPECT_TRUE(closes(*s, 10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return server->connectioncount() == 0; }, 3000));
        EXPECT_EQ(server->queuedcount(), 0u);
        dialog.hide();
        clients.clear();
        QApplication::processEvents();
        if (round == 0)
            afterfirst = residentbytes();
    }
    if (plainmalloc) {
        EXPECT_LT(residentbytes(), afterfirst + (std::size_t{8} << 20));
    }
    QLocalSocket& next = connect();
    send(next, "reload\n");
    EXPECT_EQ(answers(next, 1), std::vector<std::string>{"ok\n"});
    EXPECT_EQ(ran, std::vector<std::string>{"reload"});
}

} // namespace
