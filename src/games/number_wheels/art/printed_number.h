// The family's numbers as the wheels, boards and strips print them.
#pragma once

#include <string>

#include "platform/graphics/canvas.h"

namespace casino::number_wheels {

inline constexpr Color kPrint = rgb(0xFFFCF3);

/// With a soft shadow under it.
void paintPrintedNumber(Canvas& canvas, const std::string& text, Vec2 center, double size);
/// The same on a wheel's slot, where it may stand upside down: a 6 and a 9 get a bar under them.
void paintSlotNumber(Canvas& canvas, const std::string& text, Vec2 center, double size);

}  // namespace casino::number_wheels
