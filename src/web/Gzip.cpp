/*
 * Compresses a whole body into a gzip stream with a single deflate call, and returns nothing when
 * zlib cannot start or finish.
 */
#include "web/Gzip.h"

#include <zlib.h>

namespace web {

std::optional<std::string> gzipped(std::string_view body)
{
    z_stream z{};
    // 15 window bits plus 16: a gzip header and trailer instead of zlib's.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // deflateBound plus some slack makes room for the whole output of one Z_FINISH call; the
    // string is then cut to total_out.
    std::string out(deflateBound(&z, static_cast<uLong>(body.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    z.avail_in = static_cast<uInt>(body.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    const std::size_t size = z.total_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    out.resize(size);
    return out;
}

} // namespace web
