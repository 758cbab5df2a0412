// A timed round whose second the table counts itself. "PMR" starts the wheel and "MR" settles at its stop.
#pragma once

#include "games/roulette/round/timed_roulette.h"

namespace casino::roulette {

/// A tick-timed table's network road: the alert, and the login screen 3 s later; the connection is watched in every
/// step.
inline constexpr NetworkRoad kTickRoad{.seconds = 3, .watch = 3};

struct TickRules {
    TimedRules timed;
    std::string_view otherLabel;                                     ///< a second room name under which "TIME" is taken
    std::optional<AlertKind> placeTheBetPrompt = AlertKind::Prompt;  ///< none: no prompts at second 0
    std::optional<AlertKind> unaffordableAlert = AlertKind::ChipLimit;
    NetworkRoad road = kTickRoad;
    bool leavesOnResume = true;
    bool closeUpOnEarlyResult = false;  ///< the close-up comes on with the "PMR" itself, readable or not
};

class TickTimedRoulette : public TimedRoulette {
protected:
    TickTimedRoulette(Node& node, RouletteTableView& view, const TickRules& rules);

    TimedDriver& timing() override { return timing_; }
    const TimedDriver& timing() const override { return timing_; }
    int tot() const override { return timing_.second(); }
    void setTimerValue(int value) { timing_.counter().setTimerValue(value); }
    void CheckIfWheelHasStop() override;
    /// Asks for Replay, or for a bet if the player can afford one. Says whether it did.
    bool askForBets(AlertKind placeTheBetType);

private:
    void stepRound() override { timing_.step(); }
    void beforeDue() override;
    void prompt() override;
    void beforeSend() override;
    void afterStep() override;
    void onRefreshBlinked() override;
    void onPause(bool paused) override;
    void onReply(const CommandResponse& reply) override;
    /// The bets wait for the early result, which comes before the cycle ends.
    AwaitedReply awaitedResult() const override { return {{"PMR"}, secondsUntil(schedule().cycle)}; }
    void onReplyOverdue(const std::string& awaited) override;
    const NetworkRoad& networkRoad() const override { return rules_.road; }
    /// A network alert, whose time ends at the login screen.
    void showRoadAlert(std::string_view text) override { showAlertBox(text, AlertKind::Network); }

    void timerStart();
    /// Asks for the second, and awaits nothing: the round counts on by itself, and "TIME" only corrects it.
    void getTime();
    std::optional<int> roundCycle() const override { return schedule().cycle; }
    void onRoundTime(const TimeReply& reply) override;
    void wheelResults(const ParamObject& params);
    void resultAction(const ParamObject& params);
    void leaveForLateBets();

    TickRules rules_;
    TickTimedDriver timing_;
    bool isinvalidres_ = false;
};

}  // namespace casino::roulette
