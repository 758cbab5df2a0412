/*
 * Finds the limits and payouts of a sic bo spot and holds the practice house's own figures.
 * `TableLimits::of` and `Payouts::of` go by the spot's type first and its position second, and
 * answer zeros for a total or a type outside their tables. `returnOf` first settles whether the
 * spot won on the roll, then adds the stake back to the payout.
 */
#include "games/dice/sicbo/rules/table_values.h"

namespace casino::dice::sicbo {

SpotLimits TableLimits::of(const Spot& spot) const {
    if (spot.type == BetType::Sum) {
        // `kSumMaximum` is indexed unchecked below, so a position outside the totals has to leave
        // here, with limits of 0 to 0.
        if (!positionsOf(BetType::Sum).has(spot.position)) return {};
        return {kSumMinimum, kSumMaximum[static_cast<std::size_t>(spot.position)]};
    }
    const int type = static_cast<int>(spot.type);
    if (type < 0 || type >= static_cast<int>(byType.size())) return {};
    return byType[static_cast<std::size_t>(type)];
}

double Payouts::of(const Spot& spot) const {
    switch (spot.type) {
        case BetType::OneDice: return oneDice[0];
        case BetType::DoubleDice: return doubleDice;
        case BetType::PairCombination: return pairCombination;
        case BetType::TripleDice: return triple;
        case BetType::AnyTripleDice: return anyTriple;
        case BetType::SmallBig: return spot.position == kSmall ? small : big;
        case BetType::Sum: {
            const auto position = static_cast<std::size_t>(spot.position);
            return spot.position >= 0 && position < totals.size() ? totals[position] : 0;
        }
        case BetType::None: break;
    }
    return 0;
}

double Payouts::returnOf(const Spot& spot, const Dice& dice) const {
    if (!wins(spot, dice)) return 0;
    // `of` knows only the one-match payout, so the count of matching dice picks the entry here:
    // two matches read `oneDice[1]`, which at the practice house returns 1 + 2 = 3. The win test
    // has to come first, as no match would give the index -1.
    if (spot.type == BetType::OneDice) return 1 + oneDice[static_cast<std::size_t>(matches(dice, spot.position) - 1)];
    return 1 + of(spot);
}

std::vector<double> Payouts::rulesList() const {
    // Eight fixed entries come before the totals, so the practice payouts make a list of 8 + 14 =
    // 22.
    std::vector<double> list{oneDice[0], oneDice[1], oneDice[2], doubleDice, pairCombination, triple, anyTriple, small};
    list.insert(list.end(), totals.begin(), totals.end());
    return list;
}

const TableLimits& practiceLimits() {
    static const TableLimits limits{.tableMinimum = 2,
                                    .tableMaximum = 1000,
                                    .byType = {SpotLimits{1, 200}, SpotLimits{1, 50}, SpotLimits{1, 100},
                                               SpotLimits{1, 10}, SpotLimits{1, 40}, SpotLimits{1, 500}}};
    return limits;
}

const Payouts& practicePayouts() {
    static const Payouts payouts{.oneDice = {1, 2, 3},
                                 .doubleDice = 12,
                                 .pairCombination = 6,
                                 .triple = 200,
                                 .anyTriple = 33,
                                 .small = 1,
                                 .big = 1,
                                 .totals = {68, 33, 20, 13, 9, 7, 6.5, 6.5, 7, 9, 13, 20, 33, 68}};
    return payouts;
}

}  // namespace casino::dice::sicbo
