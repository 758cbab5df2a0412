#include "games/bingo_slot/bingo/rules/refusals.h"

#include <array>

#include "games/bingo_slot/bingo/rules/bingo_table.h"

namespace casino::bingo_slot::bingo {
namespace {

using enum Reason;

// A pressed ticket is refused for its balance only where its step is the first one.
static_assert(kInitialBet == 2, "the press's text names the first step");

constexpr RefusalText kTexts[] = {
    {TopUpWaits, {}, "Accept Refresh Amount"},
    {NoChip, {}, "Please make a bet"},
    {ShortOfBalance, Action::Spin, "Invalid bet"},
    {ShortOfBalance, {}, "Insufficient Balance"},
    {ShortOfRebet, {}, "Insufficient Balance"},
    {TableFull, {}, "Max Bet Limit Reached!"},
    {ChipAboveBalance, Action::Click, "Insufficient Balance, Min Bet 2"},
    {ChipAboveBalance, {}, "Insufficient Balance"},
    {AboveSpotMaximum, {}, "Max Bet Limit {}"},
    {BelowSpotMinimum, Action::Remove, "Invalid Bet "},
    {BelowSpotMinimum, {}, "Min Bet {}"},
    {PassesTableMaximum, Action::Remove, "Invalid Bet "},
    {PassesTableMaximum, {}, "Max Bet Limit {}"},
    {BelowMinimumTotal, Action::Remove, "Invalid Bet!"},
    {BelowMinimumTotal, {}, "Please make a bet"},
};

}  // namespace

std::string refusalText(Action action, Refusal refusal) {
    const std::array<std::span<const RefusalText>, 1> tables{kTexts};
    return wordRefusal(tables, action, refusal).value_or("");
}

}  // namespace casino::bingo_slot::bingo
