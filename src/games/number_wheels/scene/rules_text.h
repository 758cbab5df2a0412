// What a room's rules window says.
#pragma once

#include "games/number_wheels/room.h"
#include "shared/ui/modal_window.h"

namespace casino::number_wheels {

Rules rulesOf(const WheelRoom& room);

}  // namespace casino::number_wheels
