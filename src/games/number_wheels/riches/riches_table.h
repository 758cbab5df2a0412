// One seat at the wheel of riches: its stakes by spot, the balance, and the checks that a chip, a removal, a clear, a
// double, a rebet and a spin pass. The checks are the family's and the seat's, in the table's own order; the wording is
// the family's, but for the table's own lines. No nodes and no clock.
#pragma once

#include <string>

#include "games/number_wheels/riches/riches_board.h"
#include "games/number_wheels/rules/refusals.h"
#include "shared/seat/stake_ledger.h"
#include "shared/seat/table_audit.h"
#include "shared/seat/table_status.h"
#include "shared/seat/verdict.h"

namespace casino::number_wheels::riches {

/// The table's maximum that the practice house tells in "betdetails".
inline constexpr double kHouseTableMaximum = 100000;

/// What the house holds a round's stakes to: each spot's sum within its limits, and the whole within the table's.
Refusals roundRefusals(std::span<const Stake<Spot>> stakes, double tableMaximum);

/// The message the player sees for what came of an action: its first refusal, as the table words it. Empty when
/// there is none, or it refuses silently.
std::string alertOf(const Verdict& verdict);

class RichesTable {
public:
    explicit RichesTable(double balance) : ledger_(balance) {}

    /// Betting is closed during the bonus and the free spins.
    TableStatus status{.bettingOpen = true};
    double betAmt = 0;  ///< the chosen chip; 0 until one is
    double maxTotalBetLimit = kFirstTableMaximum;

    const StakeLedger<Spot>& ledger() const { return ledger_; }
    StakeLedger<Spot>& ledger() { return ledger_; }
    double totalBet() const { return ledger_.total(); }
    double stakeOn(Spot spot) const { return ledger_.on(spot); }
    /// The last round's stakes lie there unpaid, and only Rebet takes them on.
    bool rebetOffered() const { return ledger_.stakes() == Stakes::Kept; }
    /// Only a top-up on offer counts: one held during a round waits for its end unseen.
    bool topUpWaits() const { return ledger_.topUp.offered.has_value(); }

    /// Only asks whether the round allows the action.
    Verdict admit(Action action) const;
    /// A click on a spot; `held` is a touch held long enough to take the spot's stake off.
    Verdict OnClick(Spot spot, bool held);
    Verdict OnRightClick(Spot spot);
    Verdict ClearAllBet();
    /// Without the checks: only stakes paid for the coming round are handed back.
    void ClearAllBetOnTable() { ledger_.clear(); }
    Verdict DoubleBet();
    /// A balance too small for the last stakes clears the table, and that is done too.
    Verdict Rebet();
    /// The checks of Spin. Done: the stakes may go out.
    Verdict checkSpin() const;
    /// The player pressed Refresh.
    void RefreshChips() { ledger_.acceptTopUp(); }

    /// Paid → Sent.
    std::span<const Stake<Spot>> handOver() { return ledger_.handOver(); }
    /// The round has been played: the stakes stay for a rebet.
    void play() { ledger_.keep(); }
    /// The wheel has come to rest: the round's balance, or the newer one of a top-up held since.
    void settle(double balance) { ledger_.settle(balance); }

    TableAudit audit() const { return auditOf(ledger_, status); }

private:
    Verdict RemoveBet(Verdict verdict, Spot spot);
    StakeLimits limits() const;

    StakeLedger<Spot> ledger_;
};

}  // namespace casino::number_wheels::riches
