// The round second of a clock-timed room: the session's `timeValue` plus the seconds of its stopwatch.
#pragma once

#include "session/network_manager.h"
#include "shared/round/replies.h"

namespace casino {

class SessionClock {
public:
    /// `period` is the second that becomes 0.
    SessionClock(NetworkManager& session, int period) : SessionClock(session, period, joinSecond(session, period)) {}

    /// Whether the join state gave a second to count from. Without one, the clock stands at 0.
    bool joined() const { return joined_; }
    /// As of the last step. It is read after the wrap, so it never shows the period.
    int tot() const { return tot_; }

    /// For every physics step. True when a new round has begun, however many seconds were skipped on the way.
    [[nodiscard]] bool step() { return step(session_.st.wholeSeconds()); }

    /// The same, with the wrap tested against `elapsed` in place of the stopwatch's seconds.
    [[nodiscard]] bool step(int elapsed) {
        if (!joined_) return false;
        const bool wraps = session_.timeValue >= period_ - elapsed;
        session_.SetTimerValue(elapsed, period_);
        tot_ = session_.timeValue + session_.st.wholeSeconds();
        return wraps;
    }

private:
    SessionClock(NetworkManager& session, int period, std::optional<int> second)
        : session_(session), period_(period), joined_(second.has_value()), tot_(second.value_or(0)) {}

    NetworkManager& session_;
    int period_;
    bool joined_;
    int tot_;
};

}  // namespace casino
