// The round second of a clock-timed room: the session's `timeValue` plus the seconds of its stopwatch.
#pragma once

#include <cstdint>
#include <optional>

#include "session/room_session.h"
#include "shared/round/replies.h"

namespace casino {

class SessionClock {
public:
    /// `period` is the second that becomes 0.
    SessionClock(RoomSession session, int period) : SessionClock(session, period, joinSecond(session, period)) {}

    /// A clock whose join second may be -1: the second before 0, which it counts as it comes.
    struct SecondBeforeZero {};
    SessionClock(RoomSession session, int period, SecondBeforeZero)
        : SessionClock(session, period, session.timeValue() == -1 ? std::optional(-1) : joinSecond(session, period)) {}

    /// A clock that counts from a copy of `timeValue` of its own, taken now: while the session's countdown raises
    /// `timeValue`, this one is not counted twice. Its wrap restarts the stopwatch and leaves `timeValue` alone.
    struct OwnOffset {};
    SessionClock(RoomSession session, int period, OwnOffset) : SessionClock(session, period) {
        if (joined_) own_ = tot_;
    }

    /// Whether the join state gave a second to count from. Without one, the clock stands at 0.
    bool joined() const { return joined_; }
    /// As of the last step. It is read after the wrap, so it never shows the period; it is -1 only in the second
    /// before 0 of a clock that joined then.
    int tot() const { return tot_; }

    /// For every physics step. True when a new round has begun, however many seconds were skipped on the way.
    [[nodiscard]] bool step() { return step(session_.stopwatch().wholeSeconds()); }

    /// The same, with the wrap tested against `elapsed` in place of the stopwatch's seconds.
    [[nodiscard]] bool step(int elapsed) {
        if (!joined_) return false;
        const bool wraps = offset() >= period_ - elapsed;
        if (!own_) {
            session_.SetTimerValue(elapsed, period_);
        } else if (wraps) {
            own_ = static_cast<int>((std::int64_t{elapsed} + *own_) % period_);
            session_.ResetStopwatch();
        }
        tot_ = offset() + session_.stopwatch().wholeSeconds();
        return wraps;
    }

    /// The second is `second` from now on, as a reply that starts a round's end says. Told at the next step.
    void correct(int second) {
        if (!own_) return session_.setCorrection(second);
        own_ = second - session_.stopwatch().wholeSeconds();
    }

private:
    int offset() const { return own_ ? *own_ : session_.timeValue(); }

    SessionClock(RoomSession session, int period, std::optional<int> second)
        : session_(session), period_(period), joined_(second.has_value()), tot_(second.value_or(0)) {}

    RoomSession session_;
    int period_;
    bool joined_;
    int tot_;
    std::optional<int> own_;  ///< The offset of a clock of its own.
};

}  // namespace casino
