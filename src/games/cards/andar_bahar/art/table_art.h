// The andar bahar cloth: the house card's panel, the two rows and their spots, and the lobby tile.
#pragma once

#include "games/cards/andar_bahar/rules/bet_book.h"
#include "platform/graphics/canvas.h"

namespace casino::cards::andar_bahar {

/// The card tables' cloth.
inline constexpr Color kCardFelt = rgb(0x0E5A4A);
inline constexpr Color kAndarColor = rgb(0xE8A33D);
inline constexpr Color kBaharColor = rgb(0x5FA8E8);
/// A dealt card, in stage units: about 60 pixels high on an 800 x 636 screen.
inline constexpr double kCardWidth = 42;

Sprite houseAreaSprite(Vec2 size);
/// The row of one side, along which its cards are laid.
Sprite sideRowSprite(Vec2 size, Side side);
/// The part of the row that takes chips, with the side's name.
Sprite spotSprite(Vec2 size, Side side);
Sprite andarBaharTile();

}  // namespace casino::cards::andar_bahar
