#include "u_updatedownload.h"

#include "u_netinfo.h"
#include "u_updatefile.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

qint64 tupdatedownload::maxbytes = qint64(64) << 20;
int tupdatedownload::timeoutms = 10000;

tupdatedownload::tupdatedownload(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

tupdatedownload::~tupdatedownload()
{
    abort();
}

void tupdatedownload::fetch(const QString& address, const QString& server)
{
    abort();
    QNetworkRequest request{QUrl(address)};
    // Every redirect is looked at before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    request.setTransferTimeout(timeoutms);
    expected_ = 0;
    begun_ = false;
    fromserver_ = isserverhttps(address.toStdString(), server.toStdString());
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::redirected, this, [this, server](const QUrl& to) {
        const QUrl from = reply_->url();
        if (!isserverhttps(from.resolved(to).toString().toStdString(), server.toStdString()))
            fromserver_ = false;
        if (isallowedredirect(from.toString().toStdString(), to.toString().toStdString()))
            emit reply_->redirectAllowed();
        else
            reply_->abort(); // finished follows, with the error
    });
    connect(reply_, &QNetworkReply::metaDataChanged, this, &tupdatedownload::onmetadata);
    // Every chunk: downloadProgress is held back to a few signals a second.
    connect(reply_, &QNetworkReply::readyRead, this, [this] {
        if (reply_)
            onprogress(reply_->bytesAvailable());
    });
    connect(reply_, &QNetworkReply::finished, this, &tupdatedownload::onfinished);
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
        reply_->abort();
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
        reply_->abort();
        return;
    }
    if (begun_ && expected_ > 0)
        emit work(received);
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
    const bool ok = reply->error() == QNetworkReply::NoError &&
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    const QByteArray data = ok ? reply->read(maxbytes + 1) : QByteArray();
    if (!ok || data.size() > maxbytes || (expected_ > 0 && data.size() != expected_))
        emit failed();
    else
        emit received(data);
}
