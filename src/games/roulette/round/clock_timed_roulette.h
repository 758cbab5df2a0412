// A timed round whose second comes from the session's stopwatch. "MR" starts the wheel and sets the clock. The
// server is told when the app goes to the background and when it is back.
#pragma once

#include "games/roulette/round/timed_roulette.h"
#include "platform/scene/engine.h"

namespace casino::roulette {

class ClockTimedRoulette : public TimedRoulette {
protected:
    ClockTimedRoulette(Node& node, RouletteTableView& view, const TimedRules& rules);

    TimedDriver& timing() override { return timing_; }
    const TimedDriver& timing() const override { return timing_; }
    int tot() const override { return timing_.second(); }
    void onReply(const CommandResponse& reply) override;
    void CheckIfWheelHasStop() override { settle(); }
    void beginCycle() override;
    void amendControls(Controls& controls) const override;
    /// The bets wait for the result, which comes as the window ends.
    AwaitedReply awaitedResult() const override { return {{"MR"}, secondsUntil(schedule().window)}; }
    /// The clock watches the connection: its loss goes to the login screen with the alert.
    const NetworkRoad& networkRoad() const override;

    /// Every step of second 0.
    void prompt() override;
    /// The last round's bets can be played again.
    virtual void offerRebet() { table().offerReplay(Replay::Shown); }
    /// A readable result has come, and the wheel is about to start.
    virtual void onRoundResult(RouletteResult result) { holdResult(std::move(result)); }

private:
    enum class Seat {
        Active,
        Idle,
        Returning,  ///< back, but what arrived meanwhile may not have been dispatched yet
        Left,       ///< idle, and out of the room
        Rejoining,
    };

    void stepRound() override;
    /// The kept bets are judged when the wheel is at rest, from the check's second on.
    void beforeDue() override;
    void onPause(bool paused) override;
    void onFocus(bool focused) override;

    void onResultReply(const ParamObject& params);
    bool isSeated() const { return seat_ == Seat::Active || seat_ == Seat::Returning; }
    void comeBack();
    void catchUp();
    void rejoin();

    ClockTimedDriver timing_;
    bool rebetCheckDue_ = false;
    Seat seat_ = Seat::Active;
    bool focused_ = true;
    IdleSeat idle_{*this, engine().clock()};
};

}  // namespace casino::roulette
