// The wheel of the ten digits.
#pragma once

#include "games/number_wheels/round/auto_spin_wheel.h"
#include "games/number_wheels/round/take_win_wheel.h"
#include "games/number_wheels/round/zone_timed_wheel.h"

namespace casino::number_wheels {

struct SingleChanceLogic final : AutoSpinWheel {
    SingleChanceLogic(Node& node, WheelTableView& view);
    static const WheelRoom& data();

    // For a scene to bind; the room's own does not.
    void UpdatePayoutWithLabels(std::span<const double> payouts);
    /// Until `StopHighLighting`, a chip or a Repeat.
    void ShowHighlightOnResult(int digit);
    void StopHighLighting() { view().board.stopBlinkResult(); }
};

struct SingleChanceTimerLogic final : ZoneTimedWheel {
    SingleChanceTimerLogic(Node& node, WheelTableView& view);
    static const WheelRoom& data();
};

/// The take-win room.
struct SingleChanceTimerLogic2 final : TakeWinWheel {
    SingleChanceTimerLogic2(Node& node, WheelTableView& view);
    static const WheelRoom& data();
};

}  // namespace casino::number_wheels
