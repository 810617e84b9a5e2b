#pragma once
// One file of the program update over HTTP(S), asynchronous: the window keeps answering and
// its progress bars follow the signals while bytes arrive.
#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

class tupdatedownload : public QObject {
    Q_OBJECT
public:
    // A file beyond this size, announced or received, fails; tests lower it.
    static qint64 maxbytes;
    // The read time-out: no byte for this long fails the transfer.
    static int timeoutms;

    explicit tupdatedownload(QObject* parent = nullptr);
    ~tupdatedownload() override;

    // Starts fetching address; received or failed follows once, unless abort comes first.
    // server: the configured update server, for fromserver.
    void fetch(const QString& address, const QString& server = {});
    // The last file came over https from the server, every redirect included.
    bool fromserver() const { return fromserver_; }
    // Stops the transfer without a signal.
    void abort();
    bool busy() const { return reply_ != nullptr; }

signals:
    // expected: the announced length, 0 when none was announced.
    void workbegin(qint64 expected);
    void work(qint64 received);
    void workend();
    void received(const QByteArray& data);
    void failed();

private:
    void onmetadata();
    void onprogress(qint64 received);
    void onfinished();

    QNetworkAccessManager* manager_;
    QNetworkReply* reply_ = nullptr;
    qint64 expected_ = 0;
    bool begun_ = false;
    bool fromserver_ = false;
};
