// What every family's book of stakes stands on: the seat's ledger, read the same way in each. A family's book adds
// what only it has (roulette's exposure, the digit board's wire list, andar bahar's chips the server has not counted).
#pragma once

#include "shared/seat/stake_ledger.h"

namespace casino {

template <class Spot>
class StakeBook {
public:
    explicit StakeBook(double balance = 0) : ledger_(balance) {}

    const StakeLedger<Spot>& ledger() const { return ledger_; }
    const SplitBalance& balance() const { return ledger_.balance(); }
    Stakes stakes() const { return ledger_.stakes(); }
    /// All that lies on the table: paid, sent, or kept from the last round.
    double totalBet() const { return ledger_.total(); }
    bool empty() const { return ledger_.empty(); }

protected:
    StakeLedger<Spot> ledger_;
};

}  // namespace casino
