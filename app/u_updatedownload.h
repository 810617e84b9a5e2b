#pragma once
// One file of the program update over HTTP(S), asynchronous: the window keeps answering and
// its progress bars follow the signals while bytes arrive.
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <string>

class QNetworkAccessManager;

// Redirects one file may take; the next one fails as a loop.
constexpr int updatedownload_maxredirects = 10;
constexpr char updatefailure_redirect[] = "服务器把下载转向了不允许的地址（只许http或https，且不能从https转回http）：";
constexpr char updatefailure_loop[] = "转向次数太多（可能是转向循环）";
constexpr char updatefailure_short[] = "收到的文件与服务器所说的长度不符";

// What a failed transfer tells the user: by the network error, else by the HTTP status
// (with its reason phrase), else the system's own text.
std::string updatefailure(QNetworkReply::NetworkError error, int status, const std::string& phrase,
                          const std::string& systemtext);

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
    [[nodiscard]] bool fromserver() const { return fromserver_; }
    // Stops the transfer without a signal.
    void abort();
    bool busy() const { return reply_ != nullptr; }

signals:
    // expected: the announced length, 0 when none was announced.
    void workbegin(qint64 expected);
    void work(qint64 received);
    void workend();
    void received(const QByteArray& data);
    // reason: what went wrong, for the user (updatefailure).
    void failed(const QString& reason);

private:
    void onmetadata();
    void onprogress(qint64 received);
    void onfinished();
    // Asks for one address of the file: the first, or a redirect's.
    void get(const QUrl& address);
    // Follows a redirect of the current hop, or fails when it is refused or one too many.
    void redirect(const QUrl& target);
    // Stops the transfer for a reason of ours; finished follows.
    void stop(const QString& reason);

    QNetworkAccessManager* manager_;
    QNetworkReply* reply_ = nullptr;
    quint64 requests_ = 0; // hops asked for so far; the current one is this number
    QString server_;
    int hops_ = 0;   // redirects followed
    QUrl at_;        // the address the current hop was asked for
    QString reason_; // set when we stopped the transfer ourselves
    qint64 expected_ = 0;
    bool begun_ = false;
    bool fromserver_ = false;
};
