// The bets on a number wheel's table: the seat's ledger, with the family's limits and its odd/even shortcut. No nodes,
// no clock, any number of spots.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/number_wheels/rules/refusals.h"
#include "shared/seat/stake_book.h"

namespace casino::number_wheels {

struct WheelSpot {
    int bettype = 0;
    std::string betpos;
    int minBetLimit = 0;
    int maxBetLimit = 0;

    bool operator==(const WheelSpot&) const = default;
};

using Bet = Stake<WheelSpot>;
using WheelLedger = StakeLedger<WheelSpot>;

/// The operations that change bets leave stakes alone unless they are paid.
class BetBoard : public StakeBook<WheelSpot> {
public:
    BetBoard(double balance, double maxTotalBetLimit);

    using StakeBook::ledger;
    WheelLedger& ledger() { return ledger_; }

    /// One record a spot, in the order of placing.
    std::span<const Bet> allBets() const { return ledger_.records(); }
    double getBetAmtOnPos(const WheelSpot& spot) const { return ledger_.on(spot); }

    /// Puts a whole chip on the spot, or none of it.
    Refusals AddBetRecord(const WheelSpot& spot, double chip);

    /// Takes the spot's whole bet back. False when there was none.
    bool RemoveBet(const WheelSpot& spot) { return ledger_.remove(spot).has_value(); }
    Refusals DoubleBet();

    /// Whether the odd/even shortcut may go on to put the chip on each of these spots.
    Refusals checkOddEvenBet(std::span<const WheelSpot> spots, double chip) const;

    /// Pays for the kept bets again. False when the balance is too small.
    bool Rebet() { return ledger_.rebet(); }

    /// Only paid stakes go back to the balance.
    void ClearAllBetOnTable() { ledger_.clear(); }

    /// The paid bets, which from now on count as sent.
    std::span<const Bet> send() { return ledger_.handOver(); }

    /// The kept bets, which go out again unpaid and from now on count as sent.
    std::span<const Bet> resend() { return ledger_.handOverKept(); }

    /// The server did not play the sent bets: they are the player's again.
    void takeBack() { ledger_.takeBack(); }

    /// A round's result has come. Whatever lies on the table is from now on only kept.
    void play() { ledger_.keep(); }

    /// The four checks of a chip, against the table as it stands.
    Refusals checkValidness(const WheelSpot& spot, double chip) const;

private:
    double maxTotalBetLimit_;
};

}  // namespace casino::number_wheels
