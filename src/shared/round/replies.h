// The replies that every table reads the same way, decoded whole before a table acts on them.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/params.h"

namespace casino {

/// "TIME": the second of the room's round, as its server counts it.
struct TimeReply {
    std::string game;  ///< the room it speaks of, trimmed and in lower case; may be empty
    int timer = 0;

    /// Whether it names one of these rooms. A reply without a name names none.
    bool names(std::initializer_list<std::string_view> rooms) const;
};

/// Nothing without a whole-number "timer".
std::optional<TimeReply> readTimeReply(const ParamObject& params);

}  // namespace casino
