// The row of buttons in a table's bottom bar, and the `Controls` that a round driver fills to say which of a table's
// controls the player may use now.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/widgets/button.h"
#include "shared/effects/button_effects.h"

namespace casino {

/// Parts of the menu that are out of the player's reach.
struct Locks {
    bool history = false;
    bool rules = false;
    bool leave = false;  ///< and with it the menu button
};

inline constexpr Locks kLockAll{.history = true, .rules = true, .leave = true};

/// What the player may do at the moment. The table's own state is not in here, only what the scene shows of it.
struct Controls {
    bool staked = false;  ///< there are bets that the player can act on
    bool clear = false;
    bool doubling = false;
    bool doublePulses = false;
    bool rebet = false;
    bool spin = false;
    bool ok = false;
    bool takeWin = false;
    bool chips = true;
    bool spotKeys = true;
    bool boardBlocked = false;
    Locks locked;
};

enum class ButtonStyle {
    ComeAndGo,  ///< a button that would do nothing is hidden
    LightUp,    ///< all stay, and those that would do something are lit
};

struct ButtonRowLook {
    ButtonStyle style = ButtonStyle::ComeAndGo;
    std::string_view rebetCaption = "Rebet";
    int rebetSlot = 0;  ///< counted from the right; Double and Clear stand left of it
    bool rebetBlinks = false;
};

/// Clear, Double and Rebet, and the buttons that start or end a round, which share the places on the right.
class ButtonRow {
    struct Shown {
        Button* button;
        bool Controls::*shownBy;
    };

    // First, for the leads that the constructor adds.
    Node& bar_;
    std::vector<Shown> leads_;

public:
    /// A button that a `Controls` field shows, or that the round driver shows itself.
    struct Lead {
        std::string name;
        std::string caption;
        Rect place = slot(0);
        bool Controls::*shownBy = nullptr;
    };

    /// `leads` come between Double and Rebet, back to front.
    ButtonRow(Node& bottomBar, const ButtonRowLook& look, std::initializer_list<Lead> leads = {});

    Button& clearButton;
    Button& doubleButton;
    Button& rebetButton;

    /// 94 x 46 units, counted from the right. The gaps leave room for a button to pulse.
    static Rect slot(int fromRight) { return {690.0 - 110 * fromRight, 11, 94, 46}; }

    /// One of the leads.
    Button& lead(std::string_view name) const;
    /// Hidden, in front of the rest. Those that are never shown together may share the place.
    Button& addLeadButton(std::string name, std::string caption);
    void show(const Controls& controls);

private:
    Button& addLead(const Lead& lead);
    void present(Button& button, bool usable) const;

    ButtonStyle style_;
    ButtonPulse& doublePulse_;
};

}  // namespace casino
