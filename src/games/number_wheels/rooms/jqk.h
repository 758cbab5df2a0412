// The card wheel: twelve court cards and a joker.
#pragma once

#include "games/number_wheels/round/auto_spin_wheel.h"
#include "games/number_wheels/round/zone_timed_wheel.h"

namespace casino::number_wheels {

struct JQKLogic final : AutoSpinWheel {
    JQKLogic(Node& node, WheelTableView& view);
    static const WheelRoom& data();
};

struct JQKTimerLogic final : ZoneTimedWheel {
    JQKTimerLogic(Node& node, WheelTableView& view);
    static const WheelRoom& data();
};

}  // namespace casino::number_wheels
