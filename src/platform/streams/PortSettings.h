#pragma once
// A serial port's settings and their saved form. The saved form is the stream component's own
// state inside "PortCfg.dat"; nothing outside this component reads it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace streams {

enum class Parity : std::uint8_t
{
    None,
    Even,
    Odd,
    Space,
    Mark
};

enum class StopBits : std::uint8_t
{
    One,
    OneAndHalf,
    Two
};

enum class FlowControl : std::uint8_t
{
    None,
    Hardware,
    Software
};

struct PortSettings
{
    std::string path; // device path or a name Qt lists ("ttyUSB0", "/dev/pts/4", "COM1")
    std::int32_t baudRate = 38400;
    std::uint8_t dataBits = 8; // 5 to 8
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
    FlowControl flow = FlowControl::None;

    bool operator==(const PortSettings& o) const
    {
        return path == o.path && baudRate == o.baudRate && dataBits == o.dataBits &&
               parity == o.parity && stopBits == o.stopBits && flow == o.flow;
    }
};

// Identifies the component whose state follows in "PortCfg.dat".
using ClassId = std::array<std::uint8_t, 16>;
extern const ClassId kSerialStreamClassId;

// The state bytes: a tag and version, then the path and the five framing values.
std::string encodePortSettings(const PortSettings& settings);
// Empty when the bytes are not a state this component wrote or hold a value out of range.
std::optional<PortSettings> decodePortSettings(std::string_view bytes);

} // namespace streams
