// Why the bet board says no, in its own order and its own words, and what else it says. The checks give codes
// (`Reason`); a column of `BoardRules` orders the checks of a round (`orderGates`) and of a chip (`chipRules`), and
// words what they find (`refusalText`).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/dice/board/board_rules.h"
#include "shared/seat/refusals.h"

namespace casino::dice {

// The texts every board shows alike (the ones that differ are the rules').
inline constexpr std::string_view kPleaseWait = "Please wait";
inline constexpr std::string_view kAcceptRefresh = "Accept Refresh Amount";
inline constexpr std::string_view kNoMorePlay = "No more play Please";
inline constexpr std::string_view kShortToPlace = "Insufficient Balance To Place Bet!";
inline constexpr std::string_view kDoubleOverSpot = "Some bets will reach max limit, while doubling.";
inline constexpr std::string_view kShortToDouble = "Insufficient Balance!";
inline constexpr std::string_view kShortToRebet = "Insufficient Balance";
// The timed board's prompts and alerts.
inline constexpr std::string_view kReopenTable = "Please ReOpen the Table!";
inline constexpr std::string_view kPlaceTheBet = "Please Place The Bet";
inline constexpr std::string_view kSelectAChip = "Please select a Chip before placing bets!";
inline constexpr std::string_view kRefreshingScreen = "Please wait\nrefreshing the screen";

/// The order check as a table of gates: `RoundRunning`, `TopUpWaits`, `BettingClosed`, `RebetOffered`, `NoChip`.
Gates orderGates(const BoardRules& rules);

/// The checks of a chip, in the column's order: the minimum, the balance, the table's maximum and the spot's. The
/// generic column asks the minimum only while the table and the spot are below their maxima, and not of a chip of 1
/// raising a stake; sic bo always. A chip goes down whole, held to the maxima with it on the table, or, where the rules
/// place partly, cut to what the balance and its spot take.
const ChipRules& chipRules(const BoardRules& rules);

/// What a chip's verdict shows: its first refusal, none when the chip goes down. A limit of the table is named by the
/// table's maximum, which the layer's checks leave out.
std::optional<Refusal> shownRefusal(const ChipVerdict& verdict, double tableMaximum);

/// A refusal in the column's words: "The minimum allowed bet for STRAIGHT is 5." and the like. `betName` names the
/// spot of a chip.
std::string refusalText(const BoardRules& rules, Action action, const Refusal& refusal, std::string_view betName = {});

}  // namespace casino::dice
