#include "games/dice/board/timed/bet_region_game_logic_timer.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "session/room_session.h"
#include "shared/table/game_room.h"

namespace casino::dice {
namespace {

/// The replies that came in during a pause have been dispatched this long after it.
constexpr double kBacklogSeconds = 0.1;

/// Whether the join state's lengths make a round: a betting time, and a result time of none or more.
bool hasRound(const RoomSession& session) {
    return session.gametime() > 0 && session.effectstime() >= 0;
}

/// Keeps the clock's view as long as the nodes it stands on.
class ClockKeeper final : public Component {
public:
    ClockKeeper(Node& node, const Rect& place, ClockDisplay kind) : Component(node), clock(node, place, kind) {}

    ClockView clock;
};

}  // namespace

BoardController::LogicMaker timedBoard(Node& table, const Rect& place, ClockDisplay kind) {
    ClockView* clock = &table.attach<ClockKeeper>(place, kind).clock;
    return [clock](const BoardParts& parts) { return std::make_unique<BetRegionGameLogicTimer>(parts, clock); };
}

BetRegionGameLogicTimer::BetRegionGameLogicTimer(const BoardParts& parts, ClockView* view)
    : BetRegionGameLogic(parts), room_(parts.session), view_(view), timer_(parts.rules.timed.display) {
    if (!room_) return;
    idle_.emplace(link(), room_->engine().clock());
    joinUnreadable_ = true;
    if (!hasRound(*room_)) return;
    const int gametime = room_->gametime();
    const int closesAt = parts.rules.timed.closesAt;
    // The stakes go out once a round, from the close to the betting time's last second. The clock's zones are its
    // own (`ClockZones`).
    const RoundClock clock{.cycle = gametime + room_->effectstime(),
                           .window = gametime - 1,
                           .yellowAt = closesAt,
                           .closesAt = closesAt,
                           .sendsAt = closesAt};
    timing_.emplace(static_cast<TimedSeat&>(*this), clock, *room_, clock.cycle,
                    TimedOptions{.sendsAt = TimedOptions::SendsAt::TheSecondOnward, .ownOffset = true});
    if (!timing_->joined()) return;
    joinUnreadable_ = false;
    gametime_ = gametime;
    effectstime_ = room_->effectstime();
    timer_.SetZoneTime(gametime_, rules().timed.redZoneOffset, rules().timed.yellowZoneOffset);
}

void BetRegionGameLogicTimer::Init() {
    if (room_) room_->engine().device().screen.neverSleep();
    BetRegionGameLogic::Init();
}

int BetRegionGameLogicTimer::ElapsedSeconds() const {
    return room_ ? room_->stopwatch().wholeSeconds() : 0;
}

bool BetRegionGameLogicTimer::CheckRebet() {
    if (!IsRebet()) return false;
    if (PrevBetsPlaced() <= GetBalance()) return true;
    ClearPreviousBets();
    ResetResult();
    ResetHandDetailsLabels();
    return false;
}

double BetRegionGameLogicTimer::resultWait() const {
    return std::max(0, gametime_ - totalTimeElapsed()) + rules().replies.marginSeconds;
}

void BetRegionGameLogicTimer::SetCorrectTimer() {
    if (!IsTimerGame() || rejoining_) return;
    // A result that waited out a pause is of unknown age, and cannot set the clock: the room tells it anew.
    if (backlog_ > 0) return joinAgain(true);
    timing_->correct(gametime_);
}

void BetRegionGameLogicTimer::step(double frameTime) {
    BetRegionGameLogic::step(frameTime);
    backlog_ = std::max(0.0, backlog_ - frameTime);
    if (!timing_) return giveUp();
    if (bScreenRefreshing_ || rejoining_) return;
    timing_->step();
}

void BetRegionGameLogicTimer::beforeDue() {
    showClock(timing_->second());
}

void BetRegionGameLogicTimer::beforeSend() {
    const int second = timing_->second();
    if (second < redzonetime()) {
        if (second >= 0 && !canAcceptBet()) openBetting();
    } else if (canAcceptBet()) {
        closeBetting();
    }
}

void BetRegionGameLogicTimer::giveUp() {
    if (std::exchange(joinUnreadable_, false)) {
        logDebug("The join state tells no round of the room, or no second of it");
        ShowAlert(kNetworkAlert);
        link().returnToLogin(rules().road.seconds);
    }
}

void BetRegionGameLogicTimer::showClock(int second) {
    const bool tooLate = timer_.UpdateClockTime(second);
    if (view_) view_->show(timer_.face());
    if (tooLate && rules().timed.closesOnLateJoin) CloseTheGame();
}

void BetRegionGameLogicTimer::openBetting() {
    setAcceptBet(true);
    timing_->rearmSend();
    EnableButtons();
    if (IsRefreshChips()) return ShowAlert(kAcceptRefresh);
    if (IsRebet()) return ShowAlert(rules().rebetPending);
    ShowAlert(BetAmount() > 0 ? kPlaceTheBet : kSelectAChip);
}

void BetRegionGameLogicTimer::closeBetting() {
    setAcceptBet(false);
    HideGameRules();
    HideHistory();
    DisableButtons();
    if (rules().timed.clearsWinAtClose) screen().SetWinningAmount(-1);
}

// A table that closes in the result phase sends nothing that round: the driver has the send due only below
// `gametime`.
void BetRegionGameLogicTimer::sendStakes() {
    ResetResult();
    if (IsRebet()) {
        ResetHandDetailsLabels();
        ClearPreviousBets();
        screen().enable(BoardButton::Rebet, false);
    }
    SendBet();
}

void BetRegionGameLogicTimer::SendBet() {
    if (IsRefreshChips()) {
        creditTopUp();
        screen().blink(BoardBlink::Refresh, false);
        screen().enable(BoardButton::Refresh, false);
    }
    setInProgress(true);
    SendBetDetails(totalBetPlaced() <= 0);
}

void BetRegionGameLogicTimer::CloseTheGame() {
    ShowAlert(kReopenTable, true);
    screen().lockMenu(true, false);
}

void BetRegionGameLogicTimer::onPause() {
    if (!IsTimerGame() || !idle_ || idle_->away() != IdleSeat::Away::No) return;
    const bool inPlay = IsGameInProgress() || totalTimeElapsed() >= gametime_;
    if (idle_->goAway(totalTimeElapsed(), inPlay, ElapsedSeconds()) == IdleSeat::Away::Idle) DisableButtons();
}

void BetRegionGameLogicTimer::onFocus() {
    if (!idle_) return;
    const IdleSeat::Away was = idle_->comeBack();
    if (was == IdleSeat::Away::No) return;
    if (IsGameInProgress() || was == IdleSeat::Away::Left) return joinAgain(false);
    bScreenRefreshing_ = true;
    ShowAlert(kPleaseWait);
    // A round boundary passed while away wraps the clock.
    timing_->catchUp(idle_->elapsedAtPause() + idle_->awaySeconds());
    const int second = timing_->second();
    showClock(second);
    // The table is open again, and its one send of the round may go out at the close.
    setAcceptBet(true);
    timing_->rearmSend();
    if (second >= 0) EnableButtons();
    bScreenRefreshing_ = false;
    backlog_ = kBacklogSeconds;
}

void BetRegionGameLogicTimer::joinAgain(bool leaveFirst) {
    rejoining_ = true;
    HideAlertBox();  // "Please wait" of a resync gives way
    ShowAlert(kRefreshingScreen);
    setInProgress(false);
    freeLeave();
    // The join state that answers this loads the room anew.
    link().joinAgain(leaveFirst);
    if (IsRebet()) ClearPreviousBets();
}

}  // namespace casino::dice
