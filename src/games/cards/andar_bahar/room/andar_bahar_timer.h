// The room AndarBaharTimer: 40 s rounds that the server times and the shared round timer counts. Betting closes as the
// red zone begins, five seconds before the end, and the stakes go out once as "PLAY"; "PMR" deals the cards and "MR"
// settles, telling how long until the next hand, whose house card then turns over. The last round's stakes wait for
// Rebet, which pays for exactly them again.
#pragma once

#include "games/cards/andar_bahar/scene/card_dealer.h"
#include "shared/round/zone_timed_driver.h"
#include "shared/table/game_room.h"

namespace casino::cards::andar_bahar {

inline constexpr std::string_view kRoomName = "AndarBaharTimer";

/// The server's round: 40 s of count, then the deal and the wait that "MR" tells (the house's is at most 16 s). One
/// zone, "RedZone" with 5 s left. Betting is prompted as soon as it opens.
inline constexpr ZoneClock kAndarBaharClock{
    .cycle = 56, .window = 40, .redAt = 5, .waitAfterResult = 9, .timeToSpare = 8, .sendDelay = 1.5, .promptDelay = 0};

/// "PLAY" goes out in the red zone, and the round's "MR" comes as the count ends: the red zone's length and the margin.
/// ("GET_TIME" is answered at once, so its limit is the margin, as the room base asks it.)
inline const AwaitedReply kRoundSettled{{"MR"}, kAndarBaharClock.redAt + 10.0};

class AndharBaharGameManager final : public GameRoom, private ZoneSeat {
public:
    AndharBaharGameManager(Node& node, AndarBaharView& view);

    TableAudit audit() const override;
    const BetBook& book() const { return book_; }
    /// The entries of the past results, newest first, as the strip reads them.
    const std::vector<std::string>& pastResults() const { return splitAndarBaharRes_; }
    const CardsController& dealer() const { return dealer_; }

    /// The leave button.
    void Close();

    /// Counts the round up from `tot`, with betting closed from second 37 to 40. Nothing calls it: the count starts
    /// from the "TIME" that follows each result.
    void SetTimerValue(int tot);

protected:
    /// From the red zone until betting opens again, Leave with the menu, unless a reply is overdue. A lost connection
    /// keeps them locked on its way to the login screen.
    bool leaveLocked() const override;
    void onReplyOverdue(const std::string& awaited) override;
    const NetworkRoad& networkRoad() const override;
    /// A network alert, whose end leads to the login screen; the watch shows it in the first step that finds the
    /// connection lost alone.
    void showRoadAlert(std::string_view text) override;

private:
    // The round timer's
    void joinedAtSecondOne() override { leaveNow(); }
    TableAlerts& zoneAlerts() override { return alerts_; }
    void openBetting() override;
    void closeBetting() override;
    void sendStakes() override;
    void restartCount(bool late) override;
    void prompt() override;

    std::optional<int> roundCycle() const override { return kAndarBaharClock.cycle; }
    void onRoundTime(const TimeReply& reply) override;
    void onChipTopUp(const ChipTopUp& push) override;
    void OnGameMoveResponse(const CommandResponse& reply) override;
    void onUpdate(double frameTime) override;
    void onPause(bool paused) override;

    void onSpotClicked(Side side);
    void ClearAllBets();
    void Rebet();
    void openWindow(Node& window);
    void onEarlyResult(const ParamObject& params);
    void onRoundResult(const RoundResult& round);
    /// The table is cleared for a new hand, the house card turns, and the last stakes are offered again.
    TimedRoutine StartCardController(std::optional<CardCode> houseCard, bool next, double delay);
    TimedRoutine WinningDetails(RoundResult round);
    TimedRoutine AppendCardToHistory(std::string entry, double delay);
    /// The second count of a round, from its "TIME": it closes betting again at second 36 and tells the red seconds.
    TimedRoutine TimerStart(double delay);
    TimedRoutine TimerCountUp(int second);
    TimedRoutine TimerResync();
    /// Without chips on the table at betting close, the kept stakes are no longer offered.
    void checkIfActiveOrNot();
    void settleShownRound();
    void showTable();

    AndarBaharView& view_;
    TableAlerts alerts_;
    CardsController& dealer_;
    ZoneTimedDriver timing_;
    BetBook book_;
    AudioSource audio_;

    int tot_ = 0;                  ///< the second of the last "TIME"
    bool canUpdateTimer_ = false;  ///< a "TIME" has come since the count-up asked
    bool canBet_ = true;           ///< the spots take chips
    bool blocked_ = true;          ///< RaycastBlocker: the spots take no clicks
    bool keepAlerting_ = false;    ///< waiting for the first hand
    bool handPlayed_ = false;      ///< the player staked, or rebet, since the last new hand
    bool rebetShown_ = false;      ///< the Rebet button
    bool sentThisRound_ = false;   ///< "PLAY" has gone out since betting last opened
    bool menuLocked_ = false;
    bool cardsDistributionDone_ = false;
    bool keptChipsShown_ = false;  ///< the chips of the round just played stay until the next hand
    bool networkLost_ = false;
    std::string winText_;
    std::optional<RoundResult> unsettled_;  ///< its win waits for the deal
    std::vector<std::string> splitAndarBaharRes_;
    int srNoCount_ = 0;
    int pauseCounter_ = 0;
    double pausedAt_ = 0;
    RoutineHandle countUp_;
    RoutineHandle timerWait_;  ///< the count-up's wait for the next round, or for "TIME" after a pause
};

void buildScene(Node& root);

}  // namespace casino::cards::andar_bahar
