/*
 * Turns the timing values of join states and "TIME" replies into checked seconds, with an empty
 * optional for whatever cannot be used.
 */
#include "shared/round/replies.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "session/room_session.h"

namespace casino {

std::optional<int> roundSecond(int second, int cycle) {
    return second >= 0 && second <= cycle ? std::optional(second) : std::nullopt;
}

std::optional<int> joinSecond(const RoomSession& session, int cycle) {
    return roundSecond(session.timeValue(), cycle);
}

std::optional<double> joinWait(const RoomSession& session, int cycle) {
    // The value is in milliseconds, so the cycle is scaled up for the comparison and the result
    // scaled down: 2500 gives 2.5.
    const auto milliseconds = parseDouble(session.nextHandStart());
    if (!milliseconds || *milliseconds < 0 || *milliseconds > cycle * 1000.0) return std::nullopt;
    return *milliseconds / 1000;
}

bool TimeReply::names(std::initializer_list<std::string_view> rooms) const {
    // Only the room is lowered here; `readTimeReply` has already lowered `game`.
    return !game.empty() && std::ranges::any_of(rooms, [&](std::string_view room) { return game == toLower(room); });
}

std::optional<TimeReply> readTimeReply(const ParamObject& params, int cycle) {
    const auto timer = params.findInt("timer");
    if (!timer || !roundSecond(*timer, cycle)) return std::nullopt;
    return TimeReply{.game = toLower(trim(params.findString("game_name").value_or(""))), .timer = *timer};
}

}  // namespace casino
