#include "games/digit_wheels/round/spun_digits.h"

#include "platform/scene/engine.h"
#include "shared/art/theme.h"
#include "shared/ui/controls.h"

namespace casino::digit_wheels {
namespace {

constexpr double kWheelsComeSeconds = 1;

Toggle& addAutoToggle(Node& panel) {
    addLabel(panel, "caption", {8, 5, 60, 14}, "AUTO", theme::kCaption);
    return addToggle(panel, "Toggle", {22, 22, 30, 36}, "");
}

}  // namespace

SpunDigits::SpunDigits(Node& node, DigitTableView& view, const SpunRules& rules)
    : DigitGameManager(node, view),
      rules_(rules),
      driver_(*this, *this, table().status, kDigitAutoPlay),
      spinButton_(view.buttons.addLeadButton("spinButton", "Spin")),
      stopButton_(view.buttons.addLeadButton("stopButton", "Stop")),
      autoToggle_(addAutoToggle(view.sidePanel)),
      stepper_(addAutoPlayStepper(view.sidePanel, {view.sidePanel.rect.w - 84, view.sidePanel.rect.h / 2})) {
    table().status.bettingOpen = true;
    if (rules_.bringsWheels) view.keepWheelsReadyToCome();
    listen(spinButton_.clicked, [this] { sendBetsInfo(); });
    listen(stopButton_.clicked, [this] { stopAutoSpin(); });
    listen(stepper_.plus.clicked, [this] { changeCount(true); });
    listen(stepper_.minus.clicked, [this] { changeCount(false); });
}

// Spin

bool SpunDigits::sendStakes() {
    if (!apply(table().checkSpin())) return false;
    rebetOffer_.stop();
    beginRound();
    HideResult();
    table().status.waitsForResult = true;
    view().chrome.windows.close();
    view().chrome.closeMenu();
    SendBetDetails();
    if (runArmed()) {
        running_ = true;
        driver_.count().takeRound();
    }
    if (rules_.bringsWheels && !view().wheelsOver()) view().bringWheels(true, kWheelsComeSeconds);
    if (rules_.ringsAfterSpin) ringStart_ = after(*rules_.ringsAfterSpin, [this] { StartWheelRotation(); });
    return true;
}

void SpunDigits::readKeys() {
    if (engine().input().enterDown() && spinButton_.node().isActive()) sendBetsInfo();
}

// The result

void SpunDigits::onRoundResult(DigitResult result) {
    // A result that no Spin of this visit asked for has nothing to settle.
    if (!table().status.waitsForResult) return logDebug("MR without a round");
    if (repeatsHand(result.handId)) return failNetwork();
    // The round runs on until it settles, though the rings may not have started yet.
    table().status.wheelTurns = true;
    table().status.waitsForResult = false;
    if (!playedRound(result)) {
        alerts().ShowAlert(rules_.failedRound);
        table().playAndDrop();
    } else {
        table().play();
    }
    driver_.launch();
    if (!rules_.ringsAfterSpin) StartWheelRotation();
    DestFinalWheelPosition(std::move(result));
}

void SpunDigits::onSettled() {
    driver_.settled(true);
    if (running_ && runArmed()) return driver_.playNextAfterWait();
    endRun();
    rebetOffer_ = after(rules_.rebetAfter, [this] { offerRebet(); });
}

void SpunDigits::offerRebet() {
    if (rules_.bringsWheels && view().wheelsOver()) view().bringWheels(false, kWheelsComeSeconds);
    // Only the last round's played, unpaid stakes are offered, and only once.
    switch (table().offerRebet(!rules_.shortOfRebet.empty())) {
        case DigitTable::Offer::Rebet: return driver_.offerRebet();
        case DigitTable::Offer::Dropped: alerts().ShowAlert(rules_.shortOfRebet); [[fallthrough]];
        case DigitTable::Offer::Nothing: return driver_.reopen();
    }
}

bool SpunDigits::apply(const Verdict& verdict) {
    const bool done = DigitGameManager::apply(verdict);
    // Rebet, the clear that follows a Rebet that the balance could not pay for, or Clear opens the table again.
    const bool rebetTaken = verdict.action == Action::Rebet && verdict.admitted && (done || !table().rebetOffered());
    if (rebetTaken || (verdict.action == Action::Clear && done)) {
        table().status.rebetWaiting = false;
        if (phase() == SpunPhase::RebetOffered) driver_.reopen();
    }
    if (rebetTaken && !done) endRun();
    // A stake taken off the last round's before the offer leaves the rest as the new round's: nothing is left to
    // offer, and the table opens now.
    if (verdict.action == Action::Remove && done && phase() == SpunPhase::Showing && !table().rebetOffered()) {
        rebetOffer_.stop();
        offerRebet();
    }
    return done;
}

// The automatic run

void SpunDigits::changeCount(bool up) {
    if (runArmed()) return;
    AutoPlayCycle& count = driver_.count();
    if (up && count.canRaise()) count.raise();
    if (!up && count.canLower()) count.lower();
}

bool SpunDigits::runGoesOn() {
    return running_ && runArmed() && driver_.count().count() > 0;
}

void SpunDigits::spinNextRound() {
    if (!sendBetsInfo()) runBroken();
}

/// The count is spent, a top-up waits, or the balance no longer pays for the stakes.
void SpunDigits::runBroken() {
    endRun();
    if (phase() == SpunPhase::Showing) offerRebet();
}

void SpunDigits::stopAutoSpin() {
    if (table().status.roundRunning()) return alerts().ShowAlert("Please wait for wheel to stop!");
    // The next round of the run is no longer due, and nothing of the run stays armed.
    const bool waited = table().status.autoPlayWaits;
    driver_.cancelNext();
    endRun();
    if (waited && phase() == SpunPhase::Showing) offerRebet();
}

void SpunDigits::endRun() {
    running_ = false;
    autoToggle_.setOn(false);
    if (driver_.count().count() == 0) driver_.count().reset();
}

// The controls

void SpunDigits::amendControls(Controls& controls) const {
    controls.rebet = phase() == SpunPhase::RebetOffered;
    const bool inRound = phase() == SpunPhase::Sent || phase() == SpunPhase::Spinning;
    if (inRound) controls.locked = {.history = true, .rules = true};
    controls.spotKeys = !table().status.autoPlayWaits;
}

void SpunDigits::showOwnControls(const Controls& controls) {
    const bool runShown = running_ || table().status.autoPlayWaits;
    spinButton_.node().setActive(controls.staked && phase() == SpunPhase::Betting && !runShown);
    stopButton_.node().setActive(runShown);
    autoToggle_.node().setActive(!runShown);
    stepper_.plus.setInteractable(!runArmed() && driver_.count().canRaise());
    stepper_.minus.setInteractable(!runArmed() && driver_.count().canLower());
    stepper_.count.setText(std::to_string(driver_.count().count()));
}

}  // namespace casino::digit_wheels
