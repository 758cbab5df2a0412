// The course of a round that the server times, for every table whose clock is a row of its data: the second, read
// off the session's stopwatch or counted here; the cycle that begins anew; the prompt at second 0; the zones; the one
// send of a cycle. The driver builds no nodes and decides nothing about stakes: it tells its seat what is due, in a
// fixed order, and the seat does it.
#pragma once

#include <optional>

#include "shared/round/replies.h"
#include "shared/round/round_clock.h"
#include "shared/round/tick_clock.h"
#include "shared/timer/session_clock.h"

namespace casino {

/// What a timed round asks of its table, in the order in which a step asks it.
class TimedSeat {
public:
    virtual ~TimedSeat() = default;

    /// The clock has come round to a new cycle. The cycle's send is armed again before this is called.
    virtual void beginCycle() = 0;
    /// Every step, once the second is known and before anything that is due at it.
    virtual void beforeDue() {}
    /// Every step of second 0.
    virtual void prompt() = 0;
    /// Every step: the zone of the second, and that of the step before (none at the start, or where a new cycle
    /// begins the zones anew).
    virtual void showZone(Zone zone, std::optional<Zone> before) = 0;
    /// Every step, after the zones and before the send.
    virtual void beforeSend() {}
    /// The stakes are due. The send is marked done before this is called.
    virtual void sendStakes() = 0;
    /// The player has confirmed the stakes, which then go out at once.
    virtual bool confirmedEarly() const { return false; }
    /// Every step, last.
    virtual void afterStep() {}
    /// Every step, in place of all the above, while the join state gave no second of the cycle: the room gives up. It
    /// comes with the first step rather than while the room is built, which is no time to leave it.
    virtual void joinUnreadable() = 0;
};

struct TimedOptions {
    enum class SendsAt {
        TheSecond,        ///< exactly at the send second
        TheSecondOnward,  ///< from the send second to the end of the window, whenever the step comes
    };

    SendsAt sendsAt = SendsAt::TheSecond;
    bool zonesAnewEachCycle = false;
    /// A clock-timed room whose join state may say -1: the second before 0, in which nothing is due.
    bool joinsASecondEarly = false;
    /// A clock-timed room that counts from a copy of the join state's second of its own (`SessionClock::OwnOffset`).
    bool ownOffset = false;
};

class TimedDriver {
public:
    TimedDriver(TimedSeat& seat, const RoundClock& clock, TimedOptions rules = {})
        : seat_(seat), clock_(clock), rules_(rules) {}

    const RoundClock& clock() const { return clock_; }
    std::optional<Zone> zone() const { return zone_; }
    bool hasSent() const { return sent_; }
    /// For a send that the seat makes at a time of its own, or skips.
    void markSent() { sent_ = true; }
    /// The server refused the cycle's stakes while betting is still open: they may go out again.
    void rearmSend() { sent_ = false; }

    /// A new cycle, as the seat's clock says: arms the send and begins it.
    void newCycle();
    /// One step at `second`, after the clock has told of any new cycle.
    void step(int second);

protected:
    TimedSeat& seat() { return seat_; }

private:
    TimedSeat& seat_;
    RoundClock clock_;
    TimedOptions rules_;
    std::optional<Zone> zone_;
    bool sent_ = false;
};

/// A timed round whose second comes from the session's stopwatch.
class ClockTimedDriver : public TimedDriver {
public:
    ClockTimedDriver(TimedSeat& seat, const RoundClock& clock, RoomSession session, int period, TimedOptions rules = {})
        : TimedDriver(seat, clock, rules), second_(sessionClock(session, period, rules)) {}

    /// The join state gave a second of the period. Without one the round never steps: the seat is told so instead.
    bool joined() const { return second_.joined(); }
    int second() const { return second_.tot(); }
    /// For every physics step.
    void step();
    /// Back from a pause of `elapsed` seconds: a cycle that has come round meanwhile begins, and nothing else.
    void catchUp(int elapsed);
    /// The second is `second` from now on, as a reply that starts the round's end says; it counts from the next step.
    void correct(int second) { second_.correct(second); }

private:
    static SessionClock sessionClock(RoomSession session, int period, const TimedOptions& rules);

    SessionClock second_;
};

/// A timed round whose second is counted here, once a second, and corrected by the server's "TIME".
class TickTimedDriver : public TimedDriver {
public:
    /// Counts from the second of the state in which the session joined the room.
    TickTimedDriver(TimedSeat& seat, const RoundClock& clock, const RoomSession& session, TimedOptions rules = {})
        : TickTimedDriver(seat, clock, joinSecond(session, clock.cycle), rules) {}

    /// The join state gave a second of the cycle. Without one the round never steps, and the room gives up.
    bool joined() const { return joined_; }
    int second() const { return second_.tot(); }
    TickClock& counter() { return second_; }
    /// For every physics step.
    void step();

private:
    TickTimedDriver(TimedSeat& seat, const RoundClock& clock, std::optional<int> second, TimedOptions rules)
        : TimedDriver(seat, clock, rules), joined_(second.has_value()), second_(clock, second.value_or(0)) {}

    bool joined_;
    TickClock second_;
};

}  // namespace casino
