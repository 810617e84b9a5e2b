#pragma once
// The program's local socket: accepts the commands of u_localcmd from other programs of
// the same user and hands each well-formed one to the main window, one at a time. While a
// modal window is open the commands wait: a dialog may be showing the draws a command would
// change, or be about to replace the whole draw table (the kind dialog), and a draw added
// under it would be lost or edited in the wrong row.
#include "u_localcmd.h"

#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <string>

class QLocalServer;
class QTimer;

class tlocalserver : public QObject {
    Q_OBJECT
public:
    // The handler carries out a command and returns the reason it was refused (empty: done).
    using thandler = std::function<std::string(const tlocalcmd&)>;

    tlocalserver(const std::string& exepath, thandler handler, QObject* parent = nullptr);

    // False when another program of this folder already answers on the name, or the name
    // cannot be taken.
    bool listen();
    void close();
    QString servername() const { return name_; }

private:
    struct tpending {
        QPointer<QLocalSocket> socket; // null once the sender is gone
        std::string line;
    };

    void onnewconnection();
    void runpending();

    QString name_;
    thandler handler_;
    QLocalServer* server_;
    QTimer* retry_; // looks again whether the modal window has gone
    std::deque<tpending> pending_;
    bool running_ = false; // a command is being carried out (it may open a message box)
};
