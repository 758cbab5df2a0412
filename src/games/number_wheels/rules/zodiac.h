// The zodiac wheel: twelve signs, numbered as the server numbers them, with Libra as 0.
#pragma once

#include "games/number_wheels/rules/limits.h"
#include "games/number_wheels/rules/wheel_game.h"

namespace casino::number_wheels {

extern const WheelGame kZodiac;

inline constexpr std::array<double, 6> kSixChips{2, 5, 10, 50, 100, 500};
inline constexpr Limits kZodiacLimits{kSixChips};

}  // namespace casino::number_wheels
