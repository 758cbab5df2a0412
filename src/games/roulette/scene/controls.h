// The table's buttons, and which of them the round allows at the moment.
#pragma once

#include "games/roulette/room.h"
#include "shared/effects/button_effects.h"
#include "shared/table/auto_play.h"

namespace casino::roulette {

struct Locks {
    bool history = false;
    bool rules = false;
    bool leave = false;  ///< and with it the menu button
};

inline constexpr Locks kLockAll{.history = true, .rules = true, .leave = true};

struct Controls {
    bool staked = false;  ///< there are bets that the player can act on
    bool clear = false;
    bool doubling = false;
    bool doublePulses = false;
    bool replay = false;
    bool spin = false;
    bool ok = false;
    bool takeWin = false;
    bool boardBlocked = false;
    Locks locked;
};

/// The buttons in the bottom bar. Those that are never shown together share a place.
class ButtonRow {
public:
    ButtonRow(Node& bottomBar, const Furniture& furniture);

    Button& clearButton;
    Button& doubleButton;
    Button& takeWinButton;
    Button& spinButton;
    Button& betOkButton;
    Button& rebetButton;

    void show(const Controls& controls);

private:
    ButtonPulse& doublePulse_;
};

struct AutoplayPanel {
    Toggle& toggle;
    Button& stopButton;  ///< hidden, in the toggle's place
    AutoPlayStepper stepper;
};

AutoplayPanel addAutoplayControls(Node& panel);

}  // namespace casino::roulette
