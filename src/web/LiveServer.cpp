#include "web/LiveServer.h"

#include "web/LiveTls.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace web {

namespace {
constexpr qint64 kMaxUnsentBytes = 1 << 20;
}

// One HTTP connection: reads heads as they come (without taking bytes a WebSocket hand-over
// still needs), answers from the page set, and closes on error, on the client's wish or after
// the idle time. Owned by the server (Qt parent); counts against its address until destroyed.
class LiveServer::Connection : public QObject
{
public:
    Connection(LiveServer& server, QTcpSocket* socket, std::string address)
        : QObject(&server), m_server(server), m_socket(socket), m_address(std::move(address))
    {
        m_socket->setParent(this);
        ++m_server.m_connections;
        m_idle.setSingleShot(true);
        connect(&m_idle, &QTimer::timeout, this, [this] {
            m_socket->abort();
            deleteLater();
        });
        connect(m_socket, &QTcpSocket::readyRead, this, [this] { read(); });
        // Requests queued behind a response the client does not read wait until it drains.
        connect(m_socket, &QTcpSocket::bytesWritten, this, [this] { read(); });
        connect(m_socket, &QTcpSocket::disconnected, this, [this] { deleteLater(); });
        m_idle.start(m_server.m_options.idleMs);
    }
    qint64 unsent() const { return m_socket ? m_socket->bytesToWrite() : 0; }
    ~Connection() override
    {
        --m_server.m_connections;
        if (m_counted)
            m_server.m_counter.release(m_address);
    }

private:
    void read()
    {
        if (m_closing)
            return;
        const RequestLimits& limits = m_server.m_options.limits;
        while (m_socket->bytesAvailable() > 0) {
            // A client that sends requests without reading the answers gets no more of them
            // until it does: its answers never pile up in the station's memory.
            if (m_socket->bytesToWrite() > kMaxUnsentBytes)
                return;
            const QByteArray bytes = m_socket->peek(static_cast<qint64>(limits.maxHeadBytes) + 1);
            RequestHead head;
            switch (
                parseRequestHead(std::string_view(bytes.constData(), bytes.size()), limits, head)) {
            case HeadStatus::Incomplete:
                return; // the idle timer keeps running: a head must come whole in time
            case HeadStatus::TooLarge:
                finish(textResponse(431, false));
                return;
            case HeadStatus::Bad:
                finish(textResponse(400, false));
                return;
            case HeadStatus::Complete:
                break;
            }
            if (head.method == "GET" && cleanPath(head.target) == "/ws" && head.wantsWebSocket() &&
                !head.hasBody()) {
                // The WebSocket server reads the handshake itself; the slot stays counted
                // until that socket goes.
                m_socket->disconnect(this);
                m_idle.stop();
                QTcpSocket* s = m_socket;
                s->setParent(nullptr);
                m_socket = nullptr;
                m_counted = false;
                m_server.handOver(s, m_address);
                deleteLater();
                return;
            }
            bool keepOpen = false;
            QByteArray response;
            if (m_server.takesPost(head)) {
                // Only a plain Content-Length body within the limit; it must arrive whole in
                // the idle time like the head.
                const std::string length = head.header("content-length");
                if (!head.header("transfer-encoding").empty() || length.empty() ||
                    length.find_first_not_of("0123456789") != std::string::npos) {
                    finish(textResponse(400, false));
                    return;
                }
                const std::size_t bodyBytes = length.size() > 9 ? SIZE_MAX : std::stoul(length);
                if (bodyBytes > m_server.m_maxPostBody) {
                    finish(textResponse(413, false));
                    return;
                }
                if (m_socket->bytesAvailable() < static_cast<qint64>(head.length + bodyBytes))
                    return;
                m_socket->read(static_cast<qint64>(head.length));
                const QByteArray body = m_socket->read(static_cast<qint64>(bodyBytes));
                response = m_server.answerPost(head, body.toStdString(), m_address, keepOpen);
            } else {
                m_socket->read(static_cast<qint64>(head.length));
                response = m_server.answer(head, keepOpen);
            }
            if (!keepOpen) {
                finish(response);
                return;
            }
            m_socket->write(response);
            m_idle.start(m_server.m_options.idleMs);
        }
    }

    void finish(const std::string& response) { finish(QByteArray::fromStdString(response)); }
    void finish(const QByteArray& response)
    {
        m_closing = true;
        m_socket->write(response);
        m_socket->disconnectFromHost();
    }

    LiveServer& m_server;
    QTcpSocket* m_socket;
    std::string m_address;
    QTimer m_idle;
    bool m_closing = false;
    bool m_counted = true; // false once the socket went to the WebSocket server
};

LiveServer::LiveServer(QObject* parent) : QObject(parent) {}

LiveServer::~LiveServer()
{
    close();
}

bool LiveServer::listen(const ServerOptions& options, QString& error)
{
    close();
    m_options = options;
    m_counter = ConnectionCounter(options.connectionsPerAddress);
    if (options.tls)
        m_listener = std::make_unique<TlsListener>(*options.tls, options.idleMs,
                                                   options.connectionsPerAddress);
    else
        m_listener = std::make_unique<QTcpServer>();
    if (!m_listener->listen(options.address, options.port)) {
        error = m_listener->errorString();
        m_listener.reset();
        return false;
    }
    // Over TLS a connection is pending only once its handshake is done, long after the
    // listener's newConnection.
    if (options.tls)
        connect(m_listener.get(), &QTcpServer::pendingConnectionAvailable, this,
                &LiveServer::accept);
    else
        connect(m_listener.get(), &QTcpServer::newConnection, this, &LiveServer::accept);
    m_webSockets = std::make_unique<QWebSocketServer>(QStringLiteral("Aquavox"),
                                                      QWebSocketServer::NonSecureMode);
    m_webSockets->setHandshakeTimeout(std::chrono::milliseconds(options.idleMs));
    connect(m_webSockets.get(), &QWebSocketServer::newConnection, this, &LiveServer::takeWebSocket);
    return true;
}

void LiveServer::close()
{
    if (m_listener)
        m_listener->close();
    m_listener.reset();
    for (const QPointer<QWebSocket>& s : m_sockets)
        if (s)
            s->abort();
    m_sockets.clear();
    m_webSockets.reset();
    // Open HTTP connections are children of this object: closing them releases their slots.
    // Connection has no meta-object of its own, so findChildren<Connection*> would also hand back
    // the WebSockets; the dynamic type tells them apart.
    const QObjectList children = this->children();
    for (QObject* child : children)
        delete dynamic_cast<Connection*>(child);
}

bool LiveServer::isListening() const
{
    return m_listener && m_listener->isListening();
}

quint16 LiveServer::port() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

void LiveServer::setPage(const std::string& path, const std::string& contentType, std::string body)
{
    Page& p = m_pages[path];
    p.type = QByteArray::fromStdString(contentType);
    p.body = QByteArray::fromStdString(body);
}

void LiveServer::removePage(const std::string& path)
{
    m_pages.erase(path);
}

bool LiveServer::hasPage(const std::string& path) const
{
    return m_pages.count(path) != 0;
}

qint64 LiveServer::unsentBytes() const
{
    qint64 n = 0;
    for (const QObject* child : children())
        if (const auto* c = dynamic_cast<const Connection*>(child))
            n += c->unsent();
    return n;
}

int LiveServer::webSocketClients() const
{
    return static_cast<int>(
        std::count_if(m_sockets.begin(), m_sockets.end(),
                      [](const QPointer<QWebSocket>& s) { return !s.isNull(); }));
}

void LiveServer::notifyChanged(const std::vector<std::string>& paths)
{
    if (m_sockets.empty() || paths.empty())
        return;
    nlohmann::json j;
    j["changed"] = paths;
    const QString text = QString::fromStdString(j.dump());
    for (const QPointer<QWebSocket>& s : m_sockets)
        if (s)
            s->sendTextMessage(text);
}

void LiveServer::accept()
{
    while (QTcpSocket* socket = m_listener->nextPendingConnection()) {
        const std::string address = socket->peerAddress().toString().toStdString();
        if (!m_counter.admit(address)) {
            // Over the limit for its address: told so and closed, never read.
            socket->setParent(this);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(QByteArray::fromStdString(textResponse(503, false)));
            socket->disconnectFromHost();
            continue;
        }
        new Connection(*this, socket, address); // owned by this server
    }
}

void LiveServer::handOver(QTcpSocket* socket, const std::string& address)
{
    if (!m_webSockets) {
        m_counter.release(address);
        socket->deleteLater();
        return;
    }
    // Released once, whether the handshake fails or the WebSocket closes later.
    auto released = std::make_shared<bool>(false);
    const auto release = [this, released, address] {
        if (*released)
            return;
        *released = true;
        m_counter.release(address);
    };
    connect(socket, &QTcpSocket::disconnected, this, release);
    connect(socket, &QObject::destroyed, this, release);
    m_webSockets->handleConnection(socket);
}

void LiveServer::takeWebSocket()
{
    while (QWebSocket* s = m_webSockets->nextPendingConnection()) {
        s->setParent(this);
        // The pages only listen; anything a client sends is small or it goes.
        s->setMaxAllowedIncomingFrameSize(1024);
        s->setMaxAllowedIncomingMessageSize(1024);
        m_sockets.erase(std::remove_if(m_sockets.begin(), m_sockets.end(),
                                       [](const QPointer<QWebSocket>& p) { return p.isNull(); }),
                        m_sockets.end());
        m_sockets.emplace_back(s);
        connect(s, &QWebSocket::disconnected, s, &QObject::deleteLater);
    }
}

void LiveServer::setPostHandler(std::vector<std::string> paths, PostHandler handler,
                                std::size_t maxBody)
{
    m_postPaths = std::move(paths);
    m_postHandler = std::move(handler);
    m_maxPostBody = maxBody;
    if (!m_postHandler)
        m_postPaths.clear();
}

bool LiveServer::takesPost(const RequestHead& head) const
{
    if (head.method != "POST" || !m_postHandler)
        return false;
    const std::string path = cleanPath(head.target);
    return std::find(m_postPaths.begin(), m_postPaths.end(), path) != m_postPaths.end();
}

QByteArray LiveServer::answerPost(const RequestHead& head, const std::string& body,
                                  const std::string& address, bool& keepOpen) const
{
    keepOpen = head.keepAlive();
    const PostReply reply = m_postHandler(cleanPath(head.target), head, body, address);
    return QByteArray::fromStdString(
        responseHead(reply.status, "application/json; charset=utf-8", reply.json.size(), keepOpen) +
        reply.json);
}

QByteArray LiveServer::answer(const RequestHead& head, bool& keepOpen) const
{
    keepOpen = false;
    if (head.method != "GET" && head.method != "HEAD")
        return QByteArray::fromStdString(textResponse(405, false, "Allow: GET, HEAD\r\n"));
    if (head.hasBody())
        return QByteArray::fromStdString(textResponse(400, false));
    keepOpen = head.keepAlive();
    const auto it = m_pages.find(cleanPath(head.target));
    if (it == m_pages.end())
        return QByteArray::fromStdString(textResponse(404, keepOpen));
    const Page& p = it->second;
    QByteArray out = QByteArray::fromStdString(
        responseHead(200, std::string_view(p.type.constData(), p.type.size()),
                     static_cast<size_t>(p.body.size()), keepOpen));
    if (head.method == "GET")
        out += p.body;
    return out;
}

} // namespace web
