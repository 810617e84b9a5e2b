#include "u_codec.h"
#include "u_netinfo.h"
#include "u_public.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <string>

namespace {

std::string news(int id, const std::string& name, const std::string& value)
{
    return std::to_string(id) + name + ":" + value + ":" + std::to_string(id) + name;
}

TEST(NetInfoText, TwoNewsItemsParseWhole)
{
    const tnoticeinfo n = parsenoticeinfo("{{{开奖公告|||http://a/1}}}{{{第二条|||http://a/2}}}");
    ASSERT_EQ(n.count, 2);
    EXPECT_EQ(n.current, 0);
    EXPECT_EQ(n.items[0], (tnoticeinfodata{"开奖公告", "http://a/1"}));
    EXPECT_EQ(n.items[1], (tnoticeinfodata{"第二条", "http://a/2"}));
}

TEST(NetInfoText, AnItemWithoutItsEndHasATitleAndNoBody)
{
    const tnoticeinfo n = parsenoticeinfo("{{{one|||b1}}}{{{two|||b2");
    ASSERT_EQ(n.count, 2);
    EXPECT_EQ(n.items[1], (tnoticeinfodata{"two", ""}));
    // A stray end before an item does not make it count twice.
    const tnoticeinfo m = parsenoticeinfo("x}}}{{{t|||b}}}");
    ASSERT_EQ(m.count, 1);
    EXPECT_EQ(m.items[0], (tnoticeinfodata{"t", "b"}));
}

TEST(NetInfoText, ListsAndTextsAreBounded)
{
    std::string many;
    for (int i = 0; i < 60; ++i)
        many += "{{{t" + std::to_string(i) + "|||b}}}";
    const tnoticeinfo n = parsenoticeinfo(many);
    EXPECT_EQ(n.count, tnoticeinfo::capacity);
    EXPECT_EQ(n.items[49].title, "t49");

    std::string longtitle;
    for (int i = 0; i < 1000; ++i)
        longtitle += "新闻"; // 6000 bytes of UTF-8
    const tnoticeinfo l = parsenoticeinfo("{{{" + longtitle + "|||b}}}");
    EXPECT_LE(l.items[0].title.size(), netinfo_maxnewstext);
    EXPECT_EQ(l.items[0].title.size() % 3, 0u) << "cut inside a character";
    EXPECT_EQ(gettaggedvalue("video:" + std::string(netinfo_maxvalue + 10, 'x') + ":video", "video").size(),
              netinfo_maxvalue);
}

TEST(NetInfoText, TaggedValues)
{
    const std::string text = "video:http://v/:video\r\ndownload:a.exe|1.2:download dlfrom:http://d/:dlfrom " +
                             news(21, "下载地址", "http://x/") + news(21, "info1", "{{{a|||b}}}") +
                             news(20, "info2", "{{{other program|||b}}}");
    const tnetinfo info = parsenetinfo(text);
    EXPECT_EQ(info.video, "http://v/");
    EXPECT_EQ(info.download, "a.exe|1.2");
    EXPECT_EQ(info.dlfrom, "http://d/");
    EXPECT_EQ(info.dladdr, "http://x/");
    EXPECT_EQ(info.news1.count, 1);
    EXPECT_EQ(info.news2.count, 0); // tagged for another program

    const tnetinfo none = parsenetinfo("nothing here");
    EXPECT_EQ(none.video + none.download + none.dlfrom + none.dladdr, "");
    EXPECT_EQ(none.news1.count + none.news2.count, 0);

    EXPECT_EQ(gettaggedvalue("video:only the start", "video"), "");
    EXPECT_EQ(gettaggedvalue("only the end:video", "video"), "");
    // The end is the first ":T" of the whole text: one before the start gives an empty value,
    // for the news lists the same.
    const struct {
        const char* text;
        const char* value;
    } ends[] = {
        {"x:video video:v:video", ""},
        {"video:video", ""},
        {"video::video", ""},
        {"video:v:video:video", "v"},
        {"a video:v:video b", "v"},
    };
    for (const auto& c : ends)
        EXPECT_EQ(gettaggedvalue(c.text, "video"), c.value) << c.text;
    EXPECT_EQ(parsenetinfo(":21info1 " + news(21, "info1", "{{{a|||b}}}")).news1.count, 0);
    EXPECT_EQ(parsenetinfo(news(21, "info1", "{{{a|||b}}}") + ":21info1").news1.count, 1);
}

// A one-shot HTTP server on 127.0.0.1 that answers every request with one scripted
// response, or never answers when the response is empty.
class ttestserver {
public:
    explicit ttestserver(QByteArray response) : response_(std::move(response))
    {
        listening = server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    requests.push_back(buffer->left(buffer->indexOf("\r\n")).toStdString());
                    buffer->clear();
                    if (!response_.isEmpty()) {
                        socket->write(response_);
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

    bool listening = false;
    std::vector<std::string> requests; // request lines

private:
    QTcpServer server_;
    QByteArray response_;
};

QByteArray response(const std::string& statusline, const std::string& body)
{
    return QByteArray::fromStdString("HTTP/1.1 " + statusline + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                                     std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

// The requests below go to 127.0.0.1 only, never through a proxy.
class NetInfoHttp : public ::testing::Test {
protected:
    std::unique_ptr<QCoreApplication> app;
    ttempfolder dir;
    tscriptednotifier notifier;
    tpublic s{dir.path(), &notifier};

    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_core";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app = std::make_unique<QCoreApplication>(argc, argv);
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        s.netinfo_video = "before";
        s.netinfo_news1.count = 7;
    }

    void useserver(const ttestserver& server)
    {
        ASSERT_TRUE(server.listening);
        dir.write("save/datainfo.ini", "[direct_update]\r\nb_allow=1\r\nstr_netinfo_server=" + server.address() + "/\r\n");
    }

    void expectunchanged()
    {
        EXPECT_EQ(s.netinfo_video, "before");
        EXPECT_EQ(s.netinfo_news1.count, 7);
    }
};

TEST_F(NetInfoHttp, FetchesTheTextAndSetsTheValues)
{
    const std::string body = utf8togbk("video:http://v/:video " + news(21, "info1", "{{{开奖|||http://n/}}}"));
    ttestserver server(response("200 OK", body));
    useserver(server);
    EXPECT_TRUE(loadnetinfo(s, 5000));
    EXPECT_EQ(server.requests, std::vector<std::string>{"GET /cpdata/raviv.txt HTTP/1.1"});
    EXPECT_EQ(s.netinfo_video, "http://v/");
    EXPECT_EQ(s.netinfo_download, "");
    ASSERT_EQ(s.netinfo_news1.count, 1);
    EXPECT_EQ(s.netinfo_news1.items[0], (tnoticeinfodata{"开奖", "http://n/"}));
    EXPECT_EQ(s.netinfo_news2.count, 0);
    EXPECT_FALSE(s.netinfo_trusted) << "plain http, if from this machine: anyone here may listen on the port";
}

// Plain http is trusted from nowhere: neither this machine, nor another host it sends the
// request on to (this machine under its name, which is no loopback address).
TEST_F(NetInfoHttp, ARedirectAwayFromThisMachineIsNotTrusted)
{
    const QString name = QHostInfo::localHostName();
    const QHostInfo info = QHostInfo::fromName(name);
    if (name.isEmpty() || !info.addresses().contains(QHostAddress(QHostAddress::LocalHost)))
        GTEST_SKIP() << "the host name does not lead back to this machine";
    ttestserver elsewhere(response("200 OK", "video:http://v/:video"));
    const std::string target = "http://" + name.toStdString() + ":" +
                               elsewhere.address().substr(elsewhere.address().rfind(':') + 1) + "/cpdata/raviv.txt";
    ttestserver local(QByteArray::fromStdString("HTTP/1.1 302 Found\r\nLocation: " + target +
                                                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
    useserver(local);
    ASSERT_TRUE(loadnetinfo(s, 5000));
    EXPECT_EQ(elsewhere.requests.size(), 1u);
    EXPECT_EQ(s.netinfo_video, "http://v/");
    EXPECT_FALSE(s.netinfo_trusted);

    useserver(elsewhere); // the same server straight from 127.0.0.1
    ASSERT_TRUE(loadnetinfo(s, 5000));
    EXPECT_FALSE(s.netinfo_trusted);
}

// Only a text that came over https (its certificate verified by every transfer) is trusted,
// whatever host answered.
TEST_F(NetInfoHttp, OnlyHttpsIsATrustedOrigin)
{
    const struct {
        const char* url;
        bool trusted;
    } cases[] = {
        {"https://updates.example/cpdata/raviv.txt", true},
        {"HTTPS://127.0.0.1:8443/cpdata/raviv.txt", true},
        {"http://127.0.0.1:8080/cpdata/raviv.txt", false},
        {"http://localhost/cpdata/raviv.txt", false},
        {"http://[::1]/cpdata/raviv.txt", false},
        {"http://updates.example/cpdata/raviv.txt", false},
        {"https:///cpdata/raviv.txt", false},
    };
    for (const auto& c : cases) {
        storenetinfo(s, "video:v:video", c.url);
        EXPECT_EQ(s.netinfo_trusted, c.trusted) << c.url;
    }
}

TEST_F(NetInfoHttp, FailuresChangeNothing)
{
    {
        ttestserver server(response("404 Not Found", "video:x:video"));
        useserver(server);
        EXPECT_FALSE(loadnetinfo(s, 5000));
        EXPECT_EQ(server.requests.size(), 1u);
        expectunchanged();
    }
    {
        ttestserver server(response("200 OK", std::string(netinfo_maxbody + 1, 'x')));
        useserver(server);
        EXPECT_FALSE(loadnetinfo(s, 5000)) << "a body beyond the bound";
        expectunchanged();
    }
    {
        ttestserver silent{QByteArray()};
        useserver(silent);
        EXPECT_FALSE(loadnetinfo(s, 300)) << "the time-out";
        EXPECT_EQ(silent.requests.size(), 1u);
        expectunchanged();
    }
}

TEST_F(NetInfoHttp, NoServerSetMeansNoRequest)
{
    EXPECT_EQ(netinfoserver(s), "");
    EXPECT_FALSE(loadnetinfo(s, 300));
    dir.write("save/datainfo.ini", "[direct_update]\r\nstr_netinfo_server=file:///etc\r\n");
    EXPECT_FALSE(loadnetinfo(s, 300));
    expectunchanged();
}

TEST_F(NetInfoHttp, CheckUrlTestsTheNumericStatus)
{
    struct tcase {
        const char* statusline;
        bool ok;
    };
    for (const tcase c : {tcase{"200 OK", true}, tcase{"200 Fine", true}, tcase{"404 Not Found", false},
                          tcase{"500 Internal Server Error", false}, tcase{"204 No Content", false}}) {
        ttestserver server(response(c.statusline, "page"));
        ASSERT_TRUE(server.listening);
        EXPECT_EQ(checkurl200(server.address() + "/video.html", 5000), c.ok) << c.statusline;
        EXPECT_EQ(server.requests, std::vector<std::string>{"HEAD /video.html HTTP/1.1"}) << c.statusline;
    }
}

TEST_F(NetInfoHttp, CheckUrlTakesARedirectForAnAnswerOtherThan200)
{
    ttestserver page(response("200 OK", "page"));
    ttestserver moved(QByteArray::fromStdString("HTTP/1.1 302 Found\r\nLocation: " + page.address() +
                                                "/video.html\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
    ASSERT_TRUE(page.listening && moved.listening);
    EXPECT_FALSE(checkurl200(moved.address() + "/video.html", 5000));
    EXPECT_TRUE(page.requests.empty());
}

TEST_F(NetInfoHttp, CheckUrlFailsWithoutAnAnswer)
{
    quint16 closedport = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedport = probe.serverPort();
    }
    EXPECT_FALSE(checkurl200("http://127.0.0.1:" + std::to_string(closedport) + "/", 5000));
    ttestserver silent{QByteArray()};
    EXPECT_FALSE(checkurl200(silent.address() + "/", 300));
    for (const char* address : {"file:///etc/hostname", "data:text/plain,x", "about:blank", "", "127.0.0.1"})
        EXPECT_FALSE(checkurl200(address, 300)) << address;
}

} // namespace
