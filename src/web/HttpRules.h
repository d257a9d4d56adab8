#pragma once
// The small, read-only HTTP/1.1 the live pages need: reading a request's head within limits,
// cleaning its path, writing a response head with the security headers, and counting connections
// per address. Pure: bytes in, bytes out; the server in LiveServer moves them.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

struct RequestLimits
{
    std::size_t maxHeadBytes = 8192; // request line and headers, blank line included
    std::size_t maxHeaders = 64;
};

enum class HeadStatus
{
    Incomplete, // wait for more bytes
    Complete,
    TooLarge, // the head passed the byte or header limit: 431
    Bad       // not an HTTP/1.x request head: 400
};

struct RequestHead
{
    std::string method;
    std::string target;
    std::string version;                                      // "HTTP/1.1" or "HTTP/1.0"
    std::vector<std::pair<std::string, std::string>> headers; // names in lower case
    std::size_t length = 0; // bytes of the head, blank line included

    // The first header of that (lower-case) name; empty when absent.
    std::string header(std::string_view name) const;
    // "Upgrade: websocket" with "Connection: upgrade".
    bool wantsWebSocket() const;
    // HTTP/1.1 unless "Connection: close"; HTTP/1.0 only with "Connection: keep-alive".
    bool keepAlive() const;
    // A body follows (Content-Length above 0, or Transfer-Encoding).
    bool hasBody() const;
};

// Reads the head at the start of `bytes`.
HeadStatus parseRequestHead(std::string_view bytes, const RequestLimits& limits, RequestHead& out);

// The path of a request target, percent-decoded, without its query. Empty when the target is not
// an absolute path, or when it names anything outside the page set's own names: a ".." segment,
// a backslash, a NUL or other control byte, an invalid escape.
std::string cleanPath(std::string_view target);

// The three headers every response carries.
inline constexpr const char* kSecurityHeaders = "Content-Security-Policy: default-src 'self'\r\n"
                                                "X-Content-Type-Options: nosniff\r\n"
                                                "Referrer-Policy: no-referrer\r\n";

const char* reasonPhrase(int status);
// A response head: status line, the security headers, type, length, no caching, the connection's
// fate, and `extra` header lines (each ending in CRLF).
std::string responseHead(int status, std::string_view contentType, std::size_t contentLength,
                         bool keepAlive, std::string_view extra = {});
// A whole short text response (errors): head and body.
std::string textResponse(int status, bool keepAlive, std::string_view extra = {});

// Open connections per client address; none above the limit.
class ConnectionCounter
{
public:
    explicit ConnectionCounter(int perAddress) : m_limit(perAddress) {}
    // True (and counted) when the address has fewer than the limit open.
    bool admit(const std::string& address);
    void release(const std::string& address);
    int open(const std::string& address) const;

private:
    int m_limit;
    std::map<std::string, int> m_open;
};

} // namespace web
