// The protocol's text encoding: Base64 on an alphabet shared with the server, with a line feed after every 72 bytes.
#pragma once

#include <string>
#include <string_view>

namespace casino::text_socket {

class Base64 {
public:
    static constexpr const char* kUsualCharSet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    /// 64 distinct ASCII characters, none of them '=' or a line feed.
    static bool isCharSet(std::string_view charSet);

    /// Throws `std::invalid_argument` unless `isCharSet`.
    explicit Base64(std::string charSet = kUsualCharSet);

    std::string encode(std::string_view bytes) const;
    /// The text's length sets the result's. A character outside the alphabet ends decoding, and the rest stays zero.
    std::string decode(std::string_view text) const;

private:
    std::string charSet_;
};

}  // namespace casino::text_socket
