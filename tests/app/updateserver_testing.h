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
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>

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

// A certificate of 127.0.0.1 for the https server, valid 2000 to 2199 and trusted by the
// tests that use it (trustlocalhttps), never by the program itself.
inline constexpr char localhttps_cert[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBPjCB5aADAgECAhQNQNS/hZqO2Xff+a4C3nSEM9PW+jAKBggqhkjOPQQDAjAU\n"
    "MRIwEAYDVQQDDAkxMjcuMC4wLjEwIBcNMDAwMTAxMDAwMDAwWhgPMjE5OTEyMzEw\n"
    "MDAwMDBaMBQxEjAQBgNVBAMMCTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49\n"
    "AwEHA0IABM06JFkJpJmonRsBwSwBEDfEfjNYbH0Nn8j5eIKDGEqcfnPxzu8MgAXS\n"
    "L3ZqnaLEi1ZLk/stOSi2QxbRt5PdmYyjEzARMA8GA1UdEQQIMAaHBH8AAAEwCgYI\n"
    "KoZIzj0EAwIDSAAwRQIgAhh1SZhcU9G4yALO29XjMV3ZkMg6ocPIJrRn9RHQJVgC\n"
    "IQDKnVZM5UTF8akYT+hDHA0LYj1atAnMyzRsOenc8ud5ug==\n"
    "-----END CERTIFICATE-----\n";
inline constexpr char localhttps_key[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgxMhPTVg4M9dIZ+ax\n"
    "dq6RzT6qjuD1tdXHbideJxSWf8qhRANCAATNOiRZCaSZqJ0bAcEsARA3xH4zWGx9\n"
    "DZ/I+XiCgxhKnH5z8c7vDIAF0i92ap2ixItWS5P7LTkotkMW0beT3ZmM\n"
    "-----END PRIVATE KEY-----\n";

// Lets this process's https transfers accept the test server's certificate.
inline void trustlocalhttps()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificate(QSslCertificate(QByteArray(localhttps_cert)));
    QSslConfiguration::setDefaultConfiguration(conf);
}

class tupdateserver {
public:
    explicit tupdateserver(bool https = false) : https_(https)
    {
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        if (https) {
            auto tls = std::make_unique<QSslServer>();
            QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
            conf.setLocalCertificate(QSslCertificate(QByteArray(localhttps_cert)));
            conf.setPrivateKey(QSslKey(QByteArray(localhttps_key), QSsl::Ec));
            tls->setSslConfiguration(conf);
            owned_ = std::move(tls);
        } else {
            owned_ = std::make_unique<QTcpServer>();
        }
        listening = owned_->listen(QHostAddress::LocalHost, 0);
        // For https only once the handshake is done.
        QObject::connect(owned_.get(), &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* socket = owned_->nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    if (buffer->contains("\r\n\r\n"))
                        answer(*socket, buffer->left(buffer->indexOf("\r\n")).split(' ').value(1).toStdString());
                });
            }
        });
    }

    std::string address() const
    {
        return (https_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(owned_->serverPort());
    }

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

    bool https_;
    std::unique_ptr<QTcpServer> owned_;
    std::map<std::string, tscripted> responses_;
    std::vector<std::pair<QPointer<QTcpSocket>, QByteArray>> held_;
};
