// The pictures of the digit games, painted in code: the felts, the rings of digits, the board's cells and the
// multiplier pictures.
#pragma once

#include <string_view>

#include "platform/graphics/canvas.h"

namespace casino::digit_wheels {

inline constexpr Color kDoubleChanceFelt = rgb(0x173E6B);
inline constexpr Color kTripleWheelFelt = rgb(0x5A2352);

/// A ring of the digits 0 to 9, clockwise from 0 at the top, between the two radii around 0,0. `tone` colours the
/// ring: rings of one set differ.
void paintDigitRing(Canvas& canvas, double outerRadius, double innerRadius, Color tone);

/// A number cell's plate, or a header's, which `arrow` marks as a row (pointing right) or a column (pointing down).
enum class HeaderArrow { None, Row, Column };
void paintCellPlate(Canvas& canvas, const Rect& cell, Color plate, HeaderArrow arrow);

/// "N", "2X", "3X": a disc with the name on it, of the size of `area`.
void paintMultiplier(Canvas& canvas, const Rect& area, std::string_view name);

/// A gold coin of that radius around 0,0.
void paintCoin(Canvas& canvas, double radius);

}  // namespace casino::digit_wheels
