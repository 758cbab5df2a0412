// The blackjack table's own pictures: the print on the felt, the shoe and the tray, the spots, the result badges, the
// arrow over the hand on turn and the lobby tile.
#pragma once

#include "games/cards/blackjack/rules/hands.h"
#include "platform/graphics/canvas.h"

namespace casino::cards::blackjack {

inline constexpr Color kBlackjackFelt = rgb(0x0F5E4A);

/// Where the shoe and the tray stand for a table spread that much wider than the stage: they move out to the sides.
Vec2 shoeCenter(double spread);
Vec2 trayCenter(double spread);
/// The felt's print in the stage's units: the rail, which runs on beyond the stage's sides, the arc of texts, the
/// dealer's place, the shoe and the tray. A spread widens the rail and the line between the shoe and the tray.
void paintTablePrint(Canvas& canvas, double spread);
/// A betting circle, `size` square.
Sprite spotSprite(Vec2 size, bool lit);
/// "BLACKJACK", "PUSH", "WIN", "LOSE" or "BUST" on a badge of its colour.
Sprite resultSprite(BJResult result, Vec2 size);
/// Points down.
Sprite arrowSprite(Vec2 size);
Sprite blackjackTile();

}  // namespace casino::cards::blackjack
