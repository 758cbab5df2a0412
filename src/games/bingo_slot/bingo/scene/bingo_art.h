// The bingo table's own pictures: the tickets, the daubers that mark a cell, the reels' frame, the bonus plane's
// faces, the stars and the lobby tile.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/graphics/canvas.h"

namespace casino::bingo_slot::bingo {

/// A deep indigo cloth, apart from every other family's.
inline constexpr Color kBingoFelt = rgb(0x26245E);

/// The colour of ticket n's header (0 to 5).
Color ticketColor(int index);

/// A paper ticket of five by five cells under a coloured header with its number; `grid` is where the cells lie.
Sprite ticketSprite(Vec2 size, int index, const Rect& grid);
/// The round mark on a cell; its image is tinted white, and green while the cell blinks.
Sprite dauberSprite(Vec2 size);
/// The window frame of the six reels, with the column letters above them.
Sprite reelPanelSprite(Vec2 size, const std::array<Rect, 6>& windows);
/// The bonus plane's two faces, and the strip of both that scrolls past.
Sprite planeFace(Vec2 size, bool bonus);
Sprite planeStrip(Vec2 size);
Sprite starSprite(Vec2 size, bool red);
/// The star of the double-up, an outline in gold.
Sprite devupSprite(Vec2 size);
/// A phone with an arrow into it.
void paintDownloadIcon(Canvas& canvas, Vec2 size);
/// The faces of the older five-plane reel: the numbers 1 to 24, a blank, then the five column letters.
std::vector<Sprite> animatedFaces(Vec2 size);

Sprite bingoTile();

}  // namespace casino::bingo_slot::bingo
