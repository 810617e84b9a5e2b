#include "u_localserver.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

namespace {
constexpr int probetimeoutms = 200;
constexpr int maxconnections = 8;
constexpr int retryms = 250;
} // namespace

tlocalserver::tlocalserver(const std::string& exepath, thandler handler, QObject* parent)
    : QObject(parent), name_(QString::fromStdString(localservername(exepath))), handler_(std::move(handler)),
      server_(new QLocalServer(this)), retry_(new QTimer(this))
{
    retry_->setSingleShot(true);
    retry_->setInterval(retryms);
    connect(retry_, &QTimer::timeout, this, [this] { runpending(); });
    // Only the user who runs the program may send it draws.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(maxconnections);
    connect(server_, &QLocalServer::newConnection, this, [this] { onnewconnection(); });
}

bool tlocalserver::listen()
{
    {
        QLocalSocket probe;
        probe.connectToServer(name_);
        if (probe.waitForConnected(probetimeoutms))
            return false; // another program of this folder answers
    }
    // What is left of a program that ended without closing its socket.
    QLocalServer::removeServer(name_);
    return server_->listen(name_);
}

void tlocalserver::close()
{
    server_->close();
}

void tlocalserver::onnewconnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto reader = std::make_shared<tlocalcmdreader>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
            const QByteArray bytes = socket->readAll();
            for (std::string& line : reader->feed(std::string_view(bytes.constData(), bytes.size())))
                pending_.push_back({socket, std::move(line)});
            if (reader->overflowed() && socket->state() == QLocalSocket::ConnectedState) {
                socket->write(QByteArray::fromStdString(localcmdreply("命令太长")));
                socket->disconnectFromServer();
            }
            runpending();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void tlocalserver::runpending()
{
    if (running_)
        return; // the command running now picks these up when it ends
    running_ = true;
    while (!pending_.empty()) {
        if (QApplication::activeModalWidget()) {
            retry_->start();
            break;
        }
        tpending p = std::move(pending_.front());
        pending_.pop_front();
        tlocalcmd cmd;
        std::string why = parselocalcmd(p.line, cmd);
        if (why.empty())
            why = handler_(cmd);
        // The sender may have gone while the command ran.
        if (p.socket)
            p.socket->write(QByteArray::fromStdString(localcmdreply(why)));
    }
    running_ = false;
}
