// The family's numbers as the wheels and boards print them, and the coloured tile under a spot or a strip cell.
#pragma once

#include <string>

#include "platform/graphics/canvas.h"

namespace casino::number_wheels {

inline constexpr Color kPrint = rgb(0xFFFCF3);

/// With a soft shadow under it.
void paintPrintedNumber(Canvas& canvas, const std::string& text, Vec2 center, double size);
/// The same on a wheel's slot, where it may stand upside down: a 6 and a 9 get a bar under them.
void paintSlotNumber(Canvas& canvas, const std::string& text, Vec2 center, double size);
/// Lighter at its top, `darken` darker at its foot.
void paintColorTile(Canvas& canvas, Color color, const Rect& rect, double corner, double darken);

}  // namespace casino::number_wheels
