// What the rules windows of the four digit-wheel rooms say: the game, the board, the round and this house's payouts.
#pragma once

#include "shared/ui/modal_window.h"

namespace casino::digit_wheels {

Rules doubleChanceRules();
Rules doubleChanceTimerRules();
Rules tripleWheelRules();
Rules tripleWheelTimerRules();

}  // namespace casino::digit_wheels
