// Dice twister's cloth, its spots as the screen kit draws them, and its two lobby tiles. The spots are the rules'
// (`allSpots`): the art only places and paints them.
#pragma once

#include <array>

#include "games/dice/view/spot_table.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/node.h"

namespace casino::dice::twister {

/// Deep amber, so that no other table's felt is mistaken for it.
inline constexpr Color kTwisterFelt = rgb(0x7A3E14);

/// Where the table's parts stand, in stage units.
inline constexpr Rect kPastPanel{12, 66, 196, 190};
inline constexpr Rect kDiceTray{220, 66, 360, 190};
inline constexpr Rect kLimitsPanel{592, 66, 196, 190};
inline constexpr Rect kFacesRow{16, 266, 768, 72};
/// Far enough apart that two dice turned edge on as they roll do not touch.
inline constexpr std::array<Rect, 3> kDicePlaces{Rect{244, 116, 80, 80}, Rect{360, 116, 80, 80},
                                                 Rect{476, 116, 80, 80}};

/// Every spot of the table: the six faces, high/mid/low and even/odd/mix, and the sixteen totals.
SpotTable twisterSpotTable();

/// The panels, the tray and the captions under the spots.
void paintTwisterCloth(Canvas& canvas, const BoardFit& fit);

/// A soft gold frame around the row of faces, over the spots, tagged "straightbets" and hidden.
Node& addStraightBetsHighlight(Node& table, const BoardFit& fit);

Sprite diceTwisterTile();
Sprite diceTwisterTimerTile();

}  // namespace casino::dice::twister
