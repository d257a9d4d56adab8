#include "web/HttpRules.h"

#include <cctype>
#include <cstdlib>

namespace web {

namespace {

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Whether a comma-separated header value lists `token` (letter case ignored).
bool listsToken(const std::string& value, std::string_view token)
{
    const std::string v = lower(value);
    std::string_view rest(v);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        if (trim(rest.substr(0, comma)) == token)
            return true;
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

bool isToken(std::string_view s)
{
    if (s.empty())
        return false;
    for (const char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) &&
            std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos)
            return false;
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string RequestHead::header(std::string_view name) const
{
    for (const auto& h : headers)
        if (h.first == name)
            return h.second;
    return {};
}

bool RequestHead::wantsWebSocket() const
{
    return lower(header("upgrade")) == "websocket" && listsToken(header("connection"), "upgrade");
}

bool RequestHead::keepAlive() const
{
    const std::string connection = header("connection");
    if (version == "HTTP/1.0")
        return listsToken(connection, "keep-alive");
    return !listsToken(connection, "close");
}

bool RequestHead::hasBody() const
{
    if (!header("transfer-encoding").empty())
        return true;
    const std::string length = header("content-length");
    return !length.empty() && length.find_first_not_of('0') != std::string::npos;
}

HeadStatus parseRequestHead(std::string_view bytes, const RequestLimits& limits, RequestHead& out)
{
    const size_t end = bytes.find("\r\n\r\n");
    if (end == std::string_view::npos)
        return bytes.size() > limits.maxHeadBytes ? HeadStatus::TooLarge : HeadStatus::Incomplete;
    if (end + 4 > limits.maxHeadBytes)
        return HeadStatus::TooLarge;
    out = RequestHead();
    out.length = end + 4;
    std::string_view head = bytes.substr(0, end + 2); // every line ends in CRLF
    const size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    head.remove_prefix(lineEnd + 2);
    const size_t sp1 = line.find(' ');
    const size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos)
        return HeadStatus::Bad;
    out.method = std::string(line.substr(0, sp1));
    out.target = std::string(line.substr(sp1 + 1, sp2 - sp1 - 1));
    out.version = std::string(line.substr(sp2 + 1));
    if (!isToken(out.method) || out.target.empty() ||
        (out.version != "HTTP/1.1" && out.version != "HTTP/1.0"))
        return HeadStatus::Bad;
    while (!head.empty()) {
        const size_t e = head.find("\r\n");
        const std::string_view h = head.substr(0, e);
        head.remove_prefix(e + 2);
        const size_t colon = h.find(':');
        if (colon == std::string_view::npos || !isToken(h.substr(0, colon)))
            return HeadStatus::Bad;
        if (out.headers.size() >= limits.maxHeaders)
            return HeadStatus::TooLarge;
        out.headers.emplace_back(lower(h.substr(0, colon)), std::string(trim(h.substr(colon + 1))));
    }
    return HeadStatus::Complete;
}

std::string cleanPath(std::string_view target)
{
    const size_t query = target.find_first_of("?#");
    const std::string_view raw = target.substr(0, query);
    if (raw.empty() || raw.front() != '/')
        return {};
    std::string path;
    path.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '%') {
            if (i + 2 >= raw.size())
                return {};
            const int hi = hexValue(raw[i + 1]);
            const int lo = hexValue(raw[i + 2]);
            if (hi < 0 || lo < 0)
                return {};
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\')
            return {};
        path += c;
    }
    // No segment may climb or stand still: "/a/../b", "/./x", "//x".
    size_t start = 1;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view seg = std::string_view(path).substr(
            start, slash == std::string::npos ? std::string::npos : slash - start);
        if (seg == ".." || seg == ".")
            return {};
        if (seg.empty() && slash != std::string::npos)
            return {};
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return path;
}

const char* reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 413:
        return "Content Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

std::string responseHead(int status, std::string_view contentType, std::size_t contentLength,
                         bool keepAlive, std::string_view extra)
{
    std::string out = "HTTP/1.1 " + std::to_string(status) + ' ' + reasonPhrase(status) + "\r\n";
    out += kSecurityHeaders;
    out += "Content-Type: ";
    out += contentType;
    out += "\r\nContent-Length: " + std::to_string(contentLength) + "\r\n";
    out += "Cache-Control: no-cache\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += extra;
    out += "\r\n";
    return out;
}

std::string textResponse(int status, bool keepAlive, std::string_view extra)
{
    const std::string body = std::to_string(status) + ' ' + reasonPhrase(status) + '\n';
    return responseHead(status, "text/plain; charset=utf-8", body.size(), keepAlive, extra) + body;
}

bool ConnectionCounter::admit(const std::string& address)
{
    int& n = m_open[address];
    if (n >= m_limit)
        return false;
    ++n;
    return true;
}

void ConnectionCounter::release(const std::string& address)
{
    const auto it = m_open.find(address);
    if (it == m_open.end())
        return;
    if (--it->second <= 0)
        m_open.erase(it);
}

int ConnectionCounter::open(const std::string& address) const
{
    const auto it = m_open.find(address);
    return it == m_open.end() ? 0 : it->second;
}

} // namespace web
