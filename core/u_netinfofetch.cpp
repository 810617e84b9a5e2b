#include "u_netinfofetch.h"

#include "u_netinfo.h"
#include "u_public.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

QObject* fetchnetinfo(tpublic& s, int32_t timeoutms, QObject* owner, std::function<void(bool)> done)
{
    const std::string url = netinfourl(s);
    if (url.empty())
        return nullptr;
    auto* fetch = new QObject(owner);
    auto* manager = new QNetworkAccessManager(fetch);
    QNetworkReply* reply = manager->get(QNetworkRequest(QUrl(QString::fromStdString(url))));
    watchredirects(reply);
    auto* timer = new QTimer(fetch);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    timer->start(timeoutms > 0 ? timeoutms : 0);
    const auto maxbody = static_cast<qint64>(netinfo_maxbody);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxbody](qint64 received, qint64) {
        if (received > maxbody)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, fetch, [&s, fetch, reply, maxbody, done] {
        const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->read(maxbody + 1) : QByteArray();
        const bool ok = reply->error() == QNetworkReply::NoError &&
                        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 &&
                        body.size() <= maxbody;
        if (ok)
            storenetinfo(s, std::string_view(body.constData(), static_cast<std::size_t>(body.size())), replyorigin(reply),
                         replyfromserver(reply));
        fetch->deleteLater();
        if (done)
            done(ok);
    });
    return fetch;
}
