/*
 * Encodes serial port settings as a tagged, versioned byte string and decodes that string back,
 * rejecting anything malformed or out of range. Numbers of more than one byte are little-endian.
 * The layout is the tag, the version byte, the path's size and its bytes, the baud rate, and then
 * one byte each for data bits, parity, stop bits and flow.
 */
#include "platform/streams/PortSettings.h"

namespace streams {

const ClassId kSerialStreamClassId = {0x61, 0x71, 0x76, 0x78, 0x2d, 0x73, 0x65, 0x72,
                                      0x69, 0x61, 0x6c, 0x2d, 0x76, 0x31, 0x00, 0x01};

namespace {

constexpr std::string_view kTag = "AQVS";
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kMaxPath = 4096;

void putU32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t getU32(std::string_view in, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

} // namespace

std::string encodePortSettings(const PortSettings& s)
{
    std::string out(kTag);
    out.push_back(static_cast<char>(kVersion));
    // Paths longer than 4096 bytes are cut short, so decode's 4096-byte path check accepts what is
    // written here.
    const std::string path = s.path.substr(0, kMaxPath);
    putU32(out, static_cast<std::uint32_t>(path.size()));
    out += path;
    putU32(out, static_cast<std::uint32_t>(s.baudRate));
    out.push_back(static_cast<char>(s.dataBits));
    out.push_back(static_cast<char>(s.parity));
    out.push_back(static_cast<char>(s.stopBits));
    out.push_back(static_cast<char>(s.flow));
    return out;
}

std::optional<PortSettings> decodePortSettings(std::string_view in)
{
    constexpr std::size_t kFixed = 4 + 1 + 4 + 4 + 4; // tag, version, path size, baud, framing
    if (in.size() < kFixed || in.substr(0, 4) != kTag || in[4] != static_cast<char>(kVersion))
        return std::nullopt;
    const std::uint32_t pathSize = getU32(in, 5);
    // The total size must match exactly: a 12-byte path such as "/dev/ttyUSB0" needs 17 + 12 = 29
    // bytes, no more and no fewer.
    if (pathSize > kMaxPath || in.size() != kFixed + pathSize)
        return std::nullopt;
    PortSettings s;
    s.path = std::string(in.substr(9, pathSize));
    std::size_t at = 9 + pathSize;
    const std::uint32_t baud = getU32(in, at);
    at += 4;
    const auto dataBits = static_cast<std::uint8_t>(in[at]);
    const auto parity = static_cast<std::uint8_t>(in[at + 1]);
    const auto stopBits = static_cast<std::uint8_t>(in[at + 2]);
    const auto flow = static_cast<std::uint8_t>(in[at + 3]);
    // Each value is checked against its enum's last member, so an unknown parity, stop-bits or
    // flow byte makes the whole decode fail.
    if (baud == 0 || baud > 4000000 || dataBits < 5 || dataBits > 8 ||
        parity > static_cast<std::uint8_t>(Parity::Mark) ||
        stopBits > static_cast<std::uint8_t>(StopBits::Two) ||
        flow > static_cast<std::uint8_t>(FlowControl::Software))
        return std::nullopt;
    s.baudRate = static_cast<std::int32_t>(baud);
    s.dataBits = dataBits;
    s.parity = static_cast<Parity>(parity);
    s.stopBits = static_cast<StopBits>(stopBits);
    s.flow = static_cast<FlowControl>(flow);
    return s;
}

} // namespace streams
