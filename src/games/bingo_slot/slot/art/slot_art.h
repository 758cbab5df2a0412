// The card slot's own pictures: the cabinet around the reels, the payline, the payout panel's rows and the lobby tile.
#pragma once

#include "platform/graphics/canvas.h"

namespace casino::bingo_slot::slot {

/// A deep indigo cloth, apart from every other family's.
inline constexpr Color kSlotFelt = rgb(0x2A1F5C);

/// The cabinet: a dark, gold-edged frame around `window` (in the sprite's own units), with the three lanes and the
/// payline's arrows either side.
Sprite cabinetSprite(Vec2 size, const Rect& window, double laneWidth, double laneGap);
/// The payline across the window, drawn over the cards.
Sprite paylineSprite(Vec2 size);
/// What the win panel shows under its amount: three cards fanned, faint, in gold, with a suit on each.
Sprite winEmblemSprite(Vec2 size);

Sprite slotTile();

}  // namespace casino::bingo_slot::slot
