// Everything in which one number-wheel room differs from another, but for the way its rounds run.
#pragma once

#include <optional>

#include "games/number_wheels/art/game_art.h"
#include "games/number_wheels/rules/limits.h"
#include "games/number_wheels/rules/messages.h"
#include "shared/number_wheel/number_wheel_spin.h"
#include "shared/table/button_row.h"
#include "shared/table/game_room.h"
#include "shared/table/slide_menu.h"
#include "shared/table/spot_input.h"
#include "shared/table/table_alerts.h"

namespace casino::number_wheels {

/// From this aspect on, the wheel is that much larger than on the narrowest screen.
struct WheelFit {
    double aspect;
    double scale;
};

struct BlinkStep {
    Color color;
    double seconds;
};

/// How the spot of a result draws the eye. Without steps it does not.
struct SpotBlink {
    std::span<const BlinkStep> steps;
    bool endless = false;
};

struct MultiplierLook {
    double cycleSeconds = 0.2;
    bool picture = true;      ///< a ball takes the label's place when there is a multiplier
    bool staysAtStop = true;  ///< or else gives the hub to the result
    /// In the corner between the wheel and the strip, where the hub has a ring of its own; or else in the hub.
    bool besideWheel = false;
    /// Runs on until the wheel is near its stop, and not only to the end of its free spin.
    bool untilNear = false;
};

/// The win screens, and with them the lights around the wheel.
struct WinDisplay {
    /// In front of the win; or, where the screens name the multiplier alone in place of the amounts, none.
    std::optional<std::string_view> totalPrefix = "";
    double seconds = 2;
    double fadeSeconds = 0.2;  ///< the round waits this much longer
};

struct ResultLook {
    std::optional<MultiplierLook> multiplier = MultiplierLook{};
    std::optional<WinDisplay> win;
    SpotBlink blink;
    bool lightsNewestCell = false;
    double hubResultSeconds = 0;  ///< how long the hub names the result
    bool chipClearsWin = false;
    /// A win plays the sound of its multiplier, where the multiplier is one of these; else it plays none. Empty: the
    /// one win sound of every room.
    std::span<const int> winSoundMultipliers;
};

struct WheelFurniture {
    Color felt;
    SpotInput spotInput = SpotInput::Click;
    ButtonStyle buttons = ButtonStyle::ComeAndGo;
    std::string_view rebetCaption = "Rebet";
    SlideMenuMotion menu;
    std::span<const WheelFit> fits;  ///< from the widest aspect down
    bool doublePulses = false;
    bool stakeTooltip = false;
    bool welcomesPlayer = false;
    bool spinResetsZoom = true;
    bool doubleSounds = true;
    bool rebetSounds = true;
};

/// A wheel's network road: its alert, and the login screen 3 s later.
inline constexpr double kWheelRoadSeconds = 3;
/// The road of a wheel that watches its connection (the cricket and card wheels): its loss, an overdue reply or an
/// unreadable result shows the alert, and the login screen follows 3 s later; the loss frees Leave and the menu.
inline const NetworkRoad kWatchedWheelRoad{.seconds = kWheelRoadSeconds,
                                           .watch = 3,
                                           .unreadableAtOnce = {"MR"},
                                           .lostFreesLocks = true,
                                           .reloginSeconds = kWheelRoadSeconds};

struct ConnectionRules {
    /// How much longer than a sound server the table waits for a reply it has asked for. The house answers at once,
    /// so this is the whole wait of a player-spun room; a timed room adds what its clock leaves until the result.
    double replyMargin = kReplyMargin;
};

/// Short enough for the wheel to be at rest when the next round opens.
inline constexpr double kTimedFreeSpin = 2;

/// How the stakes go out.
enum class BetWire {
    Records,  ///< "MD" {"MDOS": records}
    Packed,   ///< "R1" {"md": one text, "betamt"}
};

struct WheelRoom {
    std::string_view title;
    std::string_view badge;
    std::string_view howToPlay;
    const GameArt* art;
    Limits limits;
    ResultFormat format;
    BetWire wire = BetWire::Records;
    std::span<const RefusalText> refusalTexts;
    AlertRules alerts;
    /// The next chip takes away a message about a chip's limits (or any message, as `alerts` says); or else a message
    /// keeps its time.
    bool chipDismissesAlert = true;
    NumberWheelSpinSettings spin;
    bool settlesWhenNear = false;  ///< without waiting for the wheel's last creep
    ResultLook results;
    WheelFurniture furniture;
    ConnectionRules connection;
    NetworkRoad road{.seconds = kWheelRoadSeconds, .reloginSeconds = kWheelRoadSeconds};

    const WheelGame& game() const { return art->game; }
};

}  // namespace casino::number_wheels
