// Puts the client and the practice server together from their parts.
#pragma once

#include "app/settings.h"
#include "house/house.h"
#include "platform/scene/engine.h"

namespace casino {

/// Gives the engine its settings, assets and scenes, and asks for the boot scene.
void installApp(Engine& engine, const Settings& settings);

/// Opens a table for every room, listed in the order of the lobby's catalogue.
void openTables(house::House& house);

}  // namespace casino
