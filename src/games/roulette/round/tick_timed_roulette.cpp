/*
 * Drives a round on a second counted locally: a tick advances the counter, "TIME" replies correct
 * it, and each step acts on what the count has reached. "PMR" launches the wheel, while "MR" is
 * only held, so that `CheckIfWheelHasStop` can settle it at the stop. A reply that is overdue or
 * cannot be read sets `isinvalidres_`, which nothing here clears again.
 */
#include "games/roulette/round/tick_timed_roulette.h"

#include "platform/core/text.h"
#include "platform/scene/engine.h"

namespace casino::roulette {

TickTimedRoulette::TickTimedRoulette(Node& node, RouletteTableView& view, const TickRules& rules)
    : TimedRoulette(node, view, rules.timed),
      rules_(rules),
      timing_(*this, rules.timed.schedule, roomSession(), {.sendsAt = TimedOptions::SendsAt::TheSecondOnward}) {
    // Without a joined clock there is no second to count, so neither the tick nor the first
    // "GET_TIME" starts.
    if (!timing_.joined()) return;
    timerStart();
    getTime();
}

/// As an unreadable reply: the alert stays up until the login screen, three seconds on.
void TickTimedRoulette::onReplyOverdue(const std::string& awaited) {
    isinvalidres_ = true;
    RouletteGameManager::onReplyOverdue(awaited);
}

void TickTimedRoulette::beforeDue() {
    if (tot() < schedule().window && !table().status.wheelTurns) table().offerReplay(Replay::Shown);
}

void TickTimedRoulette::prompt() {
    if (rules_.placeTheBetPrompt) askForBets(*rules_.placeTheBetPrompt);
}

void TickTimedRoulette::beforeSend() {
    // The order of the tests matters: the kept bets are checked from `checksAt` on even where no
    // alert is configured, because the alert's own test comes last.
    if (tot() >= schedule().checksAt && table().checkNclearReBet() && rules_.unaffordableAlert) {
        showAlertBox("Insufficient Balance to Replay", *rules_.unaffordableAlert);
    }
}

void TickTimedRoulette::afterStep() {
    // `takeSync` is true once for each sync that is due, so steps that run within the same second
    // do not repeat the request.
    if (timing_.counter().takeSync()) getTime();
    // After an unreadable reply, the alert is shown again in every step until the login screen.
    if (isinvalidres_) showAlertBox(kNetworkAlert, AlertKind::Network);
}

bool TickTimedRoulette::askForBets(AlertKind placeTheBetType) {
    if (table().replay() == Replay::Shown) {
        showAlertBox("Please click on Replay button");
    } else if (table().balance().dBalance >= kMinBetAmount) {
        showAlertBox("Please Place The Bet", placeTheBetType);
    } else {
        // Too poor for the smallest bet and with no Replay on offer, the player is shown nothing.
        return false;
    }
    return true;
}

void TickTimedRoulette::onPause(bool paused) {
    if (!paused && rules_.leavesOnResume) leaveGivenUpRound();
}

void TickTimedRoulette::onReply(const CommandResponse& reply) {
    if (reply.cmd == "PMR") wheelResults(reply.params);
    if (reply.cmd == "MR") resultAction(reply.params);
    if (reply.cmd == "INVALID_BET" && arrivedTooLate(reply.params)) leaveForLateBets();
}

void TickTimedRoulette::onRefreshBlinked() {
    // From `closesAt` up to, but not including, `window`.
    if (tot() >= schedule().closesAt && tot() < schedule().window) table().RefreshChips();
}

void TickTimedRoulette::timerStart() {
    // The tick only moves the count. What falls due at the new second is done by `stepRound`.
    keep(engine().scheduler().backgroundTick(1, 1, [this] { timing_.counter().tick(); }));
}

void TickTimedRoulette::getTime() {
    send("GET_TIME", {});
}

void TickTimedRoulette::onRoundTime(const TimeReply& reply) {
    // A time that names neither this room nor the second label is ignored, and the local count
    // runs on.
    if (reply.names({room().loadLevelLabel, rules_.otherLabel})) timing_.counter().correct(reply.timer);
}

void TickTimedRoulette::wheelResults(const ParamObject& params) {
    if (rules_.closeUpOnEarlyResult) view().closeCam.switchOn();
    const auto pocket = readPocket(params, "result", *room().layout);
    // Leaves before `markSpun` and `launch`, so an unreadable pocket neither ends the cycle nor
    // turns the wheel.
    if (!pocket) {
        isinvalidres_ = true;
        return replyUnreadable();
    }
    timing_.counter().markSpun();
    launch(*pocket);
    // Asked after `launch`, which may first finish an earlier spin and use up its held result.
    // With a cycle of 60 and the count at 50, "MR" has 10 seconds plus the reply margin; past the
    // cycle's end only the margin is left.
    if (!holdsResult()) await({{"MR"}, secondsUntil(schedule().cycle)});
    getTime();
}

void TickTimedRoulette::resultAction(const ParamObject& params) {
    if (const auto result = readRoundResult(params)) {
        holdResult(*result);
    } else {
        isinvalidres_ = true;
        replyUnreadable();
    }
    // Checked for unreadable results too. A missing comment reads as empty and so does not match
    // "-1".
    if (arrivedTooLate(params) || trim(params.findString("comment").value_or("")) == "-1") leaveForLateBets();
}

void TickTimedRoulette::leaveForLateBets() {
    // The server has refused the round: nothing more of it is awaited, and the Leave that follows is not locked.
    stopAwaiting();
    showAlertBox("Play request did not reach the server in time,Play amount not deducted", AlertKind::Leave);
}

// A stop without a held result means that "MR" has not come in time. The wait is dropped before
// the alert, so that it cannot run out behind it.
void TickTimedRoulette::CheckIfWheelHasStop() {
    if (settle()) return;
    stopAwaiting();
    showAlertBox("Network Is Unstable To Fetch Results", AlertKind::Leave);
}

}  // namespace casino::roulette
