// What a timed room's clock is, as a row of the room's data: the seconds at which its round opens, closes, sends and
// checks. The drivers read it; none of them has a second of its own.
#pragma once

#include <algorithm>
#include <array>

#include "shared/timer/zones.h"

namespace casino {

/// All in seconds of the cycle, for the clock- and tick-timed rounds.
struct RoundClock {
    int cycle;   ///< the second that becomes 0
    int window;  ///< the countdown ends here
    int yellowAt;
    int closesAt;  ///< the red zone begins
    int sendsAt;
    int checksAt = 0;                       ///< the kept stakes must be affordable from here on
    std::array<int, 2> syncsAt = {-1, -1};  ///< "GET_TIME" is asked at these

    constexpr ZoneTimes zones() const { return {yellowAt, closesAt, window}; }
    constexpr Zone zoneAt(int second) const { return zones().zoneAt(second); }
    constexpr bool syncs(int second) const { return std::ranges::count(syncsAt, second) > 0; }
};

/// The rounds that the shared round timer counts, in seconds of its countdown.
struct ZoneClock {
    int cycle = 49;              ///< the server's round: the countdown, then the result and the wait after it
    double window = 40;          ///< the length of the countdown
    double redAt = 10;           ///< seconds left when betting closes
    double waitAfterResult = 9;  ///< from the result to asking for the time and counting again
    double timeToSpare = 8;      ///< with this many seconds left, or more, the stakes wait a moment before they go out
    double sendDelay = 1.5;
    double promptDelay = 0.75;  ///< from the new count to the prompt
};

}  // namespace casino
