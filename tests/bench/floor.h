#pragma once

#include "drive/driver.h"

namespace casino {

/// What a frame of a table costs at the least: a bare loop on SDL's software renderer that draws one full-screen
/// picture, one turning 320-unit wheel and 200 chips, on the stage of 800 x 636 units scaled to the screen as the
/// scenes are.
FrameTimes measureFloor(int width, int height, int frames);

}  // namespace casino
