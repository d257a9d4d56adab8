#pragma once
// SHA-256 of a byte string, as 64 lower-case hex digits. No Qt, no database, so the table module
// can hash a record inside the transaction that writes it.

#include <string>
#include <string_view>

namespace audit {

// OpenSSL's digest through its EVP interface. Throws std::runtime_error only when the library
// cannot hash at all (no SHA-256 provider loaded), which no record can be written without.
std::string sha256Hex(std::string_view bytes);

} // namespace audit
