// The round second of a clock-timed room: the session's `timeValue` plus the seconds of its stopwatch.
#pragma once

#include "session/network_manager.h"

namespace casino {

class SessionClock {
public:
    /// `period` is the second that becomes 0.
    SessionClock(NetworkManager& session, int period) : session_(session), period_(period), tot_(session.timeValue) {}

    /// As of the last step. It is read after the wrap, so it never shows the period.
    int tot() const { return tot_; }

    /// For every physics step. True when a new round has begun, however many seconds were skipped on the way.
    [[nodiscard]] bool step() { return step(session_.st.wholeSeconds()); }

    /// The same, with the wrap tested against `elapsed` in place of the stopwatch's seconds.
    [[nodiscard]] bool step(int elapsed) {
        const bool wraps = session_.timeValue >= period_ - elapsed;
        session_.SetTimerValue(elapsed, period_);
        tot_ = session_.timeValue + session_.st.wholeSeconds();
        return wraps;
    }

private:
    NetworkManager& session_;
    int period_;
    int tot_;
};

}  // namespace casino
