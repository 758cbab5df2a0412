// What the practice house returns on a winning bet of the digit games, the stake included; the rules windows quote it.
#pragma once

#include "games/digit_wheels/rules/digit_game.h"
#include "shared/seat/practice_return.h"

namespace casino::digit_wheels {

/// A bet that names one digit of the result returns 9 times its stake, one on two digits 90 times and one on all three
/// 900 times, before the multiplier.
constexpr double practiceReturn(int digits) {
    double returns = 9;
    while (--digits > 0) returns *= 10;
    return returns;
}

/// The digits of a result that a stake sent as `wireType` names.
constexpr int digitsNamed(const DigitGame& game, int wireType) {
    if (game.game == Game::DoubleChance) return wireType == dc::kNumber ? 2 : 1;
    return wireType == tw::kTriple ? 3 : wireType == tw::kPair ? 2 : 1;
}

/// The multiplier of the round's bonus index: 0 "N", 1 "2X", 2 "3X".
constexpr int multiplierOf(int bonusIndex) {
    return bonusIndex + 1;
}

/// What a win is multiplied by over many rounds at the practice house: double chance draws 2X in 4 rounds of a hundred
/// and 3X in 2, the triple wheel 2X in 5.
inline constexpr double kDoubleChanceMultiplier = 1 + 0.04 * 1 + 0.02 * 2;
inline constexpr double kTripleWheelMultiplier = 1 + 0.05 * 1;

/// A bet on d digits wins once in 10^d rounds and returns 9 x 10^(d - 1), so that every bet comes back over many
/// rounds as 0.9 of its stake, times the multiplier.
inline constexpr PracticeReturn kDoubleChanceReturn{0.9 * kDoubleChanceMultiplier, 0.9 * kDoubleChanceMultiplier};
inline constexpr PracticeReturn kTripleWheelReturn{0.9 * kTripleWheelMultiplier, 0.9 * kTripleWheelMultiplier};

}  // namespace casino::digit_wheels
