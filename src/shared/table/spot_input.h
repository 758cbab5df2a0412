// How a bet spot takes the player's chips.
#pragma once

namespace casino {

enum class SpotInput {
    Click,
    PressAndRepeat,  ///< on the press, and again every half second while the spot is held
};

}  // namespace casino
