// The court cards and the joker.
#pragma once

#include "platform/graphics/canvas.h"
#include "shared/art/suit_art.h"

namespace casino {

enum class Court { Jack, Queen, King };

/// "J", "Q" or "K".
const char* courtLetter(Court court);

/// Whole cards, for a rectangle of about 5 by 7.
void paintCourtCard(Canvas& canvas, const Rect& card, Court court, Suit suit);
void paintJokerCard(Canvas& canvas, const Rect& card);

/// The bust alone, `height` high and about four fifths as wide, its hem centred on `foot`.
void paintCourtFigure(Canvas& canvas, Vec2 foot, double height, Court court, Suit suit);

/// The joker's cap alone, as his mark; `size` is its width.
void paintJokerCap(Canvas& canvas, Vec2 center, double size);

}  // namespace casino
