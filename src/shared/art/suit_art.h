// The four suits of playing cards.
#pragma once

#include "platform/graphics/canvas.h"

namespace casino {

enum class Suit { Club, Spade, Heart, Diamond };

bool isRed(Suit suit);

/// The suit's red or black, as it is printed on a card.
Color suitInk(Suit suit);

/// `size` is the pip's height.
void paintSuit(Canvas& canvas, Suit suit, Vec2 center, double size, Color color);

}  // namespace casino
