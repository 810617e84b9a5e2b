// The program as a whole on its program folder: one program at a time, the folder without
// ZIZ_HOME, a damaged draw file met at start and written at close, and the end of the
// session (a quit signal) at any moment.
#include "f_main.h"
#include "u_alarm.h"
#include "u_codec.h"
#include "u_compression.h"
#include "u_datainfo.h"
#include "u_drawentry.h"
#include "u_files.h"
#include "u_folderswap.h"
#include "u_inifile.h"
#include "u_localcmd.h"
#include "u_localserver.h"
#include "u_main.h"
#include "u_program.h"
#include "u_programlock.h"
#include "u_skin.h"
#include "u_userconfig.h"
#include "u_xlsx.h"
#include "updateserver_testing.h"
#include "ziz_killedswap.h"
#include "ziz_qtapp.h"
#include "ziz_snapshot.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <zlib.h>

#include <fcntl.h>
#include <linux/sockios.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <set>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string drawfile(const std::vector<std::vector<int32_t>>& draws, const std::string& time = {})
{
    std::string bytes;
    for (const std::vector<int32_t>& d : draws) {
        tdraw_rec r{};
        std::copy(d.begin(), d.end(), r.fields);
        r.timelen = static_cast<uint8_t>(std::min<std::size_t>(time.size(), dm_timetextsize));
        std::memcpy(r.timetext, time.data(), r.timelen);
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}

std::vector<std::string> containing(const std::vector<std::string>& texts, const std::string& part)
{
    std::vector<std::string> found;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                 [&](const std::string& t) { return t.find(part) != std::string::npos; });
    return found;
}

// The real program, headless, in its own process.
class trealprogram {
public:
    explicit trealprogram(const QProcessEnvironment& env)
    {
        process_.setProcessEnvironment(env);
        process_.setProgram(ZIZ_PROGRAM);
        process_.start();
    }
    ~trealprogram()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
    trealprogram(const trealprogram&) = delete;
    trealprogram& operator=(const trealprogram&) = delete;

    bool running() const { return process_.state() == QProcess::Running; }
    // As the session's end does: SIGTERM. Its exit status once it ended by itself; -1 when it
    // ended by the signal, or had not ended long after: the bound is for a program that holds
    // the signal, far beyond what a start under the sanitizers on a loaded machine takes (its
    // end is awaited, not timed).
    int terminate()
    {
        constexpr int heldms = 180000;
        process_.terminate();
        if (!process_.waitForFinished(heldms) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        return process_.exitCode();
    }
    // As a crash or a power cut ends it: nothing of its own runs after.
    void killhard()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
};

QProcessEnvironment headless()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("ZIZ_HOME");
    return env;
}

// The files of a folder whose bytes changed, came or went.
std::vector<std::string> changedfiles(const std::map<std::string, std::string>& before, const std::string& folder)
{
    const std::map<std::string, std::string> after = snapshot(folder);
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : before)
        if (const auto it = after.find(name); it == after.end() || it->second != bytes)
            changed.push_back(name);
    for (const auto& [name, bytes] : after)
        if (!before.contains(name))
            changed.push_back(name);
    return changed;
}

bool waitforfile(const std::string& path)
{
    return QTest::qWaitFor([&] { return fileexists(path); }, 30000);
}

// The environment of a real program on folder whose screen is wide enough for a start
// without the resolution box, so that its local socket answers without anyone at the screen.
QProcessEnvironment widescreen(const ttempfolder& folder)
{
    folder.write("screen.json", R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + folder.file("screen.json")));
    env.insert("ZIZ_HOME", QString::fromStdString(folder.path()));
    return env;
}

// One line to the real program of folder over its local socket once it listens; its answer
// line, or what came before the wait ended.
std::string asklocal(const std::string& folder, const std::string& line)
{
    const QString name = QString::fromStdString(localsocketpath(localsocketfolder(), folder));
    QLocalSocket socket;
    const bool connected = QTest::qWaitFor(
        [&] {
            socket.abort();
            socket.connectToServer(name);
            return socket.waitForConnected(200);
        },
        60000);
    if (!connected)
        return "(no connection)";
    socket.write(QByteArray::fromStdString(line));
    socket.flush();
    std::string answer;
    (void)QTest::qWaitFor(
        [&] {
            socket.waitForReadyRead(100);
            answer += socket.readAll().toStdString();
            return answer.find('\n') != std::string::npos;
        },
        60000);
    return answer;
}

// The person at the screen, for a program with its real boxes: notes each box and dialog
// as it opens and answers it with OK, but sends the quit signal while the one whose text
// or title holds `at` is open (its picture saved as `shot`). What opens after the signal nobody sees: it is noted apart
// and closed, as the session's end would kill it.
class tsessionend {
public:
    tsessionend(std::string at, QString shot) : at_(std::move(at)), shot_(std::move(shot))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start(10);
        // A program that does not end on the signal would hold the test.
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            hung = true;
            QCoreApplication::exit(99);
        });
        guard_.start(30000);
    }

    std::vector<std::string> seen;     // up to the signal
    std::vector<std::string> afterend; // after it
    bool signalled = false;
    bool hung = false;

private:
    static std::string textof(QWidget& w)
    {
        if (const auto* box = qobject_cast<QMessageBox*>(&w))
            return box->text().toStdString();
        return w.windowTitle().toStdString();
    }
    void look()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (w == current_)
            return;
        current_ = w;
        if (!w)
            return;
        const std::string text = textof(*w);
        if (signalled) {
            afterend.push_back(text);
        } else {
            seen.push_back(text);
            if (text.find(at_) != std::string::npos) {
                signalled = true;
                EXPECT_TRUE(savescreenshot(*w, shot_));
                ASSERT_EQ(::raise(SIGTERM), 0);
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(w))
            signalled ? dialog->reject() : dialog->accept();
        w->hide();
        current_ = nullptr; // the next box may come at the same address
    }

    std::string at_;
    QString shot_;
    QWidget* current_ = nullptr;
    QTimer poll_;
    QTimer guard_;
};

// The person at the screen for a close whose saves fail: answers as notes says, and keeps
// the box of the first message that holds `at` open, a real modal window, while whileopen
// runs. Every message is noted.
class tboxatmessage final : public tnotifier {
public:
    tboxatmessage(tscriptednotifier& notes, std::string at, std::function<void(QDialog&)> whileopen)
        : notes_(notes), at_(std::move(at)), whileopen_(std::move(whileopen))
    {
    }
    void showmessage(const std::string& text) override
    {
        notes_.showmessage(text);
        if (opened_ || text.find(at_) == std::string::npos)
            return;
        opened_ = true;
        QDialog box;
        box.setModal(true);
        box.setWindowTitle(QString::fromStdString(text));
        QTimer::singleShot(0, &box, [&] { whileopen_(box); });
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
    void playsound(const std::string& path) override { notes_.playsound(path); }
    void showwait(const std::string& text) override { notes_.showwait(text); }

private:
    tscriptednotifier& notes_;
    std::string at_;
    std::function<void(QDialog&)> whileopen_;
    bool opened_ = false;
};

class programtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;

    void SetUp() override
    {
        ensureqtapp();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void closeprogram(tprogram& program)
    {
        notes.answers = {tanswer::yes};
        program.mainwindow().close();
    }
    // The folder as a whole run left it, with the user's own indicator groups and fix/kill
    // choices, which differ from what a program that never read them would write.
    void userfolder()
    {
        fs::remove_all(folder.file("save"));
        fs::remove_all(folder.file("database"));
        std::unique_ptr<tprogram> first = tprogram::start(folder.path(), &notes);
        ASSERT_TRUE(first);
        first->show();
        closeprogram(*first);
        first.reset();
        folder.write("save/selfzbcollect.zbc", "<<<mine\r\nsum    z_hz\r\n");
        folder.write("save/control.ini", "[tdsh]\r\ni_hmsh_gsgs=33\r\ni_hmtd_fa=2\r\n");
        notes = {};
    }
    // The folder is free again once the program has gone.
    void expectfree()
    {
        tscriptednotifier other;
        std::unique_ptr<tprogram> next = tprogram::start(folder.path(), &other);
        ASSERT_TRUE(next);
        other.answers = {tanswer::yes};
        next->mainwindow().close();
    }
};

TEST_F(programtest, ASecondStartOnTheFolderIsRefusedAndTheFirstSavesAtItsClose)
{
    std::unique_ptr<tprogram> first = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(first);
    first->show();
    ASSERT_EQ(adddraw(first->pub(), "2009001", "1,2,3,4,5,6,7", ""), "");

    const auto before = snapshot(folder.path());
    tscriptednotifier secondnotes;
    EXPECT_EQ(tprogram::start(folder.path(), &secondnotes), nullptr);
    EXPECT_EQ(secondnotes.messages, std::vector<std::string>{"本软件已在运行。"});
    EXPECT_EQ(snapshot(folder.path()), before) << "the second start writes nothing";

    // The first runs on, and its close saves its draws; then the folder is free.
    EXPECT_TRUE(first->mainwindow().isVisible());
    closeprogram(*first);
    first.reset();
    const std::string saved = folder.read("database/basedata0.rec");
    ASSERT_EQ(saved.size(), sizeof(tdraw_rec));
    EXPECT_EQ(reinterpret_cast<const tdraw_rec*>(saved.data())->fields[0], 2009001);
    EXPECT_TRUE(fileexists(folder.file(programlock_file))) << "the lock file stays; the kernel's lock has gone";
    std::unique_ptr<tprogram> third = tprogram::start(folder.path(), &notes);
    EXPECT_TRUE(third);
    closeprogram(*third);
}

// A workbook shown to the spreadsheet program is left for it while the program runs and
// removed, folder and all, when the program ends.
TEST_F(programtest, TheProgramsEndRemovesTheWorkbooksItShowed)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    const std::function<bool(const std::string&)> saved = openworkbook;
    std::string opened;
    openworkbook = [&opened](const std::string& path) {
        opened = path;
        return true;
    };
    EXPECT_TRUE(showworkbook(program->pub(), rowsof({{"期号"}, {"2009001"}})));
    openworkbook = saved;
    ASSERT_FALSE(opened.empty());
    EXPECT_TRUE(fileexists(opened));
    closeprogram(*program);
    EXPECT_TRUE(fileexists(opened)) << "still open in the spreadsheet program";
    program.reset();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(opened).parent_path()));
}

TEST_F(programtest, TheRealProgramHoldsItsFolderAndAKilledRunLeavesItFree)
{
    QProcessEnvironment env = headless();
    env.insert("ZIZ_HOME", QString::fromStdString(folder.path()));
    trealprogram first(env);
    ASSERT_TRUE(waitforfile(folder.file(programlock_file)));
    ASSERT_TRUE(waitforfile(folder.file("database/basedata0.rec")));

    // Another process is refused while it runs.
    EXPECT_EQ(tprogram::start(folder.path(), &notes), nullptr);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"本软件已在运行。"});
    EXPECT_TRUE(first.running());

    first.killhard();
    EXPECT_TRUE(fileexists(folder.file(programlock_file))) << "a killed run leaves its lock";
    notes.messages.clear();
    std::unique_ptr<tprogram> next = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(next) << "the next start takes the lock over";
    EXPECT_TRUE(containing(notes.messages, "本软件已在运行").empty());
    closeprogram(*next);
}

// A draw the real program answered "ok" survives its kill right after the answer, also when
// a cut piece came to the file's end after the program read it (the file is then written
// whole, so that no record after the piece is read shifted).
TEST_F(programtest, ADrawAnsweredOkSurvivesAKillRightAfterTheAnswer)
{
    const std::string whole = drawfile({{2009001, 1, 2, 3, 4, 5, 6, 7}, {2009002, 7, 6, 5, 4, 3, 2, 1}});
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "a cut piece at the end" : "a sound file");
        ttempfolder home;
        home.write("database/basedata0.rec", whole);
        trealprogram running(widescreen(home));
        ASSERT_EQ(asklocal(home.path(), "reload\n"), "ok\n") << "the program answers";
        if (cut) {
            std::FILE* f = std::fopen(home.file("database/basedata0.rec").c_str(), "ab");
            ASSERT_TRUE(f);
            std::fputs("a piece shorter than a record", f);
            std::fclose(f);
        }
        EXPECT_EQ(asklocal(home.path(), "adddraw\t2009003\t1,2,3,4,5,6,7\n"), "ok\n");
        running.killhard();

        tscriptednotifier next;
        std::unique_ptr<tprogram> program = tprogram::start(home.path(), &next);
        ASSERT_TRUE(program);
        EXPECT_EQ(program->pub().basedm.issues(), (std::vector<int32_t>{2009001, 2009002, 2009003}));
        EXPECT_TRUE(containing(next.messages, "已损坏").empty()) << "no piece is left";
        next.answers = {tanswer::yes};
        program->mainwindow().close();
    }
}

// The state letter of a process from /proc ('Z' for a zombie); 0 once it is gone.
char processstate(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return 0;
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
}

// The processes other than pid whose environment names the program folder: what the program
// started and left behind.
std::vector<pid_t> processesof(const std::string& folder, pid_t pid)
{
    std::vector<pid_t> found;
    const std::string mark = "ZIZ_HOME=" + folder;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc", ec)) {
        const std::string name = e.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit) || std::stoi(name) == pid ||
            std::stoi(name) == ::getpid())
            continue;
        std::ifstream in(e.path() / "environ", std::ios::binary);
        std::string entry;
        while (std::getline(in, entry, '\0'))
            if (entry == mark && processstate(std::stoi(name)) != 'Z')
                found.push_back(std::stoi(name));
    }
    return found;
}

// The real program ends as soon as its close is done: the exit status is the close's (here 1:
// the settings cannot be saved, said on standard error), a sender waiting at the close has its
// answer, and neither a workbook folder nor a process of the program is left. Its end is
// awaited by the process's state, a bound only for a program that never ends.
TEST_F(programtest, TheRealProgramEndsWhenItsCloseIsDoneWithTheClosesStatus)
{
    ttempfolder home;
    home.write("database/basedata0.rec", drawfile({{2009001, 1, 2, 3, 4, 5, 6, 7}}));
    home.write("tmp/x", "");
    QProcessEnvironment shown = widescreen(home);
    shown.insert("TMPDIR", QString::fromStdString(home.file("tmp"))); // where its workbooks would go
    // Its local socket stays where this test looks for it, whatever TMPDIR says.
    shown.insert("XDG_RUNTIME_DIR", QString::fromStdString(localsocketfolder()));
    const QStringList env = shown.toStringList();
    std::vector<std::string> envtexts;
    for (const QString& e : env)
        envtexts.push_back(e.toStdString());
    std::vector<char*> envp;
    for (std::string& e : envtexts)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    int errpipe[2];
    ASSERT_EQ(::pipe(errpipe), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(errpipe[1], 2);
        ::close(errpipe[0]);
        ::close(errpipe[1]);
        char* argv[] = {const_cast<char*>(ZIZ_PROGRAM), nullptr};
        ::execve(ZIZ_PROGRAM, argv, envp.data());
        ::_exit(127);
    }
    ::close(errpipe[1]);
    // A failed step below leaves no program running.
    std::unique_ptr<void, std::function<void(void*)>> reaper(reinterpret_cast<void*>(1), [pid](void*) {
        if (::kill(pid, SIGKILL) == 0)
            ::waitpid(pid, nullptr, 0);
    });
    ASSERT_EQ(asklocal(home.path(), "adddraw\t2009002\t1,2,3,4,5,6,7\n"), "ok\n") << "the program answers";
    fs::rename(home.file("save"), home.file("save.moved"));
    home.write("save", "a file where the folder was");

    QLocalSocket sender;
    sender.connectToServer(QString::fromStdString(localsocketpath(localsocketfolder(), home.path())));
    ASSERT_TRUE(sender.waitForConnected(5000));
    sender.write("adddraw\t2009003\t7,6,5,4,3,2,1\n");
    sender.flush();
    // Once the program has read the line (nothing of it left in the socket), it has run it or
    // holds it queued: the signal then finds it either way.
    const auto unread = [&] {
        int n = -1;
        return ::ioctl(static_cast<int>(sender.socketDescriptor()), SIOCOUTQ, &n) == 0 ? n : -1;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return unread() == 0; }, 60000)) << unread();
    // A sender whose line has not ended at the quit is answered as a whole line would be.
    QLocalSocket partial;
    partial.connectToServer(QString::fromStdString(localsocketpath(localsocketfolder(), home.path())));
    ASSERT_TRUE(partial.waitForConnected(5000));
    partial.write("adddraw\t2009004\t1,2");
    partial.flush();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            int n = -1;
            return ::ioctl(static_cast<int>(partial.socketDescriptor()), SIOCOUTQ, &n) == 0 && n == 0;
        },
        60000));
    ASSERT_EQ(::kill(pid, SIGTERM), 0);

    std::string partialanswer;
    (void)QTest::qWaitFor(
        [&] {
            partial.waitForReadyRead(100);
            partialanswer += partial.readAll().toStdString();
            return partialanswer.find('\n') != std::string::npos || partial.state() == QLocalSocket::UnconnectedState;
        },
        180000);
    partialanswer += partial.readAll().toStdString();
    EXPECT_EQ(partialanswer, localcmdreply(localcmd_closingmsg));

    std::string answer;
    (void)QTest::qWaitFor(
        [&] {
            sender.waitForReadyRead(100);
            answer += sender.readAll().toStdString();
            return answer.find('\n') != std::string::npos || sender.state() == QLocalSocket::UnconnectedState;
        },
        180000);
    EXPECT_TRUE(answer == "ok\n" || answer == localcmdreply(localcmd_closingmsg)) << answer;

    EXPECT_TRUE(QTest::qWaitFor([&] { return processstate(pid) == 'Z' || processstate(pid) == 0; }, 180000));
    EXPECT_TRUE(processesof(home.path(), pid).empty()) << "a process of the program is left";
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    (void)reaper.release(); // reaped here
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the settings could not be saved";
    std::string reported;
    char buffer[4096];
    for (ssize_t n; (n = ::read(errpipe[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, static_cast<std::size_t>(n));
    ::close(errpipe[0]);
    EXPECT_NE(reported.find("riVAvudoz: 文件“"), std::string::npos) << reported;
    EXPECT_NE(reported.find("save/datainfo.ini”未能保存：" + home.file("save") + "不是文件夹。"), std::string::npos) << reported;

    std::vector<int32_t> issues = {2009001, 2009002};
    if (answer == "ok\n")
        issues.push_back(2009003);
    const std::string drawn = home.read("database/basedata0.rec");
    EXPECT_EQ(drawn.size(), issues.size() * sizeof(tdraw_rec));
    EXPECT_EQ(drawn.substr(0, 2 * sizeof(tdraw_rec)),
              drawfile({{2009001, 1, 2, 3, 4, 5, 6, 7}, {2009002, 1, 2, 3, 4, 5, 6, 7}}));
    for (const auto& e : fs::directory_iterator(home.file("tmp")))
        EXPECT_FALSE(e.path().filename().string().starts_with(xlsx_folderprefix)) << e.path();
    const int lock = ::open(home.file(programlock_file).c_str(), O_RDWR);
    ASSERT_GE(lock, 0);
    EXPECT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0) << "the folder is free";
    ::close(lock);
    fs::remove(home.file("save"));
    fs::rename(home.file("save.moved"), home.file("save"));
}

TEST_F(programtest, SigtermEndsTheProgramThroughItsSavesSoTheDrawsReceivedAreWritten)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    ASSERT_EQ(adddraw(program->pub(), "2009001", "1,2,3,4,5,6,7", ""), "");
    const std::string added = drawfile({{2009001, 1, 2, 3, 4, 5, 6, 7}});
    EXPECT_NE(folder.read("database/basedata0.rec").find(added), std::string::npos) << "written as it was taken";

    notes.questions.clear();
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program->mainwindow().isVisible(); }, 10000));
    EXPECT_TRUE(notes.questions.empty()) << "the session ends: nobody is asked";
    EXPECT_NE(folder.read("database/basedata0.rec").find(added), std::string::npos);
}

// Whenever the signal comes in the start-up, the real program ends by itself, writes none
// of the user's files and leaves its folder free.
TEST_F(programtest, TheRealProgramEndsOnASignalDuringItsStartUpWithoutWritingAndFreesItsFolder)
{
    const std::string mine = "<<<mine\r\nsum    z_hz\r\n";
    folder.write("save/selfzbcollect.zbc", mine);
    QProcessEnvironment env = headless();
    env.insert("ZIZ_HOME", QString::fromStdString(folder.path()));
    trealprogram program(env);
    ASSERT_TRUE(waitforfile(folder.file("database/basedata0.rec"))); // its window is being made
    EXPECT_EQ(program.terminate(), 0);
    tprogramlock free(folder.path());
    EXPECT_TRUE(free.trylock());
    EXPECT_EQ(folder.read("save/selfzbcollect.zbc"), mine);
}

TEST_F(programtest, WithoutZizHomeTheDrawsGoToTheXdgDataFolder)
{
    QProcessEnvironment env = headless();
    env.insert("HOME", QString::fromStdString(folder.file("home")));
    env.insert("XDG_DATA_HOME", QString::fromStdString(folder.file("xdg")));
    trealprogram program(env);
    EXPECT_TRUE(waitforfile(folder.file("xdg/rivavudoz/database/basedata0.rec")));
    EXPECT_TRUE(fileexists(folder.file("xdg/rivavudoz/" + std::string(programlock_file))));
    EXPECT_TRUE(fileexists(folder.file("xdg/rivavudoz/database/cps.typ")));
    EXPECT_TRUE(QDir(QString::fromStdString(folder.file("xdg/rivavudoz/save"))).exists());

    env.remove("XDG_DATA_HOME");
    trealprogram second(env);
    EXPECT_TRUE(waitforfile(folder.file("home/.local/share/rivavudoz/database/basedata0.rec")));
}

TEST_F(programtest, ADamagedDrawFileIsToldOnceAndKeptBeforeTheCloseRewritesIt)
{
    const std::string original =
        drawfile({{2009001, 1, 2, 3, 4, 5, 6, 7}, {2009002, 7, 6, 5, 4, 3, 2, 1}}) + std::string(188, '\x7F');
    ASSERT_EQ(original.size(), 764u);
    folder.write("database/basedata0.rec", original);
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    const std::vector<std::string> told = containing(notes.messages, "已损坏");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("读到2条完整记录"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("188字节"), std::string::npos) << told[0];
    EXPECT_EQ(folder.read("database/basedata0.rec"), original);

    closeprogram(*program);
    EXPECT_EQ(folder.read("database/basedata0.rec.bak"), original);
    EXPECT_EQ(folder.read("database/basedata0.rec"), original.substr(0, 2 * sizeof(tdraw_rec)));
    EXPECT_EQ(containing(notes.messages, "basedata0.rec.bak").size(), 1u);
}

TEST_F(programtest, TheCloseKeepsWhatTheUserSetOnTheDrawFile)
{
    namespace fs = std::filesystem;
    const std::string old = drawfile({{2009001, 1, 2, 3, 4, 5, 6, 7}});
    const std::string draws = folder.file("database/basedata0.rec");
    auto permissions = [](const std::string& path) { return fs::status(path).permissions() & fs::perms::mask; };
    auto run = [&] {
        notes.messages.clear();
        std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
        ASSERT_TRUE(program);
        program->show();
        ASSERT_EQ(adddraw(program->pub(), "2009002", "1,2,3,4,5,6,7", ""), "");
        closeprogram(*program);
    };

    // Read-only: no draw is taken that the close could not write, and the file stays; the
    // draws did not change, so the close does not try to write them and fails nothing.
    folder.write("database/basedata0.rec", old);
    fs::permissions(draws, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        notes.messages.clear();
        std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
        ASSERT_TRUE(program);
        program->show();
        EXPECT_EQ(adddraw(program->pub(), "2009002", "1,2,3,4,5,6,7", ""), drawentry_readonlymsg);
        closeprogram(*program);
    }
    EXPECT_EQ(folder.read("database/basedata0.rec"), old);
    EXPECT_EQ(containing(notes.messages, "文件“" + draws + "”未能保存").size(), 0u);

    // 0640 stays 0640.
    fs::permissions(draws, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    run();
    EXPECT_EQ(folder.read("database/basedata0.rec").size(), 2 * sizeof(tdraw_rec));
    EXPECT_EQ(permissions(draws), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A link to draws kept elsewhere: the link stays, the file it leads to holds the draws.
    fs::create_directories(folder.file("elsewhere"));
    fs::rename(draws, folder.file("elsewhere/draws.rec"));
    fs::create_symlink(folder.file("elsewhere/draws.rec"), draws);
    folder.write("elsewhere/draws.rec", old);
    run();
    EXPECT_TRUE(fs::is_symlink(draws));
    EXPECT_EQ(folder.read("elsewhere/draws.rec").size(), 2 * sizeof(tdraw_rec));
}

TEST_F(programtest, APackedConfigurationInflatingPastTheCapIsRefusedAndChangesNothing)
{
    // One entry of a few kilobytes that inflates to a byte more than the cap.
    const std::string zeros(static_cast<std::size_t>(tsstlimits{}.entry) + 1, '\0');
    uLongf size = compressBound(zeros.size());
    std::string bomb(size, '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(bomb.data()), &size, reinterpret_cast<const Bytef*>(zeros.data()),
                        zeros.size(), 9),
              Z_OK);
    bomb.resize(size);
    const std::string index = "datainfo.ini|" + std::to_string(bomb.size()) + "\r\n";
    const auto length = static_cast<uint32_t>(index.size());
    ttempfolder elsewhere;
    elsewhere.write("big.sst", std::string("\x03zsf\x01", 5) + std::string(reinterpret_cast<const char*>(&length), 4) +
                                   index + bomb);

    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    const auto before = snapshot(folder.path());
    notes.messages.clear();
    notes.files = {elsewhere.file("big.sst")};
    program->mainwindow().n_loadset->trigger();
    EXPECT_EQ(notes.messages, std::vector<std::string>{"载入用户配置失败：用户配置中的文件save/datainfo.ini解压后大于64MB，"
                                                       "太大，无法载入。原有配置未改变。"});
    EXPECT_EQ(snapshot(folder.path()), before);
    closeprogram(*program);
}

// Whatever the user's files hold, the close leaves each byte for byte as it was, or keeps
// the original beside it when it was read with losses; one too large, or no regular file,
// is refused at start with one message naming it.
TEST_F(programtest, HostileAndDamagedFilesSurviveAStartAndACloseUntouchedOrBackedUp)
{
    namespace fs = std::filesystem;
    std::string alarmfile;
    {
        std::unique_ptr<tprogram> first = tprogram::start(folder.path(), &notes);
        ASSERT_TRUE(first);
        first->show();
        alarmfile = alarmsetpath(first->pub());
        closeprogram(*first);
    }
    const std::size_t big = std::size_t{100} << 20;
    auto sparse = [&](const std::string& relative) {
        folder.write(relative, "x");
        fs::resize_file(folder.file(relative), big);
    };
    for (const char* list : {"save/tyzsdstyle.txt", "save/hnssort.txt", "save/cpplaywayset.cps", "save/lwrset.lwr",
                             "save/control.ini"})
        sparse(list);
    fs::remove(folder.file("save/datainfo.ini"));
    fs::create_symlink("/dev/zero", folder.file("save/datainfo.ini"));
    std::string full = "<<<full\r\n";
    for (int i = 1; i <= 201; ++i)
        full += "n" + std::to_string(i) + "    c" + std::to_string(i) + "\r\n";
    folder.write("save/selfzbcollect.zbc", full);
    const std::string foreign = "PK\x03\x04 no library\r\n";
    folder.write("save/zhgl_ssjh_gs_library.txt", foreign);
    const std::string alarms = "[basic]\r\ni_count=20000\r\n[data0]\r\nstr_caption=mine\r\n";
    ASSERT_TRUE(savefileatomic(alarmfile, alarms));

    notes.messages.clear();
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    QApplication::processEvents();
    for (const char* list : {"save/tyzsdstyle.txt", "save/hnssort.txt", "save/cpplaywayset.cps", "save/lwrset.lwr"})
        EXPECT_EQ(containing(notes.messages, list).size(), 1u) << list << ": " << containing(notes.messages, list).back();
    EXPECT_EQ(containing(notes.messages, "datainfo.ini").size(), 1u);
    closeprogram(*program);
    program.reset();

    for (const char* list : {"save/tyzsdstyle.txt", "save/hnssort.txt", "save/cpplaywayset.cps", "save/lwrset.lwr",
                             "save/control.ini"})
        EXPECT_EQ(fs::file_size(folder.file(list)), big) << list;
    EXPECT_TRUE(fs::is_symlink(folder.file("save/datainfo.ini")));
    EXPECT_EQ(folder.read("save/selfzbcollect.zbc.bak"), full);
    EXPECT_EQ(folder.read("save/zhgl_ssjh_gs_library.txt"), foreign);
    EXPECT_FALSE(fileexists(folder.file("save/zhgl_ssjh_gs_library.txt.bak")));
    EXPECT_EQ(*readfilebytes(alarmfile), alarms);
}

// A run killed while saving or loading leaves temporary files and folders behind: the next
// start removes the program's own (by name, of this user, no link followed), and a pack
// never carries them.
TEST_F(programtest, WhatAKilledRunLeftBehindGoesAtTheNextStartAndIsNeverPacked)
{
    ttempfolder temp, outside;
    const std::string oldtmp = qEnvironmentVariable("TMPDIR").toStdString();
    const bool hadtmp = qEnvironmentVariableIsSet("TMPDIR");
    ASSERT_TRUE(qputenv("TMPDIR", QByteArray::fromStdString(temp.path())));
    struct trestore {
        std::function<void()> f;
        ~trestore() { f(); }
    } restore{[&] { hadtmp ? (void)qputenv("TMPDIR", QByteArray::fromStdString(oldtmp)) : (void)qunsetenv("TMPDIR"); }};

    outside.write("mine.txt", "the user's");
    outside.write("folder/kept.txt", "the user's too");
    const std::vector<std::string> leftovers = {
        "save/.datainfo.ini.tmpAb12Cd",
        "database/.basedata0.rec.tmpXyZ123",
        ".save.sstQwErTy/datainfo.ini",
        ".save.sstQwErTy/tdsh/hmsh0.txt",
        // The program's own saves directly in the program folder.
        ".exitset.zh.tmpAb12Cd",
        ".hfset3.zh.tmpAb12Cd",
        ".temppadnote.hls.tmpAb12Cd",
        ".temppadnote.txt.tmpAb12Cd",
        ".智能荐杀结果（源于数据变换）.txt.tmpAb12Cd",
    };
    for (const std::string& f : leftovers)
        folder.write(f, std::string(1000, 'x'));
    // The new folder of a load killed before its swap, marked as the load marks it.
    folder.write(".save.sstQwErTy/.save.swap",
                 swapmarkertext("save.bak", ".save.sstQwErTy", swapmarkeridentity(folder.file("save"))));
    // Look-alikes that are not the program's: kept, and what links lead to is untouched.
    folder.write("save/.notes.tmp12345", "five letters");
    folder.write("save/notes.tmpAb12Cd", "no dot");
    fs::create_symlink(outside.file("mine.txt"), folder.file("save/.control.ini.tmpLnK123"));
    fs::create_symlink(outside.file("folder"), folder.file(".save.sstLnK123"));
    // In the program folder itself (a home folder, maybe) only the program's own files' form.
    const std::vector<std::string> others = {".bashrc.tmpAb12Cd", ".exitset.zh.tmpAb12C", ".exitset.zh.tmpAb12Cde",
                                             ".xexitset.zh.tmpAb12Cd", ".hfset5.zh.tmpAb12Cd"};
    for (const std::string& f : others)
        folder.write(f, "another program's");
    fs::create_symlink(outside.file("mine.txt"), folder.file(".exitset.zh.tmpLnK123"));
    fs::create_directory(folder.file(".temppadnote.hls.tmpDiR123"));
    // A check of this user killed mid-way, a link to a save folder inside it.
    temp.write("rivavudoz-check-Ab12Cd/x", "");
    fs::create_directory_symlink(outside.file("folder"), temp.file("rivavudoz-check-Ab12Cd/save"));
    temp.write("rivavudoz-check-longer1/x", "");
    // One made beside save/ when the temporary folder could not be used; a look-alike stays.
    folder.write(".save.chkAb12Cd/save/datainfo.ini", "");
    folder.write(".save.chkAb12C/x", "");
    // Another running program's check holds its folder.
    temp.write("rivavudoz-check-Busy12/x", "");
    const int busy = ::open(temp.file("rivavudoz-check-Busy12").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    for (const std::string& f : leftovers)
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file(f)))) << f;
    EXPECT_FALSE(fs::exists(folder.file(".save.sstQwErTy")));
    EXPECT_FALSE(fs::exists(temp.file("rivavudoz-check-Ab12Cd")));
    EXPECT_TRUE(fs::exists(temp.file("rivavudoz-check-longer1/x")));
    EXPECT_FALSE(fs::exists(folder.file(".save.chkAb12Cd")));
    EXPECT_TRUE(fs::exists(folder.file(".save.chkAb12C/x")));
    EXPECT_TRUE(fs::exists(temp.file("rivavudoz-check-Busy12/x")));
    ::close(busy);
    EXPECT_EQ(folder.read("save/.notes.tmp12345"), "five letters");
    EXPECT_EQ(folder.read("save/notes.tmpAb12Cd"), "no dot");
    EXPECT_TRUE(fs::is_symlink(folder.file("save/.control.ini.tmpLnK123")));
    EXPECT_TRUE(fs::is_symlink(folder.file(".save.sstLnK123")));
    for (const std::string& f : others)
        EXPECT_EQ(folder.read(f), "another program's") << f;
    EXPECT_TRUE(fs::is_symlink(folder.file(".exitset.zh.tmpLnK123")));
    EXPECT_TRUE(fs::is_directory(folder.file(".temppadnote.hls.tmpDiR123")));
    EXPECT_EQ(outside.read("mine.txt"), "the user's");
    EXPECT_EQ(outside.read("folder/kept.txt"), "the user's too");

    // One left while this run goes on is no part of the pack either.
    program->show();
    folder.write("save/.lwrset.lwr.tmpZz9Yy8", "half a save");
    folder.write("save/tdsh/.hmsh0.txt.tmpZz9Yy8", "half a save");
    notes.files = {folder.file("mine")};
    notes.answers = {tanswer::yes};
    notes.questions.clear();
    program->mainwindow().n_saveset->trigger();
    // Their names are the program's: named in the question, left out on 是.
    ASSERT_EQ(notes.questions.size(), 1u);
    EXPECT_NE(notes.questions[0].find("save/.lwrset.lwr.tmpZz9Yy8使用了本软件保留的名称"), std::string::npos);
    EXPECT_NE(notes.questions[0].find("save/tdsh/.hmsh0.txt.tmpZz9Yy8使用了本软件保留的名称"), std::string::npos);
    ttempfolder unpacked;
    ASSERT_GT(uncompressfolder(unpacked.file("save"), folder.file("mine.sst")), 0);
    EXPECT_TRUE(fs::exists(unpacked.file("save/datainfo.ini")));
    EXPECT_FALSE(fs::exists(unpacked.file("save/.lwrset.lwr.tmpZz9Yy8")));
    EXPECT_FALSE(fs::exists(unpacked.file("save/tdsh/.hmsh0.txt.tmpZz9Yy8")));
    EXPECT_EQ(unpacked.read("save/notes.tmpAb12Cd"), "no dot");
    closeprogram(*program);
    program.reset();

    // A save folder that is a link leads elsewhere: nothing is walked through it, at any level.
    ttempfolder linked;
    outside.write("elsewhere/tdsh/.hmsh0.txt.tmpAb12Cd", "not this program's to judge");
    outside.write("elsewhere/.lwrset.lwr.tmpAb12Cd", "not this program's to judge");
    fs::remove_all(linked.file("save"));
    fs::create_directory_symlink(outside.file("elsewhere"), linked.file("save"));
    program = tprogram::start(linked.path(), &notes);
    ASSERT_TRUE(program);
    EXPECT_EQ(outside.read("elsewhere/tdsh/.hmsh0.txt.tmpAb12Cd"), "not this program's to judge");
    EXPECT_EQ(outside.read("elsewhere/.lwrset.lwr.tmpAb12Cd"), "not this program's to judge");
    program->show();
    closeprogram(*program);
    program.reset();
}

TEST_F(programtest, APackedConfigurationIsCheckedWholeBeforeItReplacesTheSaveFolder)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    const std::string plans = "<?xml version=\"1.0\" encoding=\"GB2312\"?><zhgl><plan name=\"mine\"/></zhgl>";
    folder.write("save/zhgl_xml_file.xml", plans);
    const auto before = snapshot(folder.file("save"));

    // Half a plan file, a settings file past its cap, a lossy collection, and files that
    // only their own readers refuse, with their own caps: each refuses all, naming the file
    // and its fault, never what a start would have done about it.
    ttempfolder elsewhere;
    struct tcase {
        std::string file;
        std::string bytes;
        std::string said = {}; // the refusal, when given
    };
    const tpublic& pub = program->pub();
    const std::string shape = std::to_string(pub.zcount) + std::to_string(pub.fcount);
    const auto nested = [](const char* root) {
        std::string open, close;
        for (int i = 0; i < 8; ++i) { // one level past what the state and chart files nest
            open += "<x>";
            close += "</x>";
        }
        return std::string("<?xml version=\"1.0\" encoding=\"GB2312\"?><") + root + ">" + open + close + "</" + root + ">";
    };
    const std::string lwr = "60\r\n2\r\n8\r\n16\r\n0\r\n2\r\n16\r\n0\r\n2\r\n";
    const tcase cases[] = {
        {"zhgl_xml_file.xml", plans.substr(0, plans.size() / 2)},
        {"datainfo.ini", std::string(inifile_maxbytes + 1, ';'), "文件save/datainfo.ini大于4MB。"},
        {"datainfo.ini", "[other]\r\nkey=1\r\n", "设置文件save/datainfo.ini中没有本软件的设置。"},
        {"lwrset.lwr", std::string(listfile_maxbytes + 1, '1')},
        {"selfzbcollect.zbc", "stray    z_hz\r\n"},
        {"lwrset.lwr", "60\r\n两\r\n8\r\n",
         "冷温热设置文件save/lwrset.lwr的第2、4、5、6、7、8、9、10、11、12行缺失或不是有效的整数。"},
        {"zbzhxt_10.txt", std::string(listfile_maxbytes + 1, 'z'), "文件save/zbzhxt_10.txt大于4MB。"},
        {"tdsh/xtjs_zb.txt", std::string(listfile_maxbytes + 1, 'z')},
        {"usinggs.mug", std::string(listfile_maxbytes + 1, 'z')},
        {"property_sx.ini", "[2009]\r\n1=1,x\r\n"},
        {"alarm_set_p" + shape + ".ini", "[basic]\r\ni_count=10001\r\n",
         "警报设置文件save/alarm_set_p" + shape + ".ini中的警报个数i_count无效。"},
        {"vergrid_p" + shape + ".vg", "no chart library"},
        {"zhgl_xml_file.xml", nested("zhgl")},
        {"predict_xml_file_" + shape + ".xml", nested("predict")},
        {"alarm_calc.xml", nested("alarm")},
        {"property_wh.ini", "[year]\r\n1=1,2\r\n"},
    };
    for (const tcase& c : cases) {
        fs::remove_all(elsewhere.file("save"));
        elsewhere.write("save/lwrset.lwr", lwr);
        elsewhere.write("save/" + c.file, c.bytes);
        ASSERT_EQ(compressfolder(elsewhere.file("save"), elsewhere.file("cfg.sst")), sst_packed);
        notes.messages.clear();
        notes.files = {elsewhere.file("cfg.sst")};
        program->mainwindow().n_loadset->trigger();
        ASSERT_EQ(notes.messages.size(), 1u) << c.file;
        EXPECT_TRUE(notes.messages[0].starts_with("载入用户配置失败：")) << notes.messages[0];
        EXPECT_NE(notes.messages[0].find(c.file), std::string::npos) << notes.messages[0];
        EXPECT_TRUE(notes.messages[0].ends_with("。原有配置未改变。")) << notes.messages[0];
        if (!c.said.empty()) {
            EXPECT_EQ(notes.messages[0], "载入用户配置失败：" + c.said + "原有配置未改变。");
        }
        for (const char* done : {"默认", "备份", "未读取", "改写", "未读入", "不起作用", "忽略"})
            EXPECT_EQ(notes.messages[0].find(done), std::string::npos) << notes.messages[0];
        EXPECT_EQ(snapshot(folder.file("save")), before) << c.file;
        EXPECT_FALSE(fs::exists(folder.file("save.bak"))) << c.file;
    }

    // A sound one replaces the folder; the old one stays whole beside it.
    fs::remove_all(elsewhere.file("save"));
    elsewhere.write("save/lwrset.lwr", lwr);
    ASSERT_EQ(compressfolder(elsewhere.file("save"), elsewhere.file("cfg.sst")), sst_packed);
    notes.messages.clear();
    notes.files = {elsewhere.file("cfg.sst")};
    program->mainwindow().n_loadset->trigger();
    EXPECT_EQ(containing(notes.messages, "原来的配置已原样备份在" + folder.file("save.bak")).size(), 1u);
    EXPECT_EQ(snapshot(folder.file("save.bak")), before);
    EXPECT_EQ(folder.read("save/lwrset.lwr"), lwr);
    EXPECT_EQ(folder.read("save/zhgl_xml_file.xml"), plans);
    closeprogram(*program);
}

// The number properties are read once per start: a configuration that brings other ones
// changes the tables at the next start, not at its load.
TEST_F(programtest, TheNumberPropertiesOfALoadedConfigurationTakeEffectAtTheNextStart)
{
    folder.write("save/property_wh.ini", "[2009]\r\na=1\r\n");
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    ASSERT_EQ(program->pub().property_wh.size(), 1u);
    ttempfolder elsewhere;
    elsewhere.write("save/lwrset.lwr", "60\r\n2\r\n8\r\n16\r\n0\r\n2\r\n16\r\n0\r\n2\r\n");
    elsewhere.write("save/property_wh.ini", "[2010]\r\na=2\r\n[2011]\r\nb=3\r\n");
    ASSERT_EQ(compressfolder(elsewhere.file("save"), elsewhere.file("cfg.sst")), sst_packed);
    notes.files = {elsewhere.file("cfg.sst")};
    program->mainwindow().n_loadset->trigger();
    ASSERT_EQ(folder.read("save/property_wh.ini"), "[2010]\r\na=2\r\n[2011]\r\nb=3\r\n");
    ASSERT_EQ(program->pub().property_wh.size(), 1u);
    EXPECT_EQ(program->pub().property_wh[0].year, 2009);
    closeprogram(*program);
    program.reset();
    program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    ASSERT_EQ(program->pub().property_wh.size(), 2u);
    EXPECT_EQ(program->pub().property_wh[1].year, 2011);
    program->show();
    closeprogram(*program);
}

// A load that cannot write what it unpacks (here no file may grow past 1 MiB, as a full disk
// stops it) says so and changes nothing; it does not call a sound packed file damaged.
TEST_F(programtest, APackedConfigurationThatCannotBeWrittenIsSaidSoAndChangesNothing)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    const std::string big(std::size_t{2} << 20, 'x');
    struct tcase {
        const char* where; // of the file too big to write
        bool packed;
        const char* said;  // why, after "载入用户配置失败："
    };
    // Copying a folder tells no more than that a write failed.
    for (const tcase c : {tcase{"in the packed file", true, "文件超过了允许的大小。"},
                          tcase{"in save/", false, "无法复制save/big.dat，原因：请检查磁盘空间及文件能否写入。"}}) {
        SCOPED_TRACE(c.where);
        fs::remove(folder.file("save/big.dat"));
        ttempfolder elsewhere;
        elsewhere.write("save/lwrset.lwr", "60\r\n2\r\n8\r\n16\r\n0\r\n2\r\n16\r\n0\r\n2\r\n");
        (c.packed ? elsewhere : folder).write("save/big.dat", big);
        ASSERT_EQ(compressfolder(elsewhere.file("save"), elsewhere.file("cfg.sst")), sst_packed);
        const auto before = snapshot(folder.path());
        notes.messages.clear();
        notes.files = {elsewhere.file("cfg.sst")};
        {
            struct rlimit old {};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
            struct rlimit small = old;
            small.rlim_cur = std::size_t{1} << 20;
            const auto oldhandler = std::signal(SIGXFSZ, SIG_IGN);
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
            program->mainwindow().n_loadset->trigger();
            ::setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldhandler);
        }
        EXPECT_EQ(notes.messages, std::vector<std::string>{std::string("载入用户配置失败：") + c.said + "原有配置未改变。"});
        EXPECT_EQ(snapshot(folder.path()), before);
    }
    closeprogram(*program);
}

TEST_F(programtest, ADrawOfAnyLengthOnTheStatusLineKeepsTheWindowWithinTheScreen)
{
    // Largest issue, largest numbers and forty bytes of draw time.
    folder.write("database/basedata0.rec",
                 drawfile({{2111111110 - 1, 2000, 2000, 2000, 2000, 2000, 2000, 2000}}, std::string(40, '\xA8')));
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    Tf_main& main = program->mainwindow();
    QApplication::processEvents();
    ASSERT_TRUE(main.l_status2_info1->text().contains("期号:2111111109"));
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    EXPECT_LE(main.minimumSizeHint().width(), screen);
    EXPECT_LE(main.frameGeometry().width(), screen);

    const QString dir = ZIZ_SCREENSHOT_DIR;
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(main.grab().save(dir + "/main_longdraw.png"));
    closeprogram(*program);
}

// A quit signal while a box or dialog of the first showing is open: the start-up ends there,
// before the user's state is loaded, and nothing of it is written over the user's files.
TEST_F(programtest, ASignalAtABoxOfTheFirstShowingEndsTheStartUpAndWritesNothing)
{
    tupdateserver server;
    ASSERT_TRUE(server.listening);
    enum class tsetup { none, update, bigskin };
    struct tcase {
        const char* at; // the box or dialog open at the signal
        tsetup setup;
        const char* shot;
    };
    const tcase cases[] = {
        {"请将分辨率调至1024*768以上", tsetup::none, "sessionend_screenbox"}, // every start below 1024 pixels
        {"最新软件下载", tsetup::update, "sessionend_updatefile"},
        {"已改用默认界面", tsetup::bigskin, "sessionend_skinbox"},
    };
    ASSERT_LT(QGuiApplication::primaryScreen()->size().width(), 1024);
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.at);
        userfolder();
        if (c.setup == tsetup::bigskin) {
            folder.write("skin/a.qss", "x");
            fs::resize_file(folder.file("skin/a.qss"), skin_maxbytes + 1);
        }
        if (c.setup == tsetup::update) {
            EXPECT_TRUE(saveprocinfo(2.3, folder.path()));
            const std::string list = "a.bin,pic\\a.bin,2.4,r," +
                                     QCryptographicHash::hash("new a", QCryptographicHash::Sha256).toHex().toStdString();
            server.serve("/cpdata/raviv.txt", httpresponse("200 OK", utf8togbk("download:" + list + ":download dlfrom:" +
                                                                                server.address() + "/files/:dlfrom")));
            tinifile ini(folder.file("save/datainfo.ini"));
            ini.writestring("direct_update", "str_netinfo_server", server.address());
            ASSERT_TRUE(ini.updatefile());
        }
        const auto save = snapshot(folder.file("save"));
        const auto database = snapshot(folder.file("database"));

        std::unique_ptr<tprogram> program = tprogram::start(folder.path()); // its real boxes
        ASSERT_TRUE(program);
        tsessionend session(c.at, c.shot);
        EXPECT_EQ(program->run(), 0);
        EXPECT_TRUE(session.signalled);
        EXPECT_FALSE(session.hung) << "the start-up went on after the signal";
        EXPECT_TRUE(session.afterend.empty()) << session.afterend.front();
        EXPECT_FALSE(program->mainwindow().isVisible());
        EXPECT_TRUE(program->mainwindow().localservername().isEmpty()) << "no draws taken that nothing would save";
        program.reset();
        EXPECT_EQ(changedfiles(save, folder.file("save")), std::vector<std::string>{});
        EXPECT_EQ(changedfiles(database, folder.file("database")), std::vector<std::string>{});
        expectfree();
        fs::remove_all(folder.file("skin"));
    }
}

// The user clicked × and 是否退出本软件？ is open when the session ends: that counts as 是,
// and the draws already answered "ok" are saved.
TEST_F(programtest, ASignalAtTheQuitQuestionSavesAsItsYesWould)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path());
    ASSERT_TRUE(program);
    Tf_main& main = program->mainwindow();
    tsessionend session("是否退出本软件？", "sessionend_quitquestion");
    QLocalSocket sender;
    QByteArray answer;
    QObject::connect(&main, &Tf_main::firstshown, [&] {
        sender.connectToServer(main.localservername());
        sender.write("adddraw\t2009001\t1,2,3,4,5,6,7\n");
    });
    QObject::connect(&sender, &QLocalSocket::readyRead, [&] {
        answer += sender.readAll();
        if (answer == "ok\n")
            QTimer::singleShot(0, &main, [&] { main.close(); }); // the user's ×
    });
    EXPECT_EQ(program->run(), 0);
    EXPECT_EQ(answer, "ok\n");
    EXPECT_TRUE(session.signalled);
    EXPECT_FALSE(session.hung);
    EXPECT_TRUE(session.afterend.empty()) << session.afterend.front();
    EXPECT_TRUE(main.closed());
    program.reset();
    EXPECT_NE(folder.read("database/basedata0.rec").find(drawfile({{2009001, 1, 2, 3, 4, 5, 6, 7}})), std::string::npos);
    expectfree();
}

// Any other box open when the session ends: the program still closes through its saves;
// what it cannot save goes to standard error instead of a box that nobody would see, and
// the exit status says so.
TEST_F(programtest, ASignalAtAnyBoxClosesThroughTheSavesAndReportsWhatFailedOnStandardError)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path());
    ASSERT_TRUE(program);
    Tf_main& main = program->mainwindow();
    tsessionend session("计算器", "sessionend_otherbox");
    QObject::connect(&main, &Tf_main::firstshown, [&] {
        ASSERT_EQ(adddraw(program->pub(), "2009001", "1,2,3,4,5,6,7", ""), "");
        fs::rename(folder.file("save"), folder.file("save.moved"));
        folder.write("save", "a file where the folder was");
        main.calculatorfolders.clear();
        QTimer::singleShot(0, &main, [&] { main.n_jsq->trigger(); }); // "no calculator" box
    });
    ::testing::internal::CaptureStderr();
    const int status = program->run();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(session.signalled);
    EXPECT_FALSE(session.hung);
    EXPECT_TRUE(session.afterend.empty()) << session.afterend.front();
    EXPECT_TRUE(main.closed());
    EXPECT_NE(reported.find("riVAvudoz: 文件“" + datainfopath(program->pub().exepath) + "”未能保存：" + folder.file("save") + "不是文件夹。"),
              std::string::npos)
        << reported;
    program.reset();
    EXPECT_NE(folder.read("database/basedata0.rec").find(drawfile({{2009001, 1, 2, 3, 4, 5, 6, 7}})), std::string::npos)
        << "the draws are saved even when the settings cannot be";
    fs::remove(folder.file("save"));
    fs::rename(folder.file("save.moved"), folder.file("save"));
    expectfree();
}

// The user closes, a save of the close fails and its box is open when the session ends: the
// saves after it report on standard error, and the exit status says that not everything was
// saved. A draw sent while that box is open is refused: the draws were written already.
TEST_F(programtest, ASignalAtAFailureBoxOfTheUsersCloseStillEndsWithStatusOne)
{
    std::unique_ptr<tprogram> program;
    QLocalSocket sender;
    std::string answer;
    tboxatmessage person(notes, "control.ini", [&](QDialog& box) {
        EXPECT_TRUE(savescreenshot(box, "sessionend_closefailurebox"));
        sender.write("adddraw\t2009002\t1,2,3,4,5,6,7\n");
        sender.flush();
        EXPECT_TRUE(QTest::qWaitFor([&] { return sender.canReadLine(); }, 5000));
        answer = sender.readLine().toStdString();
        ASSERT_EQ(::raise(SIGTERM), 0);
    });
    program = tprogram::start(folder.path(), &person);
    ASSERT_TRUE(program);
    Tf_main& main = program->mainwindow();
    QObject::connect(&main, &Tf_main::firstshown, [&] {
        sender.connectToServer(main.localservername());
        ASSERT_TRUE(sender.waitForConnected(2000));
        ASSERT_EQ(adddraw(program->pub(), "2009001", "1,2,3,4,5,6,7", ""), "");
        fs::rename(folder.file("save"), folder.file("save.moved"));
        folder.write("save", "a file where the folder was");
        notes.answers = {tanswer::yes};
        QTimer::singleShot(0, &main, [&] { main.close(); }); // the user's ×
    });
    ::testing::internal::CaptureStderr();
    const int status = program->run();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(main.closed());
    EXPECT_EQ(answer, "error 软件正在退出\n");
    EXPECT_EQ(containing(notes.messages, "control.ini").size(), 1u) << "in its box, before the signal";
    EXPECT_NE(reported.find("riVAvudoz: 文件“" + datainfopath(program->pub().exepath) + "”"), std::string::npos) << reported;
    program.reset();
    const std::string draws = folder.read("database/basedata0.rec");
    EXPECT_NE(draws.find(drawfile({{2009001, 1, 2, 3, 4, 5, 6, 7}})), std::string::npos);
    EXPECT_EQ(draws.find(drawfile({{2009002, 1, 2, 3, 4, 5, 6, 7}})), std::string::npos);
    fs::remove(folder.file("save"));
    fs::rename(folder.file("save.moved"), folder.file("save"));
    expectfree();
}

// What a close tells but did not fail: a damaged file kept as ".bak" before it is rewritten,
// and a file the start refused that the close leaves as it was. Everything was saved, so the
// status is 0, whether the user closes or the session ends.
TEST_F(programtest, ACloseThatOnlyKeptFilesAsTheyWereEndsWithStatusZero)
{
    std::string calcfile;
    {
        std::unique_ptr<tprogram> first = tprogram::start(folder.path(), &notes);
        ASSERT_TRUE(first);
        first->show();
        calcfile = alarmcalcpath(first->pub());
        closeprogram(*first);
    }
    const std::string damaged = drawfile({{2009001, 1, 2, 3, 4, 5, 6, 7}}) + std::string(100, '\x7F');
    const std::string toolarge(listfile_maxbytes + 1, 'x');
    const std::string broken = "<alarm_calc><slot>";
    struct tcase {
        const char* what;
        const char* file; // under the program folder; empty: the alarm history
        const std::string& bytes;
        const char* told; // in what the close says
        bool whentaken;   // said when the draw is taken, which writes the file at once
    };
    const tcase cases[] = {
        {"damaged draws", "database/basedata0.rec", damaged, "已原样备份为", true},
        {"own indicators over their cap", "save/selfzbcollect.zbc", toolarge, "为保护原文件，本次未保存", false},
        {"alarm history that does not parse", "", broken, "为保护原文件，本次未保存", false},
    };
    for (const tcase& c : cases)
        for (const bool forced : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (forced ? ", session ended" : ", closed by the user"));
            const std::string path = *c.file ? folder.file(c.file) : calcfile;
            fs::remove(path + ".bak");
            fs::remove(path); // the file the last row's start refused is never written over
            ASSERT_TRUE(savefileatomic(path, c.bytes));
            notes = {};
            std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
            ASSERT_TRUE(program);
            Tf_main& main = program->mainwindow();
            QObject::connect(&main, &Tf_main::firstshown, [&] {
                notes.messages.clear();
                ASSERT_EQ(adddraw(program->pub(), "2009002", "1,2,3,4,5,6,7", ""), "");
                notes.answers = {tanswer::yes};
                QTimer::singleShot(0, &main, [&] {
                    if (forced) {
                        ASSERT_EQ(::raise(SIGTERM), 0);
                    } else {
                        main.close();
                        // The real program's loop ends with its last window; here the tests keep it.
                        if (main.closed())
                            QCoreApplication::exit();
                    }
                });
            });
            ::testing::internal::CaptureStderr();
            const int status = program->run();
            const std::string reported = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(main.closed());
            if (forced && !c.whentaken) {
                EXPECT_NE(reported.find(c.told), std::string::npos) << reported;
            } else {
                EXPECT_EQ(containing(notes.messages, c.told).size(), 1u);
            }
            program.reset();
            EXPECT_NE(folder.read("database/basedata0.rec").find(drawfile({{2009002, 1, 2, 3, 4, 5, 6, 7}})),
                      std::string::npos);
            if (c.bytes != damaged) {
                EXPECT_EQ(*readfilebytes(path, SIZE_MAX), c.bytes);
            }
            fs::remove(path); // the next row starts without this row's file
            fs::remove(folder.file("database/basedata0.rec"));
        }
}

// A command that waits behind a dialog when the session ends gets its answer, and its draw
// is not taken: nothing would save it.
TEST_F(programtest, ACommandWaitingBehindADialogIsAnsweredWhenTheSessionEnds)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    Tf_main& main = program->mainwindow();
    QLocalSocket sender;
    std::string answers;
    QObject::connect(&sender, &QLocalSocket::readyRead, [&] { answers += sender.readAll().toStdString(); });
    QObject::connect(&main, &Tf_main::firstshown, [&] {
        sender.connectToServer(main.localservername());
        ASSERT_TRUE(sender.waitForConnected(2000));
        QTimer::singleShot(0, &main, [&] {
            QDialog dialog(&main);
            dialog.setModal(true);
            QTimer::singleShot(0, &dialog, [&] {
                sender.write("adddraw\t2009001\t1,2,3,4,5,6,7\nreload\n");
                sender.flush();
                auto* server = main.findChild<tlocalserver*>();
                ASSERT_TRUE(server);
                EXPECT_TRUE(QTest::qWaitFor([&] { return server->queuedcount() == 2; }, 5000));
                EXPECT_TRUE(savescreenshot(dialog, "sessionend_waitingcommand"));
                ASSERT_EQ(::raise(SIGTERM), 0);
            });
            dialog.exec();
        });
    });
    EXPECT_EQ(program->run(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::count(answers.begin(), answers.end(), '\n') >= 2; }, 5000));
    EXPECT_EQ(answers, "error 软件正在退出\nerror 软件正在退出\n");
    EXPECT_FALSE(findissue(program->pub().basedm, 2009001) > 0);
    program.reset();
    expectfree();
}

// The program folder may be a home folder: the start removes what a killed run of this
// program left in the folders it saves into, and never walks into the others.
TEST_F(programtest, TheStartUpCleaningTouchesOnlyTheFoldersTheProgramSavesInto)
{
    const std::vector<std::string> ours = {
        "save/.datainfo.ini.tmpAb12Cd",
        "save/tdsh/.hmsh0.txt.tmpAb12Cd",
        "database/.basedata0.rec.tmpXyZ123",
        ".save.sstQwErTy/datainfo.ini",
    };
    const std::vector<std::string> others = {
        ".config/otherapp/.settings.json.tmpAbC123",
        "Documents/work/.report.txt.tmpQwE456",
        "Documents/.photos.sstZxC789/picture.jpg",
        ".bashrc.tmpAbC123",
        ".photos.sstZxC789/picture.jpg",
        "save/mine/.notes.txt.tmpAbC123",
        "database/old/.notes.txt.tmpAbC123",
    };
    for (const std::string& f : ours)
        folder.write(f, "half a save");
    folder.write(".save.sstQwErTy/.save.swap",
                 swapmarkertext("save.bak", ".save.sstQwErTy", swapmarkeridentity(folder.file("save"))));
    for (const std::string& f : others)
        folder.write(f, "another program's " + f);
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    for (const std::string& f : ours)
        EXPECT_FALSE(fs::exists(folder.file(f))) << f;
    EXPECT_FALSE(fs::exists(folder.file(".save.sstQwErTy")));
    for (const std::string& f : others)
        EXPECT_EQ(folder.read(f), "another program's " + f);
    program->show();
    closeprogram(*program);
}

// Something other than a regular file of the user at the lock's name: the start says what
// stands there, without opening it (a pipe would hold it before any window) and without
// taking a link's file for a running program, and leaves it as it is.
TEST_F(programtest, ALockPathThatIsNoLockFileOfTheUserIsRefusedNamingWhatStandsThere)
{
    ttempfolder outside;
    outside.write("mine.txt", "the user's");
    const std::string lock = folder.file(programlock_file);
    struct tcase {
        const char* what;
        std::function<void()> make;
        std::string says;
    };
    std::vector<tcase> cases = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, "是管道，不是普通文件"},
        {"a link to a file", [&] { fs::create_symlink(outside.file("mine.txt"), lock); },
         "是符号链接，指向“" + outside.file("mine.txt") + "”，不是普通文件"},
        {"a link to nothing", [&] { fs::create_symlink(outside.file("none"), lock); },
         "是符号链接，指向“" + outside.file("none") + "”，不是普通文件"},
        {"a link to a pipe", [&] {
             ASSERT_EQ(::mkfifo(outside.file("pipe").c_str(), 0600), 0);
             fs::create_symlink(outside.file("pipe"), lock);
         }, "是符号链接，指向管道，不是普通文件"},
        {"a folder", [&] { fs::create_directory(lock); }, "是文件夹，不是普通文件"},
    };
    if (::geteuid() == 0) // only root can give a file to another user
        cases.push_back({"another user's file", [&] {
                             folder.write(programlock_file, "12345\nriVAvudoz\nhost\n");
                             ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
                         }, "属于其他用户"});
    // On a program that opens the pipe, a writer lets the open return, so that the test
    // fails instead of hanging.
    std::atomic<bool> done = false;
    std::thread unblock([&] {
        while (!done) {
            for (const std::string& pipe : {lock, outside.file("pipe")})
                if (const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
                    ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove(lock, ec);
        fs::remove(outside.file("pipe"), ec);
        c.make();
        struct stat before {};
        ASSERT_EQ(::lstat(lock.c_str(), &before), 0);
        notes.messages.clear();
        EXPECT_EQ(tprogram::start(folder.path(), &notes), nullptr);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"文件“" + lock + "”" + c.says +
                                                           "，不能用作本软件的运行锁，本软件无法运行。请移走它后再启动。"});
        struct stat after {};
        ASSERT_EQ(::lstat(lock.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    done = true;
    unblock.join();
    EXPECT_EQ(outside.read("mine.txt"), "the user's");
    // Once it is gone, the program starts.
    fs::remove(lock);
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    closeprogram(*program);
}

// 保存用户配置 packs only what 载入用户配置 takes back byte for byte: before the target is
// touched it names each file that could not come back as it is and asks whether to pack
// without them; No leaves an older pack of that name as it was.
TEST_F(programtest, ASavedConfigurationIsOneTheLoadTakesBackWholeOrTheUserIsAskedFirst)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    Tf_main& main = program->mainwindow();
    // The user's own files; the big one sparse, past what a load inflates.
    const std::vector<std::pair<std::string, std::string>> unfit = {
        {"mine/video.bin", "文件save/mine/video.bin大于64MB"},
        {"笔记😀.txt", "文件save/笔记😀.txt的名称中有GBK编码无法表示的字符"},
        {"한글.zh", "文件save/한글.zh的名称中有GBK编码无法表示的字符"},
        {"가나.zh", "文件save/가나.zh的名称中有GBK编码无法表示的字符"},
        {"\xB1\xCA.txt", "文件save/\\xB1\\xCA.txt的名称中有GBK编码无法表示的字符"},
        {"a|b.txt", "文件save/a|b.txt的名称中有“|”、“\\”、“:”或控制字符"},
        {"a\\b.txt", "文件save/a\\b.txt的名称中有“|”、“\\”、“:”或控制字符"},
        {"a\rb.txt", "文件save/a\\x0Db.txt的名称中有“|”、“\\”、“:”或控制字符"},
        {"a\nb.txt", "文件save/a\\x0Ab.txt的名称中有“|”、“\\”、“:”或控制字符"},
        {"Notes.txt", "文件save/Notes.txt与save/NOTES.txt只有字母大小写不同"},
    };
    for (const auto& [name, why] : unfit)
        folder.write("save/" + name, "the user's " + name);
    folder.write("save/NOTES.txt", "the user's NOTES.txt");
    folder.write("save/mine/notes.txt", "the user's notes");
    fs::resize_file(folder.file("save/mine/video.bin"), std::size_t{70} << 20);
    folder.write("old.sst", "an older pack");
    notes.messages.clear(); // the start's

    notes.files = {folder.file("old.sst")};
    notes.answers = {tanswer::no};
    main.n_saveset->trigger();
    ASSERT_EQ(notes.questions.size(), 1u);
    for (const auto& [name, why] : unfit)
        EXPECT_NE(notes.questions[0].find(why + "\n"), std::string::npos) << why << "\n" << notes.questions[0];
    EXPECT_TRUE(notes.questions[0].ends_with("是否不含这些文件，保存其余的用户配置？")) << notes.questions[0];
    EXPECT_EQ(notes.captions, std::vector<std::string>{"保存用户配置"});
    EXPECT_EQ(notes.buttons, std::vector<taskbuttons>{taskbuttons::yesnodefaultno});
    EXPECT_EQ(folder.read("old.sst"), "an older pack");
    for (const auto& e : fs::directory_iterator(folder.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".old.sst")) << e.path();
    EXPECT_EQ(notes.messages, std::vector<std::string>{});

    notes.files = {folder.file("old.sst")};
    notes.answers = {tanswer::yes};
    main.n_saveset->trigger();
    EXPECT_EQ(notes.messages, std::vector<std::string>{});
    EXPECT_TRUE(savescreenshot(main, "userconfig_saved"));
    // Everything else comes back byte for byte, in a folder of its own ...
    auto kept = snapshot(folder.file("save"));
    for (const auto& [name, why] : unfit)
        kept.erase(name);
    ttempfolder elsewhere;
    ASSERT_GT(uncompressfolder(elsewhere.file("save"), folder.file("old.sst")), 0);
    EXPECT_EQ(snapshot(elsewhere.file("save")), kept);
    // ... and through the program's own load.
    notes.files = {folder.file("old.sst")};
    main.n_loadset->trigger();
    EXPECT_EQ(containing(notes.messages, "失败"), std::vector<std::string>{});
    EXPECT_EQ(containing(notes.messages, "用户配置已载入").size(), 1u);
    closeprogram(*program);
}

// What 保存用户配置 packs, 载入用户配置 takes back: the load reads with the program's readers
// only the files the program reads by name or pattern (of any kind and play way), and the save
// runs that same check first; every other file comes back as the bytes it packed, whatever
// its name or content. Of two folders alike but for case, the program's is kept. A pipe in
// save/ is named, not copied, and does not stop the load.
TEST_F(programtest, WhatTheSaveKeepsTheLoadBringsBackByteForByte)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    Tf_main& main = program->mainwindow();
    std::string longname;
    for (int i = 0; i < 83; ++i)
        longname += "汉";
    longname += ".txt";
    ASSERT_EQ(longname.size(), 253u);
    const std::vector<std::pair<std::string, std::string>> users = {
        {"mine.xml", "<a>not closed"},
        {"notes/list.zbc", "first line\r\nsecond line\r\n"},
        {longname, "a long name"},
    };
    for (const auto& [name, bytes] : users) { // written as another program would: no temporary beside it
        fs::create_directories(fs::path(folder.file("save/" + name)).parent_path());
        std::ofstream(folder.file("save/" + name), std::ios::binary) << bytes;
    }
    folder.write("save/tdsh/hmsh0.txt", "ref(z_hw,1)\r\n");
    folder.write("save/TDSH/hmsh0.txt", "the user's schemes");
    // A program file of another play way that the load would refuse.
    const auto nested = [] {
        std::string open, close;
        for (int i = 0; i < 8; ++i) {
            open += "<x>";
            close += "</x>";
        }
        return "<?xml version=\"1.0\" encoding=\"GB2312\"?><predict>" + open + close + "</predict>";
    };
    folder.write("save/predict_xml_file_98.xml", nested());
    notes.messages.clear();

    notes.files = {folder.file("cfg")};
    notes.answers = {tanswer::yes};
    main.n_saveset->trigger();
    ASSERT_EQ(notes.questions.size(), 1u);
    const std::string& question = notes.questions[0];
    EXPECT_NE(question.find("\n文件save/TDSH/hmsh0.txt与save/tdsh只有字母大小写不同\n"), std::string::npos) << question;
    EXPECT_NE(question.find("save/predict_xml_file_98.xml"), std::string::npos) << question;
    for (const char* named : {"mine.xml", "list.zbc", "汉", "save/tdsh/"})
        EXPECT_EQ(question.find(named), std::string::npos) << named << "\n" << question;
    EXPECT_EQ(notes.messages, std::vector<std::string>{});

    // Into a save/ without the user's files, a pipe beside them.
    for (const auto& [name, bytes] : users)
        fs::remove(folder.file("save/" + name));
    fs::remove_all(folder.file("save/TDSH"));
    ASSERT_EQ(::mkfifo(folder.file("save/pipe").c_str(), 0600), 0);
    notes.files = {folder.file("cfg.sst")};
    main.n_loadset->trigger();
    EXPECT_EQ(containing(notes.messages, "用户配置"),
              std::vector<std::string>{"用户配置已载入，原来的配置已原样备份在" + folder.file("save.bak") +
                                       "。save/pipe不是普通文件或文件夹，没有复制到新的save中，仍在备份中。"});
    for (const auto& [name, bytes] : users)
        EXPECT_EQ(folder.read("save/" + name), bytes) << name;
    EXPECT_FALSE(fs::exists(folder.file("save/TDSH")));
    EXPECT_TRUE(fs::exists(folder.file("save/tdsh/hmsh0.txt")));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder.file("save.bak/pipe"))));
    for (const auto& e : fs::directory_iterator(folder.file("save")))
        EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
    EXPECT_TRUE(savescreenshot(main, "userconfig_loadedback"));
    closeprogram(*program);
}

// A packed configuration built by hand: each entry (its index path, its bytes) one stream.
std::string handpack(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string index, data;
    for (const auto& [path, bytes] : entries) {
        uLongf size = compressBound(bytes.size());
        std::string z(size, '\0');
        compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), 9);
        z.resize(size);
        index += path + "|" + std::to_string(z.size()) + "\r\n";
        data += z;
    }
    const auto length = static_cast<uint32_t>(index.size());
    return std::string("\x03zsf\x01", 5) + std::string(reinterpret_cast<const char*>(&length), 4) + index + data;
}

// A folder in save/ named like a file the program reads is named at 保存用户配置, which leaves it
// out on Yes; a pack that has it anyway (as the save made it before) is refused at 载入用户配置 in
// a home where the program has its file there, naming the entry and why, not as damaged.
TEST_F(programtest, AFolderNamedLikeAProgramFileIsNamedAtTheSaveAndAtTheLoad)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    Tf_main& main = program->mainwindow();
    fs::remove_all(folder.file("save/zbzhxt_5.txt"));
    folder.write("save/zbzhxt_5.txt/mine.txt", "the user's");
    ttempfolder elsewhere;
    ASSERT_EQ(compressfolder(folder.file("save"), elsewhere.file("old.sst")), sst_packed);
    notes.messages.clear();

    notes.files = {folder.file("cfg")};
    notes.answers = {tanswer::yes};
    main.n_saveset->trigger();
    ASSERT_EQ(notes.questions.size(), 1u);
    EXPECT_NE(notes.questions[0].find("\n文件save/zbzhxt_5.txt/mine.txt所在的save/zbzhxt_5.txt是本软件的文件名，不能用作文件夹\n"),
              std::string::npos)
        << notes.questions[0];
    EXPECT_EQ(notes.messages, std::vector<std::string>{});
    ttempfolder unpacked;
    ASSERT_GT(uncompressfolder(unpacked.file("save"), folder.file("cfg.sst")), 0);
    EXPECT_FALSE(fs::exists(unpacked.file("save/zbzhxt_5.txt")));

    fs::remove_all(folder.file("save/zbzhxt_5.txt"));
    folder.write("save/zbzhxt_5.txt", "红号一    z_num1\r\n");
    // The load leaves such an entry out and names it: a folder never stands where the program
    // reads a file at every start.
    notes.files = {elsewhere.file("old.sst")};
    main.n_loadset->trigger();
    EXPECT_EQ(containing(notes.messages, "失败"), std::vector<std::string>{});
    EXPECT_EQ(containing(notes.messages, "文件save/zbzhxt_5.txt/mine.txt所在的save/zbzhxt_5.txt是本软件的文件名，不能用作文件夹").size(), 1u)
        << ::testing::PrintToString(notes.messages);
    EXPECT_TRUE(fs::is_regular_file(folder.file("save/zbzhxt_5.txt")));
    notes.messages.clear();
    notes.files = {folder.file("cfg.sst")};
    main.n_loadset->trigger();
    EXPECT_EQ(containing(notes.messages, "失败"), std::vector<std::string>{});
    EXPECT_EQ(containing(notes.messages, "用户配置已载入").size(), 1u);
    EXPECT_TRUE(savescreenshot(main, "userconfig_folderlikefile"));
    closeprogram(*program);
}

// The load checks each file where it will stand: an entry alike but for case to the program's
// plan file is checked as the plan file it replaces, and an entry through a link inside save/
// is refused naming the link, as are one whose path names no file ("." or "a/.") and one
// nested too deep, naming its depth; either way save/ stays as it was.
TEST_F(programtest, ACaseTwinOrALinkInsideSaveCannotPutUncheckedBytesInPlace)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    Tf_main& main = program->mainwindow();
    const std::string plans = "<?xml version=\"1.0\" encoding=\"GB2312\"?><zhgl><plan name=\"mine\"/></zhgl>";
    folder.write("save/zhgl_xml_file.xml", plans);
    folder.write("save/tdsh/hmsh0.txt", "ref(z_hw,1)\r\n");
    fs::create_directory_symlink("tdsh", folder.file("save/alias"));
    const auto before = snapshot(folder.path());
    std::string deep = "d"; // forty folders down
    for (int i = 1; i < 40; ++i)
        deep += "\\d";
    deep += "\\f.txt";
    struct tcase {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        std::string said; // after "载入用户配置失败：", before "原有配置未改变。"; empty: the plan file's fault
    };
    const tcase cases[] = {
        {"a case twin", {{"zhgl_xml_file.xml", plans}, {"ZHGL_XML_FILE.xml", "<bad"}}, ""},
        {"a case twin alone", {{"ZHGL_XML_FILE.xml", "<bad"}}, ""},
        {"a link inside save", {{"alias\\hmsh0.txt", "unchecked"}},
         "用户配置中的文件save/alias/hmsh0.txt无法放置：save/alias是符号链接，本软件不经过它放置文件。"},
        {"an entry naming no file", {{"tdsh\\.", "unchecked"}}, "用户配置中的文件“tdsh/.”无法放置：它的路径不指向任何文件。"},
        {"an entry named .", {{".", "unchecked"}}, "用户配置中的文件“.”无法放置：它的路径不指向任何文件。"},
        {"an entry nested too deep", {{deep, "unchecked"}},
         "用户配置中的文件“d/d/d/…/f.txt”无法放置：它位于40层文件夹中，最多允许32层。"},
    };
    ttempfolder elsewhere;
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        elsewhere.write("cfg.sst", handpack(c.entries));
        notes.messages.clear();
        notes.files = {elsewhere.file("cfg.sst")};
        main.n_loadset->trigger();
        ASSERT_EQ(notes.messages.size(), 1u);
        if (c.said.empty()) {
            EXPECT_TRUE(notes.messages[0].starts_with("载入用户配置失败：")) << notes.messages[0];
            EXPECT_NE(notes.messages[0].find("save/zhgl_xml_file.xml"), std::string::npos) << notes.messages[0];
            EXPECT_TRUE(notes.messages[0].ends_with("原有配置未改变。")) << notes.messages[0];
        } else {
            EXPECT_EQ(notes.messages[0], "载入用户配置失败：" + c.said + "原有配置未改变。");
        }
        EXPECT_EQ(snapshot(folder.path()), before);
        EXPECT_EQ(folder.read("save/zhgl_xml_file.xml"), plans);
        EXPECT_EQ(folder.read("save/tdsh/hmsh0.txt"), "ref(z_hw,1)\r\n");
    }
    closeprogram(*program);
}

// A load killed at any step of its swap of save/ (the process kills itself after that step),
// where the two folders are exchanged in one step and where they are renamed one after the
// other: the next start shows the configuration in force before the load or the loaded one,
// says so when it had to put a folder back, and keeps the former one as the backup.
TEST_F(programtest, ALoadKilledAtAnyStepOfItsSwapStartsWithTheFormerOrTheLoadedConfiguration)
{
    userfolder();
    ttempfolder elsewhere, pristine;
    fs::copy(folder.file("save"), pristine.file("save"), fs::copy_options::recursive);
    fs::copy(folder.file("save"), elsewhere.file("save"), fs::copy_options::recursive);
    elsewhere.write("save/selfzbcollect.zbc", "<<<loaded\r\nsum    z_hz\r\n");
    ASSERT_EQ(compressfolder(elsewhere.file("save"), elsewhere.file("cfg.sst")), sst_packed);
    const std::string backup = folder.file("save.bak");
    struct tcase {
        bool exchange;
        int step;
        const char* group; // the collection the start shows
        std::string said;  // the start's notice of it, if any
    };
    const std::string frombackup = "上次载入用户配置时程序中断，save文件夹不在了：已将载入前的配置从" + backup + "恢复为save。";
    const std::string kept = "上次载入用户配置时程序中断，配置已载入，原来的配置已原样备份在" + backup + "。";
    const tcase cases[] = {
        {true, 1, "mine", ""},     {true, 2, "loaded", kept},    {true, 3, "loaded", kept},  {true, 4, "loaded", ""},
        {false, 1, "mine", ""},    {false, 2, "mine", frombackup}, {false, 3, "loaded", kept}, {false, 4, "loaded", ""},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(std::string(c.exchange ? "exchange" : "renames") + ", killed after step " + std::to_string(c.step));
        fs::remove_all(folder.file("save"));
        fs::remove_all(backup);
        fs::copy(pristine.file("save"), folder.file("save"), fs::copy_options::recursive);
        ASSERT_TRUE(loadkilledafter(folder.file("save"), elsewhere.file("cfg.sst"), c.step, c.exchange));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file(".save.hold")))); // only a failed way back writes one

        notes = {};
        std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
        ASSERT_TRUE(program);
        program->show();
        QApplication::processEvents();
        EXPECT_EQ(containing(notes.messages, "上次载入用户配置"),
                  c.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.said});
        const tzbcollect& shown = program->pub().zbcollect;
        ASSERT_GE(shown.selfcount, 1);
        EXPECT_EQ(shown.selfgroups[0].zb_group, c.group);
        EXPECT_EQ(fs::exists(backup), std::string(c.group) == "loaded");
        for (const auto& e : fs::directory_iterator(folder.path()))
            EXPECT_FALSE(e.path().filename().string().starts_with(".save.")) << e.path();
        EXPECT_FALSE(fs::exists(folder.file("save/.save.swap")));
        if (c.exchange && c.step == 2) {
            EXPECT_TRUE(savescreenshot(program->mainwindow(), "userconfig_killedload"));
        }
        closeprogram(*program);
    }
}


// The states a kill, the user or another program may leave beside save/, as the start meets them.
class swapstarttest : public programtest {
protected:
    ttempfolder outside;
    const std::string backup = folder.file("save.bak");

    // The start on the folder as it is: the messages it gives, and the collection it shows.
    std::string startandshow()
    {
        notes = {};
        std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
        EXPECT_TRUE(program);
        if (!program)
            return {};
        program->show();
        QApplication::processEvents();
        const tzbcollect& shown = program->pub().zbcollect;
        const std::string group = shown.selfcount >= 1 ? shown.selfgroups[0].zb_group : std::string();
        closeprogram(*program);
        return group;
    }
    // The folder's entries of the swap's forms: staging folders and backups.
    std::set<std::string> swapnames() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path()))
            if (const std::string n = e.path().filename().string(); n.starts_with(".save.sst") || n.starts_with("save.bak"))
                names.insert(n);
        return names;
    }
    // save/ packed with the collection "loaded" in it.
    std::string loadedpack()
    {
        ttempfolder& other = packs_.emplace_back();
        fs::copy(folder.file("save"), other.file("save"), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        fs::remove(other.file("save/.save.swap"));
        other.write("save/selfzbcollect.zbc", "<<<loaded\r\nsum    z_hz\r\n");
        EXPECT_EQ(compressfolder(other.file("save"), other.file("cfg.sst")), sst_packed);
        return other.file("cfg.sst");
    }
    static std::string keptmessage(const std::string& staging, const std::string& kept)
    {
        return "上次载入用户配置中断时留下的文件夹" + staging + "已改名为" + kept + "保留。";
    }
    static std::string unsuremessage(const std::string& marker, const std::string& named)
    {
        return "发现上次载入用户配置留下的标记" + marker + "，但无法确认它是本软件所写，没有按它移动任何文件夹；它所指的" +
               named + "已保留，请自行查看。";
    }

private:
    std::deque<ttempfolder> packs_;
};

// A link at the marker's name in save/ (the user's, or another program's) is never written
// through: the load leaves it in the backup and names it, and makes its own marker; killed
// right after its exchange, the next start keeps the former configuration as the backup.
TEST_F(swapstarttest, ALinkAtTheMarkersNameIsNeverWrittenThroughAndAKillAfterTheExchangeKeepsTheFormer)
{
    userfolder();
    outside.write("mine.txt", "the user's");
    const std::string pack = loadedpack();
    fs::create_symlink(outside.file("mine.txt"), folder.file("save/.save.swap"));
    ASSERT_TRUE(loadkilledafter(folder.file("save"), pack, 2, true));
    EXPECT_EQ(outside.read("mine.txt"), "the user's");

    EXPECT_EQ(startandshow(), "loaded");
    EXPECT_EQ(containing(notes.messages, "上次载入用户配置"),
              std::vector<std::string>{"上次载入用户配置时程序中断，配置已载入，原来的配置已原样备份在" + backup + "。"});
    EXPECT_EQ(folder.read("save.bak/selfzbcollect.zbc"), "<<<mine\r\nsum    z_hz\r\n");
    EXPECT_TRUE(fs::is_symlink(folder.file("save.bak/.save.swap")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file("save/.save.swap"))));
    EXPECT_EQ(swapnames(), std::set<std::string>{"save.bak"});
    EXPECT_EQ(outside.read("mine.txt"), "the user's");

    // Through the window, to its end: the notice names it, and it stays in the backup.
    fs::create_symlink(outside.file("mine.txt"), folder.file("save/.save.swap"));
    notes = {};
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    notes.messages.clear();
    notes.files = {pack};
    program->mainwindow().n_loadset->trigger();
    EXPECT_EQ(containing(notes.messages, "用户配置已载入"),
              std::vector<std::string>{"用户配置已载入，原来的配置已原样备份在" + backup + "1。\n"
                                       "save/.save.swap使用了本软件保留的名称，没有复制到新的save中，仍在备份中。"});
    EXPECT_TRUE(fs::is_symlink(folder.file("save.bak1/.save.swap")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file("save/.save.swap"))));
    EXPECT_EQ(outside.read("mine.txt"), "the user's");
    closeprogram(*program);
}

// The marker's name at the top of save/ and the forms of a killed run's temporary files and
// staging folders at any depth are the program's: a file or folder of save/ bearing one is
// named at 保存用户配置 and left out on 是; a pack's entry bearing one is named at 载入用户配置
// and left out, and blocks nothing. A backup's name inside save/ is the user's like any other.
TEST_F(swapstarttest, NamesTheSwapKeepsAreNamedAtTheSaveAndTheLoadAndLeftOut)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    folder.write("save/.save.swap/x.txt", "a folder at the marker's name");
    folder.write("save/mine/.notes.txt.tmpAb12Cd", "a temporary's form");
    folder.write("save/mine/kept.txt", "kept");
    folder.write("save/save.bak1/x.txt", "the user's");
    notes.messages.clear();
    notes.files = {folder.file("mine")};
    notes.answers = {tanswer::yes};
    notes.questions.clear();
    program->mainwindow().n_saveset->trigger();
    ASSERT_EQ(notes.questions.size(), 1u);
    for (const char* named : {"save/.save.swap使用了本软件保留的名称\n", "save/mine/.notes.txt.tmpAb12Cd使用了本软件保留的名称\n"})
        EXPECT_NE(notes.questions[0].find(named), std::string::npos) << notes.questions[0];
    EXPECT_EQ(notes.questions[0].find("save.bak1"), std::string::npos) << notes.questions[0];
    ttempfolder unpacked;
    ASSERT_GT(uncompressfolder(unpacked.file("save"), folder.file("mine.sst")), 0);
    EXPECT_FALSE(fs::exists(unpacked.file("save/.save.swap")));
    EXPECT_FALSE(fs::exists(unpacked.file("save/mine/.notes.txt.tmpAb12Cd")));
    EXPECT_EQ(unpacked.read("save/mine/kept.txt"), "kept");
    EXPECT_EQ(unpacked.read("save/save.bak1/x.txt"), "the user's");

    // A pack bearing them loads the rest into a save/ that has such a folder itself.
    outside.write("hostile.sst", handpack({{".save.swap\\x.txt", "x"},
                                           {".save.swap", swapmarkertext("", ".save.sstAb12Cd")},
                                           {"sub\\.a.txt.sstAb12Cd\\y.txt", "y"},
                                           {"user.txt", "the pack's"}}));
    notes.messages.clear();
    notes.files = {outside.file("hostile.sst")};
    program->mainwindow().n_loadset->trigger();
    EXPECT_EQ(containing(notes.messages, "用户配置"),
              std::vector<std::string>{"用户配置已载入，原来的配置已原样备份在" + backup + "。\n"
                                       "用户配置中的save/.save.swap/x.txt、save/.save.swap、save/sub/.a.txt.sstAb12Cd/y.txt"
                                       "使用了本软件保留的名称，没有载入。\n"
                                       "save/.save.swap、save/mine/.notes.txt.tmpAb12Cd使用了本软件保留的名称，没有复制到新的save中，仍在备份中。"});
    EXPECT_EQ(folder.read("save/user.txt"), "the pack's");
    EXPECT_FALSE(fs::exists(folder.file("save/.save.swap")));
    EXPECT_FALSE(fs::exists(folder.file("save/sub")));
    EXPECT_EQ(folder.read("save.bak/.save.swap/x.txt"), "a folder at the marker's name");
    EXPECT_EQ(swapnames(), std::set<std::string>{"save.bak"});
    closeprogram(*program);
}

// The start acts only on a marker the load wrote: one in save/ must name, by the device and
// inode the load recorded, the folder it would move; one in a staging folder must name that
// very folder. Any other moves nothing into save/: beside a real save/ the folder it names is
// kept under a backup name and named, and the marker goes; while save is no real folder,
// every staging folder stays and the marker is named.
TEST_F(swapstarttest, TheStartActsOnlyOnAMarkerTheLoadWrote)
{
    userfolder();
    ttempfolder pristine;
    fs::copy(folder.file("save"), pristine.file("save"), fs::copy_options::recursive);
    const std::string mine = ".save.sstMine12";
    struct tcase {
        const char* what;
        std::function<void()> make;
        std::string said;  // the start's notice, empty for none
        const char* shown; // the collection the start shows; null: save/ is no folder
        std::set<std::string> left;
        const char* keptas = nullptr; // where the folder mine is kept, when renamed
    };
    const std::string other = folder.file("database");
    const tcase cases[] = {
        {"an older marker in save/ naming a folder of the user's",
         [&] {
             folder.write("save/.save.swap", swapmarkertext("save.bak", mine));
             folder.write(mine + "/user.txt", "mine");
         },
         keptmessage(folder.file(mine), backup), "mine", {"save.bak"}, "save.bak"},
        {"a marker in save/ recording another folder",
         [&] {
             folder.write(mine + "/user.txt", "mine");
             folder.write("save/.save.swap", swapmarkertext("save.bak", mine, swapmarkeridentity(other)));
         },
         keptmessage(folder.file(mine), backup), "mine", {"save.bak"}, "save.bak"},
        {"a pack's marker in a staging folder naming another, no save/",
         [&] {
             fs::rename(folder.file("save"), folder.file(".save.sstAb12Cd"));
             folder.write(".save.sstAb12Cd/.save.swap", swapmarkertext("", ".save.sstOthr12"));
             folder.write(".save.sstAb12Cd/zhgl_xml_file.xml", "<bad");
         },
         unsuremessage(folder.file(".save.sstAb12Cd/.save.swap"), folder.file(".save.sstOthr12")), "",
         {".save.sstAb12Cd"}},
        {"an older marker in a staging folder naming itself, no save/",
         [&] {
             fs::copy(folder.file("save"), folder.file(".save.sstNew123"), fs::copy_options::recursive);
             folder.write(".save.sstNew123/selfzbcollect.zbc", "<<<loaded\r\nsum    z_hz\r\n");
             folder.write(".save.sstNew123/.save.swap", swapmarkertext("save.bak", ".save.sstNew123"));
             fs::rename(folder.file("save"), backup);
         },
         "上次载入用户配置时程序中断，save文件夹不在了：已将载入前的配置从" + backup + "恢复为save。\n" +
             keptmessage(folder.file(".save.sstNew123"), backup),
         "mine", {"save.bak"}},
        {"save a dangling link beside a marked staging folder",
         [&] {
             fs::rename(folder.file("save"), folder.file(".save.sstAb12Cd"));
             folder.write(".save.sstAb12Cd/.save.swap", swapmarkertext("", ".save.sstAb12Cd", ""));
             fs::create_directory_symlink(outside.file("gone"), folder.file("save"));
         },
         "", nullptr, {".save.sstAb12Cd"}},
        {"save a file beside a marked staging folder",
         [&] {
             fs::rename(folder.file("save"), folder.file(".save.sstAb12Cd"));
             folder.write(".save.sstAb12Cd/.save.swap", swapmarkertext("", ".save.sstAb12Cd", ""));
             folder.write("save", "a file");
         },
         "", nullptr, {".save.sstAb12Cd"}},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(folder.path()))
            if (const std::string n = e.path().filename().string(); n == "save" || n.starts_with(".save.") || n.starts_with("save."))
                fs::remove_all(e.path());
        fs::copy(pristine.file("save"), folder.file("save"), fs::copy_options::recursive);
        c.make();
        const auto before = snapshot(folder.file(mine));
        const std::string shown = c.shown ? startandshow() : std::string();
        if (!c.shown) {
            notes = {};
            std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
            ASSERT_TRUE(program);
            program.reset(); // the folder as the start's cleaning left it
        }
        EXPECT_EQ(containing(notes.messages, "上次载入用户配置"),
                  c.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.said});
        if (c.shown) {
            EXPECT_EQ(shown, c.shown);
        }
        if (c.shown) {
            EXPECT_NE(readfilebytes(folder.file("save/zhgl_xml_file.xml")).value_or(""), "<bad");
        }
        EXPECT_EQ(snapshot(folder.file(c.keptas ? c.keptas : mine)), before);
        EXPECT_EQ(swapnames(), c.left);
        if (c.keptas) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file("save/.save.swap"))));
        }
    }
}

// A marker in save/ the start will not act on, of which no folder it names is there at all,
// could only be named at every start: it is named once and removed. One naming a folder that
// is there keeps being named, and stays.
TEST_F(swapstarttest, AMarkerNamingOnlyFoldersThatAreGoneIsNamedOnceAndRemoved)
{
    userfolder();
    const std::string marker = folder.file("save/.save.swap");
    const std::string gone = "发现上次载入用户配置留下的标记" + marker +
                             "，但无法确认它是本软件所写，没有按它移动任何文件夹；它所指的文件夹不存在，已删除该标记。";
    struct tcase {
        const char* what;
        std::string text;  // the marker's
        bool backupthere;  // save.bak stands beside save/
        bool removed;
    };
    const std::string other = swapmarkeridentity(folder.file("database"));
    const tcase cases[] = {
        {"an older build's marker", swapmarkertext("save.bak", ".save.sstGone12"), false, true},
        {"a marker recording another folder", swapmarkertext("save.bak", ".save.sstGone12", other), false, true},
        {"a marker of unknown lines", "backup=save.bak\nstaging=.save.sstGone12\nwhat=else\n", false, true},
        {"an older build's marker, its backup there", swapmarkertext("save.bak", ".save.sstGone12"), true, false},
        {"a marker recording another folder, its backup there", swapmarkertext("save.bak", ".save.sstGone12", other),
         true, false},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(backup);
        if (c.backupthere)
            folder.write("save.bak/x.txt", "the former");
        folder.write("save/.save.swap", c.text);
        EXPECT_EQ(startandshow(), "mine");
        const std::vector<std::string> said = containing(notes.messages, "上次载入用户配置留下的标记");
        EXPECT_EQ(fs::exists(fs::symlink_status(marker)), !c.removed);
        if (c.removed) {
            EXPECT_EQ(said, std::vector<std::string>{gone});
        } else {
            ASSERT_EQ(said.size(), 1u);
            EXPECT_NE(said[0].find("已保留，请自行查看。"), std::string::npos) << said[0];
        }
        // The next start: nothing more of a removed one; the other is named again.
        EXPECT_EQ(startandshow(), "mine");
        EXPECT_EQ(containing(notes.messages, "上次载入用户配置留下的标记").size(), c.removed ? 0u : 1u);
        if (c.backupthere) {
            EXPECT_EQ(folder.read("save.bak/x.txt"), "the former");
        }
        fs::remove(marker);
    }
}

// A marker in save/ of which no line names a folder of the swap's forms (empty, bytes that are
// no text, names with ".." or absolute) is none the load wrote: named once and removed. One that
// cannot be read is named as such at each start and kept.
TEST_F(swapstarttest, AMarkerNamingNoFolderOfTheSwapsFormsIsNamedOnceAndOneUnreadableIsKept)
{
    userfolder();
    const std::string marker = folder.file("save/.save.swap");
    const std::string named = "发现上次载入用户配置留下的标记" + marker +
                              "，但其中没有本软件所用的文件夹名，没有按它移动任何文件夹，已删除该标记。";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"bytes that are no text", std::string("\x01\xff\xfe\x00zz\n\x80", 8)},
        {"names with ..", "backup=../save.bak\nstaging=../.save.sstAb12Cd\ndevice=1\ninode=2\n"},
        {"absolute names", "backup=/tmp/save.bak\nstaging=/tmp/.save.sstAb12Cd\n"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        folder.write("save/.save.swap", text);
        EXPECT_EQ(startandshow(), "mine");
        EXPECT_EQ(containing(notes.messages, "上次载入用户配置留下的标记"), std::vector<std::string>{named});
        EXPECT_FALSE(fs::exists(fs::symlink_status(marker)));
        EXPECT_EQ(startandshow(), "mine");
        EXPECT_TRUE(containing(notes.messages, "上次载入用户配置").empty());
    }

    // Unreadable: named as such, kept, named again.
    folder.write("save/.save.swap", swapmarkertext("save.bak", ".save.sstAb12Cd"));
    const std::string unread = "发现上次载入用户配置留下的标记" + marker + "，但无法读取它（没有权限），没有按它移动任何文件夹，已保留。";
    for (int run = 0; run < 2; ++run) {
        ::chmod(marker.c_str(), 0);
        notes = {};
        if (::geteuid() == 0) {
            // root reads any file: the start runs as another user would meet the mode.
            const tsstrecovery found = [&] {
                const tunreadable shut(folder, "save/.save.swap");
                return recoverswap(folder.file("save"));
            }();
            EXPECT_EQ(swaprecoverymessage(found), unread);
        } else {
            startandshow();
            EXPECT_EQ(containing(notes.messages, "上次载入用户配置留下的标记"), std::vector<std::string>{unread});
        }
        ::chmod(marker.c_str(), 0600);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(marker)));
    }
    fs::remove(marker);
}

// Without a hold's record, a start that finds no save and nothing to put in its place names the
// newest backup and how many others stand there, once. A record that does not prove the hold's
// own (written for another folder) moves nothing, is named and removed.
TEST_F(swapstarttest, NoSaveAndNothingToPutBackNamesTheNewestBackupOnce)
{
    userfolder();
    fs::copy(folder.file("save"), folder.file("save.bak"), fs::copy_options::recursive);
    fs::copy(folder.file("save"), folder.file("save.bak1"), fs::copy_options::recursive);
    fs::copy(folder.file("save"), folder.file("save.bak2"), fs::copy_options::recursive);
    fs::remove_all(folder.file("save"));
    const auto touch = [](const std::string& p, int age) {
        const struct timespec times[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    };
    touch(folder.file("save.bak"), 300);
    touch(folder.file("save.bak1"), 100);
    touch(folder.file("save.bak2"), 200);
    const std::string record = folder.file(".save.hold");
    // As the hold writes it, but for another program folder: the former one's identity is right.
    struct stat former {};
    ASSERT_EQ(::lstat(folder.file("save.bak").c_str(), &former), 0);
    folder.write(".save.hold", "backup=save.bak\nstaging=.save.sstAb12Cd\nfolder=1 2\nformer=" +
                                   std::to_string(former.st_dev) + " " + std::to_string(former.st_ino) +
                                   "\nloaded=3 4\n");
    notes = {};
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    EXPECT_EQ(containing(notes.messages, "save文件夹不在了"),
              std::vector<std::string>{"发现上次载入用户配置留下的记录" + record +
                                       "，但无法确认它是本软件为这个文件夹所写，没有按它移动任何文件夹，已删除该记录。\n"
                                       "save文件夹不在了，本次使用新建的空配置；最近的备份是" + folder.file("save.bak1") +
                                       "，另有2个save.bak备份。如要使用备份，请退出本软件后将它改名为save。"});
    EXPECT_FALSE(fs::exists(fs::symlink_status(record)));
    EXPECT_TRUE(savescreenshot(program->mainwindow(), "userconfig_newestbackup"));
    closeprogram(*program);
    program.reset();
    for (const char* b : {"save.bak", "save.bak1", "save.bak2"})
        EXPECT_EQ(folder.read(std::string(b) + "/selfzbcollect.zbc"), "<<<mine\r\nsum    z_hz\r\n") << b;
    startandshow();
    EXPECT_TRUE(containing(notes.messages, "save文件夹不在了").empty());
}

// save a link whose load was killed between its two renames (a file system without an
// exchange): the link leads nowhere, and the start says where both configurations are, in
// one message, before the readers of save/ say anything.
TEST_F(swapstarttest, ALinkedSaveLeftDanglingByAKilledLoadIsToldWithBothFoldersFirst)
{
    userfolder();
    const std::string pack = loadedpack();
    fs::rename(folder.file("save"), outside.file("target"));
    fs::create_directory_symlink(outside.file("target"), folder.file("save"));
    ASSERT_TRUE(loadkilledafter(folder.file("save"), pack, 2, false));
    // The unpacking's own folder of the same form may lie beside it: the swap's holds its marker.
    std::string staging;
    for (const auto& e : fs::directory_iterator(outside.path()))
        if (e.path().filename().string().starts_with(".target.sst") &&
            fs::exists(fs::symlink_status(e.path() / ".save.swap")))
            staging = e.path().string();
    ASSERT_FALSE(staging.empty());
    notes = {};
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_EQ(notes.messages[0], "上次载入用户配置时程序中断，save是符号链接，它指向的" + outside.file("target") +
                                     "不在了：载入前的配置在" + outside.file("target.bak") + "，载入的配置在" + staging + "。");
    EXPECT_EQ(containing(notes.messages, "上次载入用户配置").size(), 1u);
    program.reset();
    EXPECT_EQ(outside.read("target.bak/selfzbcollect.zbc"), "<<<mine\r\nsum    z_hz\r\n");
    EXPECT_EQ(readfilebytes(staging + "/selfzbcollect.zbc").value_or(""), "<<<loaded\r\nsum    z_hz\r\n");
}

// A load killed right after its exchange leaves the former configuration in its staging folder;
// a start that cannot prove the marker in save/ (an older build's, one whose identity no longer
// matches as after a copy, one it cannot read, none at all) or that finds a second folder
// marking itself never removes that folder: it is renamed to the next free save.bak<N> and named
// once, and it stays through a load and the starts after it.
TEST_F(swapstarttest, AFolderTheStartCannotProveRedundantBecomesABackupNamedOnceAndStays)
{
    userfolder();
    ttempfolder pristine;
    fs::copy(folder.file("save"), pristine.file("save"), fs::copy_options::recursive);
    const std::string pack = loadedpack();
    // The staging folder the killed exchange left with the former configuration.
    const auto killedafterexchange = [&] {
        EXPECT_TRUE(loadkilledafter(folder.file("save"), pack, 2, true));
        const std::string marker = folder.read("save/.save.swap");
        const std::size_t at = marker.find("staging=") + 8;
        return marker.substr(at, marker.find('\n', at) - at);
    };
    const std::string marker = folder.file("save/.save.swap");
    const auto notmarker = [&] { fs::remove(marker); };
    // What stands at the marker's name after the kill; none: a second folder marking itself.
    struct tcase {
        const char* what;
        std::function<void(const std::string& staging)> atmarker;
    };
    const tcase cases[] = {
        {"an older build's marker", [&](const std::string& s) { folder.write("save/.save.swap", swapmarkertext("save.bak", s)); }},
        {"a marker whose identity no longer matches",
         [&](const std::string& s) {
             folder.write("save/.save.swap", swapmarkertext("save.bak", s, swapmarkeridentity(folder.file("database"))));
         }},
        {"a link at the marker",
         [&](const std::string&) {
             notmarker();
             fs::create_symlink(outside.file("mine.txt"), marker);
         }},
        {"a pipe at the marker",
         [&](const std::string&) {
             notmarker();
             EXPECT_EQ(::mkfifo(marker.c_str(), 0600), 0);
         }},
        {"a folder at the marker",
         [&](const std::string&) {
             notmarker();
             folder.write("save/.save.swap/x.txt", "x");
         }},
        {"an empty marker", [&](const std::string&) { folder.write("save/.save.swap", ""); }},
        {"the marker removed", [&](const std::string&) { notmarker(); }},
        {"a second folder marking itself, no save/", {}},
    };
    // A load killed between its renames, and a copy of its new folder marking itself.
    const auto secondfolder = [&] {
        EXPECT_TRUE(loadkilledafter(folder.file("save"), pack, 2, false));
        std::string first;
        for (const auto& e : fs::directory_iterator(folder.path()))
            if (fs::exists(fs::symlink_status(e.path() / ".save.swap")))
                first = e.path().filename().string();
        const std::string second = ".save.sstzzzzzz";
        fs::copy(folder.file(first), folder.file(second), fs::copy_options::recursive);
        folder.write(second + "/.save.swap", swapmarkertext("save.bak", second));
        return second;
    };
    outside.write("mine.txt", "the user's");
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(folder.path()))
            if (const std::string n = e.path().filename().string(); n == "save" || n.starts_with(".save.") || n.starts_with("save."))
                fs::remove_all(e.path());
        fs::copy(pristine.file("save"), folder.file("save"), fs::copy_options::recursive);
        const std::string staging = c.atmarker ? killedafterexchange() : secondfolder();
        if (c.atmarker)
            c.atmarker(staging);
        const std::string kept = keptmessage(folder.file(staging), backup);
        // The folder kept holds the former configuration, or the copy of the loaded one.
        const char* former = c.atmarker ? "mine" : "loaded";
        std::vector<std::string> said;
        EXPECT_EQ(startandshow(), c.atmarker ? "loaded" : "mine");
        for (const std::string& m : containing(notes.messages, "上次载入用户配置中断时留下的文件夹"))
            said.push_back(m);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(kept), std::string::npos) << said[0];
        EXPECT_EQ(folder.read("save.bak/selfzbcollect.zbc"), std::string("<<<") + former + "\r\nsum    z_hz\r\n");
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file("save.bak/.save.swap"))));
        if (std::string(c.what) == "a folder at the marker") {
            EXPECT_EQ(folder.read("save/.save.swap/x.txt"), "x");
        }
        EXPECT_EQ(outside.read("mine.txt"), "the user's");

        // A load, then two more starts: nothing more is said of it, and it stays.
        notes = {};
        std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
        ASSERT_TRUE(program);
        program->show();
        notes.files = {pack};
        program->mainwindow().n_loadset->trigger();
        closeprogram(*program);
        program.reset();
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(startandshow(), "loaded");
            EXPECT_TRUE(containing(notes.messages, "已改名为").empty());
        }
        EXPECT_EQ(folder.read("save.bak/selfzbcollect.zbc"), std::string("<<<") + former + "\r\nsum    z_hz\r\n");
        EXPECT_EQ(swapnames().count("save.bak"), 1u);
    }
}

// The start removes a staging folder whose every file equals, byte for byte, the file at the
// same path in save/ or in one save.bak*; one whose files are split between them, one holding
// a file over its reader's cap (a 2 GiB sparse file, never read whole) or a link is kept under
// a backup name and named. A folder at the marker's name in save/ is never removed.
TEST_F(swapstarttest, TheStartRemovesAStagingFolderOnlyWhenItRepeatsWhatIsKept)
{
    userfolder();
    ttempfolder pristine;
    fs::copy(folder.file("save"), pristine.file("save"), fs::copy_options::recursive);
    const std::string staging = ".save.sstAb12Cd";
    const auto copysave = [&] { fs::copy(folder.file("save"), folder.file(staging), fs::copy_options::recursive); };
    const auto sparse = [&](const std::string& relative) {
        std::ofstream(folder.file(relative)).close();
        fs::resize_file(folder.file(relative), std::uintmax_t{2} << 30);
    };
    struct tcase {
        const char* what;
        std::function<void()> make;
        const char* keptas; // null: removed
    };
    const tcase cases[] = {
        {"equal to save/", copysave, nullptr},
        {"equal to a backup",
         [&] {
             folder.write("save.bak/a.txt", "a");
             folder.write(staging + "/a.txt", "a");
         },
         nullptr},
        {"split between save/ and a backup",
         [&] {
             copysave();
             folder.write("save.bak/a.txt", "a");
             folder.write(staging + "/a.txt", "a");
         },
         "save.bak1"},
        {"one file of another size",
         [&] {
             copysave();
             folder.write(staging + "/control.ini", "[tdsh]\r\n");
         },
         "save.bak"},
        {"a file over its reader's cap",
         [&] {
             copysave();
             sparse("save/big.bin");
             sparse(staging + "/big.bin");
         },
         "save.bak"},
        {"a link",
         [&] {
             copysave();
             fs::create_symlink(folder.file("save/control.ini"), folder.file(staging + "/link.ini"));
         },
         "save.bak"},
        {"a folder at the marker's name in save/",
         [&] {
             copysave();
             folder.write(staging + "/mine.txt", "mine");
             folder.write("save/.save.swap/x.txt", "x");
         },
         "save.bak"},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(folder.path()))
            if (const std::string n = e.path().filename().string(); n == "save" || n.starts_with(".save.") || n.starts_with("save."))
                fs::remove_all(e.path());
        fs::copy(pristine.file("save"), folder.file("save"), fs::copy_options::recursive);
        c.make();
        std::set<std::string> before = swapnames();
        startandshow();
        const std::vector<std::string> said = containing(notes.messages, "已改名为");
        std::set<std::string> after = before;
        after.erase(staging);
        if (c.keptas) {
            after.insert(c.keptas);
            ASSERT_EQ(said.size(), 1u);
            EXPECT_NE(said[0].find(keptmessage(folder.file(staging), folder.file(c.keptas))), std::string::npos) << said[0];
        } else {
            EXPECT_TRUE(said.empty());
        }
        EXPECT_EQ(swapnames(), after);
        if (std::string(c.what) == "a folder at the marker's name in save/") {
            EXPECT_EQ(folder.read("save/.save.swap/x.txt"), "x");
            EXPECT_EQ(folder.read("save.bak/mine.txt"), "mine");
        }
    }
    fs::remove_all(folder.file("save/big.bin"));
}

// The renames fail where they lead to save/ (a hook): a load without an exchange that can
// neither put its folder in place nor the old one back.
std::string wayback_save;
int failintosave(const std::string&, const std::string& to)
{
    return to == wayback_save ? EACCES : 0;
}

// A load whose way back fails keeps the old folder at its backup and the marked new one, says
// where each is, and no saver makes save/ again; the close tries the way back once more (made
// to fail too, or not), and the next start has the former configuration in save/.
TEST_F(swapstarttest, ALoadWhoseWayBackFailsKeepsBothAndTheFormerComesBack)
{
    struct thooks {
        ~thooks()
        {
            swapnoexchange_fortest = false;
            swaprename_fortest = nullptr;
        }
    } hooks;
    userfolder();
    const std::string pack = loadedpack();
    wayback_save = folder.file("save");
    for (const bool closefails : {true, false}) {
        SCOPED_TRACE(closefails ? "the close's way back fails too" : "the close puts it back");
        notes = {};
        std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
        ASSERT_TRUE(program);
        program->show();
        swapnoexchange_fortest = true;
        swaprename_fortest = failintosave;
        notes.messages.clear();
        notes.files = {pack};
        program->mainwindow().n_loadset->trigger();
        std::string staging;
        for (const auto& e : fs::directory_iterator(folder.path()))
            if (fs::exists(fs::symlink_status(e.path() / ".save.swap")))
                staging = e.path().string();
        ASSERT_FALSE(staging.empty());
        EXPECT_EQ(containing(notes.messages, "载入用户配置"),
                  std::vector<std::string>{"载入用户配置失败：没有权限。原有配置现在在" + backup + "，载入的配置在" + staging +
                                           "；下次启动本软件时会恢复原有配置。"});
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file("save"))));
        EXPECT_EQ(folder.read("save.bak/selfzbcollect.zbc"), "<<<mine\r\nsum    z_hz\r\n");
        EXPECT_EQ(readfilebytes(staging + "/selfzbcollect.zbc").value_or(""), "<<<loaded\r\nsum    z_hz\r\n");
        EXPECT_EQ(program->pub().zbcollect.selfgroups[0].zb_group, "mine");

        if (!closefails)
            swaprename_fortest = nullptr;
        notes.messages.clear();
        closeprogram(*program);
        program.reset();
        swaprename_fortest = nullptr;
        swapnoexchange_fortest = false;
        EXPECT_EQ(fs::exists(fs::symlink_status(folder.file("save"))), !closefails);
        EXPECT_TRUE(containing(notes.messages, "退出时已重新创建").empty());
        EXPECT_EQ(containing(notes.messages, "未能保存").empty(), !closefails);

        EXPECT_EQ(startandshow(), "mine");
        EXPECT_EQ(containing(notes.messages, "上次载入用户配置"),
                  closefails ? std::vector<std::string>{"上次载入用户配置未能恢复原有配置，save文件夹不在了：已将载入前的配置从" +
                                                        backup + "恢复为save。\n载入的配置所在的文件夹" + staging +
                                                        "中只有载入的用户配置文件，已删除。"}
                             : std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file(".save.hold"))));
        EXPECT_EQ(swapnames(), std::set<std::string>{});
    }
}

// 保存用户配置 names the links and special files of save/ it leaves out, and 否 writes nothing.
TEST_F(swapstarttest, TheSaveNamesTheLinksAndSpecialFilesItLeavesOut)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    fs::rename(folder.file("save/tdsh"), outside.file("synced"));
    fs::create_directory_symlink(outside.file("synced"), folder.file("save/tdsh"));
    fs::remove(folder.file("save/hnssort.txt"));
    ASSERT_EQ(::mkfifo(folder.file("save/hnssort.txt").c_str(), 0600), 0);
    notes.messages.clear();
    notes.questions.clear();
    notes.files = {folder.file("mine")};
    notes.answers = {tanswer::no};
    program->mainwindow().n_saveset->trigger();
    ASSERT_EQ(notes.questions.size(), 1u);
    for (const char* named : {"save/tdsh是符号链接，不会保存到用户配置中\n", "save/hnssort.txt不是普通文件，不会保存到用户配置中\n"})
        EXPECT_NE(notes.questions[0].find(named), std::string::npos) << notes.questions[0];
    EXPECT_FALSE(fs::exists(folder.file("mine.sst")));
    fs::remove(folder.file("save/hnssort.txt"));
    closeprogram(*program);
}

// save/ removed while the program runs: the close makes it and save/tdsh once before its
// savers, so that every one writes, and says so.
TEST_F(swapstarttest, TheCloseMakesAGoneSaveOnceAndSaysSo)
{
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    fs::remove_all(folder.file("save"));
    notes.messages.clear();
    closeprogram(*program);
    program.reset();
    EXPECT_EQ(containing(notes.messages, "文件夹save"),
              std::vector<std::string>{"文件夹save在本软件运行期间不在了，退出时已重新创建，其中只有本次运行的配置。"});
    EXPECT_TRUE(containing(notes.messages, "未能保存").empty());
    EXPECT_TRUE(fs::is_directory(folder.file("save/tdsh")));
    EXPECT_TRUE(fs::exists(folder.file("save/control.ini")));
}

// A pack whose every entry bears a reserved name has nothing to load: it is refused, naming
// them, and nothing is read again.
TEST_F(swapstarttest, APackOfReservedNamesOnlyIsRefusedAndNothingIsReadAgain)
{
    userfolder();
    std::unique_ptr<tprogram> program = tprogram::start(folder.path(), &notes);
    ASSERT_TRUE(program);
    program->show();
    const auto before = snapshot(folder.file("save"));
    outside.write("reserved.sst", handpack({{".save.swap", "x"}, {"sub\\.a.txt.sstAb12Cd\\y.txt", "y"}}));
    folder.write("save/selfzbcollect.zbc", "<<<ondisk\r\nsum    z_hz\r\n"); // read again only by a reload
    notes.messages.clear();
    notes.files = {outside.file("reserved.sst")};
    program->mainwindow().n_loadset->trigger();
    EXPECT_EQ(containing(notes.messages, "用户配置"),
              std::vector<std::string>{"载入用户配置失败：用户配置中的save/.save.swap、save/sub/.a.txt.sstAb12Cd/y.txt"
                                       "都使用了本软件保留的名称，没有可载入的内容。原有配置未改变。"});
    EXPECT_EQ(program->pub().zbcollect.selfgroups[0].zb_group, "mine");
    EXPECT_EQ(swapnames(), std::set<std::string>{});
    folder.write("save/selfzbcollect.zbc", before.at("selfzbcollect.zbc"));
    EXPECT_EQ(snapshot(folder.file("save")), before);
    closeprogram(*program);
}

} // namespace
