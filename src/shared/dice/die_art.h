// A die drawn flat: a rounded ivory cube face with its pips, or a die of colours, a rounded cube seen a little from
// above with its face of colour in front; a value that is none of the six shows a die that waits for its roll, with a
// question mark.
#pragma once

#include <array>
#include <optional>

#include "platform/graphics/canvas.h"

namespace casino {

struct DieLook {
    Color body = rgb(0xF6F1E4);
    Color edge = rgb(0xB9AE94);
    Color pips = rgb(0x17171C);
    Color ones = rgb(0xBB1F2C);  ///< the single pip, red as on most dice
    /// A die of colours in place of pips: face n shows colour n - 1 all over the cube; the waiting die keeps `body`.
    std::optional<std::array<Color, 6>> faceColors;
};

/// Paints `face` (1 to 6; anything else is the waiting die) over `area`, with a soft shadow outside it.
void paintDie(Canvas& canvas, const Rect& area, int face, const DieLook& look = {});

/// The same as a sprite of `size`, kept for each size, face and look, so a roll repaints nothing.
Sprite dieSprite(Vec2 size, int face, const DieLook& look = {});

}  // namespace casino
