#pragma once
// The station's read-only web server: GET and HEAD of a fixed set of pages held in memory, and
// one WebSocket (/ws, on the same port) that tells the pages which of them changed. Runs on the
// thread that owns it (the window's event loop); requests are answered from the page set as it
// stands, never from the database, so clients never slow the desk down.
//
// A small server of our own rather than Qt HTTP Server 6.4: that version gives no hold on
// connections per address, head size or idle time, which a pool's open network needs.

#include "web/HttpRules.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace web {

// The answer to a POST: status and a JSON body.
struct PostReply
{
    int status = 200;
    std::string json;
};
// Handles a POST to one of the paths it was given: path, head, body (at most the limit), the
// client's address.
using PostHandler = std::function<PostReply(const std::string& path, const RequestHead& head,
                                            const std::string& body, const std::string& address)>;

struct ServerOptions
{
    QHostAddress address = QHostAddress::Any;
    quint16 port = 8080; // 0: any free port (tests)
    int connectionsPerAddress = 20;
    int idleMs = 30000; // a connection that sends no whole request for this long is closed
    RequestLimits limits;
    // HTTPS (and WSS) on the same port when set: a handshake must finish within idleMs, and an
    // address may leave at most connectionsPerAddress of them unfinished.
    std::optional<QSslConfiguration> tls;
};

class LiveServer : public QObject
{
public:
    explicit LiveServer(QObject* parent = nullptr);
    ~LiveServer() override;

    // Starts listening; false with the reason in `error`.
    bool listen(const ServerOptions& options, QString& error);
    // Closes the listener and every connection.
    void close();
    bool isListening() const;
    quint16 port() const;
    // Listening with TLS.
    bool secure() const { return isListening() && m_options.tls.has_value(); }

    // The page at `path` ("/", "/events/3", ...); replaced whole.
    void setPage(const std::string& path, const std::string& contentType, std::string body);
    void removePage(const std::string& path);
    bool hasPage(const std::string& path) const;
    // Tells every WebSocket client which paths changed: {"changed":[...]}.
    void notifyChanged(const std::vector<std::string>& paths);

    // Lets POST in on exactly these paths, with a body of at most `maxBody` bytes given by
    // Content-Length; every other path keeps answering POST with 405. An empty list shuts them.
    void setPostHandler(std::vector<std::string> paths, PostHandler handler,
                        std::size_t maxBody = 1024);

    int webSocketClients() const;
    int openConnections() const { return m_connections; }
    // Bytes of answers the HTTP connections hold that the kernel has not taken yet.
    qint64 unsentBytes() const;

private:
    class Connection;
    struct Page
    {
        QByteArray type;
        QByteArray body;
    };

    void accept();
    void takeWebSocket();
    // The response to a complete head, and whether the connection stays open after it.
    QByteArray answer(const RequestHead& head, bool& keepOpen) const;
    bool takesPost(const RequestHead& head) const;
    QByteArray answerPost(const RequestHead& head, const std::string& body,
                          const std::string& address, bool& keepOpen) const;
    void handOver(QTcpSocket* socket, const std::string& address);

    ServerOptions m_options;
    std::unique_ptr<QTcpServer> m_listener;
    std::unique_ptr<QWebSocketServer> m_webSockets;
    std::unordered_map<std::string, Page> m_pages;
    std::vector<std::string> m_postPaths;
    PostHandler m_postHandler;
    std::size_t m_maxPostBody = 1024;
    std::vector<QPointer<QWebSocket>> m_sockets;
    ConnectionCounter m_counter{20};
    int m_connections = 0;
};

} // namespace web
