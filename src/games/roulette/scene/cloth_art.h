// What is printed on the cloth, and the marker that is set on the winning number.
#pragma once

#include "games/roulette/rules/layout.h"
#include "platform/graphics/canvas.h"
#include "shared/board/board_geometry.h"
#include "shared/board/board_print.h"

namespace casino::roulette {

void paintBoard(Canvas& canvas, const BoardGeometry& board, const Layout& layout);

}  // namespace casino::roulette
