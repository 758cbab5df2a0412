// A clock-timed round in which a win stays with the server until the player takes it, and OK sends the bets early.
#pragma once

#include "games/roulette/round/clock_timed_roulette.h"
#include "shared/table/take_win.h"

namespace casino::roulette {

class TakeWinRoulette : public ClockTimedRoulette {
public:
    void OnClickBet();
    void OnWinTaken();
    void ShowTakeWinAlert(std::string_view message) { showAlertBox(message); }

protected:
    TakeWinRoulette(Node& node, RouletteTableView& view, const TimedRules& rules);

    void CheckIfWheelHasStop() override;

private:
    void onReply(const CommandResponse& reply) override;
    void onRoundResult(RouletteResult result) override;
    void onTopUpWhileClosed(const ChipTopUp& push) override;
    void onRefreshBlinked() override;
    void takeSettledBalance(const RouletteResult& result) override;
    void beginCycle() override;
    void prompt() override;
    void beforeSend() override;
    void sendBets() override;
    void offerRebet() override;
    void amendControls(Controls& controls) const override;

    void onWinTakeResult(const WinTakeResult& take);
    void releaseHeldTopUp();

    TakeWin win_{roomSession()};
    bool takenInSpin_ = false;  ///< "TAKE" came after this round's result, and so has paid its win too
    bool clickedWhileTurning_ = false;
    std::optional<std::size_t> clearHiddenAt_;  ///< the rules window leaves Clear hidden until a new spot is played
    double betInHand_ = 0;
};

}  // namespace casino::roulette
