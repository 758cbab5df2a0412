// The limits and payouts of a sic bo table as "BETDETAILS" and "PAYOUTDETAILS" tell them, and the practice house's.
#pragma once

#include <array>
#include <vector>

#include "games/dice/sicbo/rules/spots.h"
#include "shared/seat/practice_return.h"

namespace casino::dice::sicbo {

struct SpotLimits {
    double minimum = 0;
    double maximum = 0;

    bool operator==(const SpotLimits&) const = default;
};

/// The totals' limits are the game's own, whatever a reply says: 1 to 15 at either end, 150 at 10 and 11.
inline constexpr std::array<double, 14> kSumMaximum{15, 30, 50, 75, 110, 130, 150, 150, 130, 110, 75, 50, 30, 15};
inline constexpr double kSumMinimum = 1;

/// "BETDETAILS".
struct TableLimits {
    double tableMinimum = 2;  ///< "minbet": the least a round may stake
    double tableMaximum = 1000;
    /// By bet type, `OneDice` to `SmallBig`; the totals come from `kSumMaximum`.
    std::array<SpotLimits, 6> byType{};

    /// A spot's limits; the totals' from the game's table.
    SpotLimits of(const Spot& spot) const;
    bool operator==(const TableLimits&) const = default;
};

/// "PAYOUTDETAILS": what a winning stake is paid to one, the stake not included.
struct Payouts {
    std::array<double, 3> oneDice{};  ///< one, two and three dice showing the face
    double doubleDice = 0;            ///< "double"
    double pairCombination = 0;       ///< "anydouble"
    double triple = 0;
    double anyTriple = 0;
    double small = 0;
    double big = 0;
    std::vector<double> totals;  ///< by `Sum` position

    /// The payout a spot shows (a die's spot: one match).
    double of(const Spot& spot) const;
    /// What a winning stake of 1 returns on a roll, itself included; 0 where it loses.
    double returnOf(const Spot& spot, const Dice& dice) const;
    /// The rules window's list: the three one-die payouts, double, any double, triple, any triple, small, then
    /// every total. Big is not in it.
    std::vector<double> rulesList() const;
    bool operator==(const Payouts&) const = default;
};

/// The practice house's table.
const TableLimits& practiceLimits();
/// One die 1:1 to 3:1 by its matches, a double 12:1, a pair of faces 6:1, a triple 200:1, any triple 33:1, small and
/// big 1:1, and the totals from 68:1 at 4 and 17 down to 6.5:1 at 10 and 11.
const Payouts& practicePayouts();

/// What those pay back, of the 216 rolls of three dice: one die 199 (75 rolls show the face once and return 2, 15
/// twice and return 3, one three times and returns 4); a double 16 x 13 = 208; a pair 30 x 7 = 210; a triple 201; any
/// triple 6 x 34 = 204; small or big 105 x 2 = 210; the totals 4 to 10, and 17 down to 11, 3 x 69 = 207, 6 x 34 =
/// 204, 10 x 21 = 210, 15 x 14 = 210, 21 x 10 = 210, 25 x 8 = 200 and 27 x 7.5 = 202.5.
inline constexpr PracticeReturn kPracticeReturn{199.0 / 216, 210.0 / 216};

}  // namespace casino::dice::sicbo
