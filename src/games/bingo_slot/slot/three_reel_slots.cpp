/*
 * Runs the room: it joins the stake's rules, the server's messages and the reels, and writes the
 * outcome to the view. A round goes from `SpinTheReels` through `SendBetDetails` to the server;
 * the answer enters at `OnGameMoveResponse`, and `onResult` hands its cards to the reels and keeps
 * the rest in `pending_`. From there the reels set the pace through their events: `WinProcess`
 * adds the win at the last stop, and `afterResultShown` opens the controls a second later. Sums of
 * money change in `stake_` alone, so each step that touches it is followed by a redraw of the
 * labels concerned.
 */
#include "games/bingo_slot/slot/three_reel_slots.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "shared/sound/audio_manager.h"
#include "shared/ui/amount_text.h"

namespace casino::bingo_slot::slot {
namespace {

constexpr double kAlertSeconds = 1.5;
constexpr double kCoinOpenSeconds = 1;
constexpr double kCoinCloseSeconds = 0.25;
constexpr std::string_view kNetworkDown = "Please Wait Network Is Not Responding";

/// "<rank><suit's letter>", in red for hearts and diamonds, the ten as "10": the app's font has no suit signs.
std::string cardCell(const CardCode& card) {
    const std::string text = card.text(TenAs::Digits, CodeOrder::RankFirst);
    return isRed(card.suit()) ? "<color=#FF8080>" + text + "</color>" : text;
}

}  // namespace

// The stake starts from the session's balance, so the room session must be there before this
// component is made.
ThreeReelSlotManager::ThreeReelSlotManager(Node& node, SlotView& view)
    : GameRoom(node), view_(view), stake_(roomSession().balance()) {
    logDebug(fmt::format("NetworkManagerRealChips{}", roomSession().balance()));
    // Set before any spin can be pressed. In a round the reels call `stopped`, then `resultShown`
    // and, after a win, `effectsEnded`.
    view_.reels.events = {.play = [this](Sound sound, bool loop) { play(sound, loop); },
                          .stopped = [this] { WinProcess(); },
                          .resultShown = [this](bool won) { afterResultShown(won); },
                          .effectsEnded = [this] { ResetTheModifierBtn(); }};
    listen(view_.plusBtn.clicked, [this] { IncreaseBet(); });
    listen(view_.minusBtn.clicked, [this] { DecreaseBet(); });
    listen(view_.clearBtn.clicked, [this] { ClearAllBet(); });
    listen(view_.spinBtn.clicked, [this] { SpinTheReels(); });
    listen(view_.frame.refreshButton.clicked, [this] { RefreshChips(); });
    listen(view_.topButton.clicked, [this] { OpenAndSelectCoinsPanel(); });
    // The index is captured by value and serves both lists, so the buttons must stand in the order
    // of `kCoins`.
    for (std::size_t i = 0; i < view_.objectsToTween.size(); ++i) {
        listen(view_.objectsToTween[i]->clicked, [this, i] { CoinSelected(kCoins[i]); });
    }
    listen(view_.inputChipAmount.zeroRefused, [this] { ShowAlertBox("In start zero is not allowed!!"); });
    listen(view_.chrome.menu.menuButton.clicked, [this] { click(); });
    listen(view_.chrome.menu.closebtn.clicked, [this] { CloseGame(false); });
    listen(view_.chrome.menu.historybtn.clicked, [this] { ShowHistoryPanel(); });
    listen(view_.chrome.history.window.closeButton.clicked, [this] { HideHistoryPanel(); });
    listen(view_.payoutBtn.clicked, [this] { ShowPayoutPanel(); });
    listen(view_.payoutPanel.closeButton.clicked, [this] { HidePayoutPanel(); });
    listen(view_.chrome.menu.rulesbtn.clicked, [this] {
        click();
        view_.closeWindows();
        view_.chrome.rules.node.show();
    });
    listen(view_.chrome.rules.closeButton.clicked, [this] {
        click();
        view_.chrome.rules.node.hide();
    });
    // The tab opens the panel only from its resting place. A click while it is open or still
    // moving, in either direction, sends it to closed.
    listen(view_.payoutTab.clicked, [this] {
        if (panelAtStart()) return OpenPayoutPanel();
        ClosePayoutPanel();
    });
    // A new step typed starts a new stake: the last win is done with.
    listen(view_.inputChipAmount.changed, [this](const std::string& /*text*/) { ResetBet(); });
}

void ThreeReelSlotManager::onStart() {
    // The answer fills the pay tables, which show dashes until then.
    send("PAYOUTDETAILS_REQ", {}, kPayoutReply);
    view_.reels.Initialize();
    view_.inputChipAmount.field.setText("1");
    showBalance();
    showStake();
    view_.chrome.alertBox.hide();
    // Must be taken while the panel is still closed: `panelAtStart` measures against it from now
    // on.
    orignalPanelPosition_ = view_.sidePayoutPanel.stageCenter();
    setRoundButtons(false);
    view_.frame.refreshButton.node().hide();
    view_.androidIcon.hide();
}

TableAudit ThreeReelSlotManager::audit() const {
    const auto& ledger = stake_.ledger();
    // A result is awaited from the sending of the stake until the win is added; `pending_` covers
    // the stretch in which the answer is here but the reels still turn. Credit counts both the
    // top-up on offer and the one held back.
    return {.balance = stake_.shownBalance(),
            .unsentStakes = ledger.paidNotSent(),
            .offeredCredit = ledger.topUp.offered.value_or(0) + ledger.topUp.heldAmount(),
            .awaitsResult = stake_.isSent() || pending_.has_value()};
}

void ThreeReelSlotManager::click() {
    play(Sound::Click, false);
}

// Silent while the reels run. The callers still open or hide their windows then; just the sound is
// left out.
void ThreeReelSlotManager::clickAtRest() {
    if (view_.reels.reelstop()) click();
}

void ThreeReelSlotManager::play(Sound sound, bool loop) {
    AudioManager::instance(engine()).PlaySound(soundClip(sound), loop, 1);
}

void ThreeReelSlotManager::ShowAlertBox(std::string_view message) {
    // Each alert hides whatever is shown by its time.
    view_.chrome.alertBox.show(message);
    view_.chrome.alertBox.hideAfter(kAlertSeconds);
}

/// The connection is watched in every physics step, and each step that finds it lost shows the alert again; the room
/// is left for the login screen as the alert's time ends, counted from the first.
const NetworkRoad& ThreeReelSlotManager::networkRoad() const {
    // Static, because the caller gets a reference that has to outlast the call.
    static const NetworkRoad road{.alert = kNetworkDown, .seconds = kAlertSeconds, .watch = kAlertSeconds};
    return road;
}

void ThreeReelSlotManager::showRoadAlert(std::string_view text) {
    // The view builds the box with an empty title, and ordinary alerts leave it so; this one sets
    // it.
    view_.chrome.alertBox.setTitle("Alert");
    view_.chrome.alertBox.show(text);
}

void ThreeReelSlotManager::onReplyOverdue(const std::string& awaited) {
    // Leave holds no more: the menu is there until the login.
    view_.chrome.menu.menuButton.setInteractable(true);
    GameRoom::onReplyOverdue(awaited);
}

void ThreeReelSlotManager::showBalance() {
    view_.frame.balanceLabel.setText(formatBalance(stake_.shownBalance(), true));
}

void ThreeReelSlotManager::showStake() {
    view_.frame.totalBetLabel.setText(formatAmount(stake_.stake()));
}

// An empty field counts as 1, and the 1 is written into it so that the player sees what is used.
// Text that is no amount gives nullopt, on which the caller must leave the stake alone.
std::optional<double> ThreeReelSlotManager::readStep() {
    TextInput& field = view_.inputChipAmount.field;
    if (field.text().empty()) field.setText("1");
    const auto step = readDigits(field.text());
    if (!step) logError(fmt::format("three reel slots: the step \"{}\" is no amount", field.text()));
    return step;
}

// Carries out what `stake_` decided: its alerts, then its button states, then both labels.
void ThreeReelSlotManager::apply(const StakeStep& step) {
    for (const std::string_view alert : step.alerts) ShowAlertBox(alert);
    applySwitches(step.switches);
    showBalance();
    showStake();
}

void ThreeReelSlotManager::applySwitches(const Switches& switches) {
    // An unset entry means "leave this button as it is", which is different from false.
    const auto set = [](Button& button, std::optional<bool> on) {
        if (on) button.setInteractable(*on);
    };
    set(view_.plusBtn, switches.plus);
    set(view_.minusBtn, switches.minus);
    set(view_.spinBtn, switches.spin);
    set(view_.clearBtn, switches.clear);
}

void ThreeReelSlotManager::setRoundButtons(bool on) {
    // `plus` and `minus` are not named here, so those two buttons keep their state.
    applySwitches({.spin = on, .clear = on});
}

void ThreeReelSlotManager::IncreaseBet() {
    changeStake(&SlotStake::increase);
}

void ThreeReelSlotManager::DecreaseBet() {
    changeStake(&SlotStake::decrease);
}

// The shared path of + and -, which differ just in the `SlotStake` method passed in. The last win
// is wiped only after the step was read, so an unreadable step changes neither the stake nor the
// labels.
void ThreeReelSlotManager::changeStake(StakeStep (SlotStake::*change)(double)) {
    click();
    const auto step = readStep();
    if (!step) return;
    view_.winAmtText.setText("");
    apply((stake_.*change)(*step));
}

// Takes the stake back and returns the table to its look before a stake: step and top coin at 1,
// no win, no hand, no highlight, coins gathered. Spin and Clear go off, as there is nothing left
// to play or clear.
void ThreeReelSlotManager::ClearAllBet() {
    click();
    stake_.clear();
    showBalance();
    showStake();
    view_.inputChipAmount.field.setText("1");
    view_.topButtonText.setText("1");
    view_.winAmtText.setText("");
    view_.frame.handIdLabel.setText("");
    setRoundButtons(false);
    view_.reels.ResetToNoEffect();
    view_.chrome.menu.close();
    SelectTheCoinAndCloseTween();
}

void ThreeReelSlotManager::SpinTheReels() {
    click();
    view_.winAmtText.setText("");
    // The stake is checked before the reels, so a low balance or a missing stake is reported even
    // while the reels could not take a spin anyway.
    switch (stake_.checkSpin()) {
        case SpinCheck::LowBalance: return ShowAlertBox("Having Low Balance,Please Change Bet Amount!!");
        case SpinCheck::NoStake: return ShowAlertBox("Increase Bet,Please Change Bet Amount!!");
        case SpinCheck::Allowed: break;
    }
    // After a win the Spin button is on again as soon as the result is shown, but the effects run
    // for 2.51 s (1.26 + 1.25). A press in that time ends here.
    if (view_.reels.waitToSpinAgain()) return ShowAlertBox("Please Wait To Spin Again!");
    SendBetDetails();
}

void ThreeReelSlotManager::SendBetDetails() {
    // The stake is marked as sent before the message goes out, since an "MR" is accepted only
    // while `isSent()` holds. Without a sum nothing is sent and no control is locked.
    const auto totalBet = stake_.send();
    if (!totalBet) return;
    SelectTheCoinAndCloseTween();
    showBalance();
    const ParamObject spin = encodeSpin(*totalBet);
    logDebug(fmt::format("msdos : {{\"totalbet\": {}}}", formatPlain(*totalBet)));
    send("MD", spin, kSpinReply);
    // What is locked from here on must be opened again by the round's end. `WinProcess` gives back
    // the menu button and the step field; `afterResultShown` gives back history, rules, the coins
    // and the round buttons.
    applySwitches({.plus = false, .minus = false, .spin = false, .clear = false});
    view_.chrome.menu.historybtn.setInteractable(false);
    view_.chrome.menu.rulesbtn.setInteractable(false);
    view_.frame.handIdLabel.setText("");
    view_.chrome.menu.close();
    view_.chrome.menu.menuButton.setInteractable(false);
    view_.setStakeEntry(false);
    for (Button* coin : view_.objectsToTween) coin->setInteractable(false);
    view_.topButton.setInteractable(false);
    view_.frame.zoom.ResetZoom();
    view_.reels.startSpin();
}

void ThreeReelSlotManager::OnGameMoveResponse(const CommandResponse& reply) {
    if (reply.cmd == "PAYOUTDETAILS") {
        logDebug(fmt::format("DataObject count is:{}", reply.params.entries().size()));
        // If the list cannot be read, the tables keep what they show and play goes on.
        if (const auto payouts = readPayouts(reply.params)) return SetPayout(*payouts);
        logError("null");
        return;
    }
    if (reply.cmd != "MR") return;
    logDebug("$Did I get a response!");
    // An answer brings a win with it, so one is taken only while a stake is out.
    if (!stake_.isSent()) {
        logError("three reel slots: an \"MR\" that no spin asked for, dropped");
        return;
    }
    const auto result = readSlotResult(reply.params);
    if (!result) {
        // The stake is with the server, which alone can say what became of it: the round waits on for a result it
        // can read until its limit, and then leaves for the login, where the server's balance is the one to go on.
        logError("three reel slots: an \"MR\" that cannot be read");
        return replyUnreadable();
    }
    onResult(*result);
}

void ThreeReelSlotManager::onResult(const SlotResult& result) {
    stake_.played();
    // Kept until the last reel stops, so that balance and win label do not give the result away
    // early. It has to be in place before the reels can report their stop.
    pending_ = result;
    view_.reels.SetResult(result.cards, result.highlight, result.winAmt > 0);
    // The row is written while the reels still turn, but the history button stays off until the
    // result is shown.
    SetHistoryContent(result);
}

void ThreeReelSlotManager::SetHistoryContent(const SlotResult& result) {
    // Such a result gets no row and uses up no number, so the numbering has no holes.
    if (result.handId == "0") return;
    ++srNoCount_;
    std::string cards;
    for (const CardCode& card : result.cards) cards += (cards.empty() ? "" : "  ") + cardCell(card);
    // The sum played is read from `stake_`, not from the answer. The cards share one cell, two
    // spaces apart.
    view_.chrome.history.addRow(
        {std::to_string(srNoCount_), result.handId, cards, formatAmount(stake_.stake()), formatAmount(result.winAmt)});
}

void ThreeReelSlotManager::WinProcess() {
    // Emptied as it is read: a second call finds nothing and returns, so a win is added once.
    const std::optional<SlotResult> pending = std::exchange(pending_, std::nullopt);
    if (!pending) return;
    const SlotResult& result = *pending;
    view_.winAmtText.setText(formatAmount(result.winAmt));
    // The win goes in before a held top-up is offered, and the balance is drawn after both.
    stake_.takeWin(result.winAmt);
    // A top-up that came while the reels turned is offered now that the win is in.
    if (stake_.offerHeldTopUp()) isrefreshcame_ = true;
    showBalance();
    view_.frame.handIdLabel.setText(result.handId);
    view_.chrome.menu.menuButton.setInteractable(true);
    view_.setStakeEntry(true);
}

// The second half of the round's end. Spin and Clear are switched on first after a win, so that
// the switches from `afterResult` can still overrule them; after a loss those switches alone
// decide.
void ThreeReelSlotManager::afterResultShown(bool won) {
    if (won) setRoundButtons(true);
    view_.chrome.menu.historybtn.setInteractable(true);
    view_.chrome.menu.rulesbtn.setInteractable(true);
    const StakeStep after = stake_.afterResult();
    for (const std::string_view alert : after.alerts) ShowAlertBox(alert);
    // `plus` and `minus` are left out on purpose of this call: `ResetTheModifierBtn` sets them
    // below from the stake's present state.
    applySwitches({.spin = after.switches.spin, .clear = after.switches.clear});
    for (Button* coin : view_.objectsToTween) coin->setInteractable(true);
    view_.topButton.setInteractable(true);
    ResetTheModifierBtn();
}

// Asks `stake_` afresh each time, so it can be called at any point where a stake may be changed:
// after the result, after the effects and after a top-up.
void ThreeReelSlotManager::ResetTheModifierBtn() {
    const bool on = stake_.modifiersOn();
    applySwitches({.plus = on, .minus = on});
}

void ThreeReelSlotManager::SetPayout(const std::vector<int>& payouts) {
    // Writes the side panel and the payout window alike. The list may hold at most `kHandCount`
    // entries, as the index is not checked; a shorter one leaves the remaining labels as they are.
    for (const auto& labels : view_.valPayouts) {
        for (std::size_t i = 0; i < payouts.size(); ++i) labels[i]->setText(std::to_string(payouts[i]));
    }
}

void ThreeReelSlotManager::onChipTopUp(const ChipTopUp& push) {
    // True until the result cards are placed. A top-up that comes later, while the strips run out,
    // is offered at once; a held one waits for `WinProcess`.
    if (view_.reels.isReelSpinning()) {
        stake_.holdTopUp(push);
        return;
    }
    stake_.offerTopUp(push.refreshAmount);
    isrefreshcame_ = true;
}

void ThreeReelSlotManager::RefreshChips() {
    view_.frame.refreshButton.node().hide();
    stake_.acceptTopUp();
    showBalance();
    // A player topped up at a balance of 0 must be able to stake again.
    if (!stake_.isSent() && !pending_) ResetTheModifierBtn();
}

// Shows the refresh button in the update after an offer was noted. The flag is cleared first, so
// `RefreshChips` can hide the button and it stays hidden until the next offer.
void ThreeReelSlotManager::onUpdate(double /*frameTime*/) {
    if (!isrefreshcame_) return;
    isrefreshcame_ = false;
    view_.frame.refreshButton.node().show();
}

// The top coin closes the panel only once a coin was chosen. With the panel open and none chosen,
// a press runs the opening again.
void ThreeReelSlotManager::OpenAndSelectCoinsPanel() {
    click();
    if (coinsSelected_) return SelectTheCoinAndCloseTween();
    TweenOpenTheCoinPanel();
}

void ThreeReelSlotManager::TweenOpenTheCoinPanel() {
    // Set back only when coming from closed, so that a repeated press on an open panel leaves the
    // label alone.
    if (!coinPanelOpen_) view_.topButtonText.setText("1");
    // The last move's tweens are dropped before new ones start; a closing one would end by hiding
    // its coin.
    coinTweens_.clear();
    for (std::size_t i = 0; i < view_.objectsToTween.size(); ++i) {
        view_.objectsToTween[i]->node().show();
        coinTweens_.push_back(
            tweenCenter(view_.objectsToTween[i]->node(), view_.coinPlace(i, true), {.seconds = kCoinOpenSeconds}));
    }
    coinPanelOpen_ = true;
}

void ThreeReelSlotManager::CoinSelected(int amount) {
    // One coin for each opening: clicks count neither while the coins are gathered nor after a
    // choice. The panel stays open until the top coin is pressed, or until Clear or a spin gathers
    // the coins.
    if (!coinPanelOpen_ || coinsSelected_) return;
    click();
    view_.inputChipAmount.field.setText(std::to_string(amount));
    view_.topButtonText.setText(std::to_string(amount));
    coinsSelected_ = true;
}

// Clear and Spin call this too, whether or not the panel is open. It ends in the same state either
// way: coins gathered and hidden, both flags false.
void ThreeReelSlotManager::SelectTheCoinAndCloseTween() {
    coinTweens_.clear();
    for (std::size_t i = 0; i < view_.objectsToTween.size(); ++i) {
        // Gathered, they stay out of sight under the top coin, which is see-through while it is off.
        Node& coin = view_.objectsToTween[i]->node();
        // `&coin` captures the node that the reference names, so the callback does not hang on the
        // loop's local variable. `InBack` draws each coin a little away from its goal before it
        // drops.
        coinTweens_.push_back(
            tweenCenter(coin, view_.coinPlace(i, false),
                        {.seconds = kCoinCloseSeconds, .ease = Ease::InBack, .onComplete = [&coin] { coin.hide(); }}));
    }
    coinsSelected_ = false;
    coinPanelOpen_ = false;
}

void ThreeReelSlotManager::ShowHistoryPanel() {
    // Here and in `ShowPayoutPanel` the other windows are closed first, so that one window is open
    // at a time.
    clickAtRest();
    view_.closeWindows();
    view_.chrome.history.window.node.show();
}

void ThreeReelSlotManager::HideHistoryPanel() {
    clickAtRest();
    view_.chrome.history.window.node.hide();
}

void ThreeReelSlotManager::ShowPayoutPanel() {
    clickAtRest();
    view_.closeWindows();
    view_.payoutPanel.node.show();
}

void ThreeReelSlotManager::HidePayoutPanel() {
    clickAtRest();
    view_.payoutPanel.node.hide();
}

void ThreeReelSlotManager::OpenPayoutPanel() {
    // Checked here as well as at the tab, so that a call from elsewhere does nothing while the
    // panel is out or moving.
    if (!panelAtStart()) return;
    slidePayoutPanel(view_.plan.sidePanelOpenX());
}

bool ThreeReelSlotManager::panelAtStart() const {
    // A small tolerance instead of equality, as a slide may bring the centre back with a rounding
    // error.
    return (view_.sidePayoutPanel.stageCenter() - orignalPanelPosition_).length() < 0.00001;
}

void ThreeReelSlotManager::ClosePayoutPanel() {
    slidePayoutPanel(view_.plan.sidePanelClosedX());
}

// Takes the panel's left edge, while the tween wants a centre, hence half the width on top. With a
// column of 204, open is 24 + 102 = 126 and closed 250 + 102 = 352, in the strip's units.
void ThreeReelSlotManager::slidePayoutPanel(double x) {
    Node& panel = view_.sidePayoutPanel;
    panelSlide_ = tweenCenter(panel, {x + panel.rect.w / 2, panel.center().y}, {.seconds = kSidePanelSeconds});
}

// Clears the win's text and nothing else; the stake and the balance stay.
void ThreeReelSlotManager::ResetBet() {
    view_.winAmtText.setText("");
}

void ThreeReelSlotManager::CloseGame(bool noConnection) {
    // A second press while the room is being left does nothing, not even a click.
    if (hasExited()) return;
    click();
    if (noConnection) return returnToLogin();
    leave();
}

}  // namespace casino::bingo_slot::slot
