/*
 * Builds and picks apart web addresses by plain text search, without validating them.
 */
#include "platform/net/url.h"

#include <fmt/core.h>

#include <algorithm>

namespace casino {

std::string formEncode(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.*";
    std::string encoded;
    for (const char byte : text) {
        if (kPlain.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Works byte by byte, so a two-byte UTF-8 "é" becomes "%C3%A9". The cast keeps bytes
            // above 127 from being formatted as negative numbers.
            encoded += byte == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string joinUrl(std::string_view base, std::string_view path) {
    if (base.empty()) return "";
    return fmt::format("{}{}{}", base, base.ends_with('/') ? "" : "/", path);
}

std::string withDefaultPort(std::string address, int port) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string::npos) return address;
    // Without a path the search gives npos, which min turns into the end of the text.
    const std::size_t hostEnd = std::min(address.find('/', scheme + 3), address.size());
    const std::size_t mark = address.find_last_of(":]", hostEnd - 1);  // An IPv6 host ends in ']'.
    if (mark == scheme || address[mark] == ']') address.insert(hostEnd, ":" + std::to_string(port));
    return address;
}

// The result is a view into the argument and must not outlive its text.
std::string_view hostOf(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view authority = address.substr(scheme + 3);
    // Cutting here first keeps an '@' in the path or query from being taken for the end of the
    // user part.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.starts_with('[')) return authority.substr(0, authority.find(':'));
    const std::size_t close = authority.find(']');
    return close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
}

}  // namespace casino
