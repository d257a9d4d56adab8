#include "web/HttpRules.h"

#include <arpa/inet.h>
#include <cctype>
#include <cstdio>
#include <netinet/in.h>

namespace web {

namespace {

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

} // namespace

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

const std::vector<std::pair<const char*, const char*>>& securityHeaders()
{
    static const std::vector<std::pair<const char*, const char*>> headers = {
        {"Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'"},
        {"X-Frame-Options", "DENY"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"Cache-Control", "no-cache"},
    };
    return headers;
}

bool isJsonType(std::string_view contentType)
{
    return lower(trim(contentType.substr(0, contentType.find(';')))) == "application/json";
}

std::string hostOnly(std::string_view hostHeader)
{
    const std::string_view h = trim(hostHeader);
    if (!h.empty() && h.front() == '[') {
        const size_t close = h.find(']');
        return close == std::string_view::npos ? std::string()
                                               : std::string(h.substr(1, close - 1));
    }
    const size_t colon = h.find(':');
    // More than one colon without brackets is a bare IPv6 address, not "host:port".
    if (colon != std::string_view::npos && h.find(':', colon + 1) == std::string_view::npos)
        return lower(h.substr(0, colon));
    return lower(h);
}

bool originAllowed(std::string_view origin, bool secure, std::string_view host,
                   const std::vector<std::string>& ownHosts)
{
    if (origin.empty())
        return true;
    const std::string expected = std::string(secure ? "https://" : "http://") + lower(trim(host));
    if (lower(trim(origin)) != expected)
        return false;
    const std::string name = hostOnly(host);
    for (const std::string& own : ownHosts)
        if (lower(own) == name)
            return true;
    return false;
}

std::string addressGroup(std::string_view address)
{
    const std::string text(address);
    in6_addr six{};
    if (inet_pton(AF_INET6, text.c_str(), &six) != 1)
        return text;
    if (IN6_IS_ADDR_V4MAPPED(&six)) {
        char v4[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &six.s6_addr[12], v4, sizeof v4);
        return v4;
    }
    for (int i = 8; i < 16; ++i)
        six.s6_addr[i] = 0;
    char net[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &six, net, sizeof net);
    return std::string(net) + "/64";
}

} // namespace web
