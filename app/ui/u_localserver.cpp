#include "u_localserver.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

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
        const auto it = connections_.find(id);
        if (it == connections_.end())
            continue; // dropped while an earlier one was answered
        QLocalSocket* socket = it->second.socket;
        (void)socket->waitForReadyRead(0);
        if (socket->bytesAvailable() > 0)
            onreadyread(id);
    }
}

void tlocalserver::onnewconnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!ispeerallowed(socketpeeruid(static_cast<int>(socket->socketDescriptor())), owneruid_)) {
            // Only the user who runs the program may send it draws, whatever the file allows.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (connections_.size() >= localcmd_maxconnections) {
            socket->write(replybytes(localcmd_fullmsg));
            socket->disconnectFromServer();
            continue;
        }
        const uint64_t id = ++lastid_;
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        connections_.emplace(id, tconnection{socket, idle, {}});
        connect(idle, &QTimer::timeout, this, [this, id] { onidle(id); });
        connect(socket, &QLocalSocket::readyRead, this, [this, id] { onreadyread(id); });
        connect(socket, &QLocalSocket::disconnected, this, [this, id] { dropconnection(id); });
        idle->start(idlems_);
    }
}

void tlocalserver::onreadyread(uint64_t id)
{
    auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    it->second.idle->start(idlems_);
    const QByteArray bytes = it->second.socket->readAll();
    tlocalcmdreader& reader = it->second.reader;
    const std::vector<std::string> lines = reader.feed(std::string_view(bytes.constData(), bytes.size()));
    const bool overflowed = reader.overflowed();
    queuelines(id, lines);
    if (!connections_.contains(id))
        return;
    if (overflowed) {
        answer(id, "命令太长");
        if (auto c = connections_.find(id); c != connections_.end())
            c->second.socket->disconnectFromServer();
    }
}

void tlocalserver::queuelines(uint64_t id, const std::vector<std::string>& lines)
{
    // The lines of one read wait together, so that reloads among them fold into one run; a
    // connection's full share runs before more of its lines are taken, unless a dialog holds
    // them back. A command run meanwhile may end the program (close).
    for (const std::string& line : lines) {
        if (!closed_ && queue_.push(id, line))
            continue;
        if (!closed_) {
            runpending();
            if (!connections_.contains(id))
                return; // dropped meanwhile
            if (!closed_ && queue_.push(id, line))
                continue;
        }
        answer(id, closed_ ? closing_ : std::string(localcmd_busymsg));
        if (!connections_.contains(id))
            return; // dropped for leaving its answers unread
    }
    runpending();
}

void tlocalserver::onidle(uint64_t id)
{
    const auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    // Waiting for an answer is no idling.
    if (queue_.queued(id) > 0 || (running_ && runningid_ == id)) {
        it->second.idle->start(idlems_);
        return;
    }
    it->second.socket->disconnectFromServer();
}

void tlocalserver::dropconnection(uint64_t id)
{
    queue_.drop(id);
    connections_.erase(id);
}

void tlocalserver::answer(uint64_t id, const std::string& reason)
{
    const auto it = connections_.find(id);
    if (it == connections_.end())
        return; // the sender has gone
    QLocalSocket* socket = it->second.socket;
    socket->write(replybytes(reason));
    socket->flush(); // now, not when the event loop next runs: a long run may follow
    if (static_cast<std::size_t>(socket->bytesToWrite()) > localcmd_maxunread) {
        // It sends and never reads.
        dropconnection(id);
        socket->abort();
        socket->deleteLater();
    }
}

void tlocalserver::runpending()
{
    if (running_)
        return; // the command running now picks these up when it ends
    running_ = true;
    while (!queue_.empty()) {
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
        }
        if (!answered)
            answer(id, why);
        if (why.empty() && cmd.kind == tlocalcmdkind::reload) {
            // The reloads that waited behind this one find the draws it just rebuilt.
            for (const uint64_t folded : queue_.popreloads())
                answer(folded, why);
        }
    }
    running_ = false;
}
