#include "link/LinePage.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <utility>

namespace consolelink {

namespace {

bool readAt(std::ifstream& f, std::uint64_t offset, std::size_t size, std::string& out)
{
    out.resize(size);
    if (size == 0)
        return true;
    f.clear();
    f.seekg(static_cast<std::streamoff>(offset));
    f.read(out.data(), static_cast<std::streamsize>(size));
    return f.gcount() == static_cast<std::streamsize>(size);
}

} // namespace

std::optional<LinePage> readLinePage(const std::string& path, std::uint64_t end, std::size_t count,
                                     std::size_t blockBytes, std::size_t maxLineBytes)
{
    std::ifstream f(path, std::ios::in | std::ios::binary);
    if (!f.is_open())
        return std::nullopt;
    f.seekg(0, std::ios::end);
    const std::streamoff streamSize = f.tellg();
    if (streamSize < 0)
        return std::nullopt;
    const auto size = static_cast<std::uint64_t>(streamSize);
    end = std::min(end, size);
    const bool atFileEnd = end == size;
    blockBytes = std::max<std::size_t>(blockBytes, 1);

    LinePage page;
    page.begin = end;
    if (count == 0)
        return page;

    // Whole lines found, newest first, as [start, stop) without the line end.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    // The piece being scanned ends here: at a line end, or at `end` for the first piece, which
    // has no line end of its own inside the page.
    std::uint64_t pieceEnd = end;
    bool firstPiece = true;
    const auto closePiece = [&](std::uint64_t start) {
        if (!firstPiece)
            ranges.emplace_back(start, pieceEnd);
        else if (start < pieceEnd && atFileEnd)
            page.unfinished = true;
        // Else the first piece is the rest of an overlong line, counted on the later page.
        firstPiece = false;
    };

    std::uint64_t pos = end; // bytes from here to `end` are scanned
    std::string block;
    bool full = false;
    while (!full) {
        if (pieceEnd - pos > maxLineBytes) {
            // No line end within reach: the page stops inside this piece.
            if (firstPiece)
                page.unfinished = atFileEnd;
            else
                ++page.overlong;
            page.begin = pos;
            break;
        }
        if (pos == 0) {
            closePiece(0);
            page.begin = 0;
            break;
        }
        const std::uint64_t blockStart = pos > blockBytes ? pos - blockBytes : 0;
        if (!readAt(f, blockStart, static_cast<std::size_t>(pos - blockStart), block))
            return std::nullopt;
        std::uint64_t hi = pos;
        while (hi > blockStart) {
            // A line end below `reach` would make the piece longer than allowed.
            const std::uint64_t reach = pieceEnd > maxLineBytes ? pieceEnd - maxLineBytes - 1 : 0;
            const std::uint64_t lo = std::max(blockStart, reach);
            if (lo >= hi) {
                hi = lo;
                break;
            }
            const std::string_view span(block.data() + (lo - blockStart),
                                        static_cast<std::size_t>(hi - lo));
            const std::size_t nl = span.rfind('\n');
            if (nl == std::string_view::npos) {
                hi = lo;
                break;
            }
            const std::uint64_t at = lo + nl;
            closePiece(at + 1);
            pieceEnd = at;
            hi = at;
            if (ranges.size() == count) {
                page.begin = at + 1;
                full = true;
                break;
            }
        }
        pos = hi;
    }

    if (ranges.empty())
        return page;
    const std::uint64_t first = ranges.back().first;
    std::string text;
    if (!readAt(f, first, static_cast<std::size_t>(ranges.front().second - first), text))
        return std::nullopt;
    page.lines.reserve(ranges.size());
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        std::size_t length = static_cast<std::size_t>(it->second - it->first);
        const char* start = text.data() + (it->first - first);
        if (length > 0 && start[length - 1] == '\r')
            --length;
        page.lines.push_back({it->first, std::string(start, length)});
    }
    return page;
}

} // namespace consolelink
