// The autoplay controls beside the wheel: the toggle, its Stop, and the count.
#pragma once

#include "games/roulette/room.h"
#include "shared/table/auto_play.h"
#include "shared/table/button_row.h"

namespace casino::roulette {

struct AutoplayPanel {
    Toggle& toggle;
    Button& stopButton;  ///< hidden, in the toggle's place
    AutoPlayStepper stepper;
};

AutoplayPanel addAutoplayControls(Node& panel);

}  // namespace casino::roulette
