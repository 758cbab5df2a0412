// One seat at the wheel of riches: its stakes by spot, the balance, and the checks that a chip, a removal, a clear, a
// double, a rebet and a spin pass. No nodes and no clock; each action returns what the player is told.
#pragma once

#include <string>

#include "games/number_wheels/riches/riches_board.h"
#include "shared/seat/refusals.h"
#include "shared/seat/stake_ledger.h"
#include "shared/seat/table_audit.h"

namespace casino::number_wheels::riches {

/// What an action did: whether it changed the table, and the message it shows, if any.
struct RichesVerdict {
    bool done = false;
    std::string alert;

    static RichesVerdict refused(std::string text) { return {false, std::move(text)}; }
};

/// Where the round stands, as the controller writes it.
struct RichesStatus {
    bool ready = true;              ///< takes bets: not during the bonus and the free spins
    bool wheelTurns = false;        ///< from Spin until the wheel rests
    bool waitsForResponse = false;  ///< an "MD" awaits its "MR"
};

/// The table's maximum that the practice house tells in "betdetails".
inline constexpr double kHouseTableMaximum = 100000;

/// What the house holds a round's stakes to: each spot's sum within its limits, and the whole within the table's.
Refusals roundRefusals(std::span<const Stake<Spot>> stakes, double tableMaximum);

class RichesTable {
public:
    explicit RichesTable(double balance) : ledger_(balance) {}

    RichesStatus status;
    double betAmt = 0;  ///< the chosen chip; 0 until one is
    double maxTotalBetLimit = kFirstTableMaximum;

    const StakeLedger<Spot>& ledger() const { return ledger_; }
    StakeLedger<Spot>& ledger() { return ledger_; }
    double totalBet() const { return ledger_.total(); }
    double stakeOn(Spot spot) const { return ledger_.on(spot); }
    /// The last round's stakes lie there unpaid, and only Rebet takes them on.
    bool rebetWaiting() const { return ledger_.stakes() == Stakes::Kept; }
    bool topUpWaits() const { return ledger_.topUp.offered.has_value(); }
    bool tableMaxReached() const { return tableMaxReached_; }

    /// A click on a spot; `held` is a touch held long enough to take the spot's stake off.
    RichesVerdict OnClick(Spot spot, bool held);
    RichesVerdict OnRightClick(Spot spot);
    RichesVerdict ClearAllBet();
    RichesVerdict DoubleBet();
    RichesVerdict Rebet();
    /// The checks of Spin. Done: the stakes may go out.
    RichesVerdict checkSpin() const;
    /// The player pressed Refresh.
    void RefreshChips() { ledger_.acceptTopUp(); }

    /// Paid → Sent.
    std::span<const Stake<Spot>> handOver() { return ledger_.handOver(); }
    /// The round has been played: the stakes stay for a rebet.
    void play();
    /// The wheel has come to rest: the round's balance, or the newer one of a top-up held since.
    void settle(double balance) { ledger_.settle(balance); }

    TableAudit audit() const;

private:
    /// The guards of a click and a right click, in their order; an empty text refuses silently.
    std::optional<RichesVerdict> clickGuard() const;
    RichesVerdict AddBetObject(Spot spot);
    std::optional<std::string> checkValidness(Spot spot, double chip) const;
    RichesVerdict CheckForOverrideBet(Spot spot, double amount, double staked);
    RichesVerdict RemoveBet(Spot spot);
    void ClearAllBetOnTable();
    bool isAnyBetReachedMaxBet() const;

    StakeLedger<Spot> ledger_;
    bool tableMaxReached_ = false;
};

}  // namespace casino::number_wheels::riches
