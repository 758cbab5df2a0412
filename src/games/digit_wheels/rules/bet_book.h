// The bets on a digit board: one record list on the seat's ledger. The chips, the hover stakes and the wire list are
// read off it; nothing else holds a stake. No nodes, no clock.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/digit_wheels/rules/digit_game.h"
#include "games/digit_wheels/rules/limits.h"
#include "shared/seat/stake_book.h"

namespace casino::digit_wheels {

/// A record: the cell type and limit of its first chip, and where it lies. Records merge on position and table type
/// alone, so a chip on a number raises the record a row left there, which keeps its type.
struct DigitSpot {
    int bettype = 0;
    std::string betpos;  ///< decimal, without leading zeros
    int maxbetlimit = 0;
    int tableType = 0;  ///< "tablebettype" in double chance, "tbettype" in the triple wheel
    int rng = -1;       ///< the hundred shown when a three-digit record was made; -1 for the others

    bool operator==(const DigitSpot& other) const { return betpos == other.betpos && tableType == other.tableType; }
};

using DigitStake = Stake<DigitSpot>;
using DigitLedger = StakeLedger<DigitSpot>;

/// The record a chip on this cell makes, at `number` (a group cell's numbers are its own).
DigitSpot spotOf(const Cell& cell, int number);

class BetBook : public StakeBook<DigitSpot> {
public:
    BetBook(const DigitGame& game, double balance) : StakeBook(balance), game_(&game) {}

    const DigitGame& game() const { return *game_; }
    using StakeBook::ledger;
    DigitLedger& ledger() { return ledger_; }
    std::span<const DigitStake> records() const { return ledger_.records(); }

    /// The record at a position of one table type, if any.
    const DigitStake* recordAt(int number, int tableType) const;
    /// The stake on a position of one table type: what the chip on that cell shows.
    double chipOn(int number, int tableType) const {
        return ledger_.on({.betpos = std::to_string(number), .tableType = tableType});
    }
    /// The stakes of records of this bet type on this number.
    double ofType(int bettype, int number) const;
    /// The stake that the cell's hover tells: its own, or a triple-wheel row's or column's ten numbers together.
    double hoverStake(const Cell& cell) const;

    /// The "MD" list: records folded to their wire types; the unsummed ones in record order, then one entry a
    /// position of each summed type, in order of first appearance.
    std::vector<WireBet> wireList() const;

private:
    const DigitGame* game_;
};

}  // namespace casino::digit_wheels
