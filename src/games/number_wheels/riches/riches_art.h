// How the wheel of riches looks: its slots, its board, the bonus reel's pictures, the count wheel and the lobby tile.
#pragma once

#include <string>

#include "platform/graphics/canvas.h"
#include "shared/board/board_geometry.h"
#include "shared/number_wheel/wheel_slots.h"

namespace casino::number_wheels::riches {

Color resultColor(int result);
/// The result as the result column writes it, in its colour.
std::string resultMarkup(int result);
WheelSlots richesSlots();

/// The numbers and the outside spots, as the geometry places them.
void paintRichesBoard(Canvas& canvas, const BoardGeometry& board);

/// A picture of the bonus reel, for a multiplier such as "10".
void paintMultiplier(Canvas& canvas, std::string_view value, const Rect& rect);
/// The count wheel's segments, clockwise from the top, each the number of free spins it gives.
inline constexpr std::array<int, 8> kCountSegments{2, 4, 3, 5, 2, 3, 4, 5};
void paintCountWheel(Canvas& canvas, double radius);

Sprite richesTile();

}  // namespace casino::number_wheels::riches
