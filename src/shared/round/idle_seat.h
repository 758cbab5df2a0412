// The seat of a timed room that the app leaves for a while. While no round of the seat's is in play it stays, idle,
// and the time away is counted, so that the room's clock catches up on the way back; with a round in play, or past the
// betting, it is given up for now, and the room is joined again on the way back.
#pragma once

#include <utility>

#include "platform/time/clock.h"

namespace casino {

/// What the idle seat tells the server: the room base, or a room's link to it.
class IdleSeatLine {
public:
    virtual ~IdleSeatLine() = default;

    /// "sitidle" to the zone: the app has gone away at the round's `second`.
    virtual void sitIdle(int second) = 0;
    /// "sitactive" to the zone: the app is back.
    virtual void sitActive() = 0;
    /// Out of the room for a while, by the leave alone, to be joined again: nothing is awaited from it meanwhile.
    virtual void leaveForNow() = 0;
};

class IdleSeat {
public:
    enum class Away { No, Idle, Left };

    IdleSeat(IdleSeatLine& line, const Clock& clock) : line_(line), awayFor_(clock) {}

    Away away() const { return away_; }
    /// The app goes at the round's `second`, with `elapsed` seconds on the round clock's stopwatch: "sitidle", then
    /// the room is left for now where `roundInPlay`, and otherwise the seat stays and its time away is counted.
    Away goAway(int second, bool roundInPlay, int elapsed) {
        line_.sitIdle(second);
        if (roundInPlay) {
            line_.leaveForNow();
            return away_ = Away::Left;
        }
        elapsed_ = elapsed;
        awayFor_.restart();
        return away_ = Away::Idle;
    }
    /// The app is back: "sitactive" where the seat was away, and how it was. The room joins again after `Left`, and
    /// catches its clock up after `Idle` (`elapsedAtPause`, `awaySeconds`).
    Away comeBack() {
        const Away was = std::exchange(away_, Away::No);
        if (was != Away::No) line_.sitActive();
        return was;
    }
    /// The round clock's stopwatch at the last idle pause, and the seconds since.
    int elapsedAtPause() const { return elapsed_; }
    int awaySeconds() const { return awayFor_.wholeSeconds(); }

private:
    IdleSeatLine& line_;
    Away away_ = Away::No;
    int elapsed_ = 0;
    Stopwatch awayFor_;
};

}  // namespace casino
