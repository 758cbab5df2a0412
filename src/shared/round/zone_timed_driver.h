// The course of a round that the shared round timer counts: betting closes once at the red zone and the stakes go out
// a moment later; after the result the driver waits, asks for the time and counts again; the next round is prompted
// once the last has been shown. The driver builds no nodes: it tells its seat what is due.
#pragma once

#include "shared/round/round_clock.h"
#include "shared/table/game_room.h"
#include "shared/table/table_alerts.h"
#include "shared/timer/round_timer.h"

namespace casino {

/// Shown as a zone-timed room whose join state cannot be read is left.
inline constexpr std::string_view kJoinUnreadable = "SomeThing Went Wrong,Please Try Again!";

/// What a zone-timed round asks of its table.
class ZoneSeat {
public:
    virtual ~ZoneSeat() = default;

    /// The box in which the room tells why it is left.
    virtual TableAlerts& zoneAlerts() = 0;
    /// The player joined at second 1 of a round.
    virtual void joinedAtSecondOne() = 0;
    virtual void openBetting() = 0;
    /// Once a round, as the red zone begins; the stakes are sent after it.
    virtual void closeBetting() = 0;
    virtual void sendStakes() = 0;
    /// A new count has begun after the wait; `late` when it begins in the red zone, or past it.
    virtual void restartCount(bool late) = 0;
    /// The round is open, and the last one has been shown.
    virtual void prompt() = 0;
};

class ZoneTimedDriver : private IGameManager {
public:
    /// `owner`, the room, runs the driver's waits and asks for the time; the countdown is the scene's.
    ZoneTimedDriver(GameRoom& owner, ZoneSeat& seat, TimerControllerModule& countdown, const ZoneClock& clock)
        : owner_(owner), seat_(seat), countdown_(countdown), clock_(clock) {}

    const ZoneClock& clock() const { return clock_; }
    /// From the red zone until the count opens betting again.
    bool closed() const { return redZoneActivityCompleted_; }
    /// The player joined between rounds, and no round has opened since.
    bool awaitsFirstHand() const { return awaitsFirstHand_; }

    /// Starts counting from the state in which the session joined the room.
    void start(const RoomSession& session) {
        TimerGameModule::Intialize(session, clock_.window, clock_.cycle, *this, countdown_);
    }
    /// A "TIME" for this room, with a second of its cycle.
    void takeTime(int second);
    /// The result, or the refusal, has come: no stakes go out any more, and the next round's count waits.
    void waitForNextRound() { waitForNextRound(clock_.waitAfterResult); }
    /// The same, for a room whose result tells how long the wait is.
    void waitForNextRound(double seconds);
    /// The round's result has been shown, so the next one may be prompted.
    void markShown() { isEvaluated_ = true; }
    /// Takes the mark of a round shown, which the next prompt then waits for anew; false when there is none.
    bool takeShown() { return std::exchange(isEvaluated_, false); }

private:
    void DoTheWaitingGamePlay(const ParamObject&) override { awaitsFirstHand_ = true; }
    void DoTheNormalGamePlay(const ParamObject&) override { awaitsFirstHand_ = false; }
    void GetTime() override { owner_.requestTime(); }
    /// Reads the second of the last "TIME".
    double SetTime() override { return tot_; }
    /// A join at second 1.
    void CloseApp() override { seat_.joinedAtSecondOne(); }
    /// A join state that cannot be read, and no count has started: the room is left.
    void ShowAlert() override {
        seat_.zoneAlerts().showLast(kJoinUnreadable);
        owner_.leaveNow();
    }
    void SetUpZoneRelatedProcess(std::string_view name, double timeValue) override;
    void Reset() override;

    TimedRoutine promptForNextRound();

    GameRoom& owner_;
    ZoneSeat& seat_;
    TimerControllerModule& countdown_;
    ZoneClock clock_;
    int tot_ = 0;
    bool awaitsFirstHand_ = false;
    bool redZoneActivityCompleted_ = false;
    bool isEvaluated_ = false;  ///< a round has been shown since the last prompt
    RoutineHandle sending_;
};

}  // namespace casino
