/*
 * Sums bytes 1 to end-1 as unsigned, keeps the low byte and writes it as two hex digits; for
 * example, a sum of 0x1A3 gives "A3".
 */
#include "link/CheckCharacters.h"

#include <algorithm>

namespace consolelink {

std::string ComputeCheckCharacters(std::string_view text, std::size_t length)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::size_t end = std::min(length, text.size());
    unsigned sum = 0;
    for (std::size_t i = 1; i < end; ++i) {
        sum += static_cast<unsigned char>(text[i]);
    }
    sum &= 0xFF;
    return {kHex[sum >> 4], kHex[sum & 0x0F]};
}

} // namespace consolelink
