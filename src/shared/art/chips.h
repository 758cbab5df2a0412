// Casino chips. Each value has its colour, the same in every room.
#pragma once

#include <string>

#include "platform/graphics/canvas.h"

namespace casino {

/// The colour of the largest chip that does not exceed `amount`.
Color chipColor(double amount);

/// "50", "1K", "2.5K".
std::string chipText(double value);

/// With its shadow, which reaches a fifth of the radius further. An empty text leaves the middle free for a label.
void paintChip(Canvas& canvas, Vec2 center, double radius, Color color, std::string_view text);

/// Square. The same value gives the same sprite, so a board full of chips is painted once.
Sprite chipSprite(double value);
/// In the colour of `amount`, without a text: a room that has no chip of that value asks for one of its own.
Sprite blankChipSprite(double amount);

}  // namespace casino
