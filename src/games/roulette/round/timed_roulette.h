// What the rounds that the server times have in common: zones, one send a cycle, and top-ups by the second.
#pragma once

#include <algorithm>

#include "games/roulette/round/roulette_game_manager.h"
#include "shared/round/timed_driver.h"

namespace casino::roulette {

struct TimedRules {
    RoundClock schedule;
    Locks lockedFromRedZone = kLockAll;
    std::string_view countdown = "Time Left: {}";
    double countdownSize = 14;
    bool showsZeroLeft = false;                            ///< or is blank in the window's last second
    std::optional<std::string_view> emptySendTotal = "0";  ///< the total's label after a round without bets
    double replyMargin =
        kReplyMargin;  ///< a sound server's reply may be this late past the second that the clock gives it
};

class TimedRoulette : public RouletteGameManager, protected TimedSeat {
public:
    TableAudit audit() const override;
    /// The second of the cycle, as the table counts it.
    int cycleSecond() const { return tot(); }

protected:
    TimedRoulette(Node& node, RouletteTableView& view, const TimedRules& rules);

    const RoundClock& schedule() const { return rules_.schedule; }
    virtual TimedDriver& timing() = 0;
    virtual const TimedDriver& timing() const = 0;
    /// The second of the cycle.
    virtual int tot() const = 0;

    /// However the clock came into the new cycle.
    void beginCycle() override;
    /// Opens or closes betting, and shows the countdown.
    void showZone(Zone zone, std::optional<Zone> before) override;
    void sendStakes() override { sendBets(); }
    /// A join state without a second of the cycle is as unreadable as a result that cannot be read.
    void joinUnreadable() override { failNetwork(); }
    virtual void sendBets();
    /// What the bets that go out now wait for, and how long.
    virtual AwaitedReply awaitedResult() const = 0;
    /// The wait for a reply that the clock gives by `second`, from now.
    double secondsUntil(int second) const { return std::max(second - tot(), 0) + replyMargin(); }
    double replyMargin() const { return rules_.replyMargin; }
    void skipSend() { timing().markSent(); }
    bool hasSent() const { return timing().hasSent(); }

    /// Keeps the result for the wheel's stop.
    void holdResult(RouletteResult result);
    bool holdsResult() const { return result_.has_value(); }
    void launch(int pocket);
    /// Shows the result that was held, and says whether there was one.
    bool settle();

    void onTopUp(const ChipTopUp& push) override;
    /// For a push that comes while betting is closed and no result waits. The next result will hold it.
    virtual void onTopUpWhileClosed(const ChipTopUp& /*push*/) {}
    void amendControls(Controls& controls) const override;
    void unlockControls() { locked_ = false; }

private:
    std::optional<RouletteResult> takeResult();
    void showCountdown(Zone zone);

    TimedRules rules_;
    CountdownRing countdown_;
    std::optional<RouletteResult> result_;
    bool refreshatend_ = false;  ///< the wheel has stopped since the last result
    bool locked_ = false;
};

}  // namespace casino::roulette
