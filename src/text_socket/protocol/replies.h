// Reads values out of reply texts. These functions change nothing.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace casino::text_socket {

/// Says which value did not parse, without quoting the reply.
struct BadReply : std::runtime_error {
    using runtime_error::runtime_error;
};

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// What follows the '=' of the first part that contains `marker`. Throws `BadReply` when that part has none.
std::optional<std::string> valueOfPartWith(std::string_view reply, std::string_view marker);

/// What follows the first `marker`, up to the next `end`.
std::optional<std::string_view> textAfter(std::string_view text, std::string_view marker, char end);

/// Throws `BadReply`.
double readBalance(std::string_view text);

/// The value of the key CR.
std::optional<std::string> loginCode(std::string_view reply);

/// The ids that a table list gives for a game, in order. Ids of one character do not count.
std::vector<std::string> tableIdsOf(std::string_view reply, std::string_view gamename);

}  // namespace casino::text_socket
