// The replies that every table reads the same way, decoded whole before a table acts on them.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/params.h"

namespace casino {

class RoomSession;

/// A second that a reply tells of a round that comes round after `cycle` seconds: from 0 to `cycle`, where its clock
/// wraps. Nothing for any other, which makes the reply bad.
std::optional<int> roundSecond(int second, int cycle);

/// The round second of the "LR" that loaded the room: nothing when it had none, or one outside the cycle.
std::optional<int> joinSecond(const RoomSession& session, int cycle);

/// The seconds from that "LR" to the next round's second 0, out of its "nextHandStart": nothing unless they are a
/// number of no more than a cycle.
std::optional<double> joinWait(const RoomSession& session, int cycle);

/// "TIME": the second of the room's round, as its server counts it.
struct TimeReply {
    std::string game;  ///< the room it speaks of, trimmed and in lower case; may be empty
    int timer = 0;     ///< a second of the cycle

    /// Whether it names one of these rooms. A reply without a name names none.
    bool names(std::initializer_list<std::string_view> rooms) const;
};

/// Nothing without a whole-number "timer" that is a second of the room's `cycle`.
std::optional<TimeReply> readTimeReply(const ParamObject& params, int cycle);

}  // namespace casino
