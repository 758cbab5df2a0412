// The mini flush table's cloth: an oval table with its rail, the dealer's place, the seats' places and the pot's ring.
#pragma once

#include <vector>

#include "platform/graphics/canvas.h"

namespace casino::cards::mini_flush {

/// The room around the table, darker than its cloth.
inline constexpr Color kFloor = rgb(0x1B1838);

/// Where the table's places stand, in stage units, once its sides have moved out by `spread` between them.
struct TablePrint {
    double spread = 0;
    Rect dealer;              ///< where the dealer's three cards lie
    std::vector<Rect> seats;  ///< where each player's three cards fan out
    Rect pot;
};

/// The table on a picture `print.spread` wider than the stage, whose left edge lies at -spread/2: the table's ends
/// move out by half the spread each, so that the seats at its sides stay on its rail.
Sprite tableSprite(const TablePrint& print);

}  // namespace casino::cards::mini_flush
