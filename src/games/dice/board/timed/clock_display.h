// The round clock of a timed bet board as the player sees it: the seconds of betting left, coloured by the zone. The
// label alone (`TimerScript`) is emptied once the betting time is over, and closes the table when the first reading
// after it opened has none left; the ring (`SicboTimer`) drains over the betting time and then reads "00".
#pragma once

#include "platform/widgets/label.h"
#include "shared/timer/countdown_ring.h"
#include "shared/timer/zones.h"

namespace casino::dice {

enum class ClockKind {
    Label,  ///< `TimerScript`
    Ring,   ///< `SicboTimer`
};

/// The clock's own zones: red |redOffset| seconds before the end of the betting time, yellow |yellowOffset| seconds
/// before that. Betting closes at the board's own second, which these only colour.
struct ClockZones {
    int redzonetime = 0;
    int yellowzonetime = 0;

    static ClockZones of(int gametime, int redOffset, int yellowOffset);
    Zone zoneAt(int second) const;
};

class ClockDisplay {
public:
    /// Nodes made by `addClockDisplay`.
    ClockDisplay(ClockKind kind, Node& overlay, Label& lblTimeLeft, Image* ring);

    ClockKind kind() const { return kind_; }
    const ClockZones& zones() const { return zones_; }
    const Label& label() const { return lblTimeLeft_; }

    void SetZoneTime(int gametime, int redOffset, int yellowOffset);
    /// Shows round second `second`. True when the table must close: the label's first reading since the table
    /// opened had no betting time left, and so does every reading after it until one has.
    [[nodiscard]] bool UpdateClockTime(int second);

    /// The overlay (the ring) and the label together.
    void SetTimerEnabled(bool enabled);
    bool IsTimerEnabled() const { return overlay_.isActive(); }
    /// The label's switch, which the ring has not: while it is off the label is neither updated nor coloured.
    void SetTimerEnabledFlag(bool enabled);
    bool IsTimerEnabledFlag() const { return isTimeEnabledFlag_; }

private:
    ClockKind kind_;
    Node& overlay_;
    Label& lblTimeLeft_;
    Image* ring_;
    int gametime_ = -1;
    ClockZones zones_;
    bool isTimeEnabledFlag_ = true;
    bool isGameJustStarted_ = true;
};

/// The clock at `rect` of `parent` (a ring is the largest circle in it), as node "timer".
ClockDisplay addClockDisplay(Node& parent, const Rect& rect, ClockKind kind);

}  // namespace casino::dice
