/*
 * Plays a wheel game in rounds counted by timing_, which calls back through the ZoneSeat overrides
 * as zones open and close, while the base manager delivers the replies. An open zone allows
 * betting, the red zone closes it and the stakes go out, and a result or refusal starts the wait
 * that ends in prompt. A round must be marked as shown, by winShown or onRefused, since waiting
 * code consumes that mark. ZoneTimedRules switches the differences between rooms, and
 * amendControls derives the buttons from the flags that the other steps set.
 */
#include "games/number_wheels/round/zone_timed_wheel.h"

namespace casino::number_wheels {
namespace {

constexpr Color kRedZoneColor = rgb(0xFF5A5A);

TimerControllerModule& addTimer(Node& parent, const CountdownRing& countdown, const ZoneClock& clock) {
    return parent.add("timerController")
        .attach<TimerControllerModule>(
            TimerControllerModule::Look{.countDownTxt = &countdown.text,
                                        .countDownImage = &countdown.ring,
                                        .zones = {{std::string(kRedZone), clock.redAt, kRedZoneColor}},
                                        .NormalColor = theme::kIvory});
}

AlertBox& addSecondAlertBox(WheelTableView& view) {
    AlertBox& box = addAlertBox(view.boardColumn, Rect::around(view.board.node().center(), {200, 56}), "");
    box.node().find("AlertBox")->name = "alertBoxAfterRed";
    box.node().find("AlertMsg")->name = "waitNotice";
    return box;
}

}  // namespace

ZoneTimedWheel::ZoneTimedWheel(Node& node, WheelTableView& view, const ZoneTimedRules& rules)
    : NumberWheelGameManager(node, view),
      rules_(rules),
      timing_(*this, *this, addTimer(node, view.addCountdown(26), rules.clock), rules.clock),
      alertBoxAfterRed_(addSecondAlertBox(view)) {
    listen(view.boardBlocker.pointer().clicked, [this] { alerts().ShowAlert("Please Wait!"); });
    pastResult();
    // Starting the count can bring up the closing alert at once for a player who joins in the red
    // zone, so the alert is hidden only afterwards.
    timing_.start(roomSession());
    // A player who has just come in is not told that the time is over, unless the room tells everyone.
    if (!hasExited() && !rules.tellsLateJoiner) alerts().HideAlertBox();
}

void ZoneTimedWheel::joinedAtSecondOne() {
    if (rules_.leavesAtSecondOne) LevelSelect();
}

/// The count has gone stale while the app was away.
void ZoneTimedWheel::onPause(bool paused) {
    if (!paused) leaveNow();
}

/// Every report of an open zone, as its count goes on.
void ZoneTimedWheel::openBetting() {
    table().status.bettingOpen = true;
    dropWindowsSetting();
}

// Closing splits on paidNotSent: paid stakes remain for sending and mark a rebet as waiting, while
// a board without them is emptied and its blinking result stopped. The menu lock set here lasts
// until restartCount.
void ZoneTimedWheel::closeBetting() {
    table().status.bettingOpen = rebetOffered_ = false;
    menuLocked_ = true;
    if (table().paidNotSent() > 0) {
        table().status.rebetWaiting = true;
    } else {
        ClearAllBetOnTable();
        view().board.stopBlinkResult();
    }
    view().chrome.windows.close();
    view().chrome.closeMenu();
    alerts().ShowAlert("Betting Time is over Now!");
    after(rules_.waitNoticeAfter, [this] { startRoutine(showWaitNotice()); });
}

// Shows the second box and, where the rules tie it to the closing alert, hides it when that alert
// goes or its own time runs out, whichever is first. With an alert that ends 2 seconds after
// closing and a notice shown at 1.5, the notice lasts about half a second.
TimedRoutine ZoneTimedWheel::showWaitNotice() {
    // Read once, before the wait: if the alert has already gone by now, the notice simply keeps
    // its own time instead of vanishing at once.
    const bool withAlert = rules_.waitNoticeGoesWithAlert && alerts().box().isShown();
    alertBoxAfterRed_.show(rules_.waitNotice);
    RoutineHandle ownTime = alertBoxAfterRed_.hideAfter(room().alerts.seconds);
    if (!withAlert) co_return;
    while (alerts().box().isShown() && alertBoxAfterRed_.isShown()) co_await nextFrame();
    // The box's own timer is stopped first, or it could still fire later and hide a notice shown
    // anew.
    ownTime.stop();
    alertBoxAfterRed_.hide();
}

void ZoneTimedWheel::sendStakes() {
    SendBetDetails();
    view().results.dimBoard();
    view().wheel.highlightBG().hide();
}

void ZoneTimedWheel::onRoundTime(const TimeReply& reply) {
    // Another room's time is not the one awaited.
    if (!rules_.timeFrom.empty() && !reply.names({rules_.timeFrom})) return replyUnreadable();
    timing_.takeTime(reply.timer);
}

void ZoneTimedWheel::onRefused(const RoundRefused& refusal) {
    NumberWheelGameManager::onRefused(refusal);
    // Read after the base has dealt with the refusal. Paid stakes that are unsent again belong to
    // the coming round, so the next prompt must not speak of a rebet.
    if (table().paidNotSent() > 0) table().status.rebetWaiting = false;
    // A refused round has no win display to set the mark, and whatever waits for it would go on
    // waiting.
    timing_.markShown();
    timing_.waitForNextRound();
}

void ZoneTimedWheel::StartWheelRotation(WheelResult round) {
    // The flag is saved first, since the base call takes the round over by move.
    const bool garbled = round.garbled;
    view().chrome.closeMenu();
    NumberWheelGameManager::StartWheelRotation(std::move(round));
    if (garbled) alerts().showLasting(kNetworkAlert);
    timing_.waitForNextRound();
}

void ZoneTimedWheel::onSettled(const WheelResult&) {
    table().status.hidesKeptChips = true;
}

void ZoneTimedWheel::TempRebet() {
    if (table().status.rebetWaiting) rebetOffered_ = true;
}

// Looks for the mark once a frame. If it is already set, the check runs without waiting a frame.
TimedRoutine ZoneTimedWheel::checkNClearRebetOnceShown() {
    while (!timing_.takeShown()) co_await nextFrame();
    if (!table().checkNclearRebet()) view().results.clearWin();
}

void ZoneTimedWheel::winShown() {
    timing_.markShown();
    // Offers the rebet early only if the balance covers it; otherwise the button waits for prompt.
    if (rules_.offersRebetAfterWin && table().canAffordRebet()) rebetOffered_ = true;
}

void ZoneTimedWheel::restartCount(bool late) {
    // A count that starts over inside the red zone, or past it, leaves betting closed.
    table().status.bettingOpen = !late;
    menuLocked_ = false;
}

void ZoneTimedWheel::prompt() {
    // With promptKeepsLabels set, the check of the kept bets still runs, but the win text stays
    // whatever it returns. Without it, the text is cleared when the check returns false.
    if (!table().checkNclearRebet(rules_.promptKeepsLabels) && !rules_.promptKeepsLabels) view().results.clearWin();
    rebetOffered_ = true;
    if (table().topUp().waits()) {
        alerts().ShowAlert(kAcceptTopUpPrompt);
    } else if (table().status.rebetWaiting) {
        alerts().ShowAlert(rules_.rebetPrompt);
    } else {
        alerts().ShowAlert(table().betAmt != 0 ? kPlaceBetPrompt : kSelectChipPrompt);
    }
    view().board.stopBlinkResult();
    view().results.dimWheel();
}

void ZoneTimedWheel::amendControls(Controls& controls) const {
    controls.rebet = rebetOffered_ && table().board().stakes() == Stakes::Kept;
    controls.chips = !(rules_.greysChipsWhenClosed && timing_.closed());
    controls.spotKeys = rules_.spotKeysWhileTurning || !table().status.wheelTurns;
    controls.boardBlocked = rules_.blocksUntilFirstHand && timing_.awaitsFirstHand();
    // The lock needs both the phase and locksHold, and covers just what the room's rules name.
    if (menuLocked_ && locksHold()) controls.locked = rules_.locks;
}

}  // namespace casino::number_wheels
