// What the client and the server agree on of a player's name and password.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace casino {

/// The name as the login sends it, and as the server keeps it: trimmed and lower-cased.
inline std::string accountName(std::string_view typed) {
    return toLower(trim(typed));
}

/// The fewest characters of a new password, trimmed.
inline constexpr std::size_t kMinPasswordCharacters = 6;

inline bool isLongEnoughPassword(std::string_view password) {
    return decodeUtf8(trim(password)).size() >= kMinPasswordCharacters;
}

}  // namespace casino
