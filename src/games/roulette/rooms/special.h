// The tables with amount chips: the two special-American rooms, which have a double zero, and the 12-number table.
#pragma once

#include "games/roulette/overlay/close_ups.h"
#include "games/roulette/round/spun_roulette.h"
#include "games/roulette/round/take_win_roulette.h"

namespace casino::roulette {

/// Shows a picture of the winning pocket from the stop until the next bets go out.
class SpAmGameLogicTimer final : public ClockTimedRoulette {
public:
    SpAmGameLogicTimer(Node& node, RouletteTableView& view);
    static const RouletteRoom& data();

private:
    void CheckIfWheelHasStop() override;
    void sendBets() override;

    CloseCamera& closeCamManager_;
};

/// The take-win room. A diamond on the wheel's hub turns through the spin and for a while after it.
class SpAmGameLogicTimer2 final : public TakeWinRoulette {
public:
    SpAmGameLogicTimer2(Node& node, RouletteTableView& view);
    static const RouletteRoom& data();

private:
    void StartWheelRotation(int pocket) override;
    TimedRoutine DiamondRotation();

    Node& diamond_;
    RoutineHandle diamondAnim_;
};

struct Roulette12GameLogic final : SpunRoulette {
    Roulette12GameLogic(Node& node, RouletteTableView& view);
    static const RouletteRoom& data();
};

}  // namespace casino::roulette
