#include "games/number_wheels/round/spun_wheel.h"

#include "platform/scene/engine.h"

namespace casino::number_wheels {

using enum PlayerStartedRules::MenuLock;

SpunWheel::SpunWheel(Node& node, WheelTableView& view, const PlayerStartedRules& rules)
    : NumberWheelGameManager(node, view),
      rules_(rules),
      spinButton_(view.buttons.addLeadButton("spinButton", "Spin")),
      spinTween_(spinButton_.node().attach<SpinButtonTween>()) {
    table().status.bettingOpen = true;
    listen(spinButton_.clicked, [this] { SendBetInfo(); });
}

bool SpunWheel::SendBetInfo() {
    if (!apply(table().checkSpin())) return false;
    phase_ = Phase::Sent;
    table().status.waitsForResult = true;
    view().results.clearHandId();
    view().closeMenu();
    SendBetDetails();
    return true;
}

void SpunWheel::onChipTopUp(const ChipTopUp& push) {
    // The result that is on its way will have it in its balance.
    if (phase_ != Phase::Sent) NumberWheelGameManager::onChipTopUp(push);
}

void SpunWheel::onRefused(const RoundRefused& refusal) {
    NumberWheelGameManager::onRefused(refusal);
    if (phase_ == Phase::Sent) resumeBetting();
}

void SpunWheel::StartWheelRotation(WheelResult round) {
    resumeBetting();
    phase_ = Phase::Spinning;
    if (rules_.menuLock == FromSpinUntilStop) view().closeWindows();
    NumberWheelGameManager::StartWheelRotation(std::move(round));
}

void SpunWheel::onSettled(const WheelResult&) {
    phase_ = Phase::WinDisplay;
    table().status.rebetWaiting = true;
    table().status.hidesKeptChips = rules_.hidesChipsAtStop;
}

void SpunWheel::ActivateRebet() {
    phase_ = Phase::RebetOffered;
    table().status.rebetWaiting = table().status.hidesKeptChips = true;
    alerts().ShowAlert(rules_.rebetPrompt);
}

void SpunWheel::resumeBetting() {
    phase_ = Phase::Betting;
    table().status.waitsForResult = table().status.rebetWaiting = false;
}

bool SpunWheel::apply(const Verdict& verdict) {
    if (verdict.action == Action::Rebet && verdict.admitted) {
        const bool pops = room().furniture.buttons == ButtonStyle::LightUp && phase_ == Phase::RebetOffered;
        if (verdict.done && pops) spinTween_.StartCoForTween();
        resumeBetting();
    }
    return NumberWheelGameManager::apply(verdict);
}

void SpunWheel::readKeys() {
    if (engine().input().enterDown() && offersSpin(controls())) SendBetInfo();
}

void SpunWheel::amendControls(Controls& controls) const {
    controls.rebet = phase_ == Phase::RebetOffered;
    controls.chips = !rules_.greysChipsUntilRebet || phase_ == Phase::Betting || phase_ == Phase::Sent;
    // No reply comes over a broken line, and the player must still find the way out.
    const bool alsoLocked = rules_.menuLock == FromResultUntilRebet ? phase_ == Phase::WinDisplay
                                                                    : phase_ == Phase::Sent && server().isConnected();
    if (phase_ == Phase::Spinning || alsoLocked) controls.locked = kLockAll;
}

void SpunWheel::showOwnControls(const Controls& controls) {
    spinButton_.node().setActive(offersSpin(controls));
    // A Spin that stays on screen is not lit while it would do nothing.
    spinButton_.setInteractable(!table().status.roundRunning());
}

bool SpunWheel::offersSpin(const Controls& controls) const {
    return !isSpinReplaced() && (controls.staked || room().furniture.buttons == ButtonStyle::LightUp);
}

}  // namespace casino::number_wheels
