// The chips that the four rooms offer, and how much a cell and a table take. The rooms and the house name the same.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "games/digit_wheels/rules/digit_game.h"
#include "shared/seat/refusals.h"
#include "shared/seat/stake_ledger.h"

namespace casino::digit_wheels {

inline constexpr std::array<double, 9> kChips{2, 5, 10, 20, 50, 100, 500, 1000, 3000};
/// The chip pictures that a stake is piled from, which stop at 1000.
inline constexpr std::array<double, 8> kStackChips{2, 5, 10, 20, 50, 100, 500, 1000};
/// A stake as a pile of those chips, largest first; what is left below 2, or nothing at all, is one chip of 2.
std::vector<double> stackOf(double amount);
inline constexpr int kCellMinimum = 2;
/// The least that Spin sends: the balance and the stake together.
inline constexpr double kMinimumToSpin = 2;
/// A random set is held to this total in every room, whatever the room's own maximum.
inline constexpr double kRandomSetMaximum = 300000;

struct DigitLimits {
    int digits = 0;   ///< a digit cell: double chance's inner and outer, the triple wheel's units
    int numbers = 0;  ///< a two-digit number, summed over its straight and group stakes; and its rows and columns
    int triples = 0;  ///< a three-digit number, its rows and columns
    double tableMaximum = 0;

    /// What a cell of this type takes at most.
    int cellMaximum(const DigitGame& game, int bettype) const;
};

inline constexpr DigitLimits kDoubleChanceLimits{.digits = 50000, .numbers = 1000, .tableMaximum = 200000};
inline constexpr DigitLimits kDoubleChanceTimerLimits = kDoubleChanceLimits;
inline constexpr DigitLimits kTripleWheelLimits{
    .digits = 10000, .numbers = 1000, .triples = 100, .tableMaximum = 300000};
inline constexpr DigitLimits kTripleWheelTimerLimits{
    .digits = 10000, .numbers = 1000, .triples = 100, .tableMaximum = 3000000};

/// The cell of a board, with its limits: `position` as `Cell::position`.
Cell cellOf(const DigitGame& game, const DigitLimits& limits, int bettype, int position, int hundred = 0);

/// One entry of "MD": a stake on a wire type at a position.
struct WireSpot {
    int bettype = 0;
    std::string betpos;

    bool operator==(const WireSpot&) const = default;
};
using WireBet = Stake<WireSpot>;

/// What a server holds a round's stakes to, all that was sent for it together: each position's sum within its cell's
/// limits, and the whole within the table's. Every limit passed, with its amount; empty when all is well.
Refusals roundRefusals(const DigitGame& game, const DigitLimits& limits, std::span<const WireBet> stakes);

}  // namespace casino::digit_wheels
