#pragma once
// An HTTP server on 127.0.0.1 for the program update's tests: each path answers with one
// scripted response (404 when none), optionally held back after its first bytes until
// release(), so a test can look at the window while a file is half received.
#include <QByteArray>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <memory>
#include <string>
#include <vector>

inline QByteArray httpresponse(const std::string& statusline, const std::string& body, bool announced = true,
                               const std::string& headers = "")
{
    const std::string length = announced ? "Content-Length: " + std::to_string(body.size()) + "\r\n" : "";
    return QByteArray::fromStdString("HTTP/1.1 " + statusline + "\r\n" + length + headers +
                                     "Connection: close\r\n\r\n" + body);
}

class tupdateserver {
public:
    tupdateserver()
    {
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        listening = server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    if (buffer->contains("\r\n\r\n"))
                        answer(*socket, buffer->left(buffer->indexOf("\r\n")).split(' ').value(1).toStdString());
                });
            }
        });
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

    // holdafter: the bytes of the response sent at once; the rest waits for release().
    void serve(const std::string& path, QByteArray response, qsizetype holdafter = -1)
    {
        responses_[path] = {std::move(response), holdafter};
    }
    void release()
    {
        for (auto& [socket, rest] : held_)
            if (socket) {
                socket->write(rest);
                socket->disconnectFromHost();
            }
        held_.clear();
    }

    bool listening = false;
    std::vector<std::string> requests; // paths, in order

private:
    struct tscripted {
        QByteArray response;
        qsizetype holdafter = -1;
    };

    void answer(QTcpSocket& socket, const std::string& path)
    {
        requests.push_back(path);
        const auto it = responses_.find(path);
        const tscripted r = it != responses_.end() ? it->second : tscripted{httpresponse("404 Not Found", "")};
        if (r.holdafter >= 0) {
            socket.write(r.response.left(r.holdafter));
            held_.emplace_back(&socket, r.response.mid(r.holdafter));
            return;
        }
        socket.write(r.response);
        socket.disconnectFromHost();
    }

    QTcpServer server_;
    std::map<std::string, tscripted> responses_;
    std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> held_;
};
