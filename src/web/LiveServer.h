#pragma once
// The station's web server, on libmicrohttpd: GET and HEAD of a fixed set of pages held in
// memory, POST on the judges' paths only, and a push channel of Server-Sent Events
// (/api/stream) that tells the pages what changed.
//
// Clients are served on the library's own thread, never on the window's: pages come from an
// immutable page set that the desk swaps in whole, and the push channel from an event list the
// desk appends to. The library holds each client within limits: connections station-wide (well
// under the open-file limit) and per address, memory per connection, idle time. An answer is
// sent from the page set's own bytes, so a client that asks much and reads nothing costs no
// copies.

#include "web/EventStream.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace web {

// The answer to a POST: status and a JSON body.
struct PostReply
{
    int status = 200;
    std::string json;
};

// A POST that passed the server's checks (path, JSON type, own origin, body size).
struct PostRequest
{
    std::string path;
    std::string address; // the client's address, "192.168.1.7" or "2001:db8::7"
    std::string group;   // the address as the lock-out counts it (addressGroup)
    std::string authorization;
    std::string body;
};

// Answers one POST, once, from any thread: the first answer goes to `deliver`, later ones are
// dropped. When the last copy goes unanswered it answers 503, so a request handed to the desk
// never hangs when the desk goes first.
class PostResponder
{
public:
    explicit PostResponder(std::function<void(PostReply)> deliver);
    void operator()(PostReply reply) const;

private:
    struct Token;
    std::shared_ptr<Token> m_token;
};

// Runs on a server thread; answers at once or later through the responder.
using PostHandler = std::function<void(const PostRequest&, const PostResponder&)>;

// PEM text of a certificate (its chain may follow) and its private key.
struct TlsPem
{
    std::string certificate;
    std::string key;
};

struct ServerOptions
{
    std::string address;       // one literal address, or empty for all (IPv6 and IPv4)
    std::uint16_t port = 8080; // 0: any free port (tests)
    int connectionsPerAddress = 20;
    int connectionLimit = 0; // station-wide; 0: platform::connectionBudget()
    int idleSeconds = 30;    // a connection idle this long is closed (TLS handshakes too)
    std::size_t memoryPerConnection = 32 * 1024; // request head and body buffers
    std::optional<TlsPem> tls;                   // HTTPS on the same port when set
    // Hosts a POST's Origin may name (the station's addresses); see originAllowed.
    std::vector<std::string> ownHosts = {"127.0.0.1", "::1", "localhost"};
};

class LiveServer : public QObject
{
public:
    static constexpr const char* kStreamPath = "/api/stream";

    explicit LiveServer(QObject* parent = nullptr);
    ~LiveServer() override;

    // Starts listening; false with the reason in `error`.
    bool listen(const ServerOptions& options, QString& error);
    // Closes the listener and every connection.
    void close();
    bool isListening() const;
    std::uint16_t port() const;
    bool secure() const;
    // The station-wide connection limit in force.
    int connectionLimit() const;

    // The page at `path` ("/", "/events/3", ...); replaced whole, seen by the next request.
    void setPage(const std::string& path, const std::string& contentType, std::string body);
    // The page at `path`, its bytes made by `make` on the server's thread when first asked for
    // (`make` must be safe to run there, and holds what it needs).
    void setPageMaker(const std::string& path, const std::string& contentType,
                      std::function<std::string()> make);
    // The bytes of the page at `path` (made now if they were not yet); empty when there is none.
    std::string pageBytes(const std::string& path) const;
    void removePage(const std::string& path);
    bool hasPage(const std::string& path) const;

    // Appends an event to the push channel; see EventStream. A client follows a view by opening
    // "/api/stream?view=<path>".
    std::uint64_t publish(std::string_view type, std::string_view json, std::string_view view = {});
    // Whether a client of the push channel follows `view` ("?view=") now.
    bool followed(const std::string& view) const;
    // "changed" {"changed":[paths]}: the views whose content changed.
    void notifyChanged(const std::vector<std::string>& paths);
    const EventStream& events() const;

    // Lets POST in on exactly these paths, with a JSON body of at most `maxBody` bytes given by
    // Content-Length; every other path keeps answering POST with 405. An empty list or no
    // handler shuts them; returns once no call of the earlier handler is running.
    void setPostHandler(std::vector<std::string> paths, PostHandler handler,
                        std::size_t maxBody = 1024);

    // Writes a comment to every push-channel client (the server does it every 10 s), so that a
    // client that went away is found out and its connection closed.
    void keepAlive();

    // Clients on the push channel, and connections open, now.
    int streamClients() const;
    int openConnections() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d;
    QTimer m_keepAlive;
};

} // namespace web
