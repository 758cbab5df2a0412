// The table of scenes: the one place that knows every room.
#pragma once

#include <span>

#include "house/table.h"
#include "platform/scene/node.h"

namespace casino {

struct RoomScene {
    const char* room;  ///< The server's name for it, and the scene's.
    void (*build)(Node& root);
    Sprite (*tile)();             ///< Null for a room that the lobby does not list.
    house::TablePlan (*table)();  ///< How the practice server runs it.
};

std::span<const RoomScene> roomScenes();

}  // namespace casino
