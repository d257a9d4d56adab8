#pragma once
// "PortCfg.dat": a 16-byte class identifier, the size of the saved state (unsigned 64-bit,
// little-endian) and the state itself. A zero identifier means nothing follows.

#include "platform/streams/PortSettings.h"

#include <string>

namespace streams {

inline constexpr const char* kPortConfigFileName = "PortCfg.dat";

struct PortConfigContents
{
    ClassId classId{};
    std::string state;
};

// Opens an existing file for reading and writing without creating it. False when it cannot be
// opened that way; `out` is then untouched. A file that opens but is cut short or too large
// still counts as opened: `out` gets whatever identifier could be read and an empty state.
bool readPortConfigFile(const std::string& path, PortConfigContents& out);
// Creates or replaces the file: written beside it first and renamed over it, so a station
// killed mid-write keeps the previous file. False when the file cannot be written.
bool writePortConfigFile(const std::string& path, const PortConfigContents& contents);

} // namespace streams
