// One seat at the bet board, with no nodes and no screen: the spots with their limits and payouts, the chips of the
// rack and the one chosen, the table's limits, and the stakes and the balance on a `StakeLedger`. The board
// (`BetRegionGameLogic`) asks it what a chip or a double comes to, and moves the stakes through its ledger.
//
// The ledger's records are the spots staked this round in the order of their first stake. Kept stakes (the last
// round's, `Stakes::Kept`) are the rebet offer: while they lie there the table holds nothing of this round.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "games/dice/board/bet_region.h"
#include "games/dice/board/board_rules.h"
#include "shared/seat/refusals.h"
#include "shared/seat/stake_ledger.h"

namespace casino::dice {

class BoardSeat {
public:
    BoardSeat(const BoardRules& rules, double balance);

    // The spots, in the order of their registration: a search finds the first of a type and place.
    void add(BetRegion region) { regions_.push_back(std::move(region)); }
    std::vector<BetRegion>& spots() { return regions_; }
    const std::vector<BetRegion>& spots() const { return regions_; }
    BetRegion* region(const BetSpot& spot);
    const BetRegion* region(const BetSpot& spot) const;

    // The chips, kept ascending.
    void setChips(std::vector<double> values);
    /// The first chip of that value becomes the chosen one.
    void select(double value);
    /// The chosen chip's value; 0 when none.
    double chip() const;
    bool chipChosen() const { return chosen_ >= 0; }

    // The table's limits.
    void setTableLimits(double minimum, double maximum);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }

    // The stakes and the balance.
    StakeLedger<BetSpot>& ledger() { return ledger_; }
    const StakeLedger<BetSpot>& ledger() const { return ledger_; }
    /// The last round's stakes lie kept: the rebet offer.
    bool kept() const { return ledger_.stakes() == Stakes::Kept; }
    /// The spot's stake in this round; 0 while the last round's are only kept.
    double onSpot(const BetSpot& spot) const { return kept() ? 0 : ledger_.on(spot); }
    /// The spots staked this round with their stakes.
    std::span<const Stake<BetSpot>> staked() const;
    double total() const { return kept() ? 0 : ledger_.total(); }
    double keptTotal() const { return kept() ? ledger_.total() : 0; }
    /// The balance that stakes come from.
    double stakeable() const { return ledger_.balance().dBalance; }
    /// A top-up waits, offered or held.
    double topUp() const { return ledger_.topUp.offered.value_or(0) + ledger_.topUp.heldAmount(); }

    // The checks.
    /// What the chosen chip comes to on the spot, in the column's order of checks.
    ChipVerdict chipVerdict(const BetRegion& region) const;
    /// What doubling every stake runs into first: the table's maximum, a spot's, or the balance.
    std::optional<Reason> doubleRefusal() const;

private:
    const BoardRules& rules_;
    StakeLedger<BetSpot> ledger_;
    std::vector<BetRegion> regions_;
    std::vector<double> chips_;
    int chosen_ = -1;
    double minimum_;
    double maximum_;
};

}  // namespace casino::dice
