// The single-zero tables with a racetrack.
#pragma once

#include "games/roulette/overlay/rotate_coroutine.h"
#include "games/roulette/round/spun_roulette.h"
#include "games/roulette/round/tick_timed_roulette.h"

namespace casino::roulette {

struct NERGameLogic final : SpunRoulette {
    NERGameLogic(Node& node, RouletteTableView& view);
    static const RouletteRoom& data();
};

struct NERGameLogicMiniTimer final : TickTimedRoulette {
    NERGameLogicMiniTimer(Node& node, RouletteTableView& view);
    static const RouletteRoom& data();

    void setMiniTimerValue(int value) { setTimerValue(value); }
};

/// A flat wheel slides over the table's own, plays the result and reports the stop. The prompt follows when it has
/// gone.
class NERGameLogicTimer final : public TickTimedRoulette {
public:
    NERGameLogicTimer(Node& node, RouletteTableView& view);
    static const RouletteRoom& data();

    TableAudit audit() const override;
    void setQorZivra36TimerValue(int value) { setTimerValue(value); }

private:
    void sendBets() override;
    void StartWheelRotation(int pocket) override;
    void CheckIfWheelHasStop() override;
    TimedRoutine WaitForResultShow();
    void InvokeLabel();
    TimedRoutine ResultLabelBlink();
    void StopBlinkCoroutine();
    Vec2 endPos() const;

    Node& wheelObj_;
    FlatWheel& flatWheel_;
    RotateCoroutine& newWheelBallManager_;
    ValueTween slide_;
    RoutineHandle showing_;
    RoutineHandle blinking_;
};

}  // namespace casino::roulette
