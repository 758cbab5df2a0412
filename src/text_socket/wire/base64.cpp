#include "text_socket/wire/base64.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace casino::text_socket {
namespace {

constexpr std::size_t kBytesPerLine = 72;

}  // namespace

bool Base64::isCharSet(std::string_view charSet) {
    return charSet.size() == 64 && std::ranges::all_of(charSet, [charSet](char c) {
               return static_cast<unsigned char>(c) < 128 && c != '=' && c != '\n' &&
                      charSet.find(c) == charSet.rfind(c);
           });
}

Base64::Base64(std::string charSet) : charSet_(std::move(charSet)) {
    if (!isCharSet(charSet_)) throw std::invalid_argument("The text-socket alphabet is not valid");
}

std::string Base64::encode(std::string_view bytes) const {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::string_view group = bytes.substr(at, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i) {
            bits |= std::uint32_t{static_cast<unsigned char>(group[i])} << (16 - 8 * i);
        }
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? charSet_[(bits >> (18 - 6 * i)) & 63] : '=';
        if ((at + group.size()) % kBytesPerLine == 0) text += '\n';
    }
    return text;
}

std::string Base64::decode(std::string_view text) const {
    std::string symbols(text);
    std::erase(symbols, '\n');
    const std::size_t padding = symbols.ends_with("==") ? 2 : symbols.ends_with('=') ? 1 : 0;

    std::string bytes(3 * ((symbols.size() + 3) / 4), '\0');
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const std::size_t value = charSet_.find(symbols[i]);
        if (value == std::string::npos) break;
        const std::size_t bits = value << (18 - 6 * (i % 4));
        for (std::size_t k = 0; k < 3; ++k) {
            char& byte = bytes[i / 4 * 3 + k];
            byte = static_cast<char>(static_cast<unsigned char>(byte) | (bits >> (16 - 8 * k)));
        }
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace casino::text_socket
