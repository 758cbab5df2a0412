/*
 * Hashes content with SHA-256 and checks Ed25519 signatures through OpenSSL.
 */
#include "platform/core/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

#include "platform/backend/owned.h"

namespace casino {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

// Each byte gives two lowercase digits with its leading zero kept, so 10 becomes "0a" and the
// result is 64 characters long.
std::string sha256Hex(std::string_view content) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(bytesOf(content), content.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool verifySignature(std::string_view content, std::string_view signature, const std::string& publicKeyHex) {
    std::array<unsigned char, 32> raw{};
    std::size_t length = 0;
    // More than 32 bytes of hex fail here; fewer pass with a smaller `length`, and then no key is
    // made from them.
    if (OPENSSL_hexstr2buf_ex(raw.data(), raw.size(), &length, publicKeyHex.c_str(), '\0') != 1) return false;
    const Owned<EVP_PKEY, EVP_PKEY_free> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), length));
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> check(EVP_MD_CTX_new());
    // The order matters: null handles stop the chain before use. Ed25519 hashes internally, hence
    // the null digest.
    return key && check && EVP_DigestVerifyInit(check.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(check.get(), bytesOf(signature), signature.size(), bytesOf(content), content.size()) == 1;
}

}  // namespace casino
