/*
 * Runs a wheel round from the press of Spin to the offer of the same stakes again. SendBetInfo
 * asks the driver, which calls back sendStakes to check and send the bets; the result then passes
 * through StartWheelRotation, onSettled and ActivateRebet. The driver's phase and the flags in the
 * table's status move side by side through these steps, and resumeBetting brings both back to an
 * open table, so neither may be changed alone.
 */
#include "games/number_wheels/round/spun_wheel.h"

#include "platform/scene/engine.h"

namespace casino::number_wheels {

using enum PlayerStartedRules::MenuLock;

SpunWheel::SpunWheel(Node& node, WheelTableView& view, const PlayerStartedRules& rules, const AutoPlay& autoPlay)
    : NumberWheelGameManager(node, view),
      rules_(rules),
      driver_(*this, *this, table().status, autoPlay),
      spinButton_(view.buttons.addLeadButton("spinButton", "Spin")),
      spinTween_(spinButton_.node().attach<SpinButtonTween>()) {
    table().status.bettingOpen = true;
    listen(spinButton_.clicked, [this] { SendBetInfo(); });
}

bool SpunWheel::sendStakes() {
    // Stakes that are no longer kept get the ordinary check, even in spinKept. A refused verdict
    // is played out by apply and ends here, before any flag is set.
    const bool kept = resendsKept_ && table().board().stakes() == Stakes::Kept;
    if (!kept && !apply(table().checkSpin())) return false;
    table().status.waitsForResult = true;
    view().results.clearHandId();
    view().chrome.closeMenu();
    if (kept) {
        SendKeptBets();
    } else {
        SendBetDetails();
    }
    return true;
}

bool SpunWheel::spinKept() {
    // The flag reaches sendStakes through the driver's call and is down again at once, so a later
    // press of Spin pays as usual.
    resendsKept_ = true;
    const bool sent = driver_.spin();
    resendsKept_ = false;
    return sent;
}

void SpunWheel::onChipTopUp(const ChipTopUp& push) {
    // The result that is on its way will have it in its balance.
    if (phase() != SpunPhase::Sent) NumberWheelGameManager::onChipTopUp(push);
}

void SpunWheel::onRefused(const RoundRefused& refusal) {
    NumberWheelGameManager::onRefused(refusal);
    if (phase() != SpunPhase::Sent) return;
    resumeBetting();
    // The last round's stakes, which a run sent again unpaid, lie kept once more, for Rebet to pay for; the refusal
    // stays said.
    if (table().board().stakes() == Stakes::Kept) offerKeptStakes();
}

void SpunWheel::StartWheelRotation(WheelResult round) {
    resumeBetting();
    driver_.launch();
    if (rules_.menuLock == FromSpinUntilStop) view().chrome.windows.close();
    NumberWheelGameManager::StartWheelRotation(std::move(round));
    if (rules_.hidesChipsAtSpin) table().status.hidesKeptChips = true;
}

void SpunWheel::onSettled(const WheelResult&) {
    driver_.settled(true);
    table().status.rebetWaiting = true;
    // Overwrites what the spin set: with hidesChipsAtStop false, chips hidden at the spin show
    // again until offerKeptStakes hides them.
    table().status.hidesKeptChips = rules_.hidesChipsAtStop;
}

void SpunWheel::ActivateRebet() {
    // A balance of 20 against kept bets of 20 gets no offer, while 21 does. An empty noRebetPrompt
    // skips the test, and Rebet is then offered whatever the balance.
    if (!rules_.noRebetPrompt.empty() && table().balance().dBalance <= table().board().totalBet()) {
        resumeBetting();
        table().status.hidesKeptChips = true;
        return alerts().ShowAlert(rules_.noRebetPrompt);
    }
    offerKeptStakes();
    if (rules_.rebetPromptOverWin) alerts().release();
    alerts().ShowAlert(rebetPromptText());
}

void SpunWheel::offerKeptStakes() {
    driver_.offerRebet();
    table().status.rebetWaiting = table().status.hidesKeptChips = true;
}

void SpunWheel::resumeBetting() {
    driver_.reopen();
    table().status.waitsForResult = table().status.rebetWaiting = false;
}

bool SpunWheel::apply(const Verdict& verdict) {
    if (verdict.action == Action::Rebet && verdict.admitted) {
        // Read before resumeBetting, which ends the RebetOffered phase this depends on.
        const bool pops = room().furniture.buttons == ButtonStyle::LightUp && phase() == SpunPhase::RebetOffered;
        if (verdict.done && pops) spinTween_.StartCoForTween();
        resumeBetting();
    }
    return NumberWheelGameManager::apply(verdict);
}

void SpunWheel::readKeys() {
    // Enter obeys the test that shows the button, so a replaced Spin cannot be pressed by key.
    if (engine().input().enterDown() && offersSpin(controls())) SendBetInfo();
}

void SpunWheel::amendControls(Controls& controls) const {
    controls.rebet = phase() == SpunPhase::RebetOffered;
    controls.chips = !rules_.greysChipsUntilRebet || phase() == SpunPhase::Betting || phase() == SpunPhase::Sent;
    // No reply comes over a broken line, and the player must still find the way out.
    const bool alsoLocked = rules_.menuLock == FromResultUntilRebet ? phase() == SpunPhase::Showing
                                                                    : phase() == SpunPhase::Sent && locksHold();
    // With FromResultUntilRebet the lock covers Spinning and Showing; with FromSpinUntilStop it
    // covers Spinning and, while locksHold, Sent. locksAtRest therefore matters only in the first
    // case.
    if (phase() == SpunPhase::Spinning) {
        controls.locked = rules_.locks;
    } else if (alsoLocked) {
        controls.locked = phase() == SpunPhase::Showing ? rules_.locksAtRest.value_or(rules_.locks) : rules_.locks;
    }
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
