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

/// A program that runs on the device alone, with no room and no server: no screen opens it, and the driver's `join`
/// loads it.
struct LocalScene {
    const char* name;
    void (*build)(Node& root);
};

std::span<const LocalScene> localScenes();

}  // namespace casino
