// Player-started rounds that can repeat themselves, with the same bets, for a count chosen beforehand.
#pragma once

#include "games/number_wheels/round/spun_wheel.h"
#include "shared/table/auto_play.h"

namespace casino::number_wheels {

struct AutoSpinRules {
    enum class Interference {
        /// The count is locked from Spin until Rebet and reset by Clear, and Stop works only while a result is shown.
        BetweenRounds,
        /// Stop works at any time, the count whenever no round runs, and the board is covered during a run.
        AnyTime,
    };

    double waitSeconds;  ///< from the end of the win display to the next round
    std::string_view shortOfBalance;
    Interference interference;
    /// Each round of a run pays for its stakes again; or else they go out unpaid, and the server's balance at each
    /// settlement is the first the table shows of them.
    bool debits = true;
    /// Stop during the wait before a run's next round drops that round and offers the rebet at once.
    bool stopCancelsWait = false;
    /// Stop is taken while a round is out too, where the count is locked from Spin until Rebet.
    bool stopsAnyTime = false;
    /// Where the count is free at any time: the board is covered during a run, or else the spots say why they wait.
    bool coversBoard = true;
    /// Clear, and a Rebet the balance cannot cover, end a run and set the count back, as they always do where the
    /// count is locked.
    bool clearEndsRun = false;
    /// Where Stop works at any time, the count is still locked from Spin until Rebet or a cleared table frees it, and
    /// plus goes out at the last count, as they always are where Stop waits for the result.
    bool locksCountFromSpin = false;
};

class AutoSpinWheel : public SpunWheel {
protected:
    AutoSpinWheel(Node& node, WheelTableView& view, const PlayerStartedRules& rules, const AutoSpinRules& autoRules);

    void StartWheelRotation(WheelResult round) override;
    bool apply(const Verdict& verdict) override;

private:
    bool SendBetInfo() override;
    bool isSpinReplaced() const override { return stopShown_; }
    void onRefused(const RoundRefused& refusal) override;
    void ActivateMainWindow() override;
    void amendControls(Controls& controls) const override;
    void showOwnControls(const Controls& controls) override;
    bool runGoesOn() override;
    bool payForNextRound() override { return apply(table().Rebet()); }
    void spinNextRound() override;
    void runBroken() override;

    bool isStrict() const { return rules_.interference == AutoSpinRules::Interference::BetweenRounds; }
    bool locksCount() const { return isStrict() || rules_.locksCountFromSpin; }
    void changeCount(bool up);
    void StopAutoSpin();
    void StartAutoSpin();
    void endRun();

    AutoSpinRules rules_;
    AutoPlayCycle runLeft_{{1}};  ///< the count as the wait for the next round began
    AutoPlayStepper stepper_;
    Button& stopAutoSpinButton_;
    bool stopShown_ = false;
    bool isAutoSpinOn_ = false;  ///< from the wait before a run's second round until its last is sent
};

}  // namespace casino::number_wheels
