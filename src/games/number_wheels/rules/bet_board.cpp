/*
 * Applies the wheel family's limits to the bets that the ledger holds. Adding and doubling first
 * require the stakes to be in the Paid state, then check the limits, and touch the ledger only
 * after that. Refusals are returned as a list, and an empty list means that nothing stood in the
 * way. The check methods are const and leave the bets as they are.
 */
#include "games/number_wheels/rules/bet_board.h"

#include <algorithm>
#include <limits>

namespace casino::number_wheels {
namespace {

/// The shortcut reckons with this many chips, however many spots it covers.
constexpr int kOddEvenChips = 5;

/// Every check that fails is told, in this order; a chip above a spot's maximum is refused whole, and a raise counts
/// only the chip against the table's maximum.
const ChipRules kChipRules{
    .order = {Reason::TableFull, Reason::ChipAboveBalance, Reason::BelowSpotMinimum, Reason::AboveSpotMaximum}};

Refusals refuse(Reason reason, double limit = 0) {
    return {Refusal{reason, limit}};
}

// Sets no table minimum, since a single chip is judged here and not a finished round.
StakeLimits limitsOf(const WheelSpot& spot, double tableMaximum) {
    return {.spotMinimum = static_cast<double>(spot.minBetLimit),
            .spotMaximum = static_cast<double>(spot.maxBetLimit),
            .tableMaximum = tableMaximum};
}

}  // namespace

BetBoard::BetBoard(double balance, double maxTotalBetLimit) : StakeBook(balance), maxTotalBetLimit_(maxTotalBetLimit) {}

Refusals BetBoard::checkValidness(const WheelSpot& spot, double chip) const {
    return chipChecks(getBetAmtOnPos(spot), chip, totalBet(), balance().dBalance, limitsOf(spot, maxTotalBetLimit_),
                      kChipRules);
}

Refusals BetBoard::AddBetRecord(const WheelSpot& spot, double chip) {
    if (stakes() != Stakes::Paid) return refuse(Reason::RoundRunning);
    const ChipVerdict verdict = checkChip(getBetAmtOnPos(spot), chip, totalBet(), balance().dBalance,
                                          limitsOf(spot, maxTotalBetLimit_), kChipRules);
    // The verdict alone decides the amount, so a refused chip with nothing staked never reaches
    // the ledger.
    if (verdict.staked > 0) ledger_.pay(spot, verdict.staked);
    return verdict.refusals;
}

// Doubles every bet or none. The balance is tested before the table's maximum, and the first
// failure is the only one told.
Refusals BetBoard::DoubleBet() {
    if (stakes() != Stakes::Paid) return refuse(Reason::RoundRunning);
    double largest = 0;
    for (const Bet& bet : allBets()) largest = std::max(largest, bet.amount);
    for (const Reason reason : {Reason::ShortOfBalance, Reason::PassesTableMaximum}) {
        if (doubleRunsInto(reason, totalBet(), largest, balance().dBalance, {.tableMaximum = maxTotalBetLimit_}))
            return refuse(reason);
    }
    // One spot is enough to refuse them all: with a maximum of 5000, a bet of 2500 may double to
    // exactly 5000, but 2600 would make 5200.
    if (std::ranges::any_of(allBets(), [](const Bet& bet) { return 2 * bet.amount > bet.spot.maxBetLimit; }))
        return refuse(Reason::PassesSpotMaximum);
    // Balance, table and spot limits have been checked by now, so no finite bound is passed on.
    ledger_.doubleAll(std::numeric_limits<double>::infinity());
    return {};
}

// The shortcut's price is tested first. A chip of 100 counts as 500, so with 99600 on a table that
// takes 100000 it is refused, as 100100 would be too much.
Refusals BetBoard::checkOddEvenBet(std::span<const WheelSpot> spots, double chip) const {
    if (kOddEvenChips * chip > balance().dBalance) return refuse(Reason::ShortOfBalance);
    if (totalBet() + kOddEvenChips * chip > maxTotalBetLimit_) return refuse(Reason::PassesTableMaximum);
    // Each spot is tested against the unchanged table, as if its chip were the only one. The first
    // spot that fails ends the search, and PassesSpotMaximum is added after that spot's own
    // reasons.
    for (const WheelSpot& spot : spots) {
        Refusals refusals = checkValidness(spot, chip);
        if (refusals.empty()) continue;
        refusals.push_back({Reason::PassesSpotMaximum});
        return refusals;
    }
    return {};
}

}  // namespace casino::number_wheels
