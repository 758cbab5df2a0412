/*
 * Builds the plain tile first, then layers the spot's inner outline and chip ring on top of it.
 */
#include "games/number_wheels/art/game_art.h"

namespace casino::number_wheels {

void paintResultTile(Canvas& canvas, Color color, const Rect& rect, double corner) {
    canvas.fill(Path::roundRect(rect, corner), Paint::vertical(rect, color.lighter(0.12), color.darker(0.38)));
    canvas.stroke(Path::roundRect(rect.inset(0.5), corner), kWhite.withAlpha(0.28), 1);
}

void paintSpotTile(Canvas& canvas, Color color, const Rect& rect, Vec2 chipPlace, double chipRadius) {
    paintResultTile(canvas, color, rect, kSpotCorner);
    canvas.stroke(Path::roundRect(rect.inset(4), kSpotCorner - 3), kWhite.withAlpha(0.16), 1);
    // chipPlace counts from the tile's top left corner, not its middle, so the ring moves with the
    // tile.
    const Path ring = Path::circle(rect.origin() + chipPlace, chipRadius);
    canvas.fill(ring, kBlack.withAlpha(0.2));
    canvas.stroke(ring, kWhite.withAlpha(0.3), 1);
}

}  // namespace casino::number_wheels
