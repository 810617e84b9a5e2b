#include "u_localserver.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

#include <algorithm>

namespace {
constexpr int probetimeoutms = 200;
constexpr int retryms = 250;

QByteArray replybytes(const std::string& reason)
{
    return QByteArray::fromStdString(localcmdreply(reason));
}

// Why listening failed, in the user's words where the program knows the cause.
std::string listenfailure(const QLocalServer& server)
{
    struct tcause {
        QAbstractSocket::SocketError error;
        const char* text;
    };
    static constexpr tcause causes[] = {
        {QAbstractSocket::SocketAccessError, "没有权限"},
        {QAbstractSocket::AddressInUseError, "名称已被占用"},
        {QAbstractSocket::SocketResourceError, "系统资源不足"},
    };
    for (const tcause& c : causes)
        if (c.error == server.serverError())
            return c.text;
    return server.errorString().toStdString();
}
} // namespace

tlocalserver::tlocalserver(const std::string& exepath, thandler handler, QObject* parent)
    : tlocalserver(
          exepath, [plain = std::move(handler)](const tlocalcmd& cmd, const tanswernow&) { return plain(cmd); },
          parent)
{
}

tlocalserver::tlocalserver(const std::string& exepath, tearlyhandler handler, QObject* parent)
    : QObject(parent), exepath_(exepath), owneruid_(::geteuid()), handler_(std::move(handler)),
      server_(new QLocalServer(this)), retry_(new QTimer(this))
{
    retry_->setSingleShot(true);
    retry_->setInterval(retryms);
    connect(retry_, &QTimer::timeout, this, [this] { runpending(); });
    // Only the user who runs the program may send it draws.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Every connection is taken at once and, past the limit, told so and closed: a burst of
    // senders is answered, not refused by a full kernel queue.
    server_->setMaxPendingConnections(localcmd_backlog);
    server_->setListenBacklogSize(localcmd_backlog);
    connect(server_, &QLocalServer::newConnection, this, [this] { onnewconnection(); });
}

bool tlocalserver::listen()
{
    error_.clear();
    const std::string folder = localsocketfolder();
    if (std::string why = preparesocketfolder(folder); !why.empty()) {
        error_ = why;
        return false;
    }
    const std::string path = localsocketpath(folder, exepath_);
    name_ = QString::fromStdString(path);
    {
        QLocalSocket probe;
        probe.connectToServer(name_);
        if (probe.waitForConnected(probetimeoutms)) {
            if (ispeerallowed(socketpeeruid(static_cast<int>(probe.socketDescriptor())), owneruid_))
                return false; // another program of this folder answers
            error_ = "本地命令接口" + path + "已被其他用户占用";
            return false;
        }
    }
    // What is left of a program that ended without closing its socket.
    QLocalServer::removeServer(name_);
    if (server_->listen(name_))
        return true;
    error_ = "本地命令接口" + path + "无法建立：" + listenfailure(*server_);
    return false;
}

void tlocalserver::close(const std::string& reason)
{
    // A sender that connected already is served to the end: closing would drop those the
    // server has not taken yet, unanswered.
    bool none = false;
    for (int i = 0; i < localcmd_backlog && !none && server_->isListening(); ++i)
        server_->waitForNewConnection(0, &none); // each one taken at once (onnewconnection)
    onnewconnection();
    server_->close();
    retry_->stop();
    closed_ = true;
    closing_ = reason;
    while (!queue_.empty())
        answer(queue_.pop().first, closing_);
    // What a sender sent while a command held the loop has not been read: the program may end
    // before the loop runs again, so it is read now, without waiting, and answered the same.
    std::vector<uint64_t> open;
    for (const auto& [id, c] : connections_)
        open.push_back(id);
    for (const uint64_t id : open) {
        takeheld(id);
        endtoolong(id);
        for (;;) {
            const auto it = connections_.find(id);
            if (it == connections_.end() || it->second.gone)
                break; // dropped while an earlier line was answered
            QLocalSocket* socket = it->second.socket;
            // Its readyRead may read the bytes itself; what is left is read here.
            if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(0))
                break;
            readlines(id);
        }
        endpartial(id);
    }
}

std::size_t tlocalserver::connectioncount() const
{
    return static_cast<std::size_t>(
        std::count_if(connections_.begin(), connections_.end(), [](const auto& c) { return !c.second.gone; }));
}

void tlocalserver::onnewconnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!ispeerallowed(socketpeeruid(static_cast<int>(socket->socketDescriptor())), owneruid_)) {
            // Only the user who runs the program may send it draws, whatever the file allows.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (connections_.size() >= localcmd_maxconnections) {
            // Never served: it goes once its answer has left.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(replybytes(localcmd_fullmsg));
            socket->disconnectFromServer();
            continue;
        }
        const uint64_t id = ++lastid_;
        socket->setReadBufferSize(static_cast<qint64>(localcmd_readahead));
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        connections_.emplace(id, tconnection{socket, idle, {}, {}, false, false});
        connect(idle, &QTimer::timeout, this, [this, id] { onidle(id); });
        connect(socket, &QLocalSocket::readyRead, this, [this, id] { onreadyread(id); });
        connect(socket, &QLocalSocket::disconnected, this, [this, id] { dropconnection(id); });
        idle->start(idlems_);
    }
}

void tlocalserver::onreadyread(uint64_t id)
{
    const auto it = connections_.find(id);
    if (it == connections_.end() || it->second.gone)
        return;
    it->second.idle->start(idlems_);
    if (!it->second.held.empty() && !closed_)
        return; // its waiting lines go first; what it sends stays in the socket meanwhile
    readlines(id);
}

void tlocalserver::readlines(uint64_t id)
{
    auto it = connections_.find(id);
    if (it == connections_.end() || it->second.gone)
        return;
    const QByteArray bytes = it->second.socket->readAll();
    tlocalcmdreader& reader = it->second.reader;
    const bool overflowed = reader.overflowed(); // answered already, or about to be
    for (std::string& line : reader.feed(std::string_view(bytes.constData(), bytes.size())))
        it->second.held.push_back(std::move(line));
    it->second.toolong = it->second.toolong || (!overflowed && reader.overflowed());
    takeheld(id);
    endtoolong(id);
    endpartial(id);
}

void tlocalserver::endpartial(uint64_t id)
{
    // After the close no more of it is taken: the start of a line is answered as a whole one
    // would be, before the end of the connection.
    const auto it = connections_.find(id);
    if (!closed_ || it == connections_.end() || it->second.gone || !it->second.reader.partial())
        return;
    it->second.reader.end();
    answer(id, closing_);
    if (const auto c = connections_.find(id); c != connections_.end() && !c->second.gone)
        c->second.socket->disconnectFromServer();
}

void tlocalserver::endtoolong(uint64_t id)
{
    const auto it = connections_.find(id);
    if (it == connections_.end() || !it->second.toolong || it->second.gone || !it->second.held.empty() ||
        queue_.queued(id) > 0 || (running_ && runningid_ == id))
        return; // the lines before the long one are answered first
    it->second.toolong = false;
    answer(id, "命令太长");
    if (const auto c = connections_.find(id); c != connections_.end())
        c->second.socket->disconnectFromServer();
}

void tlocalserver::takeheld(uint64_t id)
{
    for (;;) {
        const auto it = connections_.find(id);
        if (it == connections_.end() || it->second.held.empty())
            break;
        std::deque<std::string>& held = it->second.held;
        if (!closed_ && queue_.push(id, held.front())) {
            held.pop_front();
            continue;
        }
        // A connection's full share runs before more of its lines are taken, unless a dialog
        // holds the queue: then there is no telling when, and the sender is told to come back.
        if (!closed_ && !QApplication::activeModalWidget())
            break;
        held.pop_front();
        answer(id, closed_ ? closing_ : std::string(localcmd_busymsg)); // may drop the connection
    }
    schedule();
}

void tlocalserver::resumeheld()
{
    std::vector<uint64_t> waiting;
    for (const auto& [id, c] : connections_)
        if (!c.held.empty())
            waiting.push_back(id);
    for (const uint64_t id : waiting) {
        takeheld(id);
        const auto it = connections_.find(id);
        if (it != connections_.end() && it->second.held.empty() && it->second.socket->bytesAvailable() > 0)
            readlines(id); // what it sent while its lines waited
    }
}

void tlocalserver::onidle(uint64_t id)
{
    const auto it = connections_.find(id);
    if (it == connections_.end() || it->second.gone)
        return;
    // Waiting for an answer is no idling.
    if (queue_.queued(id) > 0 || !it->second.held.empty() || (running_ && runningid_ == id)) {
        it->second.idle->start(idlems_);
        return;
    }
    it->second.socket->disconnectFromServer();
}

void tlocalserver::dropconnection(uint64_t id)
{
    queue_.drop(id);
    const auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    tconnection& c = it->second;
    c.held.clear();
    c.idle->stop();
    if (running_ && runningid_ == id) {
        c.gone = true; // its command is still under way: the socket stays until it is done
        return;
    }
    QLocalSocket* socket = c.socket;
    connections_.erase(it);
    socket->disconnect(this);
    socket->deleteLater();
}

void tlocalserver::reapgone(uint64_t id)
{
    const auto it = connections_.find(id);
    if (it != connections_.end() && it->second.gone) {
        it->second.gone = false;
        dropconnection(id);
    }
}

void tlocalserver::answer(uint64_t id, const std::string& reason)
{
    auto it = connections_.find(id);
    if (it == connections_.end() || it->second.gone)
        return; // the sender has gone
    QLocalSocket* socket = it->second.socket;
    socket->write(replybytes(reason));
    socket->flush(); // now, not when the event loop next runs: a long run may follow
    it = connections_.find(id); // a failed write ends the connection
    if (it == connections_.end() || it->second.gone)
        return;
    if (static_cast<std::size_t>(socket->bytesToWrite()) > localcmd_maxunread) {
        // It sends and never reads.
        dropconnection(id);
        socket->abort();
    }
}

void tlocalserver::schedule()
{
    if (scheduled_ || running_ || closed_ || queue_.empty())
        return; // a run under way picks up what was queued when its command ends
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            scheduled_ = false;
            runpending();
        },
        Qt::QueuedConnection);
}

void tlocalserver::runpending()
{
    if (running_)
        return; // the command running now picks these up when it ends
    running_ = true;
    for (;;) {
        resumeheld();
        if (queue_.empty())
            break;
        if (QApplication::activeModalWidget()) {
            retry_->start();
            break;
        }
        auto [id, line] = queue_.pop();
        tlocalcmd cmd;
        std::string why = parselocalcmd(line, cmd);
        bool answered = false;
        if (why.empty()) {
            runningid_ = id;
            why = handler_(cmd, [this, id, &answered](const std::string& reason) {
                if (!answered)
                    answer(id, reason);
                answered = true;
            });
            runningid_ = 0;
        }
        if (!answered)
            answer(id, why);
        reapgone(id);
        endtoolong(id);
        if (why.empty() && cmd.kind == tlocalcmdkind::reload) {
            // The reloads that waited behind this one find the draws it just rebuilt.
            for (const uint64_t folded : queue_.popreloads())
                answer(folded, why);
        }
    }
    running_ = false;
}
