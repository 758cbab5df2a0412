// The bet board of a room that the server times: every player at the table plays the same rounds of `gametime` +
// `effectstime` seconds. In place of Play, a round clock: a `ClockTimedDriver` of the layer reads the round second off
// the session's stopwatch plus an offset of the board's own, which it copies from the join state at start (before the
// session's countdown can raise it, `TimedOptions::ownOffset`) and wraps itself. The board is its seat: betting
// closes at the rules' fixed second (40, or 50 on the sic bo board, whatever `gametime`), and the stakes go out once,
// at the close, if that second is still below `gametime`: an empty "MDOS" when nothing is staked, a waiting top-up
// credited first, an untaken Rebet dropped, the table minimum not asked. Betting opens again at the wrap, with one
// prompt; the round the player joined has none. The clock's zones only colour it (`TimerScript`).
//
// The idle seat, the room base's: the app going to the background tells the zone "sitidle" {clockvalue}, and either
// keeps the seat (betting time, nothing in play) or leaves the room; coming back tells "sitactive" {} and catches the
// clock up in place, or joins the room again (`GameRoom::joinAgain`).
//
// A timed room makes it through the controller's maker, `timedBoard`, which puts the clock on its table (a test may
// make one without a clock). Its game calls `SetCorrectTimer()` when the result
// phase starts ("PMR" in the dice twister, "MR" in sic bo) and `TakeResult` with the "MR" (which sets `isMRCame`).
#pragma once

#include <optional>

#include "games/dice/board/bet_region_game_logic.h"
#include "games/dice/board/board_controller.h"
#include "games/dice/board/timed/clock_display.h"
#include "platform/time/clock.h"
#include "shared/round/timed_driver.h"

namespace casino::dice {

class BetRegionGameLogicTimer : public BetRegionGameLogic, private TimedSeat {
public:
    /// Copies `gametime`, `effectstime` and the round second from the session (`parts.session`), and sets the
    /// clock's zones. A join state whose lengths make no round, or whose second is none of it, is unreadable: the
    /// board is not timed, and its first step takes the room to the login screen, as an unreadable reply does.
    /// Without a session (a test of the plain board) it is not timed either, and stays.
    BetRegionGameLogicTimer(const BoardParts& parts, ClockView* view = nullptr);

    /// The screen is kept awake, then the board's set-up.
    void Init() override;
    /// There is no Play: the stakes go out at the close.
    void PlayGame() override {}

    /// `gametime` ≠ -1.
    bool IsTimerGame() const override { return gametime_ != -1; }
    /// The kept stakes are offered only while the balance covers them; otherwise they go, with the last result.
    bool CheckRebet() override;
    /// Stakes sent at the close are answered as the betting time ends: from the second of the send to `gametime`,
    /// plus the rules' margin.
    double resultWait() const override;
    /// The round second is `gametime` from now: the result phase starts. A result that comes in with the replies
    /// held up by a pause is of unknown age: the room is left and joined again, for its state anew.
    void SetCorrectTimer() override;
    /// The screens' time, then a step of the clock (`UpdateTimer`), unless the table waits for its join state anew.
    void step(double frameTime) override;
    void onPause() override;
    void onFocus() override;

    /// The betting time, `gametime`: the second at which the result phase starts (not the round's length).
    int GameTime() const { return gametime_; }
    /// The round's length, `gametime` + `effectstime` (not the betting time).
    int GameTimer() const { return gametime_ + effectstime_; }
    /// Whole seconds of the session's stopwatch.
    int ElapsedSeconds() const;
    /// The round second of the last step (`totalTimeElapsed`).
    int totalTimeElapsed() const { return timing_ ? timing_->second() : 0; }
    /// The second at which betting closes (`redzonetime`).
    int redzonetime() const { return rules().timed.closesAt; }
    const TimerScript& timer() const { return timer_; }
    /// The room was left on a pause with a round in play, or after the betting time.
    bool wasGameInProgress() const { return idle_ && idle_->away() == IdleSeat::Away::Left; }

private:
    // The driver's seat, in the order of a step.
    void beginCycle() override {}
    /// The clock's face at the second.
    void beforeDue() override;
    /// The opening prompts, once, as betting opens (`beforeSend`).
    void prompt() override {}
    void showZone(Zone /*zone*/, std::optional<Zone> /*before*/) override {}
    /// Below the close second a closed table opens; from it an open one closes.
    void beforeSend() override;
    /// The close's send: the last result goes, an untaken Rebet is dropped, and the stakes go out.
    void sendStakes() override;
    void joinUnreadable() override { giveUp(); }

    /// The join state told no round: the room gives up once it runs, not while it is built.
    void giveUp();
    void showClock(int second);
    void openBetting();
    void closeBetting();
    /// The stakes go out: a waiting top-up first, then "MD" (empty when nothing is staked).
    void SendBet();
    /// The table was opened too late in a round: a lasting alert, and the menu locked until betting opens.
    void CloseTheGame();
    /// "Please wait\nrefreshing the screen", and the room joined again: its join state loads it anew. The clock
    /// stands meanwhile.
    void joinAgain(bool leaveFirst);

    std::optional<RoomSession> room_;
    ClockView* view_;
    int gametime_ = -1;
    int effectstime_ = 0;
    /// Where the join state's lengths make a round: a betting time, and a result time of none or more.
    std::optional<ClockTimedDriver> timing_;
    bool joinUnreadable_ = false;
    TimerScript timer_;
    bool bScreenRefreshing_ = false;
    bool rejoining_ = false;
    double backlog_ = 0;  ///< seconds left in which a reply may be one held up by the last pause
    std::optional<IdleSeat> idle_;
};

/// Puts a timed board's clock on the scene's table at `place`, kept as long as the table's nodes, and gives the
/// controller's maker of a timed board that shows it.
BoardController::LogicMaker timedBoard(Node& table, const Rect& place, ClockDisplay kind);

}  // namespace casino::dice
