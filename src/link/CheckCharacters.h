#pragma once
// The two check characters that close every console frame.

#include <cstddef>
#include <string>
#include <string_view>

namespace consolelink {

// Upper-case hexadecimal of the low 8 bits of the sum of bytes 1 to length-1 of `text` (byte 0,
// the SOH, is not counted). A length past the end of `text` counts only the bytes it has.
std::string ComputeCheckCharacters(std::string_view text, std::size_t length);

} // namespace consolelink
