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
      timerController_(addTimer(node, view.addCountdown(26), rules.clock)),
      alertBoxAfterRed_(addSecondAlertBox(view)) {
    listen(view.boardBlocker.pointer().clicked, [this] { alerts().ShowAlert("Please Wait!"); });
    pastResult();
    TimerGameModule::Intialize(session(), rules_.clock.window, *this, timerController_);
    // A player who has just come in is not told that the time is over.
    if (!hasExited()) alerts().HideAlertBox();
}

void ZoneTimedRound::GetTime() {
    if (!hasExited()) server().sendToRoom("GET_TIME");
}

void ZoneTimedRound::CloseApp() {
    if (rules_.leavesAtSecondOne) LevelSelect();
}

void ZoneTimedRound::ShowAlert() {
    alerts().ShowAlert("SomeThing Went Wrong,Please Try Again!");
    LevelSelect();
}

/// The count has gone stale while the app was away.
void ZoneTimedRound::onPause(bool paused) {
    if (!paused) LevelSelect();
}

void ZoneTimedRound::SetUpZoneRelatedProcess(std::string_view name, double timeValue) {
    if (name == kRedZone) {
        if (!std::exchange(redZoneActivityCompleted_, true)) closeBetting(timeValue);
    } else if (name == kNormalZone && timeValue != rules_.clock.window) {
        table().status.bettingOpen = true;
        redZoneActivityCompleted_ = awaitsFirstHand_ = false;
    }
}

void ZoneTimedRound::closeBetting(double secondsLeft) {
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
    after(rules_.waitNoticeAfter, [this] {
        alertBoxAfterRed_.show(rules_.waitNotice);
        alertBoxAfterRed_.hideAfter(room().alerts.seconds);
    });
    sending_ = after(secondsLeft >= rules_.clock.timeToSpare ? rules_.clock.sendDelay : 0, [this] { sendBets(); });
}

void ZoneTimedRound::sendBets() {
    SendBetDetails();
    view().results.dimBoard();
    view().wheel.highlightBG().hide();
}

void ZoneTimedRound::onRoundTime(const TimeReply& reply) {
    if (!rules_.timeFrom.empty() && !reply.names({rules_.timeFrom})) return;
    tot_ = reply.timer;
    bUpdateTheTimer = true;
}

void ZoneTimedRound::onRefused(const RoundRefused& refusal) {
    NumberWheelGameManager::onRefused(refusal);
    if (table().paidNotSent() > 0) table().status.rebetWaiting = false;
    isEvaluated_ = true;
    waitForNextRound();
}

void ZoneTimedRound::StartWheelRotation(RoundResult round) {
    const bool garbled = round.garbled;
    view().closeMenu();
    NumberWheelGameManager::StartWheelRotation(std::move(round));
    if (garbled) alerts().showLasting(kNetworkAlert);
    waitForNextRound();
}

void ZoneTimedRound::waitForNextRound() {
    sending_.stop();
    timerController_.StartTimer(rules_.clock.waitAfterResult, true, rules_.clock.window, *this);
}

void ZoneTimedRound::onSettled(const RoundResult&) {
    table().status.hidesKeptChips = true;
}

void ZoneTimedRound::ActivateMainWindow() {
    isEvaluated_ = true;
    if (rules_.offersRebetAfterWin && table().canAffordRebet()) rebetOffered_ = true;
}

void ZoneTimedRound::Reset() {
    // A count that starts over inside the red zone, or past it, leaves betting closed.
    const bool late = rules_.clock.window - tot_ <= rules_.clock.redAt;
    table().status.bettingOpen = !late;
    menuLocked_ = false;
    startRoutine(promptForNextRound());
}

TimedRoutine ZoneTimedRound::promptForNextRound() {
    co_await waitSeconds(rules_.clock.promptDelay);
    while (!std::exchange(isEvaluated_, false)) co_await nextFrame();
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
    controls.rebet = rebetOffered_ && table().board().stakes() == Stakes::Kept;
    controls.chips = !(rules_.greysChipsWhenClosed && redZoneActivityCompleted_);
    controls.spotKeys = rules_.spotKeysWhileTurning || !table().status.wheelTurns;
    controls.boardBlocked = rules_.blocksUntilFirstHand && awaitsFirstHand_;
    controls.menuLocked = menuLocked_ && server().isConnected();
}

}  // namespace casino::number_wheels
