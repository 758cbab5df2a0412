// The dice colour table's pictures: the felt, the colour spots and their lights, the dice tray and the outcome banners.
// Every colour comes from the face table, so a spot cannot disagree with the die that wins it.
#pragma once

#include <string>

#include "platform/graphics/canvas.h"

namespace casino::dice::colour {

inline constexpr Color kColourFelt = rgb(0x2B3F66);

/// Spot `face` (1 to 6), in its colour, with its name and what it returns.
Sprite colourSpotSprite(Vec2 size, int face);
/// The light over a spot whose colour came up.
Sprite spotLightSprite(Vec2 size);
/// Where the dice land, with the table's name at its left.
Sprite trayPrint(Vec2 size, double diceFrom);
/// "TRY AGAIN" or "YOU WIN".
Sprite outcomeBanner(Vec2 size, bool won);

}  // namespace casino::dice::colour
