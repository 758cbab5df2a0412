// How the zodiac wheel pictures its signs.
#pragma once

#include "games/number_wheels/art/game_art.h"

namespace casino::number_wheels {

extern const GameArt kZodiacArt;

/// A sign's glyph, drawn in lines that fit a square of `size` around `center`.
void paintSignGlyph(Canvas& canvas, int sign, Vec2 center, double size, Color ink);

}  // namespace casino::number_wheels
