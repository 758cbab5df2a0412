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
    : SpunWheel(node, view, rules),
      rules_(autoRules),
      stepper_(addStepper(view.sidePanel)),
      stopAutoSpinButton_(view.buttons.addLeadButton("stopAutoSpinButton", "Stop")) {
    listen(stepper_.plus.clicked, [this] { changeCount(true); });
    listen(stepper_.minus.clicked, [this] { changeCount(false); });
    listen(stopAutoSpinButton_.clicked, [this] { StopAutoSpin(); });
}

void AutoSpinWheel::changeCount(bool up) {
    if (!(up ? cycle_.canRaise() : cycle_.canLower())) return;
    if (table().status.roundRunning()) return alerts().ShowAlert("Please Wait");
    if (up) {
        cycle_.raise();
    } else {
        cycle_.lower();
    }
}

bool AutoSpinWheel::SendBetInfo() {
    if (!SpunWheel::SendBetInfo()) return false;
    stopShown_ = cycle_.count() > 1;
    return true;
}

void AutoSpinWheel::StopAutoSpin() {
    if (isStrict() && (phase() != Phase::WinDisplay || table().status.autoPlayWaits))
        return alerts().ShowAlert("Please wait for wheel to stop!");
    cycle_.reset();
    stopShown_ = false;
}

void AutoSpinWheel::onRefused(const RoundRefused& refusal) {
    if (phase() == Phase::Sent) endRun();
    SpunWheel::onRefused(refusal);
}

void AutoSpinWheel::StartWheelRotation(WheelResult round) {
    nextRound_.stop();
    table().status.autoPlayWaits = false;
    SpunWheel::StartWheelRotation(std::move(round));
}

void AutoSpinWheel::ActivateMainWindow() {
    if (cycle_.count() <= 1) {
        endRun();
        return ActivateRebet();
    }
    table().status.rebetWaiting = false;
    view().results.dimWheel();
    if (table().canAffordRebet()) {
        nextRound_ = startRoutine(StartAutoSpin(cycle_));
        return;
    }
    alerts().ShowAlert(rules_.shortOfBalance);
    endRun();
    resumeBetting();
    ClearAllBetOnTable();
    view().results.dimBoard();
}

TimedRoutine AutoSpinWheel::StartAutoSpin(AutoPlayCycle remaining) {
    stopShown_ = isAutoSpinOn_ = table().status.autoPlayWaits = true;
    co_await waitSeconds(rules_.waitSeconds);
    table().status.autoPlayWaits = false;
    // A Stop during the wait makes this round the run's last; it must not come back with the count.
    if (stopShown_) {
        cycle_ = std::move(remaining);
        cycle_.takeRound();
    }
    isAutoSpinOn_ = cycle_.count() > 1;
    if (apply(table().Rebet()) && SendBetInfo()) co_return;

    // A top-up that came meanwhile, or a table that was cleared.
    endRun();
    if (phase() == Phase::WinDisplay) ActivateRebet();
}

void AutoSpinWheel::endRun() {
    cycle_.reset();
    stopShown_ = isAutoSpinOn_ = false;
}

bool AutoSpinWheel::apply(const Verdict& verdict) {
    const bool clears = verdict.action == Action::Clear
                            ? verdict.done
                            : verdict.action == Action::Rebet && verdict.admitted && !verdict.done;
    if (clears && isStrict()) endRun();
    return SpunWheel::apply(verdict);
}

void AutoSpinWheel::amendControls(Controls& controls) const {
    SpunWheel::amendControls(controls);
    controls.spotKeys = !isAutoSpinOn_;
    controls.boardBlocked = isAutoSpinOn_ && !isStrict();
}

void AutoSpinWheel::showOwnControls(const Controls& controls) {
    SpunWheel::showOwnControls(controls);
    const bool adjustable = !isStrict() || phase() == Phase::Betting;
    stepper_.plus.setInteractable(adjustable && (cycle_.canRaise() || !isStrict()));
    stepper_.minus.setInteractable(adjustable && cycle_.canLower());
    stepper_.count.setText(std::to_string(cycle_.count()));
    stopAutoSpinButton_.node().setActive(stopShown_);
}

}  // namespace casino::number_wheels
