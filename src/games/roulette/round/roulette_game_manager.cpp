/*
 * Turns clicks, keys and wheel events into calls on `table_`, and plays back what the table
 * answers. An action of the player returns an `ActionOutcome`, which `apply()` turns into alerts,
 * sounds and a success flag. A round passes through `SendBetDetails()`, `StartWheelRotation()`
 * and, on the wheel's stop signal, `finishSpin()`, which hands over to the derived class through
 * `CheckIfWheelHasStop()`. `table_.status` and `played_` carry the state between those steps. The
 * buttons hold no state of their own: `show()` works them out anew from the table on every update.
 */
#include "games/roulette/round/roulette_game_manager.h"

#include "platform/scene/engine.h"
#include "shared/sound/sounds.h"

namespace casino::roulette {
namespace {

constexpr double kFarewellSeconds = 3;
constexpr double kBlinkSeconds = 0.8;
/// Every message hides after its own two seconds; the last one shown is the one that is up.
constexpr AlertRules kAlertRules{.winner = AlertRules::Winner::Last, .yieldsToWin = false, .ownTimes = true};

}  // namespace

// `room()` reads `view_`, so `view_` has to stay declared ahead of `table_` and the other members
// built from the room.
RouletteGameManager::RouletteGameManager(Node& node, RouletteTableView& view)
    : GameRoom(node),
      view_(view),
      table_(*room().layout, room().limits, room().table, room().results),
      alerts_(view.alertBox, kAlertRules,
              {.toLogin = [this] { returnToLoginAfter(kFarewellSeconds); },
               .toLobby = [this] { leaveGivenUpRound(); },
               .seconds = kFarewellSeconds}),
      wheelSound_(engine().device().audio),
      effects_(engine().device().audio) {
    table_.takeBalance(roomSession().balance());
    bindSpots();
    bindButtons();
    bindWheel();
}

TableAudit RouletteGameManager::audit() const {
    TableAudit audit = auditOf(table_.ledger(), table_.status);
    // The number is read off the wheel itself, not copied from `played_`, and only once a pocket
    // has been played and the wheel is at rest.
    const auto pocket = played_.pocket && !table_.status.wheelTurns ? view_.wheel.numberUnderBall() : std::nullopt;
    if (pocket) audit.restingOn = std::to_string(*pocket);
    return audit;
}

void RouletteGameManager::AnimateChipClear() {
    after(0, [this] { table_.ClearAllBetOnTable(); });
}

bool RouletteGameManager::apply(const ActionOutcome& outcome) {
    // The old limit alert goes first. Hidden after the next line, a new limit alert from this same
    // outcome would vanish as soon as it was shown.
    if (outcome.hidesLimitAlert && alerts_.kind() == AlertKind::ChipLimit) HideAlertBoxDirectly();
    if (outcome.alert) showAlertBox(outcome.alert->text, outcome.alert->kind);
    if (outcome.chipSound) effects_.playOneShot(soundClip(Sound::Chip));
    if (outcome.cleared) view_.menu.close();
    return outcome.done;
}

void RouletteGameManager::SendBetDetails(const AwaitedReply& awaited) {
    // Checked before `handOver()`, so a room already left does not hand over stakes that nobody
    // will send.
    if (hasExited()) return;
    send("MD", encodeBets(table_.handOver(), room().limits), awaited);
    view_.menu.close();
    if (!room().furniture.locksZoom) return;
    // Stays false until `finishSpin()` sets it again; a round that ends without a spin has to
    // restore it itself.
    view_.frame.zoom.iswheelstopped = false;
    view_.frame.zoom.ResetZoom();
}

void RouletteGameManager::StartWheelRotation(int pocket) {
    table_.keepBets();
    table_.status.wheelTurns = true;
    // The stake is fixed here, at the launch, so the history row does not depend on what happens
    // to the bets while the wheel turns.
    played_ = {.pocket = pocket, .amount = table_.bets().totalBet()};
    view_.frame.zoom.ResetZoom();
    view_.closeCam.switchOn();
    view_.wheel.StartWheelRotation(pocket);
    wheelSound_.play(soundClip(Sound::BallRoll), true);
}

void RouletteGameManager::finishSpin() {
    // The exchange makes the stop count once: a second signal finds `wheelTurns` false and does
    // nothing. Before the first launch there is no pocket, and the test then ends without touching
    // the flag.
    if (!played_.pocket || !std::exchange(table_.status.wheelTurns, false)) return;
    table_.results.ShowNumber(*played_.pocket);
    wheelSound_.play(spokenNumber(engine().device().audio, pocketText(*played_.pocket)));
    view_.closeCam.SetCamPosition(view_.wheel.ballAngle());
    if (const auto delay = room().furniture.closeUpOffAfter) view_.closeCam.stopCloseCam(*delay);
    view_.frame.tooltip.hideToolTip();
    view_.frame.zoom.iswheelstopped = true;
    // Comes last, because the derived round may offer a replay or plan the next spin and needs the
    // table already free.
    CheckIfWheelHasStop();
}

void RouletteGameManager::showResult(const RouletteResult& result) {
    table_.results.showResult(result);
    // The win sound has a source apart from `wheelSound_`, on which the number is being spoken.
    if (result.won) after(0.7, [this] { effects_.play(soundClip(Sound::Win)); });
}

void RouletteGameManager::HistoryContent(const RouletteResult& result, const Played& played) {
    view_.menu.addHistoryRow(played.pocket ? pocketText(*played.pocket) : "", played.amount, result.winText,
                             result.handText());
}

void RouletteGameManager::takeSettledBalance(const RouletteResult& result) {
    table_.settle(result.balance);
}

void RouletteGameManager::failNetwork() {
    takeNetworkRoad(networkRoad().alert, 0);
}

void RouletteGameManager::showRoadAlert(std::string_view text) {
    view_.alertBox.show(text);
}

void RouletteGameManager::leaveGivenUpRound() {
    // Set before leaving, since `leaveLocked()` reads it; nothing clears it again.
    givenUp_ = true;
    leaveNow();
}

// Returns false once the network road has been taken, so a caller must then drop the result
// without settling it.
bool RouletteGameManager::checkNewHand(const std::string& handid) {
    if (!repeatsHand(handid)) return true;
    showAlertBox("Network Disconnected");
    failNetwork();
    return false;
}

void RouletteGameManager::onUpdate(double) {
    // The key obeys the same `Controls` as the button. `show()` follows it, so the view already
    // reflects the doubled bets in this update.
    if (engine().input().keyDown(Key::D) && controls().doubling) DoubleBet();
    show();
}

void RouletteGameManager::onPhysicsStep() {
    // The round steps first and `controls()` is read afterwards. Where the step sends the bets and
    // sets `wheelTurns`, C can no longer clear them.
    stepRound();
    if (engine().input().keyDown(Key::C) && controls().clear) apply(table_.ClearAllBet());
}

void RouletteGameManager::OnGameMoveResponse(const CommandResponse& reply) {
    onReply(reply);
}

void RouletteGameManager::onChipTopUp(const ChipTopUp& push) {
    // `onTopUp()` decides whether the push is offered, held or dropped, so the offer is tested
    // after it. A second push during a running blink does not start another routine.
    onTopUp(push);
    if (table_.topUp().offered && !blinking_.running()) blinking_ = startRoutine(blinkButton());
}

void RouletteGameManager::bindSpots() {
    listen(view_.spots.clicked, [this](Spot spot, bool removeMode) { OnClick(spot, removeMode); });
    listen(view_.spots.rightClicked, [this](Spot spot) {
        apply(table_.RCRemoveBet(spot));
        if (table_.stakeOn(spot) == 0) view_.frame.tooltip.hideToolTip();
    });
    listen(view_.spots.entered, [this](Spot spot) {
        const StakeTip& tip = room().furniture.stakeTip;
        // Unless the room allows tips beside a replay, hovering shows nothing while Rebet is up.
        // The tip gets a function instead of a number, so it can read the current stake, or 0
        // while the chips are hidden.
        if (tip.onHover && (tip.whileReplayShown || !controls().rebet))
            view_.frame.tooltip.showStake([this, spot] { return table_.showsChips() ? table_.stakeOn(spot) : 0; });
    });
    listen(view_.spots.exited, [this] { view_.frame.tooltip.hideToolTip(); });
}

void RouletteGameManager::bindButtons() {
    // A refusal by the gate is played out through `apply()` like any other outcome, and the window
    // then stays shut.
    const auto mayOpenWindow = [this] { return apply(table_.pass(room().table.gates.window)); };
    listen(view_.chipRack.picked, [this](double value) { table_.betAmt = value; });
    listen(view_.buttons.clearButton.clicked, [this] { apply(table_.ClearAllBet()); });
    listen(view_.buttons.doubleButton.clicked, [this] { DoubleBet(); });
    listen(view_.buttons.rebetButton.clicked, [this] { apply(table_.Rebet()); });
    listen(view_.frame.refreshButton.clicked, [this] { table_.RefreshChips(); });
    listen(view_.menu.leaveButton().clicked, [this] { LevelSelect(); });
    listen(view_.menu.historyButton().clicked, [this, mayOpenWindow] {
        if (mayOpenWindow()) view_.menu.ShowHistory();
    });
    listen(view_.menu.rulesButton().clicked, [this, mayOpenWindow] {
        if (mayOpenWindow()) view_.menu.ShowRules();
    });
}

void RouletteGameManager::bindWheel() {
    // These handles are kept apart from the `listen()` ones because `ignoreWheel()` cuts the wheel
    // off by clearing this list.
    wheelListeners_.push_back(view_.wheel.dropped.connect([this] { wheelSound_.finishLoop(); }));
    // The bounce count divides the tick's scale: 1 gives 1.0, 2 gives 0.5 and 4 gives 0.25.
    // Written as 1, the division would be between integers and give 0 from the second bounce on.
    wheelListeners_.push_back(
        view_.wheel.bounced.connect([this](int count) { effects_.playOneShot(soundClip(Sound::Tick), 1.0 / count); }));
    wheelListeners_.push_back(view_.wheel.stopped.connect([this] { finishSpin(); }));
}

void RouletteGameManager::OnClick(Spot spot, bool removeMode) {
    const ActionOutcome outcome = table_.OnClick(spot, removeMode);
    const StakeTip& tip = room().furniture.stakeTip;
    // A tooltip that is up must not go on showing the old stake.
    const bool wasShown = view_.frame.tooltip.isShown();
    view_.frame.tooltip.hideToolTip();
    const bool placed = apply(outcome);
    // A tip that was up returns even if the click was refused. Otherwise the room's rule decides:
    // `onFirstChip` for a fresh spot, `onRaise` for one that already had a stake.
    if (wasShown || (placed && (outcome.raised ? tip.onRaise : tip.onFirstChip))) {
        view_.frame.tooltip.showStake([this, spot] { return table_.showsChips() ? table_.stakeOn(spot) : 0; });
    }
}

void RouletteGameManager::DoubleBet() {
    // A refused doubling leaves the flag alone, so a button that pulses until used goes on
    // pulsing.
    if (apply(table_.DoubleBet())) doubled_ = true;
}

Controls RouletteGameManager::controls() const {
    const DoubleButton doubling = room().furniture.doubleButton;
    const bool windowOpen = view_.menu.isWindowopend();
    const bool staked = betsOpen() && !windowOpen;
    Controls controls{.staked = staked,
                      .clear = staked,
                      .doubling = staked && doubling != DoubleButton::Never,
                      .doublePulses = staked && (doubling == DoubleButton::Pulses ||
                                                 (doubling == DoubleButton::PulsesUntilUsed && !doubled_)),
                      .rebet = table_.replay() == Replay::Shown && !windowOpen};
    // The derived round amends last and can override any value worked out above.
    amendControls(controls);
    return controls;
}

// Kept bets from the last round do not count. In a room that does not hide its buttons, closed
// betting alone does not end this state; a turning wheel or confirmed bets do.
bool RouletteGameManager::betsOpen() const {
    const TableStatus& status = table_.status;
    return !table_.bets().empty() && table_.stakes() != Stakes::Kept && !status.wheelTurns && !status.betsConfirmed &&
           (status.bettingOpen || !room().table.hidesButtonsWhenClosed);
}

void RouletteGameManager::show() {
    Controls now = controls();
    // `staked` is also false under an open window, so opening one makes the Double button count as
    // unused again.
    if (!now.staked) doubled_ = false;
    // A reply that is overdue ends every lock on Leave.
    now.locked.leave = now.locked.leave && !mayLeave();
    view_.show(table_, now);
}

TimedRoutine RouletteGameManager::blinkButton() {
    // The offer is tested between waits, not during them: if it is taken 0.3 s into a wait,
    // `onRefreshBlinked()` still runs once at 0.8 s.
    while (table_.topUp().offered) {
        co_await waitSeconds(kBlinkSeconds);
        onRefreshBlinked();
    }
}

}  // namespace casino::roulette
