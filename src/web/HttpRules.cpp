/*
 * Small text checks made before a request reaches a page. cleanPath decodes and screens the path,
 * and cleanVariantPath keeps an allowed "?lang=" on it. hostOnly and originAllowed compare a
 * POST's Origin with its Host, and addressGroup folds client addresses into groups. acceptsGzip,
 * etagOf and etagMatches decide on compression and on whether the client's copy is current. No
 * function keeps state.
 */
#include "web/HttpRules.h"

#include "i18n/Languages.h"

#include <arpa/inet.h>
#include <cctype>
#include <cstdint>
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
    // The query and fragment are cut before decoding, so an escaped %3F stays part of the path.
    const size_t query = target.find_first_of("?#");
    const std::string_view raw = target.substr(0, query);
    if (raw.empty() || raw.front() != '/')
        return {};
    std::string path;
    path.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '%') {
            // An escape needs two more characters. For "/a%4" (size 4, i 2), i + 2 reaches the
            // size and the path is refused.
            if (i + 2 >= raw.size())
                return {};
            const int hi = hexValue(raw[i + 1]);
            const int lo = hexValue(raw[i + 2]);
            if (hi < 0 || lo < 0)
                return {};
            // Decoding comes before the byte and segment checks, so "/%2e%2e/x" becomes "/../x"
            // and is refused like the plain form.
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        // Control bytes, DEL and backslash are refused whether written as they are or escaped
        // (%00, %5C).
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\')
            return {};
        path += c;
    }
    // No segment may climb or stand still: "/a/../b", "/./x", "//x".
    size_t start = 1;
    // Walks the segments after the leading slash. "/a/" passes because an empty segment is allowed
    // only at the end. "/a//b" fails at the empty segment between the slashes. "/" alone yields
    // one empty last segment and passes.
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
    // Only the media type before the first ';' is compared, after trimming and lowering, so
    // "Application/JSON ; charset=utf-8" passes.
    return lower(trim(contentType.substr(0, contentType.find(';')))) == "application/json";
}

std::string hostOnly(std::string_view hostHeader)
{
    const std::string_view h = trim(hostHeader);
    // For a bracketed IPv6 host, the text between '[' and the first ']' is returned as written.
    // With no ']', the result is empty.
    if (!h.empty() && h.front() == '[') {
        const size_t close = h.find(']');
        return close == std::string_view::npos ? std::string()
                                               : std::string(h.substr(1, close - 1));
    }
    // In "Board:8080" the single colon splits off the port, giving "board". "fe80::1" has several
    // colons and is kept whole, lowered.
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
    // The port is then dropped and the bare host is looked up among ownHosts without regard to
    // case. An empty ownHosts refuses every POST that carries an Origin.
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
    // Any text that inet_pton does not read as IPv6, IPv4 text included, is its own group,
    // unchanged.
    if (inet_pton(AF_INET6, text.c_str(), &six) != 1)
        return text;
    // The last four bytes of a ::ffff:a.b.c.d address are the IPv4 address, so it groups the same
    // as the plain IPv4 text.
    if (IN6_IS_ADDR_V4MAPPED(&six)) {
        char v4[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &six.s6_addr[12], v4, sizeof v4);
        return v4;
    }
    // Zeroing bytes 8 to 15 leaves the /64 network: "2001:db8:1:2:a:b:c:d" becomes
    // "2001:db8:1:2::/64".
    for (int i = 8; i < 16; ++i)
        six.s6_addr[i] = 0;
    char net[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &six, net, sizeof net);
    return std::string(net) + "/64";
}

} // namespace web

namespace web {

namespace {
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// ASCII comparison without regard to case; strings of different lengths fail at once.
bool sameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A q-value's weight is above 0: "q=0", "q=0.0", "q=0.000" are refusals; anything unreadable too.
bool weightAboveZero(std::string_view params)
{
    // Parameters are separated by ';'. Those other than q are skipped, and when there is no q at
    // all the weight counts as above 0.
    while (!params.empty()) {
        const std::size_t semi = params.find(';');
        const std::string_view p = trimmed(params.substr(0, semi));
        params = semi == std::string_view::npos ? std::string_view() : params.substr(semi + 1);
        if (p.size() < 2 || std::tolower(static_cast<unsigned char>(p[0])) != 'q' || p[1] != '=')
            continue;
        const std::string_view v = trimmed(p.substr(2));
        // Only a value starting with 0 or 1 is read. Any value starting with 1 is accepted at
        // once.
        if (v.empty() || (v[0] != '0' && v[0] != '1'))
            return false;
        if (v[0] == '1')
            return true;
        // After the leading 0, only a '.' at index 1 and digits up to index 4 count. "0.001" is
        // above zero, while "0.0000", "0.0001" (a digit at index 5) and "0x" are refused.
        for (std::size_t i = 1; i < v.size(); ++i) {
            if (i == 1 && v[i] == '.')
                continue;
            if (v[i] < '0' || v[i] > '9' || i > 4)
                return false;
            if (v[i] != '0')
                return true;
        }
        return false;
    }
    return true;
}
} // namespace

bool acceptsGzip(std::string_view acceptEncoding)
{
    bool star = false;
    bool gzipNamed = false;
    bool gzip = false;
    // Items are separated by commas, and each item sets its flag anew, so a later "gzip;q=0"
    // overrides an earlier "gzip".
    while (!acceptEncoding.empty()) {
        const std::size_t comma = acceptEncoding.find(',');
        const std::string_view item = acceptEncoding.substr(0, comma);
        acceptEncoding =
            comma == std::string_view::npos ? std::string_view() : acceptEncoding.substr(comma + 1);
        const std::size_t semi = item.find(';');
        const std::string_view coding = trimmed(item.substr(0, semi));
        const std::string_view params =
            semi == std::string_view::npos ? std::string_view() : item.substr(semi + 1);
        if (sameLetters(coding, "gzip") || sameLetters(coding, "x-gzip")) {
            gzipNamed = true;
            gzip = weightAboveZero(params);
        } else if (coding == "*") {
            star = weightAboveZero(params);
        }
    }
    // A named gzip coding decides alone, and "*" counts only when gzip is not named, so "*;q=0.5,
    // gzip;q=0" refuses.
    return gzipNamed ? gzip : star;
}

bool etagMatches(std::string_view ifNoneMatch, std::string_view etag)
{
    // A lone "*" matches any tag. A "*" inside a list is not quoted, so it makes the header
    // malformed.
    const std::string_view all = trimmed(ifNoneMatch);
    if (all == "*")
        return true;
    std::string_view rest = all;
    while (!rest.empty()) {
        rest = trimmed(rest);
        // The weak prefix is dropped and the quoted part is compared byte for byte with etag, so
        // W/"x" matches "x".
        if (rest.substr(0, 2) == "W/")
            rest.remove_prefix(2);
        if (rest.empty() || rest.front() != '"')
            return false;
        const std::size_t close = rest.find('"', 1);
        if (close == std::string_view::npos)
            return false;
        if (rest.substr(0, close + 1) == etag)
            return true;
        // Each tag must be followed by a comma or by the end; anything else makes the whole header
        // a non-match.
        rest = trimmed(rest.substr(close + 1));
        if (rest.empty())
            return false;
        if (rest.front() != ',')
            return false;
        rest.remove_prefix(1);
    }
    return false;
}

std::string etagOf(std::string_view body, std::string_view language)
{
    // 64-bit FNV-1a: the standard offset basis and prime, with each byte XORed in before the
    // multiply.
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](std::string_view bytes) {
        for (const char c : bytes) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
    };
    mix(body);
    if (!language.empty() && language != i18n::kSourceLanguage) {
        // The six-byte separator begins with a NUL byte, which the explicit length keeps. The
        // source language and an empty one leave the hash of the bare body.
        mix(std::string_view("\0lang=", 6));
        mix(language);
    }
    static const char* digits = "0123456789abcdef";
    // Starts as 18 quote characters. Indexes 16 down to 1 take hex digits from the lowest nibble
    // upward, so the quotes remain at 0 and 17 and the hash reads most significant digit first.
    std::string out(18, '"');
    for (int i = 16; i >= 1; --i, h >>= 4)
        out[static_cast<std::size_t>(i)] = digits[h & 0xf];
    return out;
}

namespace {
constexpr std::string_view kLangQuery = "?lang=";
} // namespace

std::string variantLanguage(std::string_view path)
{
    // "?lang=" may appear anywhere, and everything after it is taken as the code. That code must
    // be one that findLanguage returns, and neither the source nor the pseudo language.
    const std::size_t at = path.find(kLangQuery);
    if (at == std::string_view::npos)
        return {};
    const std::string_view code = path.substr(at + kLangQuery.size());
    const i18n::Language* language = i18n::findLanguage(code);
    if (!language || code == i18n::kSourceLanguage || code == i18n::kPseudoLanguage)
        return {};
    return std::string(code);
}

std::string cleanVariantPath(std::string_view target)
{
    std::string path = cleanPath(target);
    if (path.empty())
        return path;
    // The query is taken from the raw target starting at its '?', the form that variantLanguage
    // looks for. Any other query is dropped and the bare path is returned.
    const std::size_t query = target.find('?');
    if (query == std::string_view::npos)
        return path;
    const std::string code = variantLanguage(target.substr(query));
    return code.empty() ? path : path + std::string(kLangQuery) + code;
}

} // namespace web
