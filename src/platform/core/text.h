// Small operations on UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace casino {

std::string trim(std::string_view text);

/// These change the ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

/// Empty pieces are kept, so an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace casino
