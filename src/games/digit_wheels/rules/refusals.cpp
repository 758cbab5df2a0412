/*
 * Holds the orders in which reasons to refuse are looked for, for each game with and without a
 * timer, and turns a refusal into the line that the player reads. The triple wheel's orders are
 * copies of double chance's with a few lists changed, so an edit to a double chance list reaches
 * both games unless the copy replaces that list.
 */
#include "games/digit_wheels/rules/refusals.h"

#include <array>

namespace casino::digit_wheels {
namespace {

using enum Reason;

// A row with `{}` in second place serves the actions that have no row of their own.
// `PassesTableMaximum` has no such row, so outside `GroupBet` this table has no words for it.
// Braces inside a text mark where the refusal's amount goes.
constexpr RefusalText kFamilyTexts[] = {
    {RoundRunning, Action::Rebet, ""},
    {RoundRunning, Action::Spin, ""},
    {RoundRunning, {}, "Please wait"},
    {AutoPlayWaits, Action::GroupBet, "Please wait"},
    {AutoPlayWaits, {}, ""},
    {TopUpWaits, {}, "Accept Refresh Amount"},
    {BettingClosed, {}, "No More Play Please"},
    {RebetWaiting, {}, "Please Click on Rebet button"},
    {RebetOffered, {}, "Please Click on Rebet button"},
    {NoChip, Action::Spin, ""},
    {NoChip, {}, "Please select a Chip before placing bets!"},
    {Exposure, {}, "Max Bet Limit Will Reach!"},
    {TableFull, {}, "Max Bet Limit Reached!"},
    {ChipAboveBalance, {}, "Insufficient Balance To Place Bet"},
    {BelowSpotMinimum, {}, "Minimum play amount is {} Board Bet position"},
    {AboveSpotMaximum, {}, "Maximum play amount is {} Board Bet position"},
    {CutToSpotMaximum, {}, ""},
    {SpotFull, {}, "Max Bet Limit Reached!"},
    {NewBetPassesTableMaximum, {}, "Will Reach Max Total Bet Limit With This Chip, So Please Choose Another Chip"},
    {RaisePassesTableMaximum, {}, "Will Reach Total Max Bet Limit With This Chip, So Try With Another Chip!"},
    {RaisePassesSpotMaximum, {}, "Will Reach Max Bet Limit With This Chip, So Try With Another Chip!"},
    {ShortOfBalance, Action::Click, "Insufficient Balance To Place Bet "},
    {ShortOfBalance, Action::GroupBet, "Insufficient Balance To Place Bet "},
    {ShortOfBalance, Action::Place, "Insufficient balance to play"},
    {ShortOfBalance, Action::Double, "Insufficient Balance!"},
    {ShortOfBalance, Action::Rebet, "Insufficient Balance"},
    {ShortOfRebet, Action::Spin, "Not Enough Balance To Rebet"},
    {ShortOfRebet, {}, "Insufficient Balance"},
    {ReachesTableMaximum, {}, "Spot play Reached MaxBet "},
    {PassesSpotMaximum, {}, "Spot play is exceeding maximum play amount  {} for Board Bets"},
    {PassesTableMaximum, Action::GroupBet, "Bet Can't Be Placed As It Exceeds MaxBet"},
    {BelowMinimumTotal, {}, ""},
};

constexpr RefusalText kTripleWheelTexts[] = {
    {SpotFull, {}, "Max Bet Limit Reached for some!"},
};

}  // namespace

// Double chance's cells ask their own questions before the table's; the table then waits out an automatic run's pause
// in silence. The triple wheel's cells keep still during that pause before anything else.
const TableChecks kDoubleChanceChecks{
    .click = {RoundRunning, TopUpWaits, RebetWaiting, ShortOfBalance, NoChip},
    .place = {AutoPlayWaits, RebetOffered},
    .remove = {AutoPlayWaits},
    .doubling = {AutoPlayWaits, RoundRunning, TopUpWaits, RebetOffered},
    .clear = {RoundRunning, TopUpWaits},
    .rebet = {AutoPlayWaits, TopUpWaits, RoundRunning},
    .spin = {TopUpWaits},
    .window = {TopUpWaits},
};

// `AutoPlayWaits` is in none of these lists, so an automatic run's pause stops nothing here. An
// empty list, as for a removal or a spin, gives no reason to refuse.
const TableChecks kDoubleChanceTimerChecks{
    .click = {RoundRunning, TopUpWaits, BettingClosed, RebetWaiting, ShortOfBalance, NoChip},
    .place = {RebetOffered},
    .remove = {},
    .doubling = {RoundRunning, BettingClosed, TopUpWaits, RebetOffered},
    .clear = {RoundRunning, BettingClosed, TopUpWaits, RebetOffered},
    .rebet = {BettingClosed, TopUpWaits, RoundRunning},
    .spin = {},
    .window = {TopUpWaits},
    .shortRebetClears = false,
};

// Copied while the program starts, so it has to stay below `kDoubleChanceChecks`: the variables of
// one source file are initialised from top to bottom, and an earlier copy would read lists that
// are not built yet.
const TableChecks kTripleWheelChecks = [] {
    TableChecks checks = kDoubleChanceChecks;
    checks.click.insert(checks.click.begin(), AutoPlayWaits);
    // Where both held, the Rebet button's word would be the one left showing.
    checks.randomImage = {RebetWaiting, RoundRunning};
    return checks;
}();

const TableChecks kTripleWheelTimerChecks = [] {
    TableChecks checks = kDoubleChanceTimerChecks;
    // Leaves out `BettingClosed`, which double chance asks first, so closed betting does not stop
    // a Rebet here.
    checks.rebet = {TopUpWaits, RoundRunning};
    checks.randomImage = {BettingClosed, RoundRunning, RebetWaiting};
    return checks;
}();

// The picture has its own words: `RoundRunning` is "Please wait for wheel to stop!" here and
// "Please wait" in the family's table.
std::string_view randomImageText(Reason reason) {
    switch (reason) {
        case BettingClosed: return "No More Play Please";
        case RoundRunning: return "Please wait for wheel to stop!";
        case RebetWaiting: return "Please click on Rebet Button!";
        default: return "";
    }
}

std::string refusalText(const DigitGame& game, std::span<const RefusalText> roomTexts, Action action, Refusal refusal) {
    const std::span<const RefusalText> gameTexts = game.game == Game::TripleWheel
                                                       ? std::span<const RefusalText>(kTripleWheelTexts)
                                                       : std::span<const RefusalText>();
    // The order decides the wording. For `SpotFull` without a room line, the triple wheel's table
    // answers "Max Bet Limit Reached for some!"; double chance's is empty, so the family's "Max
    // Bet Limit Reached!" is used.
    const std::array<std::span<const RefusalText>, 3> tables{roomTexts, gameTexts, kFamilyTexts};
    return wordRefusal(tables, action, refusal).value_or("");
}

}  // namespace casino::digit_wheels
