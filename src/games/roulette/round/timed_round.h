// What the rounds that the server times have in common: zones, one send a cycle, and top-ups by the second.
#pragma once

#include "games/roulette/round/roulette_game_manager.h"
#include "shared/round/tick_clock.h"

namespace casino::roulette {

struct TimedRules {
    RoundClock schedule;
    Locks lockedFromRedZone = kLockAll;
    /// Replay on offer in the betting window frees the menu, in the red zone too, which locks it only as it begins.
    bool replayFreesMenu = false;
    std::string_view countdown = "Time Left: {}";
    double countdownSize = 14;
    bool showsZeroLeft = false;                            ///< or is blank in the window's last second
    std::optional<std::string_view> emptySendTotal = "0";  ///< the total's label after a round without bets
};

class TimedRound : public RouletteGameManager {
public:
    TableAudit audit() const override;

protected:
    TimedRound(Node& node, TableView& view, const TimedRules& rules);

    const RoundClock& schedule() const { return rules_.schedule; }
    /// The second of the cycle.
    virtual int tot() const = 0;

    /// Re-arms the send, however the clock came into the new cycle.
    virtual void beginCycle();
    /// Opens or closes betting, and shows the countdown.
    void runZone();
    virtual void sendBets();
    void skipSend() { sentStatusFlag_ = true; }
    bool hasSent() const { return sentStatusFlag_; }

    /// Keeps the result for the wheel's stop.
    void holdResult(RoundResult result);
    void launch(int pocket);
    /// Shows the result that was held, and says whether there was one.
    bool settle();

    void onTopUp(const ChipTopUp& push) override;
    /// For a push that comes while betting is closed and no result waits. The next result will hold it.
    virtual void onTopUpWhileClosed(const ChipTopUp& /*push*/) {}
    void amendControls(Controls& controls) const override;
    void unlockControls() { locked_ = false; }

private:
    std::optional<RoundResult> takeResult();
    void showCountdown();

    TimedRules rules_;
    CountdownRing countdown_;
    Zone zone_ = Zone::Over;
    std::optional<RoundResult> result_;
    bool sentStatusFlag_ = false;
    bool refreshatend_ = false;  ///< the wheel has stopped since the last result
    bool locked_ = false;
};

}  // namespace casino::roulette
