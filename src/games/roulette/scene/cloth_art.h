// What is printed on the cloth, and the marker that is set on the winning number.
#pragma once

#include "games/roulette/scene/board_geometry.h"
#include "platform/graphics/canvas.h"

namespace casino::roulette {

void paintBoard(Canvas& canvas, const BoardGeometry& board);
Sprite markerSprite(Vec2 size);

}  // namespace casino::roulette
