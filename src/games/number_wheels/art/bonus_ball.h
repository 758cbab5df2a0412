// The ball that bears a round's multiplier, on the hub and beside the wheel.
#pragma once

#include "platform/graphics/canvas.h"

namespace casino::number_wheels {

/// A coloured ball that bears the multiplier's text, around 0,0.
void paintBonusBall(Canvas& canvas, int bonus, double radius);

}  // namespace casino::number_wheels
