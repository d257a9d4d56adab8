#pragma once
// SHA-256 of a byte string, as 64 lower-case hex digits. Pure: no Qt, no database, so the
// table module can hash a record inside the transaction that writes it.

#include <string>
#include <string_view>

namespace audit {

// On a processor with SHA instructions these do the rounds.
std::string sha256Hex(std::string_view bytes);
// The same digest, never with those instructions: the reference the fast path is checked against.
std::string sha256HexPortable(std::string_view bytes);

} // namespace audit
