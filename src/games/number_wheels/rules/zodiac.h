// The zodiac wheel: twelve signs, numbered as the server numbers them, with Libra as 0.
#pragma once

#include "games/number_wheels/rules/wheel_game.h"

namespace casino::number_wheels {

extern const WheelGame kZodiac;

}  // namespace casino::number_wheels
