#pragma once

#include "drive/driver.h"

namespace casino {

/// What a frame of a table costs at the least: a bare loop on SDL's software renderer at 800x636 that draws one
/// full-screen picture, one turning 320-pixel wheel and 200 chips.
FrameTimes measureFloor();

}  // namespace casino
