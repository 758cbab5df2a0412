/*
 * Repeats a player-started round with the same bets until its count runs out, is stopped or can no
 * longer be paid. A sent round brings up Stop; when its win display ends, `ActivateMainWindow`
 * either ends the run or starts the wait for the next round. The driver holds the count, and
 * `runLeft_` keeps what it was as the wait began. `stopShown_` and `isAutoSpinOn_` are separate
 * because Stop is offered from the first round, but the run counts as on only from the first wait.
 */
#include "games/number_wheels/round/auto_spin_wheel.h"

namespace casino::number_wheels {
namespace {

AutoPlayStepper addStepper(Node& panel) {
    addLabel(panel, "caption", {8, 10, panel.rect.w - 16, 18}, "AUTO SPIN", theme::kCaption);
    return addAutoPlayStepper(panel, {panel.rect.w / 2, 57});
}

}  // namespace

AutoSpinWheel::AutoSpinWheel(Node& node, WheelTableView& view, const PlayerStartedRules& rules,
                             const AutoSpinRules& autoRules)
    : SpunWheel(node, view, rules,
                {.counts = {1, 3, 5, 10, 25, 50, 100, 200},
                 .waitSeconds = autoRules.waitSeconds,
                 .debits = autoRules.debits}),
      rules_(autoRules),
      stepper_(addStepper(view.sidePanel)),
      stopAutoSpinButton_(view.buttons.addLeadButton("stopAutoSpinButton", "Stop")) {
    listen(stepper_.plus.clicked, [this] { changeCount(true); });
    listen(stepper_.minus.clicked, [this] { changeCount(false); });
    listen(stopAutoSpinButton_.clicked, [this] { StopAutoSpin(); });
}

void AutoSpinWheel::changeCount(bool up) {
    // Tested before the running round, so a press at either end of the counts stays silent instead
    // of answering with an alert.
    if (!(up ? driver().count().canRaise() : driver().count().canLower())) return;
    if (table().status.roundRunning()) return alerts().ShowAlert("Please Wait");
    if (up) {
        driver().count().raise();
    } else {
        driver().count().lower();
    }
}

bool AutoSpinWheel::SendBetInfo() {
    if (!SpunWheel::SendBetInfo()) return false;
    // Set only once the stakes have gone out: a count of 3 shows Stop, a single round does not.
    stopShown_ = driver().count().count() > 1;
    return true;
}

// Stop either drops the round being waited for and offers Rebet at once, or resets the count so
// that the round under way becomes the last. In the second case `ActivateMainWindow` closes the
// run when the win display ends.
void AutoSpinWheel::StopAutoSpin() {
    if (rules_.stopCancelsWait && table().status.autoPlayWaits) {
        driver().cancelNext();
        endRun();
        return ActivateRebet();
    }
    if (isStrict() && !rules_.stopsAnyTime && (phase() != SpunPhase::Showing || table().status.autoPlayWaits))
        return alerts().ShowAlert("Please wait for wheel to stop!");
    driver().count().reset();
    stopShown_ = false;
}

void AutoSpinWheel::onRefused(const RoundRefused& refusal) {
    // Read before the base class handles the refusal, so the test sees the phase in which the
    // refusal came.
    if (phase() == SpunPhase::Sent) endRun();
    SpunWheel::onRefused(refusal);
}

void AutoSpinWheel::StartWheelRotation(WheelResult round) {
    // A result that arrives during the wait takes the place of the planned round, so that round
    // must not start as well.
    driver().cancelNext();
    SpunWheel::StartWheelRotation(std::move(round));
}

void AutoSpinWheel::ActivateMainWindow() {
    if (driver().count().count() <= 1) {
        endRun();
        return ActivateRebet();
    }
    table().status.rebetWaiting = false;
    view().results.dimWheel();
    // Checked before the wait begins. If the balance falls short, the run ends and the kept bets
    // are cleared rather than offered again.
    if (table().canAffordRebet()) {
        return StartAutoSpin();
    }
    alerts().ShowAlert(rules_.shortOfBalance);
    endRun();
    resumeBetting();
    ClearAllBetOnTable();
    view().results.dimBoard();
}

void AutoSpinWheel::StartAutoSpin() {
    // Saved before the wait, so `runGoesOn` can undo whatever happens to the count meanwhile.
    runLeft_ = driver().count();
    stopShown_ = isAutoSpinOn_ = true;
    driver().playNextAfterWait();
}

bool AutoSpinWheel::runGoesOn() {
    AutoPlayCycle& count = driver().count();
    // A Stop during the wait makes this round the run's last; it must not come back with the count.
    if (stopShown_) {
        count = runLeft_;
        count.takeRound();
    }
    // Off as soon as the round about to go out is the last one, which frees the spot keys while it
    // plays.
    isAutoSpinOn_ = count.count() > 1;
    return true;
}

void AutoSpinWheel::spinNextRound() {
    // A paid run sends through `SendBetInfo`, which also sets `stopShown_`. An unpaid one bypasses
    // it, so the next line sets the flag instead.
    if (!(rules_.debits ? SendBetInfo() : spinKept())) return runBroken();
    if (!rules_.debits) stopShown_ = driver().count().count() > 1;
}

/// A top-up that came meanwhile, or a table that was cleared.
void AutoSpinWheel::runBroken() {
    endRun();
    if (phase() == SpunPhase::Showing) ActivateRebet();
}

void AutoSpinWheel::endRun() {
    driver().count().reset();
    stopShown_ = isAutoSpinOn_ = false;
}

bool AutoSpinWheel::apply(const Verdict& verdict) {
    // A Clear counts once it is done. A Rebet counts when it was admitted but not carried out, as
    // when the balance cannot cover it.
    const bool clears = verdict.action == Action::Clear
                            ? verdict.done
                            : verdict.action == Action::Rebet && verdict.admitted && !verdict.done;
    if (clears && (isStrict() || rules_.clearEndsRun)) endRun();
    return SpunWheel::apply(verdict);
}

void AutoSpinWheel::amendControls(Controls& controls) const {
    SpunWheel::amendControls(controls);
    // During a run, strict rooms lose their spot keys but the board stays uncovered; rooms with a
    // free count lose both if `coversBoard` is set, and neither if it is not.
    const bool covered = !isStrict() && rules_.coversBoard;
    // Spots that answer for themselves take their keys too.
    controls.spotKeys = !isAutoSpinOn_ || (!isStrict() && !covered);
    controls.boardBlocked = isAutoSpinOn_ && covered;
}

void AutoSpinWheel::showOwnControls(const Controls& controls) {
    SpunWheel::showOwnControls(controls);
    const bool adjustable = !locksCount() || phase() == SpunPhase::Betting;
    // Where the count is free, plus stays lit even at the last count, and `changeCount` ignores
    // the press there.
    stepper_.plus.setInteractable(adjustable && (driver().count().canRaise() || !locksCount()));
    stepper_.minus.setInteractable(adjustable && driver().count().canLower());
    stepper_.count.setText(std::to_string(driver().count().count()));
    stopAutoSpinButton_.node().setActive(stopShown_);
}

}  // namespace casino::number_wheels
