// What the practice house pays at dice twister, which it tells in "PAYOUTDETAILS", and what that pays back.
#pragma once

#include <array>

#include "games/dice/twister/rules/twister_game.h"
#include "shared/seat/practice_return.h"

namespace casino::dice::twister {

/// What a winning stake returns, itself included: a face shown once, twice or three times; high, mid, low; all even,
/// all odd, a mix; and each total from 3 to 18.
inline constexpr std::array kFaceReturns{2.0, 3.0, 4.0};
inline constexpr std::array kHiMidLowReturns{2.5, 3.75, 2.5};
inline constexpr std::array kEvenOddReturns{7.5, 7.5, 1.25};
inline constexpr std::array kTotalReturns{200.0, 67.0, 33.5, 20.0, 13.5, 9.5,  8.0,  7.5,
                                          7.5,   8.0,  9.5,  13.5, 20.0, 33.5, 67.0, 200.0};
static_assert(kTotalReturns.size() == kTotals);

/// Of the 216 rolls of three dice: a face 199 (75 rolls show it once, 15 twice, one three times); high and low each
/// 81 x 2.5, mid 54 x 3.75, all even and all odd each 27 x 7.5, a mix 162 x 1.25, all 202.5; the totals 3 to 10, and
/// 18 down to 11, 1 x 200, 3 x 67 = 201, 6 x 33.5 = 201, 10 x 20 = 200, 15 x 13.5 = 202.5, 21 x 9.5 = 199.5,
/// 25 x 8 = 200 and 27 x 7.5 = 202.5.
inline constexpr PracticeReturn kPracticeReturn{199.0 / 216, 202.5 / 216};

}  // namespace casino::dice::twister
