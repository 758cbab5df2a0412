#include "shared/round/replies.h"

#include <algorithm>

#include "platform/core/text.h"

namespace casino {

bool TimeReply::names(std::initializer_list<std::string_view> rooms) const {
    return !game.empty() && std::ranges::any_of(rooms, [&](std::string_view room) { return game == toLower(room); });
}

std::optional<TimeReply> readTimeReply(const ParamObject& params) {
    const auto timer = params.findInt("timer");
    if (!timer) return std::nullopt;
    return TimeReply{.game = toLower(trim(params.findString("game_name").value_or(""))), .timer = *timer};
}

}  // namespace casino
