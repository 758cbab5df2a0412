// The second of a timed round, and what is due at it.
#pragma once

#include <array>

#include "shared/timer/zones.h"

namespace casino::roulette {

/// All in seconds of the cycle.
struct Schedule {
    int cycle;   ///< the second that becomes 0
    int window;  ///< the countdown ends here
    int yellowAt;
    int closesAt;  ///< the red zone begins
    int sendsAt;
    int checksAt;  ///< the kept bets must be affordable from here on
    std::array<int, 2> syncsAt = {-1, -1};

    Zone zoneAt(int second) const { return ZoneTimes{yellowAt, closesAt, window}.zoneAt(second); }
};

/// A second that is counted here and corrected by the server.
class TickClock {
public:
    TickClock(const Schedule& schedule, int second) : schedule_(schedule), tot_(second) { wrap(); }

    int tot() const { return tot_; }
    void tick();

    /// Takes the second of a "TIME" reply.
    void correct(int timer);
    /// Starts the next cycle if `value` has reached its length, or is 0 while the count is still negative.
    void setTimerValue(int value);

    /// The early result has come, so this cycle is over whatever the count says. One that comes while betting is
    /// open was held up, and belongs to the cycle before.
    void markSpun() { spun_ = tot_ >= schedule_.closesAt; }

    /// Each of these is true once, and the caller then does what is due.
    bool takeNewCycle();
    bool takeSync();

private:
    void wrap();

    Schedule schedule_;
    int tot_;
    int calsec_ = 0;  ///< the second of the last scheduled request
    bool isTimeCalled_ = false;
    bool spun_ = false;
    bool newCycle_ = false;
};

}  // namespace casino::roulette
