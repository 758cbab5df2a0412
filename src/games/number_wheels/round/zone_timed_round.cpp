/*
 * Plays a number wheel in rounds whose countdown belongs to timing_, while the base game manager
 * handles the results. The constructor hands this object to timing_ and starts it. At the red zone
 * closeBetting ends the betting and sendStakes submits the bets; a result or a refusal then leads
 * to waitForNextRound, and prompt invites the next bets. The flags menuLocked_ and rebetOffered_,
 * with the table's status, carry the phase between these steps, and amendControls turns them into
 * what the player can press.
 */
#include "games/number_wheels/round/zone_timed_round.h"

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

// The box is built with the shared node names, so each find must use the old name before it is
// replaced. The new names tell its nodes apart from those of the room's first alert box.
AlertBox& addSecondAlertBox(TableView& view) {
    AlertBox& box = addAlertBox(view.boardColumn, Rect::around(view.board.node().center(), {200, 56}), "");
    box.node().find("AlertBox")->name = "alertBoxAfterRed";
    box.node().find("AlertMsg")->name = "waitNotice";
    return box;
}

}  // namespace

ZoneTimedRound::ZoneTimedRound(Node& node, TableView& view, const ZoneTimedRules& rules)
    : NumberWheelGameManager(node, view),
      rules_(rules),
      timing_(*this, *this, addTimer(node, view.addCountdown(26), rules.clock), rules.clock),
      alertBoxAfterRed_(addSecondAlertBox(view)) {
    listen(view.boardBlocker.pointer().clicked, [this] { alerts().ShowAlert("Please Wait!"); });
    // Past results are asked for before the count starts, because both joinedAtSecondOne and
    // joinedUnreadable leave through LevelSelect. That is also why the alert below is touched only
    // while the room has not been left.
    pastResult();
    timing_.start(session());
    // A player who has just come in is not told that the time is over.
    if (!hasExited()) alerts().HideAlertBox();
}

void ZoneTimedRound::requestTime() {
    if (!hasExited()) server().sendToRoom("GET_TIME");
}

void ZoneTimedRound::joinedAtSecondOne() {
    if (rules_.leavesAtSecondOne) LevelSelect();
}

void ZoneTimedRound::joinedUnreadable() {
    alerts().ShowAlert("SomeThing Went Wrong,Please Try Again!");
    LevelSelect();
}

/// The count has gone stale while the app was away.
void ZoneTimedRound::onPause(bool paused) {
    if (!paused) LevelSelect();
}

// Stakes that are paid but not yet sent stay on the board and set rebetWaiting, which later
// selects the rebet prompt. With none of those, the board is cleared, so leftovers of an earlier
// round do not stay on show.
void ZoneTimedRound::closeBetting() {
    table().status.bettingOpen = rebetOffered_ = false;
    menuLocked_ = true;
    if (table().paidNotSent() > 0) {
        table().status.rebetWaiting = true;
    } else {
        ClearAllBetOnTable();
        view().board.stopBlinkResult();
    }
    view().closeWindows();
    view().closeMenu();
    alerts().ShowAlert("Betting Time is over Now!");
    // The notice follows the alert rather than appearing with it: with the default of 1.5 it shows
    // 1.5 seconds after closing, then stays for the room's alert time.
    after(rules_.waitNoticeAfter, [this] {
        alertBoxAfterRed_.show(rules_.waitNotice);
        alertBoxAfterRed_.hideAfter(room().alerts.seconds);
    });
}

void ZoneTimedRound::sendStakes() {
    SendBetDetails();
    view().results.dimBoard();
    view().wheel.highlightBG().hide();
}

void ZoneTimedRound::onRoundTime(const TimeReply& reply) {
    // A reply that names another game is dropped without touching the count.
    if (!rules_.timeFrom.empty() && !reply.names({rules_.timeFrom})) return;
    timing_.takeTime(reply.timer);
}

void ZoneTimedRound::onRefused(const RoundRefused& refusal) {
    NumberWheelGameManager::onRefused(refusal);
    // The base runs first, so this sees the stakes as the refusal left them. If paid stakes are
    // again unsent, nothing waits to be rebet, and prompt goes on to choose its text by betAmt.
    if (table().paidNotSent() > 0) table().status.rebetWaiting = false;
    // No win display follows a refusal, so the round is marked as shown here.
    timing_.markShown();
    timing_.waitForNextRound();
}

void ZoneTimedRound::StartWheelRotation(RoundResult round) {
    // Copied now because the round is moved into the base call below.
    const bool garbled = round.garbled;
    view().closeMenu();
    NumberWheelGameManager::StartWheelRotation(std::move(round));
    if (garbled) alerts().showLasting(kNetworkAlert);
    timing_.waitForNextRound();
}

void ZoneTimedRound::onSettled(const RoundResult&) {
    table().status.hidesKeptChips = true;
}

void ZoneTimedRound::ActivateMainWindow() {
    timing_.markShown();
    if (rules_.offersRebetAfterWin && table().canAffordRebet()) rebetOffered_ = true;
}

void ZoneTimedRound::restartCount(bool late) {
    // A count that starts over inside the red zone, or past it, leaves betting closed.
    table().status.bettingOpen = !late;
    // The menu is released even on a late restart; only betting depends on late.
    menuLocked_ = false;
}

// One text is chosen by priority: a waiting top-up, then a waiting rebet, then the state of the
// table. With neither waiting, a betAmt of 50 gives the place-bet prompt and 0 the select-chip
// prompt.
void ZoneTimedRound::prompt() {
    if (!table().checkNclearRebet()) view().results.clearWin();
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

void ZoneTimedRound::amendControls(Controls& controls) const {
    // An offer alone is not enough: stakes that are already paid, or sent, must not be paid for
    // again.
    controls.rebet = rebetOffered_ && table().board().stakes() == Stakes::Kept;
    controls.chips = !(rules_.greysChipsWhenClosed && timing_.closed());
    controls.spotKeys = rules_.spotKeysWhileTurning || !table().status.wheelTurns;
    controls.boardBlocked = rules_.blocksUntilFirstHand && timing_.awaitsFirstHand();
    // Without a connection the menu lock is not applied, although menuLocked_ stays set.
    if (menuLocked_ && server().isConnected()) controls.locked = kLockAll;
}

}  // namespace casino::number_wheels
