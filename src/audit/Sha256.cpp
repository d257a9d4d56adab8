/*
 * Hashes bytes with SHA-256 through OpenSSL's EVP digest calls and returns the digest as
 * lower-case hex. A unique_ptr with a deleter that calls EVP_MD_CTX_free owns the context, so it
 * is freed on the throw as well as on return.
 */
#include "audit/Sha256.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace audit {

namespace {

struct DigestContextFree
{
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

} // namespace

std::string sha256Hex(std::string_view bytes)
{
    const std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // The null test comes first, so a failed EVP_MD_CTX_new never reaches the digest calls. A
    // digest that is not 32 bytes long also throws.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1
        || EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1
        || EVP_DigestFinal_ex(context.get(), digest, &size) != 1 || size != 32)
        throw std::runtime_error("SHA-256 is not available from the crypto library");

    static const char hexDigits[] = "0123456789abcdef";
    // Two digits per byte, high nibble first: the byte 0xa5 becomes "a5".
    std::string hex(2 * size, '0');
    for (unsigned int i = 0; i < size; ++i) {
        hex[2 * i] = hexDigits[digest[i] >> 4];
        hex[2 * i + 1] = hexDigits[digest[i] & 0x0f];
    }
    return hex;
}

} // namespace audit
