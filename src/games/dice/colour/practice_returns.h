// The dice colour table's spots and limits, which the table and the practice house both go by, and what the house
// pays, which the rules window quotes.
#pragma once

#include <array>
#include <string_view>

#include "games/dice/colour/colour_faces.h"
#include "shared/seat/practice_return.h"

namespace casino::dice::colour {

/// Records carry the spot's type, `STRAIGHT` = 0, plus 1.
inline constexpr int kBetType = 1;
inline constexpr double kMaxTotalBetLimit = 10000;
/// Spots that may hold stakes at once.
inline constexpr int kMaxStraightBets = 6;
/// The least and the most one colour takes: the least is the smallest chip.
inline constexpr int kSpotMinimum = 1;
inline constexpr int kSpotMaximum = 2000;
inline constexpr std::array<double, 8> kChipValues{1, 5, 10, 25, 100, 500, 1000, 3000};

/// A spot's "betpos" is its colour's face, "1" to "6".
inline constexpr std::array<std::string_view, 6> kSpotPositions{"1", "2", "3", "4", "5", "6"};

/// What a stake on a colour returns, itself included, when the colour shows on `count` of the three dice.
constexpr double returnsFor(int count) {
    return count <= 0 ? 0 : 1 + count;
}

/// Of the 216 rolls of three dice, a colour shows once on 75, twice on 15 and three times on one: 75 x 2 + 15 x 3 +
/// 4 = 199, whichever colour is staked.
inline constexpr PracticeReturn kPracticeReturn{199.0 / 216, 199.0 / 216};

}  // namespace casino::dice::colour
