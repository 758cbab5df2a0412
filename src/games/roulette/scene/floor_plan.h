// Where the parts of a roulette table stand.
#pragma once

#include "games/roulette/room.h"
#include "games/roulette/scene/screen_fit.h"

namespace casino::roulette {

/// In stage units. The panels keep their sizes on every screen; the board and the racetrack stretch.
struct FloorPlan {
    Rect wheel;
    double wheelScale = 1;
    Rect strip;
    Rect side;  ///< the countdown or the autoplay controls
    Rect result;
    Rect closeUp;
    double panelWings = 0;  ///< how far the panels' glass reaches beyond their content on each side
    Rect racetrack;
    Rect board;
    Rect alert;
};

FloorPlan floorPlan(const RouletteRoom& room, const ScreenFit& fit, double visibleWidth);

}  // namespace casino::roulette
