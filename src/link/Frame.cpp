/*
 * Builds one outgoing frame: SOH, identifier and parameter padded by appendLeft, a three-digit
 * data length, STX, the data, the check characters over every byte before them, then EOT.
 */
#include "link/Frame.h"

#include "link/CheckCharacters.h"
#include "link/FixedFormat.h"

namespace consolelink {

std::string buildFrame(std::string_view id, std::string_view param, std::string_view data)
{
    if (data.size() > kMaxDataSize) {
        data = data.substr(0, kMaxDataSize);
    }
    const std::size_t n = data.size();
    std::string frame;
    frame.reserve(n + kFrameOverhead);
    frame += kSOH;
    appendLeft(frame, id, 4);
    appendLeft(frame, param, 2);
    // Data of 42 bytes gives "042"; the cut above keeps n at most 999, so each digit stays one
    // byte.
    frame += static_cast<char>('0' + n / 100);
    frame += static_cast<char>('0' + n / 10 % 10);
    frame += static_cast<char>('0' + n % 10);
    frame += kSTX;
    frame.append(data);
    frame += ComputeCheckCharacters(frame, frame.size());
    frame += kEOT;
    return frame;
}

} // namespace consolelink
