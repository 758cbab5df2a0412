// In which order a number wheel looks for a reason to refuse the player, how the family words each reason, and what
// came of an action. The codes, and the rooms' own lines of wording, are the seat's.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "shared/seat/refusals.h"

namespace casino::number_wheels {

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

/// What came of an action of the player.
struct Verdict {
    Action action;
    Refusals refusals;
    bool admitted = false;  ///< the round allowed it, though a limit may not have
    bool done = false;      ///< wholly, or for some of its spots
};

/// The first obstacle that counts against the action, in the family's order of checks.
std::optional<Reason> firstObstacle(Action action, const Obstacles& obstacles);
/// The same in a table's own order.
std::optional<Reason> firstObstacle(std::span<const Reason> order, const Obstacles& obstacles);

/// The room's own line for the refusal, or else the family's; an empty text refuses silently.
std::string refusalText(std::span<const RefusalText> roomTexts, Action action, Refusal refusal);

}  // namespace casino::number_wheels
