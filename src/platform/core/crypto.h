// Hashes and signatures.
#pragma once

#include <string>
#include <string_view>

namespace casino {

/// 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view content);

/// Whether `signature` (64 bytes) is the Ed25519 signature of `content` for the public key (64 hexadecimal digits).
bool verifySignature(std::string_view content, std::string_view signature, const std::string& publicKeyHex);

}  // namespace casino
