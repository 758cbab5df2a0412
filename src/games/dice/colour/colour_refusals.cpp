/*
 * Lists the checks that each action makes before it acts, and words a refusal by its reason and
 * action. The table stops at the first check that holds, so the order within a list decides which
 * message the player sees.
 */
#include "games/dice/colour/colour_refusals.h"

#include <array>

namespace casino::dice::colour {
namespace {

using enum Reason;

constexpr std::string_view kTotalLimit = "Will Reach Max Total Bet Limit With This Chip, So Please Choose Another Chip";

// A row with an action stands above the general row for its reason: a running round is silent for
// `Place`, but "Please wait" for `Remove`.
constexpr RefusalText kTexts[] = {
    {RoundRunning, Action::Place, ""},
    {RoundRunning, Action::OpenWindow, "Dice Rotating"},
    {RoundRunning, {}, "Please wait"},
    {TopUpWaits, {}, "Accept Refresh Amount"},
    {NoChip, {}, "Please select a Chip before placing bets!"},
    {TableFull, {}, "MaxBet Limit Reached"},
    {ShortOfBalance, Action::Double, "Insufficient balance to Double"},
    {ShortOfBalance, {}, "Insufficient Funds To Place Bet"},
    {SpotsTaken, {}, "MaxBet Limit Reached For This Position"},
    {ShortOfRebet, {}, "Insufficient Balance to proceed with previous play"},
    {ChipAboveBalance, {}, "Insufficient Balance To Place Bet!"},
    {CutToSpotMaximum, {}, "Max Bet Limit Reached!"},
    {SpotFull, Action::Double, "Splot play Reached MaxBet "},
    {SpotFull, {}, "Max Bet Limit Reached!"},
    {NewBetPassesTableMaximum, {}, kTotalLimit},
    {RaisePassesTableMaximum, {}, kTotalLimit},
    {PassesTableMaximum, {}, "Bets Will Reach Max limits when doubleup."},
};

// The round is left out because `Place` or `Remove` checks it next.
constexpr std::array kClick{NoChip};
constexpr std::array kRightClick{RoundRunning, NoChip};
constexpr std::array kChange{RoundRunning, TopUpWaits};
// No round check: `DoubleBet` and `ClearAllBet` deal with a running round themselves.
constexpr std::array kTopUp{TopUpWaits};

}  // namespace

// The spans view constants of static storage, so they stay valid after the return.
std::span<const Reason> checksOf(Action action) {
    switch (action) {
        case Action::Click: return kClick;
        case Action::RightClick: return kRightClick;
        case Action::Place:
        case Action::Remove:
        case Action::OpenWindow: return kChange;
        case Action::Double:
        case Action::Clear:
        case Action::Spin: return kTopUp;
        case Action::GroupBet:
        case Action::Rebet: break;
    }
    // An empty list lets the action through unchecked.
    return {};
}

std::string refusalText(Action action, Refusal refusal) {
    // A reason without wording becomes the empty text, which refuses silently.
    const std::array<std::span<const RefusalText>, 1> tables{kTexts};
    return wordRefusal(tables, action, refusal).value_or("");
}

}  // namespace casino::dice::colour
