#pragma once
// printf-style fields of the console frames, produced without the process locale: a German
// desktop must still send "7.5", never "7,5". Every function returns bytes, not display text.
// Numbers are written by scoring::FormatFixed and read by scoring::ReadLeadingInt.

#include <string>
#include <string_view>

namespace consolelink {

// "%<width>d" as the C locale prints it (right-aligned, never cut).
std::string formatInt(long value, int width);

// "%02d" for -9 to 99 ("-1" for -1, as a TIMER column left unselected holds). Values outside
// are clamped to that range so that a frame parameter is always exactly two bytes.
std::string twoDigits(int value);

// Appends `text` left-aligned in exactly `width` bytes: "%-<width>.<width>s".
void appendLeft(std::string& out, std::string_view text, std::size_t width);

// Appends `text` right-aligned in exactly `width` bytes. Text wider than the field is cut to its
// first `width` bytes, so a field can never lengthen the frame past its declared length.
void appendRight(std::string& out, std::string_view text, std::size_t width);

} // namespace consolelink
