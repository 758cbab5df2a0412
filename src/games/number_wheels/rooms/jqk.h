// The card wheel: twelve court cards and a joker.
#pragma once

#include "games/number_wheels/round/auto_spin_round.h"
#include "games/number_wheels/round/zone_timed_round.h"

namespace casino::number_wheels {

struct JQKLogic final : AutoSpinRound {
    JQKLogic(Node& node, TableView& view);
    static const WheelRoom& data();
};

struct JQKTimerLogic final : ZoneTimedRound {
    JQKTimerLogic(Node& node, TableView& view);
    static const WheelRoom& data();
};

}  // namespace casino::number_wheels
