// The server's rounds, followed on the session's clock. The bets go out at a fixed second, or as soon as the player
// confirms them with OK; the wheel spins whenever the result comes.
#pragma once

#include "games/number_wheels/round/number_wheel_game_manager.h"
#include "shared/round/timed_driver.h"

namespace casino::number_wheels {

struct ClockTimedRules {
    bool confirmsEarly = true;  ///< with an OK button, which sends the stakes before the second
    bool multiplierBall = true;
    /// Of a join list at least as long as the strip, these first entries are not drawn.
    std::size_t pastResultsSkipped = 0;
    /// Where set, the prompt comes this long after the win screens have had their time, and second 0 only asks for a
    /// top-up to be accepted.
    std::optional<double> promptAfterWin;
    /// What the menu's lock covers, from the red zone to the wheel's stop.
    Locks locks = kLockAll;
    /// Coming back from a pause leaves the room, as the count would be stale.
    bool leavesOnResume = false;
    /// A join state whose second is -1 is the second before 0: the round begins a second later.
    bool joinsASecondEarly = false;
    /// The send takes the last result off the board and the strip, and the end of the win display puts out the
    /// wheel's lights and frees the menu once betting is over.
    bool sendEndsLastResult = false;
    /// Closing a window brings Clear up beside Double, stakes or not.
    bool windowBringsClear = false;
};

class ClockTimedWheel : public NumberWheelGameManager, private TimedSeat {
public:
    static constexpr bool kHasLeadButton = true;

protected:
    ClockTimedWheel(Node& node, WheelTableView& view, const RoundClock& schedule, const ClockTimedRules& rules = {});

    /// What the table says at the start of a round, unless a top-up waits.
    virtual std::string_view promptText() const;
    /// Offers the kept bets again if the balance covers them, and drops them if not; says whether it kept them.
    bool checkNclearRebet();
    /// The round's second is `second` from the next step on; one outside the cycle is not taken.
    void correctSecond(int second);

    void StartWheelRotation(WheelResult round) override;
    void onSettled(const WheelResult& round) override;
    void ActivateMainWindow() override;
    void amendControls(Controls& controls) const override;
    void showOwnControls(const Controls& controls) override;
    /// The result comes as the countdown ends: the seconds from the send until then, and the margin.
    double resultWait() const override;

private:
    void stepRound() override { timing_.step(); }
    void beginCycle() override {}
    /// From the clock's `checksAt`, once the wheel is at rest and no stakes are out, the kept bets are checked.
    void afterStep() override;
    void prompt() override;
    void showZone(Zone zone, std::optional<Zone> before) override;
    void sendStakes() override { sendBets(); }
    /// A join state without a second of the cycle is as unreadable as a result that cannot be read.
    void joinUnreadable() override { failNetwork(); }
    bool confirmedEarly() const override { return table().status.betsConfirmed; }
    void onRefused(const RoundRefused& refusal) override;
    bool apply(const Verdict& verdict) override;

    void enterZone(Zone zone);
    void showCountdown(Zone zone);
    void sendBets();
    void OnClickBet();
    void ShowAlertBox();
    void onPause(bool paused) override;

    ClockTimedDriver timing_;
    CountdownRing countdown_;
    BlinkEffect& timerBg_;
    MultiplierBall* ball_ = nullptr;
    Button* betButton_ = nullptr;
    std::optional<double> promptAfterWin_;
    Locks locks_;
    bool leavesOnResume_;
    bool sendEndsLastResult_;
    bool windowBringsClear_;
    RoutineHandle prompting_;
    bool menuLocked_ = false;
    bool keptCheckDue_ = false;
    bool doubleAfterWindow_ =
        false;  ///< closing a window brings Double up (and Clear, as the rules say), stakes or not
};

}  // namespace casino::number_wheels
