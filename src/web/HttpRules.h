#pragma once
// The station's own rules on top of the HTTP library: which paths name a page, the headers every
// answer carries, which POSTs may come in (JSON only, from the station's own pages), and how
// client addresses are grouped for the PIN lock-out. Pure: text in, text out.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

// The path of a request target, percent-decoded, without its query. Empty when the target is not
// an absolute path, or when it names anything outside the page set's own names: a ".." segment,
// a backslash, a NUL or other control byte, an invalid escape.
std::string cleanPath(std::string_view target);

// The headers every answer carries: the pages load nothing from elsewhere and are never framed
// by another site (a judge's page inside a hostile frame could be clicked blind).
const std::vector<std::pair<const char*, const char*>>& securityHeaders();

// "application/json", with or without parameters ("; charset=utf-8"), letter case ignored.
bool isJsonType(std::string_view contentType);

// Whether a POST may come from where it says: no Origin (a client that is not a browser), or an
// Origin naming exactly the address the request was sent to ("http://" or "https://" and the Host
// header), where that host is one of `ownHosts` (the station's addresses, "host" or "host:port"
// without the port). A page of another site, or a site whose name was pointed at the station,
// cannot pair or mark.
bool originAllowed(std::string_view origin, bool secure, std::string_view host,
                   const std::vector<std::string>& ownHosts);

// The host part of a Host header: "10.0.0.2" of "10.0.0.2:8080", "::1" of "[::1]:8080".
std::string hostOnly(std::string_view hostHeader);

// A client address as the lock-out counts it: an IPv4 address as it is (an IPv4-mapped IPv6
// address as its IPv4 form), an IPv6 address by its /64 network ("2001:db8:1:2::/64"), since one
// device may take any number of addresses of its own network.
std::string addressGroup(std::string_view address);

} // namespace web

namespace web {

// Whether an Accept-Encoding header lets the answer be gzip: "gzip" (or "x-gzip", or "*") among
// its codings with a weight above 0 ("gzip;q=0" refuses it). Letter case and spaces ignored;
// anything that does not parse is no gzip.
bool acceptsGzip(std::string_view acceptEncoding);

// Whether an If-None-Match header names `etag` (given with its quotes, "\"0123abcd\""): "*", or a
// comma-separated list in which one tag, weak ("W/") or not, is that one. A malformed header
// names nothing, so the client gets the whole page.
bool etagMatches(std::string_view ifNoneMatch, std::string_view etag);

// A strong validator of a body: its 64-bit FNV-1a hash as 16 hex digits in quotes. A page in
// another language than English (`language`, a code of i18n/Languages.h) hashes its language
// too, so its tag never equals the tag of another language's page, even with the same bytes.
std::string etagOf(std::string_view body, std::string_view language = {});

// The language of a page set path held in another language than English ("fr" of
// "/board?lang=fr", i18n::variantPath); empty for any other path.
std::string variantLanguage(std::string_view path);

// A request target as the page set names it: cleanPath(), with "?lang=<code>" kept when the
// query is exactly that and names a language the station ships other than English. Empty when
// cleanPath() refuses the path.
std::string cleanVariantPath(std::string_view target);

} // namespace web
