// The triple wheel in rounds that the server times: 90 s counted by the round timer, of which the last 10 are the
// red zone, where betting closes and the stakes go out; the result turns the rings, and 9 s after it the room asks
// for the time and opens the next round. The last round's stakes wait there as an offer that only Rebet takes up;
// an offer not taken lapses at the next red zone, and that round goes out empty.
#pragma once

#include "games/digit_wheels/round/digit_game_manager.h"
#include "shared/round/zone_timed_driver.h"

namespace casino::digit_wheels {

/// The server's round: 90 s of count, "MR" as it ends, 9 s of wait and then the time. One zone only: any other zone
/// name would lift the board's cover.
inline constexpr ZoneClock kTripleWheelTimerClock{.cycle = 99,
                                                  .window = 90,
                                                  .redAt = 10,
                                                  .waitAfterResult = 9,
                                                  .timeToSpare = 8,
                                                  .sendDelay = 1.5,
                                                  .promptDelay = 0.75};

/// Where a "refreshChips" goes in a timed triple-wheel round, told by the second of the last "TIME" and the
/// session's second.
enum class TopUpRoute { Offer, Hold, Ignore };
TopUpRoute topUpRoute(double timeSecond, double sessionSecond, bool resultPending, bool settledSinceResult);

class TripleWheelTimerLogic final : public DigitGameManager, private ZoneSeat {
public:
    TripleWheelTimerLogic(Node& node, DigitTableView& view);

    static const DigitRoom& data();

private:
    // The round timer's
    void joinedAtSecondOne() override {}
    TableAlerts& zoneAlerts() override { return alerts(); }
    void openBetting() override;
    void closeBetting() override;
    void sendStakes() override;
    void restartCount(bool late) override;
    void prompt() override;

    std::optional<int> roundCycle() const override { return kTripleWheelTimerClock.cycle; }
    void onRoundTime(const TimeReply& reply) override;
    void onChipTopUp(const ChipTopUp& push) override;
    void onRoundResult(DigitResult result) override;
    void onSettled() override;
    void amendControls(Controls& controls) const override;
    bool apply(const Verdict& verdict) override;
    void onPause(bool paused) override;
    bool leaveLocked() const override;

    bool topUpTakesItselfIn() const override;
    void offerRebet();

    ZoneTimedDriver timing_;
    int tot_ = 0;                      ///< the second of the last "TIME"
    bool sentStakes_ = false;          ///< the last "MD" carried stakes
    bool resultPending_ = false;       ///< an "MR" has come and its round is not settled yet
    bool settledSinceResult_ = false;  ///< a round has been settled since the last "MR"
    bool boardCovered_ = false;
    bool menuLocked_ = false;
};

}  // namespace casino::digit_wheels
