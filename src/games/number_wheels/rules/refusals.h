// Why a table says no to the player, in which order it looks for a reason, and how each room words it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace casino::number_wheels {

enum class Action { Place, Remove, Double, OddEven, Clear, Rebet, Spin, OpenWindow };

enum class Reason {
    // The state of the round.
    RoundRunning,
    AutoSpinning,
    TopUpPending,
    BettingClosed,
    RebetWaiting,
    NoChip,
    Confirmed,
    // The limits of one chip.
    TableFull,
    ChipAboveBalance,
    BelowSpotMinimum,
    AboveSpotMaximum,
    NewBetPassesTableMaximum,
    RaisePassesTableMaximum,
    RaisePassesSpotMaximum,
    // The limits of an action on several spots.
    ShortOfBalance,
    ShortOfRebet,  ///< too little for the last bets, but enough for a chip
    PassesTableMaximum,
    PassesSpotMaximum,
    BelowMinimumTotal,
};

struct Refusal {
    Reason reason;
    double limit = 0;  ///< the amount that the text names, if it names one

    bool operator==(const Refusal&) const = default;
};

/// Every check that failed, in order: some rooms show the first and some the last. Empty when all went well.
using Refusals = std::vector<Refusal>;

/// The next chip on a spot takes these messages away.
bool isChipLimit(Reason reason);

/// What stands between the player and the bets at one moment.
struct Obstacles {
    bool roundRunning = false;
    bool autoSpinning = false;
    bool topUpPending = false;
    bool bettingClosed = false;
    bool rebetWaiting = false;
    bool noChip = false;
    bool confirmed = false;
};

/// The first obstacle that counts against the action.
std::optional<Reason> firstObstacle(Action action, const Obstacles& obstacles);

/// One line of a room's wording. "{}" stands for the limit, and an empty text refuses silently.
struct RefusalText {
    Reason reason;
    std::optional<Action> action;  ///< none: whatever the action
    std::string_view text;
};

/// The room's own line for the refusal, or else the family's.
std::string refusalText(std::span<const RefusalText> roomTexts, Action action, Refusal refusal);

}  // namespace casino::number_wheels
