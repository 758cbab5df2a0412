// The zodiac wheel: twelve signs, player-spun with an automatic run that pays for each round, or timed by the zones.
#pragma once

#include "games/number_wheels/round/auto_spin_wheel.h"
#include "games/number_wheels/round/zone_timed_wheel.h"

namespace casino::number_wheels {

struct RWLogic final : AutoSpinWheel {
    RWLogic(Node& node, WheelTableView& view);
    static const WheelRoom& data();

    // For a scene to bind.
    using NumberWheelGameManager::EnableWindows;
    void EnableWoRWheel(bool shown) { enableClearAndDouble(shown); }
    using NumberWheelGameManager::ResetZoomPositions;
    using NumberWheelGameManager::showAlertBoxNW;
};

struct RWTimerLogic final : ZoneTimedWheel {
    RWTimerLogic(Node& node, WheelTableView& view);
    static const WheelRoom& data();

    // For a scene to bind.
    using NumberWheelGameManager::EnableWindows;
    void EnableWoRWheel(bool shown) { enableClearAndDouble(shown); }
    using NumberWheelGameManager::ResetZoomPositions;
    using NumberWheelGameManager::showAlertBoxNW;
    using ZoneTimedWheel::TempRebet;
    /// The same: Rebet shows only over kept bets that wait for it.
    void TempRebetFunction() { TempRebet(); }
    using ZoneTimedWheel::CheckNClearRebet;
    using ZoneTimedWheel::EvaluationResultSet;
    using ZoneTimedWheel::ShowNextRoundAlert;
    /// Frees the history and rules, as the end of the win display does.
    void ActivateMainWindow() override { EnableWindows(true); }
};

}  // namespace casino::number_wheels
