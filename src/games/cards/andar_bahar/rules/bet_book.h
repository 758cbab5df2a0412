// The bets of an andar bahar seat: one record a side, in the order the sides were first staked, on the layer's ledger.
// After a round the records that went out stay kept and unpaid, so that Rebet can stake exactly them again.
#pragma once

#include <array>
#include <span>

#include "shared/seat/refusals.h"
#include "shared/seat/stake_book.h"

namespace casino::cards::andar_bahar {

enum class Side { Andar = 0, Bahar = 1 };

/// The most that a round's stakes may come to.
inline constexpr double kTableMaximum = 50000;
/// The least balance with which the table prompts and takes chips.
inline constexpr double kMinBet = 10;
inline constexpr std::array<double, 9> kChipValues{10, 20, 50, 100, 500, 1000, 3000, 5000, 10000};

class BetBook : public StakeBook<Side> {
public:
    explicit BetBook(double balance = 0) : StakeBook(balance) {}

    /// The shared checks of a chip: the table's maximum (`TableFull`), then the balance the server can cover
    /// (`ChipAboveBalance`); a chip that fails either stays off.
    Refusals place(Side side, double chip);
    /// Refunds what is paid and empties the table; kept stakes go unrefunded.
    void clear() { ledger_.clear(); }

    /// The last round's stakes are kept, and the balance is more than they come to.
    bool offersRebet() const { return stakes() == Stakes::Kept && totalBet() < stakeable(); }
    /// Pays for the kept stakes again; false, and nothing paid, when the balance is short.
    bool rebet() { return (stakes() != Stakes::Kept || totalBet() <= stakeable()) && ledger_.rebet(); }

    /// The paid stakes, from now on sent; nothing when none are paid.
    std::span<const Stake<Side>> send() { return ledger_.handOver(); }
    /// The round has been played: the win (gross) comes in, and what went out is kept for Rebet.
    void settle(double win);
    /// "refreshChips": the server's balance replaces the table's, chips down or not.
    void replaceBalance(double realchips) {
        unbooked_ = ledger_.paidNotSent();
        ledger_.takeBalance(realchips, 0);
    }
    /// What the balance counts that the server's does not: the chips that lay paid at the last top-up. It stays in
    /// the balance shown, but no chip is staked with it, for the server would refuse the round's stakes.
    double unbooked() const { return unbooked_; }

private:
    double stakeable() const { return balance().dBalance - unbooked_; }

    double unbooked_ = 0;
};

}  // namespace casino::cards::andar_bahar
