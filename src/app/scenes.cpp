#include "app/scenes.h"

#include <vector>

namespace casino {

std::span<const RoomScene> roomScenes() {
    static const std::vector<RoomScene> scenes{
        // Roulette

        // Number wheels
    };
    return scenes;
}

}  // namespace casino
