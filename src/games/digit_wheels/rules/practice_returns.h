// What the practice house returns on a winning bet of the digit games, the stake included; the rules windows quote it.
#pragma once

#include "games/digit_wheels/rules/digit_game.h"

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

}  // namespace casino::digit_wheels
