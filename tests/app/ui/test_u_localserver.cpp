// The local socket under load: more connections than allowed, lines behind an open dialog,
// silent connections and senders that never read their answers.
#include "u_localcmd.h"
#include "u_localserver.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QDialog>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

class localservertest : public ::testing::Test {
protected:
    ttempfolder folder;
    std::vector<std::string> ran; // the commands the handler carried out
    std::unique_ptr<tlocalserver> server;
    std::vector<std::unique_ptr<QLocalSocket>> clients;

    void SetUp() override
    {
        ensureqtapp();
        server = std::make_unique<tlocalserver>(folder.path(), [this](const tlocalcmd& c) {
            ran.push_back(c.kind == tlocalcmdkind::reload ? "reload" : "adddraw " + c.qh);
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
