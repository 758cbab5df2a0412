// One player's seat at a roulette table: the bets, the balance they are paid from, and what the player may do with
// them. It has no nodes and no clock; a round driver tells it where the round stands.
#pragma once

#include <optional>
#include <string>

#include "games/roulette/rules/bet_book.h"
#include "games/roulette/table/scoreboard.h"
#include "games/roulette/table/table_rules.h"
#include "shared/seat/table_status.h"

namespace casino::roulette {

enum class Replay { None, Offered, Shown };

/// What an action did, beyond the table's own state.
struct ActionOutcome {
    bool done = false;
    std::optional<Alert> alert;    ///< the last one, if there were several
    bool hidesLimitAlert = false;  ///< before `alert` is shown
    bool chipSound = false;
    bool raised = false;   ///< a chip went onto a spot that had a bet
    bool cleared = false;  ///< Clear was not put off until later
    bool shortOfReplay = false;
};

class Table {
public:
    Table(const Layout& layout, BetLimits limits, const TableRules& rules, const ResultStyle& results);

    TableStatus status;
    Scoreboard results;
    double betAmt = 0;  ///< the chosen chip; 0 before the first choice

    const BetBook& bets() const { return bets_; }
    const RouletteLedger& ledger() const { return bets_.ledger(); }
    TopUp& topUp() { return bets_.ledger().topUp; }
    const TopUp& topUp() const { return ledger().topUp; }
    const SplitBalance& balance() const { return ledger().balance(); }
    Stakes stakes() const { return ledger().stakes(); }
    /// Shown: the offer is up, and it is `status.rebetWaiting`.
    Replay replay() const {
        return status.rebetWaiting ? Replay::Shown : replayOffered_ ? Replay::Offered : Replay::None;
    }
    const std::string& totalBetLabel() const { return totalBetLabel_; }
    double paidNotSent() const { return ledger().paidNotSent(); }
    bool showsChips() const { return stakes() != Stakes::Kept || status.wheelTurns || !rules_.hidesKeptChips; }
    /// For a NEIGHBOUR spot, the straight bets on its numbers.
    double stakeOn(Spot spot) const;

    // What the player does.
    ActionOutcome OnClick(Spot spot, bool removeMode);
    ActionOutcome RCRemoveBet(Spot spot);
    /// Takes the bets off every number of a NEIGHBOUR spot, which its right click does not.
    ActionOutcome RemoveBet(Spot group);
    ActionOutcome DoubleBet();
    ActionOutcome ClearAllBet();
    ActionOutcome Rebet();
    void RefreshChips();
    /// Done when none of the gates is in the way.
    ActionOutcome pass(const Gates& gates) const;

    // What the round does.
    /// `balance` is the server's: it holds every top-up so far, and knows nothing of stakes that have not been sent.
    void takeBalance(double balance);
    /// The balance that settles a round: a top-up held since the result has the newer one.
    void settle(double resultBalance) { bets_.ledger().settle(resultBalance); }
    void credit(double amount) { bets_.ledger().credit(amount); }
    void releaseHeldTopUp() { bets_.ledger().releaseHeldTopUp(); }
    /// Marks the paid bets as sent and returns them. Kept bets leave the table instead.
    std::vector<BetRecord> handOver();
    /// The server refused the sent bets: they are the player's again.
    void takeBack();
    /// The bets are now the last round's. Any that never went out are refunded.
    void keepBets();
    /// Does nothing unless there are kept bets.
    void offerReplay(Replay how);
    /// Clears kept bets that the balance does not cover, and says whether it did.
    bool checkNclearReBet();
    void ClearAllBetOnTable() { clear(rules_.wipes.clear); }
    void setTotalBetLabel(std::string_view text) { totalBetLabel_ = text; }

private:
    bool holds(Reason reason) const;
    void setReplay(Replay how);
    bool stopped(const Gates& gates, ActionOutcome& outcome) const;
    bool hasChip(ActionOutcome& outcome) const;
    void AddBetRecord(Spot spot, ActionOutcome& outcome);
    void RemoveBet(Spot spot, ActionOutcome& outcome);
    void replayBets(ActionOutcome& outcome);
    void clearBets(ActionOutcome& outcome);
    void clear(Wipe wipe);
    void showTotal();
    std::string textOf(Reason limit) const;

    BetLimits limits_;
    const TableRules& rules_;
    BetBook bets_;
    bool replayOffered_ = false;  ///< the kept bets are on offer, shown or not
    std::string totalBetLabel_;
    bool insuff_ = false;  ///< the last clearing was for lack of balance, and left the labels standing
};

}  // namespace casino::roulette
