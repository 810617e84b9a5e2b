#include "u_updatedownload.h"

#include "u_netinfo.h"
#include "u_updatefile.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <array>
#include <utility>

qint64 tupdatedownload::maxbytes = qint64(64) << 20;
int tupdatedownload::timeoutms = 10000;

namespace {

constexpr std::array<std::pair<QNetworkReply::NetworkError, const char*>, 6> failuretexts = {{
    {QNetworkReply::SslHandshakeFailedError, "服务器的证书未通过验证，已拒绝连接"},
    {QNetworkReply::OperationCanceledError, "服务器长时间没有回应，已放弃"},
    {QNetworkReply::TimeoutError, "服务器长时间没有回应，已放弃"},
    {QNetworkReply::ConnectionRefusedError, "服务器拒绝连接"},
    {QNetworkReply::HostNotFoundError, "找不到服务器"},
    {QNetworkReply::RemoteHostClosedError, "服务器中途断开了连接"},
}};

QString toolarge()
{
    const qint64 mib = qint64(1) << 20;
    const QString cap = tupdatedownload::maxbytes % mib == 0 ? QString::number(tupdatedownload::maxbytes / mib) + " MiB"
                                                             : QString::number(tupdatedownload::maxbytes) + "字节";
    return "文件太大（上限" + cap + "）";
}

} // namespace

std::string updatefailure(QNetworkReply::NetworkError error, int status, const std::string& phrase,
                          const std::string& systemtext)
{
    for (const auto& [e, text] : failuretexts)
        if (e == error)
            return text;
    if (status > 0 && status != 200)
        return "服务器回答：" + std::to_string(status) + (phrase.empty() ? "" : " " + phrase);
    return systemtext;
}

tupdatedownload::tupdatedownload(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

tupdatedownload::~tupdatedownload()
{
    abort();
}

void tupdatedownload::fetch(const QString& address, const QString& server)
{
    abort();
    server_ = server;
    hops_ = 0;
    reason_.clear();
    fromserver_ = isserverhttps(address.toStdString(), server.toStdString());
    get(QUrl(address));
}

void tupdatedownload::get(const QUrl& address)
{
    at_ = address;
    QNetworkRequest request{at_};
    // Each redirect is judged here, from the address that hop was asked for, and followed
    // by a request of our own.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeoutms);
    expected_ = 0;
    begun_ = false;
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &tupdatedownload::onmetadata);
    // Every chunk: downloadProgress is held back to a few signals a second.
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        if (reply_)
            onprogress(reply_->bytesAvailable());
    });
    // The outcome is handed on from the event loop, not inside the reply's signal: a box its
    // receiver opens would run the reply's deferred delete under that signal. The number tells
    // a late call of a hop that was aborted from the current one.
    connect(
        reply_, &QNetworkReply::finished, this,
        [this, asked = ++requests_] {
            if (asked == requests_)
                onfinished();
        },
        Qt::QueuedConnection);
}

void tupdatedownload::redirect(const QUrl& target)
{
    const QUrl to = at_.resolved(target);
    if (!isserverhttps(to.toString().toStdString(), server_.toStdString()))
        fromserver_ = false;
    if (!isallowedredirect(at_.toString().toStdString(), to.toString().toStdString())) {
        emit failed(QString::fromStdString(updatefailure_redirect) + to.toString());
        return;
    }
    if (++hops_ > updatedownload_maxredirects) {
        emit failed(QString::fromStdString(updatefailure_loop));
        return;
    }
    get(to);
}

void tupdatedownload::abort()
{
    if (!reply_)
        return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void tupdatedownload::onmetadata()
{
    if (!reply_ || reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return; // a redirect's or an error's headers announce nothing of the file
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    expected_ = length.isValid() ? length.toLongLong() : 0;
    if (expected_ > maxbytes) {
        stop(toolarge());
        return;
    }
    begun_ = true;
    emit workbegin(expected_);
}

void tupdatedownload::onprogress(qint64 received)
{
    if (!reply_)
        return;
    if (received > maxbytes) {
        stop(toolarge());
        return;
    }
    if (begun_ && expected_ > 0)
        emit work(received);
}

void tupdatedownload::stop(const QString& reason)
{
    reason_ = reason;
    reply_->abort();
}

void tupdatedownload::onfinished()
{
    if (!reply_)
        return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    if (begun_)
        emit workend();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (reason_.isEmpty() && reply->error() == QNetworkReply::NoError && status / 100 == 3 && !target.isEmpty()) {
        redirect(target);
        return;
    }
    const bool ok = reason_.isEmpty() && reply->error() == QNetworkReply::NoError && status == 200;
    const QByteArray data = ok ? reply->read(maxbytes + 1) : QByteArray();
    if (!reason_.isEmpty())
        emit failed(reason_);
    else if (reply->error() != QNetworkReply::NoError || status != 200)
        emit failed(QString::fromStdString(updatefailure(reply->error(), status,
                                                         reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute)
                                                             .toString()
                                                             .toStdString(),
                                                         reply->errorString().toStdString())));
    else if (data.size() > maxbytes)
        emit failed(toolarge());
    else if (expected_ > 0 && data.size() != expected_)
        emit failed(QString::fromStdString(updatefailure_short));
    else
        emit received(data);
}
