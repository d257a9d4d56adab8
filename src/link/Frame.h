#pragma once
// The console frame: SOH, identifier (4), parameter (2), data length (3), STX, data, two check
// characters, EOT. Always exactly data length + 14 bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace consolelink {

inline constexpr char kSOH = '\x01';
inline constexpr char kSTX = '\x02';
inline constexpr char kEOT = '\x04';

inline constexpr std::size_t kHeaderSize = 11; // SOH through STX
inline constexpr std::size_t kFrameOverhead = 14;
inline constexpr std::size_t kMaxDataSize = 999; // three decimal digits of length

// Builds one frame. `id` is cut or padded to 4 bytes, `param` to 2, `data` cut to 999 bytes,
// so the result is always a well-formed frame; callers pass bytes already in Windows-1252.
std::string buildFrame(std::string_view id, std::string_view param, std::string_view data);

} // namespace consolelink
