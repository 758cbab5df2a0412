/*
 * Runs a round from the player's chips to the settled balance, as a chain of events and not in one
 * call. Clicks and keys ask the table for a verdict, which `apply` turns into alerts, sound and a
 * cleared result. A spin sends the stakes; the reply fills `result_`, `winAmt_`, `winValue_` and
 * `balance_` while the wheel turns, and nothing is paid out until the wheel stops. `extra_` then
 * decides whether `SetWinAmount` settles at once or waits for the bonus reel or the count wheel,
 * and whether betting opens again or free spins follow. Buttons and labels are derived from that
 * state in `show` on each update.
 */
#include "games/number_wheels/riches/wheel_of_riches.h"

#include "games/number_wheels/riches/riches_art.h"
#include "games/number_wheels/rules/messages.h"
#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "session/money.h"
#include "shared/art/atlas.h"
#include "shared/sound/sounds.h"
#include "shared/ui/amount_text.h"
#include "shared/ui/win_label.h"

namespace casino::number_wheels::riches {
namespace {

// A win stays up for 3 s while the pause before a free spin is 2 s, so the next free spin can set
// off with the last win screen still showing.
constexpr double kWinSeconds = 3;
constexpr double kFreeSpinPause = 2;
constexpr std::string_view kRebetPrompt = "Please click on Rebet";

std::string remainingText(int remaining) {
    return "Free Spins Remaining: " + std::to_string(remaining);
}

}  // namespace

WheelOfRichesLogic::WheelOfRichesLogic(Node& node, RichesView& view)
    : GameRoom(node),
      view_(view),
      table_(roomSession().balance()),
      driver_(*this, *this, table_.status, {}),
      audioSrc_(engine().device().audio) {
    bindBoard();
    bindButtons();
    // The same signal ends a paid round and each free spin, so both handlers below must work for
    // either. `CheckIfWheelHasStop` comes first and may settle the round before the number is
    // shown.
    listen(view.wheel.spin.stopped, [this] {
        CheckIfWheelHasStop();
        ShowNumber(view_.wheel.spin.NumberToStop());
    });
    listen(view.BonusLogic.finished, [this] { SetWinAmount(); });
    listen(view.FreeSpinsLogic.counted, [this](int count) { OnFreeSpinsStop(count); });
    view.frame.handIdLabel.setText("");
    // The win screen's picture is the one the controller's atlas holds, or none.
    const SpriteAtlas* atlas = SpriteAtlas::of(node);
    view.winScreen.node().component<Image>()->sprite = atlas ? atlas->GetSpriteOfName("MsgBoxWon") : nullptr;
}

/// While the reel or the count wheel is under way the round is still running. A panel that waits for the player's
/// press, or a pause between free spins, holds what the round has still to bring to the balance.
TableAudit WheelOfRichesLogic::audit() const {
    // Example: with an extra open, a told balance of 150 and 120 on the ledger, 30 is added as
    // credit still to come. With no told balance the difference is taken from 0, and the `max`
    // keeps a negative one from lowering the credit.
    TableAudit audit = table_.audit();
    audit.awaitsResult = audit.awaitsResult || view_.BonusLogic.running() || view_.FreeSpinsLogic.turning();
    if (!audit.awaitsResult && extra_ != RichesExtra::None)
        audit.offeredCredit += std::max(0.0, balance_.value_or(0) - table_.ledger().balance().total());
    if (hasSpun_ && !view_.wheel.spin.isTurning()) audit.restingOn = std::to_string(view_.wheel.spin.numberAtPointer());
    return audit;
}

void WheelOfRichesLogic::LevelSelect() {
    leave();
}

void WheelOfRichesLogic::AnimateChipClear() {
    // The phase is tested inside the deferred call, not when the clear is asked for, because a
    // spin may have gone out in between.
    after(0, [this] {
        // A round out, on the wheel or on show keeps its stakes.
        if (phase() != SpunPhase::Betting && phase() != SpunPhase::RebetOffered) return;
        table_.ClearAllBetOnTable();
        paddedBalance_ = false;
        driver_.reopen();
        putAwayResult();
    });
}

// The player

void WheelOfRichesLogic::bindBoard() {
    SpotEvents& spots = view_.spots;
    listen(spots.clicked, [this](Spot spot, bool held) {
        apply(table_.OnClick(spot, held));
        view_.frame.tooltip.showStake([this, spot] { return table_.stakeOn(spot); });
    });
    // A right click passes `false`, so the chip sound is left out even when the table accepts it.
    listen(spots.rightClicked, [this](Spot spot) { apply(table_.OnRightClick(spot), false); });
    listen(spots.entered, [this](Spot spot) {
        view_.frame.tooltip.showStake([this, spot] { return table_.stakeOn(spot); });
        view_.board.OnHover(spot, true);
    });
    listen(spots.exited, [this] {
        view_.frame.tooltip.hideToolTip();
        view_.board.OnHover({}, false);
    });
}

void WheelOfRichesLogic::bindButtons() {
    listen(view_.chipRack.picked, [this](double value) { table_.betAmt = value; });
    listen(view_.buttons.spinButton.clicked, [this] { SendBetInfo(); });
    listen(view_.buttons.row.clearButton.clicked, [this] { ClearAllBet(); });
    listen(view_.buttons.row.doubleButton.clicked, [this] { apply(table_.DoubleBet()); });
    listen(view_.buttons.row.rebetButton.clicked, [this] { apply(table_.Rebet()); });
    listen(view_.frame.refreshButton.clicked, [this] { RefreshChips(); });
    listen(view_.chrome.menu.closebtn.clicked, [this] { LevelSelect(); });
    listen(view_.chrome.menu.historybtn.clicked, [this] { openWindow(view_.chrome.history.window.node); });
    listen(view_.chrome.menu.rulesbtn.clicked, [this] { openWindow(view_.chrome.rules.node); });
}

// A refusal is explained by an alert. An admitted request does nothing while another window is
// open, so two are not shown at once from here.
void WheelOfRichesLogic::openWindow(Node& window) {
    const Verdict verdict = table_.admit(Action::OpenWindow);
    if (!verdict.admitted) return view_.alerts.ShowAlert(alertOf(verdict));
    if (!view_.chrome.windows.isOpen()) window.show();
}

/// What a done action changes beyond the table: the last result is put away, and Rebet's balance has its own look.
void WheelOfRichesLogic::apply(const Verdict& verdict, bool chipSound) {
    // While the rebet state lasts, only Rebet gets anything done.
    const bool rebetDone = verdict.done && phase() == SpunPhase::RebetOffered;
    // The alert comes before the test of `done`, so a refused action still tells its reason, and
    // one that was done can carry a message too.
    if (const std::string alert = alertOf(verdict); !alert.empty()) view_.alerts.ShowAlert(alert);
    if (!verdict.done) return;
    // Any other done action sets this back to false, and so does a Rebet that put no chips on the
    // board. `rebetDone` was worked out above, before `reopen` can change the phase it depends on.
    paddedBalance_ = rebetDone && !table_.ledger().empty();
    if (rebetDone) {
        view_.frame.handIdLabel.setText("");
        driver_.reopen();
    }
    if (chipSound) audioSrc_.play(soundClip(Sound::Chip));
    putAwayResult();
}

void WheelOfRichesLogic::ClearAllBet() {
    const Verdict verdict = table_.ClearAllBet();
    apply(verdict, false);
    // A refused clear leaves the menu as it is, with its alert from `apply`.
    if (verdict.done && !view_.chrome.menu.isMenuClosed()) view_.chrome.menu.close();
}

void WheelOfRichesLogic::onUpdate(double) {
    show();
}

// Everything here is worked out afresh from the table, the phase and the open panels, so handlers
// change state and leave the buttons alone. A button state set elsewhere would be overwritten at
// the next update.
void WheelOfRichesLogic::show() {
    const StakeLedger<Spot>& ledger = table_.ledger();
    const double balance = ledger.balance().total();
    view_.frame.balanceLabel.setText(formatBalance(balance, paddedBalance_));
    view_.frame.totalBetLabel.setText(ledger.empty() ? "" : formatPlain(ledger.total()));
    view_.frame.refreshButton.node().setActive(table_.topUpWaits());
    // The panels of the bonus and the free spins take the place of the result.
    view_.infoPanel.setActive(!view_.BonusLogic.node().isActive() && !view_.FreeSpinsLogic.node().isActive());
    // The win plate covers the table's name, beneath the result and the win.
    view_.infoPanel.find("nameplate")
        ->setActive(!view_.freeSpinsTitle.node().isActive() && !view_.winScreen.node().isActive());

    const bool windowOpen = view_.chrome.windows.isOpen();
    // `bettingOpen` alone is not enough: it stays true through a round without an extra, and there
    // `wheelTurns` is what shuts the buttons.
    const bool betting = phase() == SpunPhase::Betting && table_.status.bettingOpen && !table_.status.wheelTurns;
    const bool staked = betting && ledger.stakes() == Stakes::Paid && !ledger.empty() && !windowOpen;
    const bool rebet = phase() == SpunPhase::RebetOffered && !windowOpen;
    view_.board.show(ledger, phase() != SpunPhase::RebetOffered);
    view_.buttons.row.show({.staked = staked, .clear = staked, .doubling = staked, .rebet = rebet});
    // Spin gives up its place while Rebet is offered. With a window open `rebet` is false, so Spin
    // comes back, but `staked` is false as well and it cannot be pressed.
    view_.buttons.spinButton.node().setActive(!rebet);
    view_.buttons.spinButton.setInteractable(staked);
    view_.chrome.menu.setInteractable(mayLeave());
}

void WheelOfRichesLogic::onPhysicsStep() {
    if (!connectionLost()) readKeys();
}

/// Read in the physics step, which sees every press once at any frame rate.
void WheelOfRichesLogic::readKeys() {
    // The chain lets one action through per step: with C and Enter down together, C wins if its
    // button is active. C, D and Delete follow the buttons that `show` has switched on, so they
    // obey the same conditions.
    const Input& input = engine().input();
    const bool free = !view_.chrome.windows.isOpen() && table_.status.bettingOpen;
    if (input.keyDown(Key::C) && free && view_.buttons.row.clearButton.node().isActive()) {
        ClearAllBet();
    } else if (input.keyDown(Key::D) && free && view_.buttons.row.doubleButton.node().isActive()) {
        apply(table_.DoubleBet());
    } else if (input.enterDown()) {
        // Enter is not tied to the button's state. The refusal, with its alert, comes from
        // `checkSpin` in `sendStakes`.
        SendBetInfo();
    } else if ((input.keyDown(Key::Delete) || input.keyDown(Key::KeypadPeriod)) &&
               view_.buttons.row.rebetButton.node().isActive()) {
        apply(table_.Rebet());
    }
}

// Returning false means nothing was sent and the flags are untouched. The old result is put away
// before the request, so the board is clear when the wheel starts.
bool WheelOfRichesLogic::sendStakes() {
    const Verdict verdict = table_.checkSpin();
    if (const std::string alert = alertOf(verdict); !alert.empty()) view_.alerts.ShowAlert(alert);
    if (!verdict.done || hasExited()) return false;
    putAwayResult();
    if (!view_.chrome.menu.isMenuClosed()) view_.chrome.menu.close();
    // `wheelTurns` shuts the buttons from the request on, before the wheel moves. `waitsForResult`
    // makes `onChipTopUp` drop a push until the reply arrives.
    table_.status.wheelTurns = table_.status.waitsForResult = true;
    send("MD", encodeRichesBets(table_.handOver()), kRichesReplies.round);
    return true;
}

// The server

void WheelOfRichesLogic::onChipTopUp(const ChipTopUp& push) {
    // The reply on its way has it in its balance.
    if (table_.status.waitsForResult) return;
    // Between these cases a top-up is held while a round or its extras are under way, and offered
    // at once on an open table.
    if (table_.status.wheelTurns || !table_.status.bettingOpen) return table_.ledger().topUp.hold(push);
    table_.ledger().topUp.offer(push.refreshAmount);
}

void WheelOfRichesLogic::OnGameMoveResponse(const CommandResponse& reply) {
    if (reply.cmd == "MR") return onRoundResult(reply.params);
    if (reply.cmd == "MRFS") return onFreeSpinResult(reply.params);
    if (reply.cmd == "betdetails") {
        // A message that cannot be decoded leaves the limit as it was.
        if (const auto maximum = decodeBetDetails(reply.params)) table_.maxTotalBetLimit = *maximum;
    } else if (reply.cmd == "PAYOUT") {
        if (const auto payouts = decodePayout(reply.params)) UpdatePayoutWithLabels(*payouts);
    }
}

void WheelOfRichesLogic::onRoundResult(const ParamObject& params) {
    // Once a reply is overdue the table is on its way out, and a late one plays nothing.
    if (phase() != SpunPhase::Sent || overdue()) return;
    const auto round = decodeRichesResult(params);
    if (!round) return onUnreadable(params);
    StartWheelRotation(*round);
}

void WheelOfRichesLogic::onFreeSpinResult(const ParamObject& params) {
    // With no free spins left to play, a stray reply is dropped before it can overwrite the
    // settled result.
    if (freeSpinsRemaining_ <= 0 || overdue()) return;
    const auto spin = decodeFreeSpinResult(params);
    if (!spin) return onUnreadable(params);
    // The wheel is already turning without a target, started by `FreeSpinsRotation`; this number
    // is what lets it come to rest.
    view_.wheel.spin.setNumberToStop(spin->result);
    result_ = spin->result;
    winAmt_ = spin->winText;
    winValue_ = spin->win;
    balance_ = spin->balance;
    // `waitsForResult` is not set for a free spin, so a push that came meanwhile was held. It is
    // emptied here, and `SetWinAmount` settles on this reply's balance where it told one.
    table_.ledger().topUp = {};
    // The count is taken from the reply and not counted down here, so the server decides when the
    // run ends.
    freeSpinsRemaining_ = spin->remaining;
    if (view_.widgetFreeSpinsRemaining.node().isActive())
        view_.widgetFreeSpinsRemaining.setText(remainingText(freeSpinsRemaining_));
    clr_ = false;
}

/// A result that cannot be read plays nothing, and takes the network road; a free spin's waits on for a readable one
/// until its limit. Nothing is handed back: the stakes are the server's, and so is the balance, where the reply tells
/// it.
void WheelOfRichesLogic::onUnreadable(const ParamObject& params) {
    if (!awaiting()) return;
    replyUnreadable();
    if (const auto balance = findMoneyText(params, "realchips")) table_.ledger().takeBalance(*balance);
}

void WheelOfRichesLogic::UpdatePayoutWithLabels(const PayoutTable& payouts) {
    const auto& labels = view_.chrome.rules.payoutLabels;
    // The shorter of the two lists sets the end, so a payout without a label, or a label without a
    // payout, is skipped. A payout of 5 is written as 50.
    for (std::size_t i = 0; i < std::min(labels.size(), payouts.size()); ++i)
        labels[i]->setText(formatBalance(10 * payouts[i]));
}

// The round

void WheelOfRichesLogic::StartWheelRotation(const RichesResult& round) {
    view_.frame.zoom.ResetZoom();
    view_.alerts.HideAlertBox();
    // The last win's routine is stopped so that its later steps cannot release the alerts or offer
    // Rebet during this round.
    winDisplay_.stop();
    table_.status.waitsForResult = false;
    table_.status.wheelTurns = hasSpun_ = resultTurns_ = true;
    // Read before `play` acts on the table, and kept for the history row, which may be written
    // much later.
    playedStake_ = table_.totalBet();
    table_.play();
    handId_ = round.handId;
    result_ = round.result;
    winAmt_ = round.winText;
    winValue_ = round.win;
    balance_ = round.balance;
    // Free spins take precedence if a reply has both. With neither, `extra_` keeps the `None` that
    // the end of the last round left in it.
    if (round.freeSpins) {
        extra_ = RichesExtra::CountWheel;
        freeSpinsRemaining_ = *round.freeSpins;
    } else if (round.bonusValue) {
        extra_ = RichesExtra::Bonus;
        bonusValue_ = *round.bonusValue;
    }
    table_.status.bettingOpen = extra_ == RichesExtra::None;
    clr_ = false;
    driver_.launch();
    view_.wheel.spin.StartRotating();
    view_.wheel.spin.setNumberToStop(result_);
}

// Clearing `wheelTurns` also lets the loop in `FreeSpinsRotation` go on. For a bonus or a count
// wheel nothing is settled here: `SetWinAmount` follows when their panel reports back.
void WheelOfRichesLogic::CheckIfWheelHasStop() {
    table_.status.wheelTurns = resultTurns_ = false;
    if (handId_ != kNoHand) view_.frame.handIdLabel.setText(handId_);
    if (extra_ == RichesExtra::None || extra_ == RichesExtra::FreeSpins) SetWinAmount();
    if (extra_ == RichesExtra::CountWheel) {
        view_.FreeSpinsLogic.ActivateFreeSpins(freeSpinsRemaining_);
    } else if (extra_ == RichesExtra::Bonus) {
        view_.BonusLogic.ActivateBonus(bonusValue_);
    }
}

// The text put in `resultsLabel` is also what `AppendPrevResult` later moves to the column, so a
// result not shown here would not be listed.
void WheelOfRichesLogic::ShowNumber(int result) {
    view_.resultsLabel.setText(resultMarkup(result));
    view_.showResultPlate(result);
    view_.board.addMarker(result);
    if (result == kBonus || result == kFreeSpins) {
        audioSrc_.play(soundClip(Sound::Bell));
    } else {
        audioSrc_.play(spokenNumber(engine().device().audio, std::to_string(result)));
    }
}

// Reached from a stopped wheel, a finished bonus or a count of zero. It pays out one result, then
// closes the extra if that was its last, and opens betting if no extra is left.
void WheelOfRichesLogic::SetWinAmount() {
    casino::showWin(view_.lastWin, winAmt_, winValue_ > 0);
    const bool hasHand = handId_ != kNoHand;
    if (!hasHand) {
        view_.frame.handIdLabel.setText("-----");
    } else {
        view_.frame.handIdLabel.setText(handId_);
        // Must come before `extra_` is reset and the free-spins title hidden, since both decide
        // which kind of row is written. Otherwise the last free spin would be listed as a round of
        // its own.
        HistoryContent();
    }
    // A result that told no balance leaves the one the table holds, until the server next tells one.
    table_.settle(balance_.value_or(table_.ledger().balance().total()));
    paddedBalance_ = false;
    if (extra_ == RichesExtra::Bonus) {
        view_.BonusLogic.hidePanel();
        extra_ = RichesExtra::None;
        bonusValue_.clear();
    } else if (extra_ == RichesExtra::FreeSpins && freeSpinsRemaining_ == 0) {
        extra_ = RichesExtra::None;
        view_.freeSpinsTitle.node().hide();
        view_.widgetFreeSpinsRemaining.node().hide();
    }
    // Between free spins this stays false, and the hand is kept for the results to come. With 2
    // spins left nothing reopens; with 0 the branch above has set `None` and the driver is told
    // that the round is settled.
    table_.status.bettingOpen = extra_ == RichesExtra::None;
    if (table_.status.bettingOpen) {
        handId_ = std::string(kNoHand);
        driver_.settled(true);
    }
    audioSrc_.play(soundClip(winValue_ > 0 ? Sound::Win : Sound::Try));
    // The routine runs for a loss too, because it also brings the Rebet prompt; the flag decides
    // just whether the win screen appears.
    winDisplay_ = startRoutine(ResetWinScreen(hasHand && winValue_ > 0));
}

// On a win the screen shows at 0 s and goes at 3 s, when Rebet is offered if betting is open; the
// alerts are released at 3.3 s. A loss keeps the same times without the screen.
TimedRoutine WheelOfRichesLogic::ResetWinScreen(bool won) {
    if (won) {
        view_.alerts.makeWayForWin();
        view_.winScreen.SetWinAmount(winAmt_);
        view_.winScreen.setPlay(true);
    }
    co_await waitSeconds(kWinSeconds);
    if (view_.winScreen.node().isActive()) view_.winScreen.setPlay(false);
    if (table_.status.bettingOpen) ActivateMainWindow();
    co_await waitSeconds(0.3);
    view_.alerts.release();
}

void WheelOfRichesLogic::ActivateMainWindow() {
    // The routine gets here after a wait, so the phase is checked again: if the round is no longer
    // on show, Rebet is not offered.
    if (phase() != SpunPhase::Showing) return;
    driver_.offerRebet();
    // The prompt takes the box from whatever holds it, for the room's time.
    view_.alerts.HideAlertBox();
    view_.alerts.ShowAlert(kRebetPrompt);
}

// `extra_` is set first because `SetWinAmount` closes the run by it: a count of 0, or a negative
// one raised to 0, settles the round at once.
void WheelOfRichesLogic::OnFreeSpinsStop(int count) {
    view_.FreeSpinsLogic.hidePanel();
    extra_ = RichesExtra::FreeSpins;
    freeSpinsRemaining_ = std::max(count, 0);
    if (freeSpinsRemaining_ == 0) return SetWinAmount();
    // Written while the title is still hidden, which makes it the round's own row and not a free
    // spin's.
    HistoryContent();
    view_.freeSpinsTitle.node().show();
    view_.widgetFreeSpinsRemaining.node().show();
    view_.widgetFreeSpinsRemaining.setText(remainingText(freeSpinsRemaining_));
    startRoutine(FreeSpinsRotation());
}

// Example with 2 spins: the first reply says 1, the wheel stops, and after the pause the second
// goes out. Its reply says 0, so the loop ends while the wheel still turns, and the stop settles
// the last spin through `CheckIfWheelHasStop`.
TimedRoutine WheelOfRichesLogic::FreeSpinsRotation() {
    while (freeSpinsRemaining_ > 0) {
        if (table_.status.wheelTurns) {
            co_await nextFrame();
            continue;
        }
        co_await waitSeconds(kFreeSpinPause);
        // Done after the pause, so that the last result stays readable for its 2 s.
        putAwayResult();
        // Set before the next pass of the loop, which would otherwise start another spin at once.
        table_.status.wheelTurns = true;
        send("MD", encodeFreeSpinRequest(), kRichesReplies.freeSpin);
        view_.wheel.spin.StartRotatingUntilTarget();
        co_await nextFrame();
    }
}

/// A row for each round, and one for each of its free spins, which has no number and no hand of its own.
void WheelOfRichesLogic::HistoryContent() {
    const bool freeSpinRow = extra_ == RichesExtra::FreeSpins && view_.freeSpinsTitle.node().isActive();
    std::string result = resultText(result_);
    if (result_ == kFreeSpins) result = "Free Spins: " + std::to_string(freeSpinsRemaining_);
    if (result_ == kBonus) result = "Bonus: x" + bonusValue_;
    if (freeSpinRow) {
        view_.chrome.history.addRow({"", "", "-", winAmt_, result});
        return;
    }
    // The round that won free spins shows "-" for its win, as the spins bring their own rows. If
    // the count came to 0, its win text is shown instead.
    const bool wonFreeSpins = extra_ == RichesExtra::FreeSpins && freeSpinsRemaining_ > 0;
    view_.chrome.history.addRow(
        {std::to_string(++count_), handId_, formatPlain(playedStake_), wonFreeSpins ? "-" : winAmt_, result});
}

void WheelOfRichesLogic::AppendPrevResult() {
    // Every done chip action gets here through `putAwayResult`, so the flag keeps one result from
    // being listed twice. The next reply sets it back to false.
    if (clr_) return;
    clr_ = true;
    const std::string& shown = view_.resultsLabel.text();
    if (shown.empty()) return;
    // Text and number are pushed and trimmed together, so entry n of one belongs to entry n of the
    // other. The 16th result drops the oldest.
    prevResults_.push_front(shown);
    prevNumbers_.push_front(result_);
    if (prevResults_.size() > kShownResults) prevResults_.pop_back();
    if (prevNumbers_.size() > kShownResults) prevNumbers_.pop_back();
    std::string column;
    // No separator is added, so the entries run on exactly as `resultMarkup` wrote them.
    for (const std::string& entry : prevResults_) column += entry;
    view_.previousResultsLabel.setText(column);
    view_.lastResults.show(prevNumbers_);
}

void WheelOfRichesLogic::ClearResult() {
    view_.board.clearMarkers();
    view_.resultsLabel.setText("");
    view_.showResultPlate(std::nullopt);
}

void WheelOfRichesLogic::putAwayResult() {
    // The order matters: `AppendPrevResult` reads the label that `ClearResult` empties, and the
    // other way round the result would be lost from the column.
    AppendPrevResult();
    ClearResult();
    view_.lastWin.setText("");
}

}  // namespace casino::number_wheels::riches
