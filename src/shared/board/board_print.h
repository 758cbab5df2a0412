// What a number board prints on its cloth, cell by cell, in the theme's ivory; each game chooses the colours.
#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/canvas.h"

namespace casino {

/// How high a text's capitals stand, as a share of its size.
inline constexpr double kCapitalHeight = 0.75;
/// The print of a number and of a box's caption on a board of that scale.
inline Font numberFont(double scale) {
    return {20 * scale};
}
Font captionFont(double scale);

/// An outlined cell or box.
void paintBoardBox(Canvas& canvas, const Rect& box);
/// A number on a plate of its colour, in an outlined cell.
void paintNumberCell(Canvas& canvas, const Rect& cell, std::string_view number, Color color, double scale);
/// A zero's part of the arrowhead that points left over `head`, the cells of all the zeros together.
void paintZeroCell(Canvas& canvas, const Rect& cell, const Rect& head, std::string_view number, Color color,
                   double scale);
/// A diamond of that colour in the middle of `box`.
void paintDiamond(Canvas& canvas, const Rect& box, Color color, double scale);
void paintBoxCaption(Canvas& canvas, std::string_view caption, Vec2 center, double scale);
/// The glowing frame that is set on the winning number.
Sprite markerSprite(Vec2 size);

/// Where `paint` prints its texts, each the box of its capitals as `metrics` measures them, in the painter's units.
/// Nothing is painted.
std::vector<Rect> printedTexts(const Painter& paint, const FontMetrics& metrics);

}  // namespace casino
