#pragma once
// The lines of a text file read backwards from an offset, one page at a time: the newest lines of
// a log of any size come at once, and earlier pages on demand. Reads only the bytes of the page
// (and one line end before it); no line is parsed here.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace consolelink {

struct PageLine
{
    std::uint64_t offset = 0; // where the line starts in the file
    std::string text;         // without its line end; the "\r" of a CRLF is dropped too
};

struct LinePage
{
    std::vector<PageLine> lines; // oldest first
    // Where the page starts: the page before it ends here. 0 when the file's start is reached.
    std::uint64_t begin = 0;
    // The file ends in bytes without a line end (a line still being written): left out.
    bool unfinished = false;
    // Lines longer than kMaxLineBytes met on this page: left out. Such a line stops the page; the
    // earlier page begins inside it and skips the rest of it without counting it again.
    std::size_t overlong = 0;
};

constexpr std::uint64_t kFileEnd = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t kMaxLineBytes = 1u << 20;
constexpr std::size_t kPageBlockBytes = 64u << 10;

// Up to `count` complete lines that end before `end` (kFileEnd, or beyond the file's size: the
// file's end), read backwards in blocks of `blockBytes`. Empty when the file cannot be read.
std::optional<LinePage> readLinePage(const std::string& path, std::uint64_t end, std::size_t count,
                                     std::size_t blockBytes = kPageBlockBytes,
                                     std::size_t maxLineBytes = kMaxLineBytes);

} // namespace consolelink
