/*
 * Runs a round from Spin to settlement and repeats it under autoplay. The button, Enter and
 * autoplay all go through `driver_.spin()`; `sendStakes()` sends the bets, and the "MR" reply
 * either launches the wheel or gives the round up. At the wheel's stop `CheckIfWheelHasStop()`
 * settles the kept `result_` and, with autoplay on, asks the driver for the next round. The
 * driver's phase decides which replies, top-ups and buttons are accepted meanwhile.
 */
#include "games/roulette/round/spun_roulette.h"

#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "session/money.h"

namespace casino::roulette {
namespace {

constexpr double kAutoplayPause = 3;

}  // namespace

SpunRoulette::SpunRoulette(Node& node, RouletteTableView& view, const PlayerRules& rules)
    : RouletteGameManager(node, view),
      rules_(rules),
      driver_(*this, *this, table().status, {.counts = {10, 25, 50, 100, 200}, .waitSeconds = kAutoplayPause}),
      spinButton_(view.buttons.lead("spinButton")) {
    listen(spinButton_.clicked, [this] { sendBetsInfo(); });
    // In other rooms `autoplay_` stays empty, so `autoplayIsOn()` is false and every round is a
    // single one.
    if (room().furniture.sidePanel == SidePanel::Autoplay)
        bindAutoplay(autoplay_.emplace(addAutoplayControls(view.sidePanel)));
}

bool SpunRoulette::sendStakes() {
    if (!apply(table().pass(room().table.gates.spin)) || hasExited()) return false;
    const double stake = table().paidNotSent();
    // The stake has already left the balance, so the two are added to get what the player really
    // has. A balance of 0.5 with 1 staked makes 1.5, under the minimum of 2, and is refused; 0
    // with 2 staked passes.
    if (stake == 0 || table().balance().dBalance + stake < kMinBetAmount) return false;

    table().results.wipe({.win = true, .marker = true, .toStrip = true});
    view().menu.closeWindows();
    // Set at the send, not at the launch, so the bets count as closed while the reply is awaited.
    // `giveUpRound()` has to undo it.
    table().status.wheelTurns = true;
    SendBetDetails({{"MR"}, rules_.resultSeconds});
    if (!autoplayIsOn()) return true;
    // Counted after the send, so a refused spin costs the run no round.
    driver_.count().takeRound();
    isautoplay_ = true;
    return true;
}

void SpunRoulette::autoSpinPlus() {
    if (!autoplayIsOn()) driver_.count().raise();
}

void SpunRoulette::autoSpinMinus() {
    if (!autoplayIsOn()) driver_.count().lower();
}

void SpunRoulette::quitApplicationHere() {
    failNetwork();
    engine().quit();
}

void SpunRoulette::stepRound() {
    if (connectionLost()) return;
    if (engine().input().enterDown() && spinButton_.node().isShown()) sendBetsInfo();
    if (autoplay_) showAutoplay(*autoplay_);
}

void SpunRoulette::onReply(const CommandResponse& reply) {
    // A further "MR" during the spin is dropped and cannot replace the result that is about to be
    // settled.
    if (reply.cmd != "MR" || driver_.phase() == SpunPhase::Spinning) return;
    comment_ = trim(reply.params.findString("comment").value_or(comment_));
    if (comment_ == "0") {
        resultAction(reply.params);
    } else {
        giveUpRound(reply.params);
    }
}

void SpunRoulette::resultAction(const ParamObject& params) {
    const auto pocket = readPocket(params, "wheelresult", *room().layout);
    const auto result = readRoundResult(params, {.fallbackHandid = result_.handid, .anyWinText = rules_.anyWinText});
    if (!pocket || !result) {
        replyUnreadable();
        // Absent fields are told apart from unreadable ones: only an absent `wheelresult` or
        // `winamount` can quit the app, while a garbled value takes the network road.
        const bool missing = !params.findString("wheelresult") || !params.findString("winamount");
        return missing && rules_.quitsOnMissingResult ? quitApplicationHere() : failNetwork();
    }
    result_ = *result;
    // The result's balance already holds a top-up that came before it; only a later one is newer.
    table().topUp().held.reset();
    driver_.launch();
    StartWheelRotation(*pocket);
}

void SpunRoulette::giveUpRound(const ParamObject& params) {
    showAlertBox("Internal server problem occured please try again");
    driver_.reopen();
    isautoplay_ = false;
    table().status.wheelTurns = false;
    // The stakes are taken back and cleared before the server's balance is set. The other way
    // round, a refund of 50 would land on top of a reported 480 and show 530.
    table().takeBack();
    table().ClearAllBetOnTable();
    // The server did not take the stakes: its balance, where the refusal tells it, stands.
    if (const auto balance = findMoneyText(params, "realchips")) {
        table().takeBalance(*balance);
    } else if (const auto held = table().topUp().held) {
        // Second choice, when the refusal names no balance. With no held top-up either, the
        // refunded balance stands.
        table().takeBalance(held->realchips);
    }
    // No wheel stop will come for this round, so the flag that `SendBetDetails()` may have cleared
    // is restored here.
    view().frame.zoom.iswheelstopped = true;
}

void SpunRoulette::CheckIfWheelHasStop() {
    driver_.settled(false);
    // A repeated hand ends here, before its win, history row or balance reaches the table.
    if (!checkNewHand(result_.handText())) return;
    showResult(result_);
    HistoryContent(result_, played());
    takeSettledBalance(result_);

    const bool goesOn = autoplayIsOn() && driver_.count().count() > 0;
    // Rebet appears only for `Shown`. Between the rounds of a run with a Stop button the replay is
    // merely `Offered`, which keeps Rebet hidden.
    table().offerReplay(rules_.stopButton && goesOn ? Replay::Offered : Replay::Shown);
    if (autoplayIsOn()) {
        driver_.playNextAfterWait();
    } else if (driver_.count().count() == 0) {
        // The toggle went off during the last counted round, so no next round is planned and the
        // spent count is reset here.
        driver_.count().reset();
    }
}

void SpunRoulette::onTopUp(const ChipTopUp& push) {
    // During a run the push is dropped, neither held nor offered.
    if (isautoplay_) return;
    if (driver_.phase() != SpunPhase::Betting) return table().topUp().hold(push);
    // With a replay up, offers of 50 and then 20 leave 20 under this rule, and 70 without it.
    if (rules_.topUpReplacesInReplay && table().replay() != Replay::None) table().topUp().offered.reset();
    table().topUp().offer(push.refreshAmount);
}

void SpunRoulette::amendControls(Controls& controls) const {
    controls.spin = controls.staked;
    const SpunPhase phase = driver_.phase();
    if (phase == SpunPhase::Sent) controls.locked = rules_.lockedInRound;
    // `Betting` with Stop showing is the pause between two rounds of a run, locked just like the
    // spin.
    if (phase == SpunPhase::Spinning || (phase == SpunPhase::Betting && showsStop()))
        controls.locked = rules_.lockedInSpin;
}

bool SpunRoulette::apply(const ActionOutcome& outcome) {
    // Autoplay pays through this same `apply()`, so a balance too short for the replay ends the
    // run here.
    if (outcome.shortOfReplay) endAutoplay();
    return RouletteGameManager::apply(outcome);
}

void SpunRoulette::bindAutoplay(const AutoplayPanel& panel) {
    listen(panel.stopButton.clicked, [this] { stopautoplay(); });
    // Switching on does not mark a run as started; `sendStakes()` does that with the first round
    // sent. Switching off clears the mark.
    listen(panel.toggle.changed, [this](bool on) { isautoplay_ = isautoplay_ && on; });
    listen(panel.stepper.plus.clicked, [this] { autoSpinPlus(); });
    listen(panel.stepper.minus.clicked, [this] { autoSpinMinus(); });
    showAutoplay(panel);
}

void SpunRoulette::showAutoplay(const AutoplayPanel& panel) {
    panel.stepper.count.setText(std::to_string(driver_.count().count()));
    if (!rules_.stopButton) return;
    panel.stopButton.node().setActive(showsStop());
    // The toggle also hides during a run's last round: the count is then 0, so Stop is gone, but
    // the round is still in play.
    panel.toggle.node().setActive(!showsStop() && !(isautoplay_ && driver_.phase() != SpunPhase::Betting));
    panel.stepper.plus.setInteractable(driver_.count().canRaise());
    panel.stepper.minus.setInteractable(driver_.count().canLower());
}

void SpunRoulette::runBroken() {
    // Only a spent count is reset; a run broken with 4 rounds left keeps its 4.
    if (driver_.count().count() == 0) driver_.count().reset();
    endAutoplay();
}

void SpunRoulette::stopautoplay() {
    if (driver_.phase() != SpunPhase::Betting) return showAlertBox("Please wait for wheel to stop!");
    endAutoplay();
}

void SpunRoulette::endAutoplay() {
    if (autoplay_) autoplay_->toggle.setOn(false);
    // In the other phases the stakes are still in play, and `CheckIfWheelHasStop()` offers the
    // replay later.
    if (driver_.phase() == SpunPhase::Betting) table().offerReplay(Replay::Shown);
}

}  // namespace casino::roulette
