// The zodiac wheel: twelve signs, player-spun with an automatic run that pays for each round, or timed by the zones.
#pragma once

#include "games/number_wheels/round/auto_spin_wheel.h"
#include "games/number_wheels/round/zone_timed_wheel.h"

namespace casino::number_wheels {

struct RWLogic final : AutoSpinWheel {
    RWLogic(Node& node, WheelTableView& view);
    static const WheelRoom& data();
};

struct RWTimerLogic final : ZoneTimedWheel {
    RWTimerLogic(Node& node, WheelTableView& view);
    static const WheelRoom& data();
};

}  // namespace casino::number_wheels
