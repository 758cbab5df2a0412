// The table's buttons, and which of them the round allows at the moment.
#pragma once

#include "games/number_wheels/room.h"
#include "shared/effects/button_effects.h"

namespace casino::number_wheels {

struct Controls {
    bool staked = false;  ///< there are bets that the player can act on
    bool doubling = false;
    bool doublePulses = false;
    bool rebet = false;
    bool chips = true;
    bool spotKeys = true;
    bool boardBlocked = false;
    bool menuLocked = false;
    bool historyLocked = false;
};

/// Clear, Double and Rebet, and the place of the button that starts a round, for the round driver to fill.
class ButtonRow {
public:
    /// `withLeadButton`: the room has a Spin or an OK.
    ButtonRow(Node& bottomBar, const Furniture& furniture, bool withLeadButton);

    Button& clearButton;
    Button& doubleButton;
    Button& rebetButton;

    /// Hidden. Those that are never shown together may share the place.
    Button& addLeadButton(std::string name, std::string caption);
    void show(const Controls& controls);

private:
    void present(Button& button, bool usable) const;

    Node& bar_;
    ButtonStyle style_;
    ButtonPulse& doublePulse_;
};

/// Two short dips of the button's size, to say that it is the next thing to press.
class SpinButtonTween : public Component {
public:
    using Component::Component;

    void StartCoForTween();

private:
    ValueTween pop_;
};

}  // namespace casino::number_wheels
