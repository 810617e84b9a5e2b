#pragma once
// The program's local socket: accepts the commands of u_localcmd from other programs of
// the same user and hands each well-formed one to the main window, one at a time. While a
// modal window is open the commands wait: a dialog may be showing the draws a command would
// change, or be about to replace the whole draw table (the kind dialog), and a draw added
// under it would be lost or edited in the wrong row. What a sender can make the program
// hold is bounded (u_localcmd): connections, waiting lines, unread answers, idle time.
#include "u_localcmd.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QTimer;

class tlocalserver : public QObject {
    Q_OBJECT
public:
    // The handler carries out a command and returns the reason it was refused (empty: done).
    using thandler = std::function<std::string(const tlocalcmd&)>;
    // The same, answering the sender itself through answernow as soon as the outcome is
    // known, before whatever it still does (boxes, rebuilds); what it returns is then not
    // sent again. A handler that never calls it is answered with what it returns.
    using tanswernow = std::function<void(const std::string& reason)>;
    using tearlyhandler = std::function<std::string(const tlocalcmd&, const tanswernow&)>;

    tlocalserver(const std::string& exepath, thandler handler, QObject* parent = nullptr);
    tlocalserver(const std::string& exepath, tearlyhandler handler, QObject* parent = nullptr);

    // False when another program of this folder already answers on the name, or the name
    // cannot be taken (error() then says why: the folder is not the user's own, someone else
    // answers on the name, the system refused).
    [[nodiscard]] bool listen();
    // Takes no more connections and answers every line still waiting, and every line that
    // comes after, with "error " + reason: no sender waits for an answer that never comes.
    // A command running now still gets its own answer.
    void close(const std::string& reason);
    // The socket's full path, once listen ran.
    QString servername() const { return name_; }
    std::string error() const { return error_; }

    // The user whose connections are served; tests pretend to be another.
    void setowneruid(unsigned uid) { owneruid_ = uid; }

    // A connection that sends nothing for this long is closed (localcmd_idlems).
    void setidletimeout(int ms) { idlems_ = ms; }
    // What the server holds now: open connections and lines waiting.
    std::size_t connectioncount() const { return connections_.size(); }
    std::size_t queuedcount() const { return queue_.size(); }

private:
    struct tconnection {
        QLocalSocket* socket;
        QTimer* idle;
        tlocalcmdreader reader;
    };

    void onnewconnection();
    void onreadyread(uint64_t id);
    // Queues the lines of one read and runs what may run; after close answers them.
    void queuelines(uint64_t id, const std::vector<std::string>& lines);
    void onidle(uint64_t id);
    void dropconnection(uint64_t id);
    // Writes the answer line; a sender that leaves too much unread is dropped.
    void answer(uint64_t id, const std::string& reason);
    void runpending();

    std::string exepath_;
    QString name_;
    std::string error_;
    unsigned owneruid_;
    tearlyhandler handler_;
    QLocalServer* server_;
    QTimer* retry_; // looks again whether the modal window has gone
    int idlems_ = localcmd_idlems;
    // Connections by a number of their own: a command run may end any of them.
    std::map<uint64_t, tconnection> connections_;
    uint64_t lastid_ = 0;
    tlocalcmdqueue queue_;
    bool running_ = false;  // a command is being carried out (it may open a message box)
    bool closed_ = false;   // close ran: lines are answered closing_, not run
    std::string closing_;
    uint64_t runningid_ = 0; // the connection whose command runs
};
