#include "games/roulette/round/clock_timed_roulette.h"

#include "platform/core/log.h"

namespace casino::roulette {
namespace {

constexpr std::string_view kPleaseWait = "\tPlease wait\n ";
/// The replies that came in during a pause have been dispatched this long after it.
constexpr double kBacklogSeconds = 0.1;

}  // namespace

ClockTimedRoulette::ClockTimedRoulette(Node& node, RouletteTableView& view, const TimedRules& rules)
    : TimedRoulette(node, view, rules),
      timing_(*this, rules.schedule, roomSession(), roomSession().settings().amtimervalue) {}

void ClockTimedRoulette::stepRound() {
    if (!connectionLost() && isSeated()) timing_.step();
}

const NetworkRoad& ClockTimedRoulette::networkRoad() const {
    static const NetworkRoad road{.watch = 0};
    return road;
}

void ClockTimedRoulette::beforeDue() {
    // The wheel can still be turning at the second of the check, and the check needs the balance it brings.
    if (tot() >= schedule().checksAt) rebetCheckDue_ = true;
    if (!table().status.wheelTurns && std::exchange(rebetCheckDue_, false)) {
        table().checkNclearReBet();
        offerRebet();
    }
}

void ClockTimedRoulette::beginCycle() {
    TimedRoulette::beginCycle();
    rebetCheckDue_ = true;
}

void ClockTimedRoulette::prompt() {
    const bool rebet = table().replay() == Replay::Shown;
    showAlertBox(rebet ? "Please click on Rebet button" : "Please Place The Bet");
}

void ClockTimedRoulette::amendControls(Controls& controls) const {
    TimedRoulette::amendControls(controls);
    if (seat_ == Seat::Idle) controls.locked.history = controls.locked.rules = true;
}

void ClockTimedRoulette::onReply(const CommandResponse& reply) {
    if (reply.cmd != "MR" || seat_ == Seat::Left || seat_ == Seat::Rejoining) return;
    if (seat_ == Seat::Active) return onResultReply(reply.params);
    // A result of unknown age cannot set the clock, so the room is asked for its state anew.
    leaveForNow();
    if (std::exchange(seat_, Seat::Left) == Seat::Returning) rejoin();
}

void ClockTimedRoulette::onResultReply(const ParamObject& params) {
    const auto pocket = readPocket(params, "result", *room().layout);
    const auto result = readRoundResult(params, {.fallbackHandid = "0"});
    if (!pocket || !result) {
        logDebug("exception is: the round's result is unreadable");
        replyUnreadable();
        return failNetwork();
    }
    if (result->played() && !checkNewHand(result->handid)) return;

    launch(*pocket);
    onRoundResult(*result);
    roomSession().setCorrection(schedule().window);
}

void ClockTimedRoulette::onPause(bool paused) {
    // The return is normally told by the focus, but a pause need not take the focus away.
    if (!paused && focused_) comeBack();
    if (!paused || hasExited() || !isSeated()) return;
    table().status.bettingOpen = false;
    // Out of the room, no reply of its round comes: the join on the way back brings the state anew.
    const bool inPlay = table().status.wheelTurns || tot() >= schedule().window;
    seat_ = idle_.goAway(tot(), inPlay, roomSession().stopwatch().wholeSeconds()) == IdleSeat::Away::Left ? Seat::Left
                                                                                                          : Seat::Idle;
}

void ClockTimedRoulette::onFocus(bool focused) {
    focused_ = focused;
    showAlertBox(kPleaseWait);
    if (focused) comeBack();
}

void ClockTimedRoulette::comeBack() {
    if (hasExited() || idle_.comeBack() == IdleSeat::Away::No) return;
    if (seat_ == Seat::Left) {
        rejoin();
    } else {
        catchUp();
    }
}

void ClockTimedRoulette::catchUp() {
    seat_ = Seat::Returning;
    after(kBacklogSeconds, [this] {
        if (seat_ == Seat::Returning) seat_ = Seat::Active;
    });

    const bool hadSent = hasSent();
    const int pausedAt = tot();
    timing_.catchUp(idle_.awaySeconds() + idle_.elapsedAtPause() - 1);
    // Stakes that missed their send second are refunded, and not carried into a round they were never meant for.
    const bool missedSend =
        !hadSent && (tot() > schedule().sendsAt || pausedAt + idle_.awaySeconds() >= schedule().cycle);
    if (missedSend && table().paidNotSent() > 0) table().ClearAllBetOnTable();

    const bool staking = !table().bets().empty() && table().replay() != Replay::Shown;
    if (tot() > schedule().window || (tot() > 0 && tot() < schedule().window && !staking)) table().RefreshChips();
}

void ClockTimedRoulette::rejoin() {
    seat_ = Seat::Rejoining;
    joinAgain(false);
    unlockControls();
    showAlertBox("\tPlease wait\n refreshing the screen");
}

}  // namespace casino::roulette
