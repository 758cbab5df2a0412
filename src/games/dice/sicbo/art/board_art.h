// The sic bo table's pictures: the cloth with its dice tray, each spot's face, and the two lobby tiles.
#pragma once

#include "games/dice/sicbo/rules/spots.h"
#include "games/dice/view/spot_table.h"
#include "platform/graphics/canvas.h"

namespace casino::dice::sicbo {

/// The felt of both rooms.
inline constexpr Color kSicBoFelt = rgb(0x7A1F2E);
inline constexpr Color kSicBoTimerFelt = rgb(0x5A1E4E);

/// What is printed on the cloth under the spots: the dice tray and the board's frame, in stage units.
void paintCloth(Canvas& canvas, Color felt, const BoardFit& fit);
/// A spot's face over `area`, from 0,0: its dice, its total, or its name, clear of its stake room.
void paintSpot(Canvas& canvas, const Rect& area, const Spot& spot, Color felt);
/// Where a spot of `size` shows its stake: beside its dice or its name, or under them where the spot is narrow.
Rect stakeRoom(const Spot& spot, Vec2 size);

Sprite sicBoTile();
Sprite sicBoTimerTile();

}  // namespace casino::dice::sicbo
