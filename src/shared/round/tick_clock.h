// The second of a tick-timed round: counted on here once a second, and corrected by the server's "TIME".
#pragma once

#include "shared/round/round_clock.h"

namespace casino {

/// A second that is counted here and corrected by the server.
class TickClock {
public:
    /// `second`, like every second it is told, is one of the cycle: from 0 to its length.
    TickClock(const RoundClock& schedule, int second) : schedule_(schedule), tot_(second) { wrap(); }

    int tot() const { return tot_; }
    void tick();

    /// Takes the second of a "TIME" reply.
    void correct(int timer);
    /// Starts the next cycle if `value` has reached its length.
    void setTimerValue(int value);

    /// The early result has come, so this cycle is over whatever the count says. One that comes while betting is
    /// open was held up, and belongs to the cycle before.
    void markSpun() { spun_ = tot_ >= schedule_.closesAt; }

    /// Each of these is true once, and the caller then does what is due.
    bool takeNewCycle();
    bool takeSync();

private:
    void wrap();

    RoundClock schedule_;
    int tot_;
    int calsec_ = 0;  ///< the second of the last scheduled request
    bool isTimeCalled_ = false;
    bool spun_ = false;
    bool newCycle_ = false;
};

}  // namespace casino
