// A player's seat at a number wheel: the board, the balance, and what the round allows at the moment. No nodes, no
// clock.
#pragma once

#include <optional>

#include "games/number_wheels/rules/bet_board.h"
#include "games/number_wheels/rules/limits.h"
#include "games/number_wheels/rules/wheel_game.h"
#include "platform/core/numbers.h"
#include "shared/seat/table_status.h"
#include "shared/ui/amount_text.h"

namespace casino::number_wheels {

/// The balance's two ways: "{0:0.00}", and after a rebet "{0:00.00}"; by its size from a trillion on.
inline std::string plainBalance(double value) {
    return formatBalance(value);
}
inline std::string paddedBalance(double value) {
    return formatBalance(value, true);
}

class WheelTable {
public:
    WheelTable(const WheelGame& game, const Limits& limits, double balance);
    WheelTable(const WheelTable&) = delete;
    WheelTable& operator=(const WheelTable&) = delete;

    TableStatus status;
    double betAmt = 0;  ///< the selected chip

    BetBoard& board() { return board_; }
    const BetBoard& board() const { return board_; }
    TopUp& topUp() { return board_.ledger().topUp; }
    const TopUp& topUp() const { return board_.ledger().topUp; }
    const SplitBalance& balance() const { return board_.balance(); }
    double stakeOn(int result) const { return board_.getBetAmtOnPos(spotOf(result)); }
    double paidNotSent() const { return board_.ledger().paidNotSent(); }
    bool showsChips() const { return board_.stakes() != Stakes::Kept || !status.hidesKeptChips; }
    bool canAffordRebet() const { return board_.ledger().coversRebet(); }
    std::string balanceText() const { return balanceFormat_(balance().total()); }
    std::string totalBetText() const;

    /// Only asks whether the round allows the action.
    Verdict admit(Action action) const;
    /// A touch that was `held` takes the spot's bet off instead.
    Verdict PlaceBet(int result, bool held);
    Verdict RemoveBet(int result);
    Verdict DoubleBet();
    Verdict OddEvenBet(Parity parity);
    /// A balance that is too small clears the table.
    Verdict Rebet();
    Verdict ClearAllBet();
    /// Done when there are bets that may be sent.
    Verdict checkSpin() const;

    void ClearAllBetOnTable();
    /// Drops the kept bets if the balance could not pay for them again, and says whether it did not. Where it
    /// `keepsLabel`, the total stays written until the next change of the stakes.
    bool checkNclearRebet(bool keepsLabel = false);

    /// The server's balance has every top-up in it, but knows nothing of stakes that were not sent.
    void SetBalanceAmout(double serverBalance, double unknownStakes = 0);
    /// The balance that settles a round: a top-up held since the result has the newer one.
    void settle(double resultBalance);
    /// Accepts the top-up on offer.
    void RefreshChips();
    void writeBalanceWith(std::string (*format)(double)) { balanceFormat_ = format; }

private:
    /// The last round's bets, where no rebet is on offer, are the next chip's: paid for again with it, or dropped
    /// when the balance cannot pay for them.
    void takeUpKeptBets();
    WheelSpot spotOf(int result) const;
    Verdict changed(Action action, const Refusals& refusals);

    const WheelGame& game_;
    Limits limits_;
    BetBoard board_;
    std::string (*balanceFormat_)(double) = plainBalance;
    /// What the total's label holds in place of the total, since the table was cleared.
    std::optional<std::string> heldTotal_ = "";
};

}  // namespace casino::number_wheels
