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
#include <deque>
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
    std::size_t connectioncount() const;
    std::size_t queuedcount() const { return queue_.size(); }

private:
    struct tconnection {
        QLocalSocket* socket;
        QTimer* idle;
        tlocalcmdreader reader;
        // Lines read while the connection's share of the queue was full and no dialog held
        // the queue: they wait for their turn rather than being refused, and the socket is
        // not read further meanwhile (its read buffer is bounded).
        std::deque<std::string> held;
        // The sender left while its command ran: the socket goes once the command is done.
        bool gone = false;
        // A line was too long: once the lines before it are answered, so is it, and the
        // connection ends.
        bool toolong = false;
    };

    void onnewconnection();
    void onreadyread(uint64_t id);
    // Reads what the socket holds and takes its complete lines (takeheld).
    void readlines(uint64_t id);
    // Answers the too long line of a connection whose earlier lines are all answered.
    // After the close: a line begun and not ended is answered, and the connection ends.
    void endpartial(uint64_t id);
    void endtoolong(uint64_t id);
    // Moves the connection's held lines into the queue while its share has room; under a
    // dialog the rest is answered busy, after the close closing_.
    void takeheld(uint64_t id);
    // Connections whose lines waited for room: their turn after a command.
    void resumeheld();
    void onidle(uint64_t id);
    void dropconnection(uint64_t id);
    // A connection whose sender left during its own command, once that command is done.
    void reapgone(uint64_t id);
    // Writes the answer line; a sender that leaves too much unread is dropped.
    void answer(uint64_t id, const std::string& reason);
    // The queue runs from the event loop, never inside a signal of a socket: a command may
    // open a box whose loop ends the very connection whose signal would still be running.
    void schedule();
    void runpending();

    std::string exepath_;
    QString name_;
    std::string error_;
    unsigned owneruid_;
    tearlyhandler handler_;
    QLocalServer* server_;
    QTimer* retry_; // looks again whether the modal window has gone
    int idlems_ = localcmd_idlems;
    // Connections by a number of their own: a command run may end any of them, so each is
    // found again by its number after every command.
    std::map<uint64_t, tconnection> connections_;
    uint64_t lastid_ = 0;
    tlocalcmdqueue queue_;
    bool scheduled_ = false; // a run of the queue is posted to the event loop
    bool running_ = false;   // a command is being carried out (it may open a message box)
    bool closed_ = false;    // close ran: lines are answered closing_, not run
    std::string closing_;
    uint64_t runningid_ = 0; // the connection whose command runs; 0: none
};
