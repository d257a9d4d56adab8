#pragma once
// gzip of a page's bytes (zlib), for clients whose Accept-Encoding takes it. Pure.

#include <optional>
#include <string>
#include <string_view>

namespace web {

// The gzip member of `body`; nothing when zlib fails (the page then goes uncompressed).
std::optional<std::string> gzipped(std::string_view body);

} // namespace web
