// The server's rounds, counted by the round timer: its red zone closes betting and sends the bets, and nine seconds
// after the result it asks for the time and opens the next round.
#pragma once

#include "games/number_wheels/round/number_wheel_game_manager.h"
#include "shared/round/round_clock.h"
#include "shared/timer/round_timer.h"

namespace casino::number_wheels {

struct ZoneTimedRules {
    ZoneClock clock;
    std::string_view rebetPrompt;
    std::string_view waitNotice;  ///< in the second alert box, soon after betting has closed
    double waitNoticeAfter = 1.5;
    /// Only a "TIME" that names this game counts. Empty: any does.
    std::string_view timeFrom;
    bool leavesAtSecondOne = false;
    bool blocksUntilFirstHand = false;
    bool greysChipsWhenClosed = false;
    bool offersRebetAfterWin = false;  ///< without waiting for the next round's prompt
    bool spotKeysWhileTurning = true;
};

class ZoneTimedRound : public NumberWheelGameManager, private IGameManager {
public:
    static constexpr bool kHasLeadButton = false;

protected:
    ZoneTimedRound(Node& node, TableView& view, const ZoneTimedRules& rules);

private:
    void DoTheWaitingGamePlay(const ParamObject&) override { awaitsFirstHand_ = true; }
    void DoTheNormalGamePlay(const ParamObject&) override { awaitsFirstHand_ = false; }
    void GetTime() override;
    double SetTime() override { return tot_; }
    void CloseApp() override;
    void ShowAlert() override;
    void SetUpZoneRelatedProcess(std::string_view name, double timeValue) override;
    void Reset() override;

    void onPause(bool paused) override;
    void onRoundTime(const TimeReply& reply) override;
    void onRefused(const RoundRefused& refusal) override;
    void StartWheelRotation(RoundResult round) override;
    void onSettled(const RoundResult& round) override;
    void ActivateMainWindow() override;
    void amendControls(Controls& controls) const override;

    void closeBetting(double secondsLeft);
    void sendBets();
    void waitForNextRound();
    TimedRoutine promptForNextRound();

    ZoneTimedRules rules_;
    TimerControllerModule& timerController_;
    AlertBox& alertBoxAfterRed_;
    int tot_ = 0;
    bool awaitsFirstHand_ = false;
    bool redZoneActivityCompleted_ = false;
    bool menuLocked_ = false;
    bool isEvaluated_ = false;  ///< a win display has ended since the last prompt
    bool rebetOffered_ = false;
    RoutineHandle sending_;
};

}  // namespace casino::number_wheels
