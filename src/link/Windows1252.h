#pragma once
// Text crosses the console link in Windows-1252: one byte per character, so every fixed width
// of a frame counts characters and bytes alike.

#include <string>
#include <string_view>

namespace consolelink {

// UTF-8 program text to Windows-1252 frame bytes. A character outside Windows-1252, a control
// character (below 0x20, or 0x7F) and every byte of malformed UTF-8 become "?": frame data is
// printable text, and a stray SOH or EOT in a name would cut the frame short on the console.
std::string utf8ToWindows1252(std::string_view utf8);

// Windows-1252 bytes received from a console to UTF-8. Bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become "?".
std::string windows1252ToUtf8(std::string_view bytes);

} // namespace consolelink
