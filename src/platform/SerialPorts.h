#pragma once
// The serial ports the operating system offers, by device path, for the port setup dialog.

#include <string>
#include <vector>

namespace platform {

// Under `deviceRoot` ("/dev" on Linux): ttyUSB*, ttyACM*, serial/by-id/* and ttyS*, in that order
// (USB adapters first, the board's own ports last), each group sorted by name. Empty where the
// folder is missing.
std::vector<std::string> serialPortPaths(const std::string& deviceRoot = "/dev");

// What the setup dialog offers on a station that has no port yet: the platform's first port
// ("COM1" on Windows, the first of serialPortPaths() elsewhere), empty when there is none.
std::string defaultSerialPort();

} // namespace platform
