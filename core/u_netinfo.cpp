#include "u_netinfo.h"

#include "u_codec.h"
#include "u_inifile.h"
#include "u_netinfofetch.h"
#include "u_public.h"
#include "u_text.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace {

// At most maxbytes of UTF-8, never ending inside a character.
std::string cututf8(std::string_view text, std::size_t maxbytes)
{
    if (text.size() <= maxbytes)
        return std::string(text);
    std::size_t n = maxbytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return std::string(text.substr(0, n));
}

std::string idtag(std::string_view name)
{
    return std::to_string(netinfo_id) + std::string(name);
}

// The address as a URL when its scheme is http or https; any other scheme (file:, data:
// ...) would read something other than the web.
std::optional<QUrl> weburl(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return std::nullopt;
    return url;
}

// An address no one between the server and us can have altered: https, whose certificate
// every transfer verifies. Plain http is trusted from nowhere, this machine included: any
// local user may be the one listening on its port.
bool istrustedorigin(const QUrl& url)
{
    return url.scheme().toLower() == "https" && !url.host().isEmpty();
}

std::string_view taggedview(std::string_view text, std::string_view tag)
{
    const std::string open = std::string(tag) + ":";
    const std::string close = ":" + std::string(tag);
    const std::size_t start = text.find(open);
    if (start == std::string_view::npos)
        return {};
    const std::size_t from = start + open.size();
    // The end is the first ":T" of the whole text; one before the value's start ends it
    // empty.
    const std::size_t end = text.find(close);
    if (end == std::string_view::npos || end < from)
        return {};
    return text.substr(from, end - from);
}

struct tresponse {
    bool done = false; // completed without a network error or time-out
    int status = 0;
    std::string origin; // replyorigin
    bool fromserver = false; // replyfromserver
    QByteArray body;
};

// One request in a local event loop, ended by the reply, the time-out or a body that
// grows beyond maxbody. User input is held back meanwhile.
tresponse httprequest(const QUrl& url, bool head, int32_t timeoutms, qint64 maxbody)
{
    tresponse r;
    if (!QCoreApplication::instance())
        return r;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // The address itself must answer 200: a redirect is an answer of its own, not the page.
    if (head)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = head ? manager.head(request) : manager.get(request);
    watchredirects(reply);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool stopped = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        stopped = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > maxbody) {
            stopped = true;
            reply->abort();
        }
    });
    timer.start(timeoutms > 0 ? timeoutms : 0);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    r.done = !stopped && reply->error() == QNetworkReply::NoError;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.origin = replyorigin(reply);
    r.fromserver = replyfromserver(reply);
    if (r.done)
        r.body = reply->read(maxbody + 1);
    if (r.body.size() > maxbody)
        r.done = false;
    return r;
}

} // namespace

std::string gettaggedvalue(std::string_view text, std::string_view tag)
{
    return cututf8(taggedview(text, tag), netinfo_maxvalue);
}

tnoticeinfo parsenoticeinfo(std::string_view value)
{
    constexpr std::string_view open = "{{{", split = "|||", close = "}}}";
    tnoticeinfo list;
    std::string_view s = value;
    while (list.count < tnoticeinfo::capacity) {
        const std::size_t at = s.find(open);
        if (at == std::string_view::npos)
            break;
        const std::string_view rest = s.substr(at + open.size());
        const std::size_t end = rest.find(close);
        const std::string_view item = rest.substr(0, end);
        const std::size_t bar = item.find(split);
        tnoticeinfodata& d = list.items[static_cast<std::size_t>(list.count++)];
        d.title = cututf8(item.substr(0, bar), netinfo_maxnewstext);
        if (end == std::string_view::npos)
            break; // the last item, without a body
        if (bar != std::string_view::npos)
            d.body = cututf8(item.substr(bar + split.size()), netinfo_maxnewstext);
        s = rest.substr(end + close.size());
    }
    list.current = 0;
    return list;
}

tnetinfo parsenetinfo(std::string_view text)
{
    tnetinfo info;
    info.video = gettaggedvalue(text, "video");
    info.download = gettaggedvalue(text, "download");
    info.dlfrom = gettaggedvalue(text, "dlfrom");
    info.dladdr = gettaggedvalue(text, idtag("下载地址"));
    // A news value is read whole: its items are bounded one by one.
    info.news1 = parsenoticeinfo(taggedview(text, idtag("info1")));
    info.news2 = parsenoticeinfo(taggedview(text, idtag("info2")));
    return info;
}

std::string netinfoserver(const tpublic& s)
{
    const tinifile ini(s.path("save/datainfo.ini"));
    return ini.readstring("direct_update", "str_netinfo_server", "");
}

std::string netinfourl(const tpublic& s)
{
    std::string server = trim(netinfoserver(s));
    if (server.empty())
        return {};
    if (server.find("://") == std::string::npos)
        server = "http://" + server;
    while (!server.empty() && server.back() == '/')
        server.pop_back();
    const auto url = weburl(server + std::string(netinfo_path));
    return url ? url->toString().toStdString() : std::string();
}

namespace {
constexpr char untrustedhop[] = "ziz_untrustedhop";
constexpr char offserver[] = "ziz_offserver";
} // namespace

void watchredirects(QNetworkReply* reply)
{
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
        const QUrl next = reply->url().resolved(to);
        if (!istrustedorigin(next) && !reply->property(untrustedhop).isValid())
            reply->setProperty(untrustedhop, next.toString());
        if (!isserverhttps(next.toString().toStdString(), reply->request().url().toString().toStdString()))
            reply->setProperty(offserver, true);
    });
}

bool replyfromserver(const QNetworkReply* reply)
{
    const std::string asked = reply->request().url().toString().toStdString();
    return isserverhttps(asked, asked) && !reply->property(offserver).isValid();
}

std::string replyorigin(const QNetworkReply* reply)
{
    const QVariant hop = reply->property(untrustedhop);
    return (hop.isValid() ? hop.toString() : reply->request().url().toString()).toStdString();
}

bool isserverhttps(const std::string& address, const std::string& server)
{
    const QUrl a(QString::fromStdString(address)), b(QString::fromStdString(server));
    const auto https = [](const QUrl& u) { return u.isValid() && u.scheme().toLower() == "https" && !u.host().isEmpty(); };
    return https(a) && https(b) && a.host().toLower() == b.host().toLower() && a.port(443) == b.port(443);
}

void storenetinfo(tpublic& s, std::string_view gbkbody, const std::string& url, bool fromserver)
{
    tnetinfo info = parsenetinfo(gbktoutf8(gbkbody));
    s.netinfo_video = std::move(info.video);
    s.netinfo_download = std::move(info.download);
    s.netinfo_dlfrom = std::move(info.dlfrom);
    s.netinfo_dladdr = std::move(info.dladdr);
    s.netinfo_news1 = info.news1;
    s.netinfo_news2 = info.news2;
    s.netinfo_trusted = istrustedorigin(QUrl(QString::fromStdString(url)));
    s.netinfo_fromserver = fromserver;
}

bool loadnetinfo(tpublic& s, int32_t timeoutms)
{
    const std::string url = netinfourl(s);
    if (url.empty())
        return false;
    const tresponse r = httprequest(QUrl(QString::fromStdString(url)), false, timeoutms,
                                    static_cast<qint64>(netinfo_maxbody));
    if (!r.done || r.status != 200)
        return false;
    storenetinfo(s, std::string_view(r.body.constData(), static_cast<std::size_t>(r.body.size())), r.origin, r.fromserver);
    return true;
}

bool checkurl200(const std::string& address, int32_t timeoutms)
{
    const auto url = weburl(trim(address));
    if (!url)
        return false;
    const tresponse r = httprequest(*url, true, timeoutms, 0);
    return r.done && r.status == 200;
}
