// The server's rounds, counted by the round timer: its red zone closes betting and sends the bets, and nine seconds
// after the result it asks for the time and opens the next round.
#pragma once

#include "games/number_wheels/round/number_wheel_game_manager.h"
#include "shared/round/zone_timed_driver.h"

namespace casino::number_wheels {

struct ZoneTimedRules {
    ZoneClock clock;
    std::string_view rebetPrompt;
    std::string_view waitNotice;  ///< in the second alert box, soon after betting has closed
    double waitNoticeAfter = 1.5;
    /// The notice goes when the message that closed betting goes, if that comes before its own time is up.
    bool waitNoticeGoesWithAlert = false;
    /// A player who joins inside the red zone is told that betting time is over, as any other player is.
    bool tellsLateJoiner = false;
    /// The prompt that drops bets the balance cannot cover leaves the total and the last win written.
    bool promptKeepsLabels = false;
    /// Only a "TIME" that names this game counts. Empty: any does.
    std::string_view timeFrom;
    bool leavesAtSecondOne = false;
    bool blocksUntilFirstHand = false;
    bool greysChipsWhenClosed = false;
    bool offersRebetAfterWin = false;  ///< without waiting for the next round's prompt
    bool spotKeysWhileTurning = true;
    /// What the menu's lock covers, from the red zone until the next count begins.
    Locks locks = kLockAll;
};

class ZoneTimedWheel : public NumberWheelGameManager, private ZoneSeat {
public:
    static constexpr bool kHasLeadButton = false;

protected:
    ZoneTimedWheel(Node& node, WheelTableView& view, const ZoneTimedRules& rules);

    // For a scene to bind; no room's own scene does.

    /// Shows Rebet at once, where the kept bets wait for it, rather than with the next round's prompt. Only those can
    /// be put back: a Rebet over bets already paid for would take them from the balance again.
    void TempRebet();
    /// The round counts as shown, and the next prompt need not wait for its win display.
    void EvaluationResultSet() { timing_.markShown(); }
    void ShowNextRoundAlert() { alerts().ShowAlert("Please Wait!"); }
    /// Once a round has been shown, drops the kept bets that the balance could not pay for again, with the total and
    /// the last win. It takes the mark of the round shown, so the next prompt waits for another.
    void CheckNClearRebet() { startRoutine(checkNClearRebetOnceShown()); }

private:
    void joinedAtSecondOne() override;
    TableAlerts& zoneAlerts() override { return alerts(); }
    void openBetting() override;
    void closeBetting() override;
    void sendStakes() override;
    void restartCount(bool late) override;
    void prompt() override;
    TimedRoutine showWaitNotice();
    TimedRoutine checkNClearRebetOnceShown();

    void onPause(bool paused) override;
    std::optional<int> roundCycle() const override { return rules_.clock.cycle; }
    void onRoundTime(const TimeReply& reply) override;
    void onRefused(const RoundRefused& refusal) override;
    void StartWheelRotation(WheelResult round) override;
    void onSettled(const WheelResult& round) override;
    void winShown() override;
    void amendControls(Controls& controls) const override;
    /// The result comes as the countdown ends, at most the red zone's seconds after betting closes.
    double resultWait() const override { return rules_.clock.redAt + room().connection.replyMargin; }

    ZoneTimedRules rules_;
    ZoneTimedDriver timing_;
    AlertBox& alertBoxAfterRed_;
    bool menuLocked_ = false;
    bool rebetOffered_ = false;
};

}  // namespace casino::number_wheels
