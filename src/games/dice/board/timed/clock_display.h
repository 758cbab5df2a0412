// The round clock of a timed bet board as the player sees it: the seconds of betting left, coloured by the zone.
// `TimerScript` decides what the clock shows, in either of the board's two kinds: the label alone, emptied once the
// betting time is over, which closes the table when the first reading after it opened has none left; or the ring,
// which drains over the betting time and then reads "00". `ClockView` shows it on the scene.
#pragma once

#include <string>

#include "games/dice/board/board_rules.h"
#include "shared/timer/countdown_ring.h"
#include "shared/timer/zones.h"

namespace casino::dice {

/// The clock's own zones: red |redOffset| seconds before the end of the betting time, yellow |yellowOffset| seconds
/// before that. Betting closes at the board's own second, which these only colour.
struct ClockZones {
    int redzonetime = 0;
    int yellowzonetime = 0;

    static ClockZones of(int gametime, int redOffset, int yellowOffset);
    Zone zoneAt(int second) const;
};

/// What the clock shows.
struct ClockFace {
    std::string text;
    Color color = ringColor(Zone::Green);  ///< the label's, or the ring's
    double fill = 1;                       ///< the ring's share left
    bool enabled = true;                   ///< the overlay (the ring) and the label
    bool labelEnabled = true;
};

/// No nodes: the board reads its `face()` after each reading.
class TimerScript {
public:
    explicit TimerScript(ClockDisplay kind) : kind_(kind) {}

    ClockDisplay kind() const { return kind_; }
    const ClockZones& zones() const { return zones_; }
    const ClockFace& face() const { return face_; }

    void SetZoneTime(int gametime, int redOffset, int yellowOffset);
    /// Shows round second `second`. True when the table must close: the label's first reading since the table
    /// opened had no betting time left, and so does every reading after it until one has.
    [[nodiscard]] bool UpdateClockTime(int second);

    /// The overlay (the ring) and the label together; while off, the ring is not updated.
    void SetTimerEnabled(bool enabled);
    bool IsTimerEnabled() const { return face_.enabled; }
    /// The label's switch, which the ring has not: while it is off the label is neither updated nor coloured.
    void SetTimerEnabledFlag(bool enabled);
    bool IsTimerEnabledFlag() const { return isTimeEnabledFlag_; }

private:
    ClockDisplay kind_;
    int gametime_ = -1;
    ClockZones zones_;
    ClockFace face_;
    bool isTimeEnabledFlag_ = true;
    bool isGameJustStarted_ = true;
};

/// The clock's nodes, "timer": a panel with the label "lblTimeLeft", or the layer's countdown ring.
class ClockView {
public:
    /// At `rect` of `parent`; a ring is the largest circle in it.
    ClockView(Node& parent, const Rect& rect, ClockDisplay kind);

    void show(const ClockFace& face);

private:
    struct Nodes;
    static Nodes addNodes(Node& parent, const Rect& rect, ClockDisplay kind);
    explicit ClockView(const Nodes& nodes);

    Node& overlay_;
    Label& label_;
    Image* ring_ = nullptr;
};

}  // namespace casino::dice
