// One player's seat at a roulette table: the bets, the balance they are paid from, and what the player may do with
// them. It has no nodes and no clock; a round driver tells it where the round stands.
#pragma once

#include <optional>
#include <string>

#include "games/roulette/rules/bet_book.h"
#include "games/roulette/table/scoreboard.h"
#include "games/roulette/table/table_rules.h"
#include "shared/table/split_balance.h"
#include "shared/table/top_up.h"

namespace casino::roulette {

/// All bets on the table are in one of these states.
enum class Stakes {
    Paid,  ///< taken from the balance, and still the player's to change
    Sent,
    Kept,  ///< the last round's, lying there unpaid for Replay
};

enum class Replay { None, Offered, Shown };

/// Where the round stands. The round driver writes it.
struct TableStatus {
    bool bettingOpen = true;
    bool wheelTurns = false;
    bool autoplayWaits = false;
    bool clicksAllowed = true;
    bool betsConfirmed = false;
    bool replayArmed = true;
};

/// What an action did, beyond the table's own state.
struct Outcome {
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
    TopUp topUp;
    double betAmt = 0;  ///< the chosen chip; 0 before the first choice

    const BetBook& bets() const { return bets_; }
    const SplitBalance& balance() const { return balance_; }
    Stakes stakes() const { return stakes_; }
    Replay replay() const { return replay_; }
    const std::string& totalBetLabel() const { return totalBetLabel_; }
    double paidNotSent() const { return stakes_ == Stakes::Paid ? bets_.totalBet() : 0; }
    bool showsChips() const { return stakes_ != Stakes::Kept || status.wheelTurns || !rules_.hidesKeptChips; }
    /// For a NEIGHBOUR spot, the straight bets on its numbers.
    double stakeOn(Spot spot) const;

    // What the player does.
    Outcome OnClick(Spot spot, bool removeMode);
    Outcome RCRemoveBet(Spot spot);
    /// Takes the bets off every number of a NEIGHBOUR spot, which its right click does not.
    Outcome RemoveBet(Spot group);
    Outcome DoubleBet();
    Outcome ClearAllBet();
    Outcome Rebet();
    void RefreshChips();
    /// Done when none of the gates is in the way.
    Outcome pass(const Gates& gates) const;

    // What the round does.
    /// `balance` is the server's: it holds every top-up so far, and knows nothing of stakes that have not been sent.
    void takeBalance(double balance);
    void credit(double amount) { balance_ = SplitBalance::of(balance_.total() + amount); }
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
    bool holds(When when) const;
    bool stopped(const Gates& gates, Outcome& outcome) const;
    bool hasChip(Outcome& outcome) const;
    void AddBetRecord(Spot spot, Outcome& outcome);
    void RemoveBet(Spot spot, Outcome& outcome);
    void replayBets(Outcome& outcome);
    void clearBets(Outcome& outcome);
    void clear(Wipe wipe);
    void showTotal();
    std::string textOf(Limit limit) const;

    BetLimits limits_;
    const TableRules& rules_;
    BetBook bets_;
    SplitBalance balance_;
    Stakes stakes_ = Stakes::Paid;
    Replay replay_ = Replay::None;
    std::string totalBetLabel_;
    bool insuff_ = false;  ///< the last clearing was for lack of balance, and left the labels standing
};

}  // namespace casino::roulette
