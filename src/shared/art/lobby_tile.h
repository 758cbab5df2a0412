// The picture of a room's lobby tile.
#pragma once

#include <string>

#include "platform/graphics/canvas.h"

namespace casino {

/// The lobby may put the rule icon over the top right corner.
inline constexpr Vec2 kTileSize{200, 172};

struct TileArt {
    std::string title;
    std::string badge;  ///< "TIMER", "TAKE WIN"; empty for a player-spun room.
    Color felt;
    Painter emblem;      ///< Paints the game, within `kTileSize`; the lowest third fades out behind the title.
    bool timed = false;  ///< Adds the clock: a lit frame, and a dial in the badge.
};

Sprite lobbyTile(TileArt art);

}  // namespace casino
