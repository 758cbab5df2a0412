/*
 * Turns a bet type into its limits and holds stakes to them: cellOf gives a board's cell its range
 * before a chip goes down, and roundRefusals checks all the stakes sent for a round. Both take the
 * cell's maximum from cellMaximum, so they agree on it. stackOf only picks the chips that a stake
 * is drawn with.
 */
#include "games/digit_wheels/rules/limits.h"

#include <limits>

#include "shared/table/chip_stack.h"

namespace casino::digit_wheels {

std::vector<double> stackOf(double amount) {
    std::vector<double> chips = FindChips(amount, kStackChips);
    if (chips.empty()) chips.push_back(kStackChips.front());
    return chips;
}

int DigitLimits::cellMaximum(const DigitGame& game, int bettype) const {
    if (game.game == Game::DoubleChance) return bettype == dc::kInner || bettype == dc::kOuter ? digits : numbers;
    if (bettype == tw::kUnits) return digits;
    // Leans on the order of the type values: 6, 7 and 8 are the three-digit types, while 4 and 5
    // fall to the two-digit limit.
    return bettype >= tw::kTriple ? triples : numbers;
}

Cell cellOf(const DigitGame& game, const DigitLimits& limits, int bettype, int position, int hundred) {
    int tableType = 0;
    if (game.game == Game::DoubleChance) {
        tableType = bettype == dc::kInner   ? dc::kInnerTable
                    : bettype == dc::kOuter ? dc::kOuterTable
                                            : dc::kNumberTable;
    } else {
        tableType = bettype == tw::kUnits    ? tw::kSingleTable
                    : bettype >= tw::kTriple ? tw::kTripleTable
                                             : tw::kDoubleTable;
    }
    // A header shares the table type of its numbers, so row 3 and number 34 lead to the same
    // record. The hundred is zeroed for other cells because groupNumbers adds it for every row.
    return {.bettype = bettype,
            .position = position,
            .tableType = tableType,
            .minBet = kCellMinimum,
            .maxBet = limits.cellMaximum(game, bettype),
            .hundred = bettype >= tw::kTriple && game.game == Game::TripleWheel ? hundred : 0};
}

Refusals roundRefusals(const DigitGame& game, const DigitLimits& limits, std::span<const WireBet> stakes) {
    // The stakes of one wire type share a cell's limits; the table's maximum holds for all of them together.
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    StakeLedger<WireSpot> round;
    // Entries for one position are added up before any test: two of 600 on the same two-digit
    // number count as 1200 against a limit of 1000.
    for (const WireBet& stake : stakes) round.pay(stake.spot, stake.amount);
    Refusals refusals;
    const auto add = [&](const Refusals& more) {
        // Cells that pass the same limit are told once.
        for (const Refusal& refusal : more) {
            if (std::ranges::count(refusals, refusal) == 0) refusals.push_back(refusal);
        }
    };
    for (const WireBet& stake : round.records()) {
        const double onSpot = stake.amount;
        const StakeLimits cell{.spotMinimum = kCellMinimum,
                               .spotMaximum = static_cast<double>(limits.cellMaximum(game, stake.spot.bettype)),
                               .tableMaximum = kNoLimit};
        add(roundChecks(std::span(&onSpot, 1), cell));
    }
    add(roundChecks(spotTotals(round), {.spotMaximum = kNoLimit, .tableMaximum = limits.tableMaximum}));
    return refusals;
}

}  // namespace casino::digit_wheels
