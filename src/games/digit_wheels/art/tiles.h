// The lobby tiles of the four digit-wheel rooms: the rings of digits that each game turns, and for a timed room the
// round's countdown around them.
#pragma once

#include "platform/graphics/canvas.h"

namespace casino::digit_wheels {

Sprite doubleChanceTile();
Sprite doubleChanceTimerTile();
Sprite tripleWheelTile();
Sprite tripleWheelTimerTile();

}  // namespace casino::digit_wheels
