// The bets on a number wheel's table and the balance that pays for them. No nodes, no clock, any number of spots.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/number_wheels/rules/refusals.h"
#include "shared/table/split_balance.h"

namespace casino::number_wheels {

struct Spot {
    int bettype = 0;
    std::string betpos;
    int minBetLimit = 0;
    int maxBetLimit = 0;

    bool operator==(const Spot&) const = default;
};

struct Bet {
    Spot spot;
    double amount = 0;
};

/// The bets on a table are all in the same one of these states.
enum class Stakes {
    Paid,  ///< taken from the balance and still the player's to change; an empty table counts as paid
    Sent,  ///< with the server
    Kept,  ///< played, and remembered for a rebet that would pay for them again
};

/// The operations that change bets leave stakes alone unless they are paid.
class BetBoard {
public:
    BetBoard(SplitBalance& balance, double maxTotalBetLimit);

    /// One record a spot, in the order of placing.
    std::span<const Bet> allBets() const { return bets_; }
    Stakes stakes() const { return stakes_; }
    double totalBet() const;
    double getBetAmtOnPos(const Spot& spot) const;

    /// Puts a whole chip on the spot, or none of it.
    Refusals AddBetRecord(const Spot& spot, double chip);

    /// Takes the spot's whole bet back. False when there was none.
    bool RemoveBet(const Spot& spot);
    Refusals DoubleBet();

    /// Whether the odd/even shortcut may go on to put the chip on each of these spots.
    Refusals checkOddEvenBet(std::span<const Spot> spots, double chip) const;

    /// Pays for the kept bets again. False when the balance is too small.
    bool Rebet();

    /// Only paid stakes go back to the balance.
    void ClearAllBetOnTable();

    /// The paid bets, which from now on count as sent.
    std::span<const Bet> send();

    /// The server did not play the sent bets: they are the player's again.
    void takeBack();

    /// A round's result has come. Whatever lies on the table is from now on only kept.
    void play();

private:
    Refusals checkValidness(const Spot& spot, double chip) const;
    void pay(Bet& bet, double amount);

    SplitBalance& balance_;
    double maxTotalBetLimit_;
    std::vector<Bet> bets_;
    Stakes stakes_ = Stakes::Paid;
};

}  // namespace casino::number_wheels
