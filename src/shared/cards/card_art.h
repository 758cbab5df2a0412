// The pictures of the cards: every face, and the four backs apart from each other.
#pragma once

#include <vector>

#include "shared/art/atlas.h"
#include "shared/cards/card_code.h"

namespace casino {

/// A card's height over its width: a card 42 wide is 66 high.
inline constexpr double kCardAspect = 66.0 / 42;

/// Paints the card over `card`, at any size. The corner index (the rank over its suit, at the top left and upside
/// down at the bottom right) is a third of the width high, so it still reads on a card 60 pixels high.
void paintPlayingCard(Canvas& canvas, const Rect& card, const CardCode& code);

/// The card as a picture `size` large (the painter runs at the window's resolution, so ask for the size it shows
/// at). Kept, so asking again for the same card and size gives the same picture.
Sprite cardSprite(const CardCode& code, Vec2 size);

/// Every face under both its names ("ST" and "S10" alike) and the four backs, for a scene's `SpriteManager`.
std::vector<NamedSprite> cardSprites(Vec2 size);

}  // namespace casino
