// The table of scenes: the one place that knows every room.
#pragma once

#include <span>

#include "house/table.h"
#include "platform/scene/node.h"
#include "session/room_traits.h"

namespace casino {

struct RoomScene {
    const char* room;  ///< The server's name for it, and the scene's.
    void (*build)(Node& root);
    Sprite (*tile)();             ///< Null for a room that the lobby does not list.
    house::TablePlan (*table)();  ///< How the practice server runs it.
    /// What the session and the table's frame read of it by name (`RoomTraitsByName`).
    RoomTraits traits;
    /// False for a program that no lobby tile reaches and that takes no chips from a rack: the tests that stake chips
    /// in every room (the honest soak, the layout check, the benchmark) pass it by, and its own tests play it.
    bool hasChipRack = true;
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
