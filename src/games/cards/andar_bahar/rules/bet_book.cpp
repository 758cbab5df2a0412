#include "games/cards/andar_bahar/rules/bet_book.h"

namespace casino::cards::andar_bahar {

namespace {

/// The table's maximum, the chip counted, then the balance; a side has no limits of its own.
const ChipRules kChipRules{.order = {Reason::TableFull, Reason::ChipAboveBalance}, .maximaCountTheChip = true};
constexpr StakeLimits kLimits{.spotMaximum = kTableMaximum, .tableMaximum = kTableMaximum};

}  // namespace

Refusals BetBook::place(Side side, double chip) {
    if (stakes() != Stakes::Paid) return {{Reason::RebetWaiting}};
    Refusals refusals = chipChecks(ledger_.on(side), chip, totalBet(), stakeable(), kLimits, kChipRules);
    // The table names its maximum.
    for (Refusal& refusal : refusals) {
        if (refusal.reason == Reason::TableFull) refusal.limit = kTableMaximum;
    }
    if (refusals.empty()) ledger_.pay(side, chip);
    return refusals;
}

void BetBook::settle(double win) {
    ledger_.keep();
    ledger_.credit(win);
}

}  // namespace casino::cards::andar_bahar
