/*
 * Holds the board's refusal policy as tables: which checks a round and a chip go through, in which
 * order, and the words for each refusal. `orderGates` and `chipRules` pick the tables from a
 * room's `BoardRules`; once a chip is judged, `shownRefusal` reduces the verdict to one refusal
 * and `refusalText` words it.
 */
#include "games/dice/board/board_refusals.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

namespace casino::dice {
namespace {

using enum Reason;

// Must stay above the four rule sets, which are initialised from it in the order written here.
const std::vector<Reason> kChipOrder{BelowSpotMinimum, ChipAboveBalance, TableFull, AboveSpotMaximum};

const ChipRules kGenericChips{
    .order = kChipOrder, .minimum = SpotMinimum::OfTheChipBelowMaxima, .maximaCountTheChip = true};
// With a spot maximum of 100, a stake of 90 and a chip of 25, the whole-chip rules refuse, since
// 115 passes 100; these place 10 if the balance allows.
const ChipRules kGenericChipsPartly{
    .order = kChipOrder, .minimum = SpotMinimum::OfTheChipBelowMaxima, .placesPartially = true};
const ChipRules kSicboChips{.order = kChipOrder, .minimum = SpotMinimum::OfTheChip, .maximaCountTheChip = true};
const ChipRules kSicboChipsPartly{.order = kChipOrder, .minimum = SpotMinimum::OfTheChip, .placesPartially = true};

/// "{{}}" comes out of the wording as "{}", where the spot's name goes.
constexpr RefusalText kBoardTexts[] = {
    {BelowSpotMinimum, {}, "The minimum allowed bet for {{}} is {}."},
    {AboveSpotMaximum, {}, "The maximum allowed bet for {{}} is {}."},
    {TableFull, {}, "The maximum allowed bet is {}."},
    {NewBetPassesTableMaximum, {}, "The maximum allowed bet is {}."},
    {RaisePassesTableMaximum, {}, "The maximum allowed bet is {}."},
    {ChipAboveBalance, {}, kShortToPlace},
    {PassesSpotMaximum, Action::Double, kDoubleOverSpot},
    {ShortOfBalance, Action::Double, kShortToDouble},
    {ShortOfRebet, Action::Rebet, kShortToRebet},
    {BelowMinimumTotal, Action::Spin, "The Minimum allowed bet is {}. Place more bets."},
};

bool limitsTheTable(Reason reason) {
    return reason == TableFull || reason == NewBetPassesTableMaximum || reason == RaisePassesTableMaximum;
}

}  // namespace

Gates orderGates(const BoardRules& rules) {
    return {{RoundRunning, kPleaseWait},
            {TopUpWaits, kAcceptRefresh},
            {BettingClosed, kNoMorePlay},
            {RebetOffered, rules.rebetPending},
            {NoChip, rules.noChip}};
}

const ChipRules& chipRules(const BoardRules& rules) {
    if (rules.checks == CheckOrder::MinimumWhileBelowMaxima)
        return rules.placeBetPartially ? kGenericChipsPartly : kGenericChips;
    return rules.placeBetPartially ? kSicboChipsPartly : kSicboChips;
}

std::optional<Refusal> shownRefusal(const ChipVerdict& verdict, double tableMaximum) {
    if (verdict.refusals.empty()) return std::nullopt;
    Refusal refusal = verdict.refusals.front();
    // The limit is replaced only for the table's three reasons; with a table maximum of 500 the
    // refusal then names 500. A spot's refusal keeps the limit it came with.
    if (limitsTheTable(refusal.reason)) refusal.limit = tableMaximum;
    return refusal;
}

std::string refusalText(const BoardRules& rules, Action action, const Refusal& refusal, std::string_view betName) {
    const RefusalText column[] = {{PassesTableMaximum, Action::Double, rules.doubleOverTable},
                                  {RebetOffered, {}, rules.rebetPending},
                                  {NoChip, {}, rules.noChip}};
    const std::array<std::span<const RefusalText>, 2> tables{column, kBoardTexts};
    const std::string text = wordRefusal(tables, action, refusal).value_or("");
    // Second formatting pass. With a limit of 5, the first turns "for {{}} is {}" into "for {} is
    // 5", and this one puts `betName` in the braces left. Texts without braces ignore the extra
    // argument, but a brace meant literally in a rules text has to survive both passes. A refusal
    // that has no wording gives an empty string.
    return fmt::format(fmt::runtime(text), betName);
}

}  // namespace casino::dice
