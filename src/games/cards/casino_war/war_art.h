// The casino war table's own pictures: the cloth's print, the spots, the deck, the war banner, the blank card and the
// lobby tile.
#pragma once

#include <string>

#include "platform/graphics/canvas.h"

namespace casino::cards::casino_war {

/// A deep red cloth, apart from every other family's.
inline constexpr Color kWarFelt = rgb(0x6B1A1E);

/// A round spot printed on the cloth, `caption` across it and `note` below in small letters.
Sprite spotSprite(Vec2 size, std::string caption, std::string note);
/// The dealer's and the player's card places, as outlines with their names.
Sprite cardPlaceSprite(Vec2 size, std::string caption);
/// The table's name and its chief payouts, printed on the cloth.
Sprite titleSprite(Vec2 size);
/// A shoe of face-down cards, where the cards come from.
Sprite deckSprite(Vec2 size);
/// "WAR!" in gold on a dark ribbon.
Sprite warBannerSprite(Vec2 size);
/// A card's face with nothing printed on it, as a name that is no card is dealt. Kept for each size, as the cards are.
Sprite blankCardSprite(Vec2 size);

Sprite casinoWarTile();

}  // namespace casino::cards::casino_war
