// The program update as a user meets it: offered at start, fetched from a local server with
// its two progress bars, installed only when verified.
#include "dialog_testing.h"
#include "f_main.h"
#include "f_updatefile.h"
#include "u_codec.h"
#include "u_datainfo.h"
#include "u_files.h"
#include "u_program.h"
#include "u_updatedownload.h"
#include "updateserver_testing.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_snapshot.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char msg_leaving[] = "即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。";

std::string sha256(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

bool waitfor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 5000);
}

class updatefiletest : public ::testing::Test {
protected:
    const bool app = (ensureqtapp(), true); // the server's sockets need the application
    ttempfolder folder;
    tscriptednotifier notes;
    tupdateserver server;

    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_TRUE(server.listening);
        EXPECT_TRUE(saveprocinfo(2.3, folder.path()));
        folder.write("pic/a.bin", "old a");
    }
    std::string dlfrom() const { return server.address() + "/files/"; }
    void servefile(const std::string& name, const std::string& bytes)
    {
        server.serve("/files/" + name, httpresponse("200 OK", bytes));
    }
};

// The dialog on its own, as the main window hands it the update-info text.
class updatedialogtest : public updatefiletest {
protected:
    tpublic pub{folder.path(), &notes};
    std::unique_ptr<Tf_updatefile> dialog;

    void open(const std::string& list, const std::string& prefix = "")
    {
        pub.proc_bbh = 2.3;
        pub.netinfo_download = list;
        pub.netinfo_dlfrom = prefix.empty() ? dlfrom() : prefix;
        pub.netinfo_trusted = true;
        dialog = std::make_unique<Tf_updatefile>(pub);
        dialog->endprogram = [this] { ended = true; };
        dialog->show();
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // 开始下载, then until the files are in or the transfer failed.
    void download()
    {
        click(dialog->btn_next);
        EXPECT_TRUE(waitfor([this] { return dialog->btn_next->isEnabled() || dialog->btn_cancel->isEnabled(); }));
        savescreenshot(*dialog, QString("f_updatefile_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    bool downloaded() const { return dialog->btn_next->text() == "打开文件" && dialog->btn_next->isEnabled(); }

    bool ended = false;
};

// Acceptance: the list of the issue, offered at the first showing, installed and ended.
// The digests come over verified https; the file itself may come over plain http.
TEST_F(updatefiletest, ANewerFileIsOfferedAtStartFetchedVerifiedInstalledAndTheProgramEnds)
{
    trustlocalhttps();
    tupdateserver tls(true);
    ASSERT_TRUE(tls.listening);
    servefile("a.bin", "new a");
    const std::string list =
        "a.bin,pic\\a.bin,2.4,r," + sha256("new a") + "|b.txt,skin\\b.txt,2.10,|c.dat,sound\\c.dat,abc,r";
    tls.serve("/cpdata/raviv.txt", httpresponse("200 OK", utf8togbk("download:" + list + ":download dlfrom:" +
                                                                     dlfrom() + ":dlfrom")));
    folder.write("save/datainfo.ini", "[direct_update]\r\nstr_netinfo_server=" + tls.address() + "\r\n");
    tprogram program(folder.path(), &notes);
    Tf_main& main = program.mainwindow();
    bool ended = false;
    main.f_updatefile->endprogram = [&] { ended = true; };
    std::vector<std::string> seen;
    whenvisible<Tf_updatefile>(main.f_updatefile, [&](Tf_updatefile& d) {
        savescreenshot(d, "f_updatefile_offered");
        seen.push_back(d.windowTitle().toStdString() + " " + d.btn_next->text().toStdString());
        QTest::mouseClick(d.btn_next, Qt::LeftButton);
        ASSERT_TRUE(waitfor([&] { return d.btn_next->text() == "打开文件"; }));
        savescreenshot(d, "f_updatefile_downloaded");
        EXPECT_TRUE(d.btn_next->isEnabled());
        EXPECT_FALSE(d.btn_cancel->isEnabled());
        EXPECT_EQ(d.pb_all->maximum(), 1);
        EXPECT_EQ(d.pb_all->value(), 1);
        EXPECT_EQ(folder.read("updt/a.bin"), "new a");
        QTest::mouseClick(d.btn_next, Qt::LeftButton);
    });
    program.show();

    EXPECT_EQ(seen, std::vector<std::string>{"最新软件下载 开始下载"});
    EXPECT_EQ(tls.requests, (std::vector<std::string>{"/cpdata/raviv.txt"}));
    EXPECT_EQ(server.requests, (std::vector<std::string>{"/files/a.bin"}));
    EXPECT_EQ(folder.read("pic/a.bin"), "new a");
    EXPECT_EQ(notes.opened, std::vector<std::string>{folder.file("pic/a.bin")});
    EXPECT_EQ(loadprocinfo(folder.path()), 2.4);
    EXPECT_FALSE(std::filesystem::exists(folder.file("updt")));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(main.f_updatefile->installed());
    EXPECT_TRUE(notes.questions.empty()) << "no closing question";
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_EQ(notes.messages.back(), msg_leaving);
}

// Plain http vouches for nothing, from this machine neither: another user may be the one
// listening on its port. Its digests are no proof, so the files are only shown.
TEST_F(updatefiletest, AListOverPlainHttpFromThisMachineInstallsNothing)
{
    servefile("a.bin", "theirs");
    const std::string list = "a.bin,skin\\a.qss,2.4,r," + sha256("theirs");
    server.serve("/cpdata/raviv.txt", httpresponse("200 OK", "download:" + list + ":download dlfrom:" + dlfrom() +
                                                                 ":dlfrom"));
    folder.write("skin/a.qss", "mine");
    folder.write("save/datainfo.ini", "[direct_update]\r\nstr_netinfo_server=" + server.address() + "\r\n");
    auto program = std::make_unique<tprogram>(folder.path(), &notes);
    Tf_main& main = program->mainwindow();
    bool ended = false;
    main.f_updatefile->endprogram = [&] { ended = true; };
    whenvisible<Tf_updatefile>(main.f_updatefile, [&](Tf_updatefile& d) {
        QTest::mouseClick(d.btn_next, Qt::LeftButton);
        ASSERT_TRUE(waitfor([&] { return d.btn_next->text() == "打开文件" || d.btn_cancel->isEnabled(); }));
        savescreenshot(d, "f_updatefile_plainhttp");
        QTest::mouseClick(d.btn_next, Qt::LeftButton);
    });
    program->show();
    EXPECT_FALSE(program->pub().netinfo_trusted);
    EXPECT_EQ(folder.read("skin/a.qss"), "mine");
    EXPECT_EQ(folder.read("updt/a.bin"), "theirs");
    EXPECT_EQ(notes.opened, std::vector<std::string>{folder.file("updt")});
    EXPECT_EQ(loadprocinfo(folder.path()), 2.3);
    EXPECT_FALSE(ended);
    main.forceclose();
    main.close();
}

// A list of four fields, as the update server writes it, installs when it and its files came
// over verified https from the configured server: the copy, the version, the message, the
// opened file, updt removed and the end. Files fetched from anywhere else are only shown.
TEST_F(updatefiletest, AFourFieldListOverHttpsFromTheServerInstallsAndTheProgramEnds)
{
    trustlocalhttps();
    tupdateserver tls(true);
    ASSERT_TRUE(tls.listening);
    folder.write("skin/b.qss", "old b");
    const std::string list = "a.bin,pic\\a.bin,2.4,r|b.qss,skin\\b.qss,2.5,";
    struct tcase {
        const tupdateserver& files;
        bool installs;
    };
    for (const tcase& c : {tcase{tls, true}, tcase{server, false}}) {
        const std::string prefix = c.files.address() + "/files/";
        for (tupdateserver* s : {&tls, &server}) {
            s->serve("/files/a.bin", httpresponse("200 OK", "new a"));
            s->serve("/files/b.qss", httpresponse("200 OK", "new b"));
        }
        tls.serve("/cpdata/raviv.txt", httpresponse("200 OK", "download:" + list + ":download dlfrom:" + prefix + ":dlfrom"));
        EXPECT_TRUE(saveprocinfo(2.3, folder.path()));
        folder.write("save/datainfo.ini", "[direct_update]\r\nstr_netinfo_server=" + tls.address() + "\r\n");
        notes.messages.clear();
        notes.opened.clear();
        auto program = std::make_unique<tprogram>(folder.path(), &notes);
        Tf_main& main = program->mainwindow();
        bool ended = false;
        main.f_updatefile->endprogram = [&] { ended = true; };
        whenvisible<Tf_updatefile>(main.f_updatefile, [&](Tf_updatefile& d) {
            QTest::mouseClick(d.btn_next, Qt::LeftButton);
            ASSERT_TRUE(waitfor([&] { return d.btn_next->text() == "打开文件" || d.btn_cancel->isEnabled(); }));
            savescreenshot(d, c.installs ? "f_updatefile_https" : "f_updatefile_https_elsewhere");
            QTest::mouseClick(d.btn_next, Qt::LeftButton);
        });
        program->show();
        EXPECT_TRUE(program->pub().netinfo_fromserver);
        if (c.installs) {
            EXPECT_EQ(folder.read("pic/a.bin"), "new a");
            EXPECT_EQ(folder.read("skin/b.qss"), "new b");
            EXPECT_EQ(loadprocinfo(folder.path()), 2.5);
            ASSERT_FALSE(notes.messages.empty());
            EXPECT_EQ(notes.messages.back(), msg_leaving);
            EXPECT_EQ(notes.opened, std::vector<std::string>{folder.file("pic/a.bin")});
            EXPECT_FALSE(std::filesystem::exists(folder.file("updt")));
            EXPECT_TRUE(ended);
        } else {
            EXPECT_EQ(folder.read("pic/a.bin"), "new a") << "as the first round left it";
            EXPECT_EQ(folder.read("updt/b.qss"), "new b");
            EXPECT_EQ(notes.opened, std::vector<std::string>{folder.file("updt")});
            EXPECT_EQ(loadprocinfo(folder.path()), 2.3);
            EXPECT_FALSE(ended);
            program->mainwindow().forceclose();
            program->mainwindow().close();
        }
        folder.write("pic/a.bin", "new a");
    }
}

TEST_F(updatefiletest, NothingNewerOrNoListMeansNoDialogAndStartUpGoesOn)
{
    for (const std::string download : {"download:a.bin,a.bin,2.3|b.bin,b.bin,1.9:download", "download::download", ""}) {
        server.serve("/cpdata/raviv.txt", httpresponse("200 OK", download + " dlfrom:" + dlfrom() + ":dlfrom"));
        folder.write("save/datainfo.ini", "[direct_update]\r\nstr_netinfo_server=" + server.address() + "\r\n");
        auto program = std::make_unique<tprogram>(folder.path(), &notes);
        bool shown = false;
        whenvisible<Tf_updatefile>(program->mainwindow().f_updatefile, [&](Tf_updatefile&) { shown = true; });
        program->show();
        EXPECT_FALSE(shown) << download;
        EXPECT_FALSE(program->mainwindow().localservername().isEmpty()) << "the first showing ran to its end";
        savescreenshot(program->mainwindow(), "f_main_noupdate");
        program->mainwindow().hide();
    }
}

TEST_F(updatedialogtest, AFailedFileStopsTheDownloadAndOnlyLeavingIsLeft)
{
    servefile("f1", "one");
    servefile("f3", "three"); // f2 answers 404
    open("f1,pic\\f1,2.4|f2,pic\\f2,2.4|f3,pic\\f3,2.4");
    download();
    savescreenshot(*dialog, "f_updatefile_failed");
    EXPECT_EQ(notes.messages, std::vector<std::string>{"网络出错!\nf2：服务器回答：404 Not Found"});
    EXPECT_EQ(server.requests, (std::vector<std::string>{"/files/f1", "/files/f2"}));
    EXPECT_EQ(folder.read("updt/f1"), "one");
    EXPECT_FALSE(dialog->btn_next->isEnabled());
    EXPECT_TRUE(dialog->btn_cancel->isEnabled());
    EXPECT_EQ(dialog->pb_all->value(), 1);

    click(dialog->btn_cancel);
    EXPECT_FALSE(std::filesystem::exists(folder.file("updt")));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// Each failure is a network error that says what went wrong.
TEST_F(updatedialogtest, OversizedBodiesAndRedirectsOffTheWebAreNetworkErrors)
{
    const qint64 cap = tupdatedownload::maxbytes;
    tupdatedownload::maxbytes = 10;
    const std::string big(20, 'x');
    const std::string toolarge = "文件太大（上限10字节）";
    const struct {
        const char* name;
        QByteArray response;
        std::string reason;
    } cases[] = {
        {"announced", httpresponse("200 OK", big), toolarge},
        {"unannounced", httpresponse("200 OK", big, false), toolarge},
        {"tofile", httpresponse("302 Found", "", true, "Location: file:///etc/passwd\r\n"),
         std::string(updatefailure_redirect) + "file:///etc/passwd"},
        {"truncated", httpresponse("200 OK", "12345").replace("Content-Length: 5", "Content-Length: 9"),
         "服务器中途断开了连接"},
        {"loop", httpresponse("302 Found", "", true, "Location: /files/loop2\r\n"), "转向次数太多（可能是转向循环）"},
        {"gone", httpresponse("410 Gone", ""), "服务器回答：410 Gone"},
    };
    server.serve("/files/loop2", httpresponse("302 Found", "", true, "Location: /files/loop\r\n"));
    for (const auto& c : cases) {
        notes.messages.clear();
        server.serve(std::string("/files/") + c.name, c.response);
        open(std::string(c.name) + ",pic\\x.bin,2.4");
        download();
        EXPECT_EQ(notes.messages, std::vector<std::string>{"网络出错!\n" + std::string(c.name) + "：" + c.reason}) << c.name;
        EXPECT_FALSE(fileexists(folder.file("updt/") + c.name)) << c.name;
    }
    tupdatedownload::maxbytes = cap;

    // A server that stops sending fails after the read time-out.
    const int timeout = tupdatedownload::timeoutms;
    tupdatedownload::timeoutms = 300;
    notes.messages.clear();
    const QByteArray stalled = httpresponse("200 OK", big);
    server.serve("/files/stalled", stalled, stalled.size() - 5);
    open("stalled,pic\\x.bin,2.4");
    download();
    EXPECT_EQ(notes.messages, std::vector<std::string>{"网络出错!\nstalled：服务器长时间没有回应，已放弃"});
    tupdatedownload::timeoutms = timeout;
}

TEST_F(updatedialogtest, ARedirectOnTheWebIsFollowed)
{
    server.serve("/files/moved.bin", httpresponse("302 Found", "", true, "Location: " + dlfrom() + "here.bin\r\n"));
    servefile("here.bin", "new");
    open("moved.bin,pic\\moved.bin,2.4");
    download();
    EXPECT_TRUE(downloaded());
    EXPECT_EQ(folder.read("updt/moved.bin"), "new");

    // Hop by hop, relative targets too, up to the file.
    server.serve("/files/c1", httpresponse("301 Moved Permanently", "", true, "Location: c2\r\n"));
    server.serve("/files/c2", httpresponse("307 Temporary Redirect", "", true, "Location: /files/c3\r\n"));
    server.serve("/files/c3", httpresponse("302 Found", "", true, "Location: " + dlfrom() + "here.bin\r\n"));
    open("c1,pic\\moved.bin,2.4");
    download();
    EXPECT_TRUE(downloaded());
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_EQ(folder.read("updt/c1"), "new");
}

// A download begun over https stays on https: a redirect to http, at once or after a hop on
// https, is refused before the plain server is asked; so is a certificate no one trusts.
TEST_F(updatedialogtest, AnHttpsDownloadNeverFallsBackToHttpOrAnUntrustedCertificate)
{
    trustlocalhttps();
    tupdateserver tls(true);
    ASSERT_TRUE(tls.listening);
    const std::string plain = server.address() + "/files/a.bin";
    servefile("a.bin", "plain");
    tls.serve("/files/down.bin", httpresponse("302 Found", "", true, "Location: " + plain + "\r\n"));
    tls.serve("/files/hop.bin", httpresponse("301 Moved Permanently", "", true, "Location: /files/down.bin\r\n"));
    tls.serve("/files/up.bin", httpresponse("302 Found", "", true, "Location: /files/safe.bin\r\n"));
    tls.serve("/files/safe.bin", httpresponse("200 OK", "safe"));
    const struct {
        const char* name;
        std::string message; // empty: downloaded
    } cases[] = {
        {"down.bin", "网络出错!\ndown.bin：" + std::string(updatefailure_redirect) + plain},
        {"hop.bin", "网络出错!\nhop.bin：" + std::string(updatefailure_redirect) + plain},
        {"up.bin", ""},
    };
    for (const auto& c : cases) {
        notes.messages.clear();
        open(std::string(c.name) + ",pic\\x.bin,2.4", tls.address() + "/files/");
        download();
        EXPECT_EQ(downloaded(), c.message.empty()) << c.name;
        EXPECT_EQ(notes.messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
            << c.name;
        EXPECT_EQ(fileexists(folder.file("updt/") + c.name), c.message.empty()) << c.name;
    }
    EXPECT_TRUE(server.requests.empty()) << "the plain server is never asked";
    EXPECT_EQ(folder.read("updt/up.bin"), "safe");

    // The same server with a certificate the system does not trust.
    const QSslConfiguration kept = QSslConfiguration::defaultConfiguration();
    QSslConfiguration untrusting = kept;
    untrusting.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(untrusting);
    notes.messages.clear();
    open("safe.bin,pic\\x.bin,2.4", tls.address() + "/files/");
    download();
    QSslConfiguration::setDefaultConfiguration(kept);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"网络出错!\nsafe.bin：服务器的证书未通过验证，已拒绝连接"});
    EXPECT_FALSE(fileexists(folder.file("updt/safe.bin")));
}

TEST_F(updatedialogtest, AWrongDigestInstallsNothing)
{
    servefile("a.bin", "tampered");
    open("a.bin,pic\\a.bin,2.4,r," + sha256("new a"));
    download();
    ASSERT_TRUE(downloaded());
    click(dialog->btn_next);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"文件校验失败：a.bin"});
    EXPECT_EQ(folder.read("pic/a.bin"), "old a");
    EXPECT_EQ(loadprocinfo(folder.path()), 2.3);
    EXPECT_TRUE(notes.opened.empty());
    EXPECT_FALSE(ended);
    EXPECT_TRUE(dialog->btn_cancel->isEnabled());
}

TEST_F(updatedialogtest, WithoutDigestsTheDownloadsAreOnlyShownAndOfferedAgain)
{
    servefile("a.bin", "new a");
    open("a.bin,pic\\a.bin,2.4,r");
    download();
    ASSERT_TRUE(downloaded());
    click(dialog->btn_next);
    EXPECT_EQ(notes.opened, std::vector<std::string>{folder.file("updt")});
    EXPECT_EQ(notes.messages, std::vector<std::string>{"新文件已下载到updt文件夹，请核对后自行安装；此后可删除该文件夹，"
                                                       "下次启动提示更新时点“暂不下载”也会删除它。"});
    EXPECT_EQ(folder.read("pic/a.bin"), "old a");
    EXPECT_EQ(folder.read("updt/a.bin"), "new a");
    EXPECT_EQ(loadprocinfo(folder.path()), 2.3);
    EXPECT_FALSE(ended);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    pub.proc_bbh = loadprocinfo(folder.path()); // the next start
    EXPECT_TRUE(dialog->hasnewer());

    // Digests from a text anyone on the way could have changed vouch for nothing either.
    notes.opened.clear();
    open("a.bin,pic\\a.bin,2.4,r," + sha256("new a"));
    pub.netinfo_trusted = false;
    download();
    click(dialog->btn_next);
    EXPECT_EQ(notes.opened, std::vector<std::string>{folder.file("updt")});
    EXPECT_EQ(folder.read("pic/a.bin"), "old a");
}

TEST_F(updatedialogtest, ABadEntryIsNamedAndNothingIsFetched)
{
    open("ok.bin,pic\\ok.bin,2.4|x.bin,..\\x.bin,2.4");
    download();
    EXPECT_EQ(notes.messages, std::vector<std::string>{"更新列表有误，已取消更新：x.bin,..\\x.bin,2.4"});
    EXPECT_TRUE(server.requests.empty());
    EXPECT_FALSE(dialog->btn_next->isEnabled());
    EXPECT_TRUE(dialog->btn_cancel->isEnabled());
}

TEST_F(updatedialogtest, OnlyALowerCaseRIsOpenedAfterAVerifiedInstall)
{
    servefile("a.bin", "new a");
    servefile("b.bin", "new b");
    open("a.bin,pic\\a.bin,2.4,r," + sha256("new a") + "|b.bin,pic\\b.bin,2.5,R," + sha256("new b"));
    download();
    ASSERT_TRUE(downloaded());
    click(dialog->btn_next);
    EXPECT_EQ(notes.opened, std::vector<std::string>{folder.file("pic/a.bin")});
    EXPECT_EQ(folder.read("pic/b.bin"), "new b");
    EXPECT_EQ(loadprocinfo(folder.path()), 2.5);
    EXPECT_TRUE(ended);
}

TEST_F(updatedialogtest, TheFileBarFollowsTheAnnouncedLengthWhileBytesArrive)
{
    const std::string body(1000, 'z');
    const QByteArray announced = httpresponse("200 OK", body);
    server.serve("/files/a.bin", announced, announced.size() - 600);
    open("a.bin,pic\\a.bin,2.4");
    click(dialog->btn_next);
    ASSERT_TRUE(waitfor([this] { return dialog->pb_download->value() == 400; }));
    EXPECT_EQ(dialog->pb_download->maximum(), 1000);
    EXPECT_EQ(dialog->btn_next->text(), "正下载文件..");
    EXPECT_FALSE(dialog->btn_next->isEnabled());
    EXPECT_FALSE(dialog->btn_cancel->isEnabled());
    savescreenshot(*dialog, "f_updatefile_downloading");
    server.release();
    ASSERT_TRUE(waitfor([this] { return downloaded(); }));
    EXPECT_EQ(dialog->pb_download->value(), 0);

    // Without an announced length the bar stays at 0.
    const QByteArray unannounced = httpresponse("200 OK", body, false);
    server.serve("/files/b.bin", unannounced, unannounced.size() - 600);
    open("b.bin,pic\\b.bin,2.4");
    click(dialog->btn_next);
    ASSERT_TRUE(waitfor([this] { return server.requests.size() == 2; }));
    QTest::qWait(200);
    EXPECT_EQ(dialog->pb_download->value(), 0);
    server.release();
    ASSERT_TRUE(waitfor([this] { return downloaded(); }));
    EXPECT_EQ(dialog->pb_download->value(), 0);
    EXPECT_EQ(folder.read("updt/b.bin"), body);
}

} // namespace
