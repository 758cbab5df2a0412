/*
 * Runs the table that the wheel rooms share: the player's actions, the server's replies and the
 * course of a round. An action goes to `table_`, which answers with a verdict, and `apply` turns
 * that into alerts, lights and sound. A readable result goes from `onRoundReply` to
 * `StartWheelRotation`; when the wheel stops, `SetWinAmount` settles it, and the win display leads
 * on to `ActivateMainWindow`. The controls are worked out afresh from the table's state on each
 * update, so changing that state is enough to change the buttons. `wheelTurns` keeps a round from
 * being settled twice.
 */
#include "games/number_wheels/round/number_wheel_game_manager.h"

#include <algorithm>

#include "games/number_wheels/rules/packed_bets.h"
#include "platform/scene/engine.h"
#include "session/money.h"
#include "shared/sound/sounds.h"
#include "shared/ui/amount_text.h"

namespace casino::number_wheels {
namespace {

constexpr int kNetworkAlertType = 2;

// Compares just the two locks that `EnableWindows` sets, so a change of any other control leaves a
// scene's setting in force.
bool sameWindows(const Controls& a, const Controls& b) {
    return a.locked.history == b.locked.history && a.locked.rules == b.locked.rules;
}

bool sameClearAndDouble(const Controls& a, const Controls& b) {
    return a.clear == b.clear && a.doubling == b.doubling;
}

}  // namespace

// `round_` starts with the wheel's present number, because decoding a reply needs a previous
// result even before the first spin.
NumberWheelGameManager::NumberWheelGameManager(Node& node, WheelTableView& view)
    : GameRoom(node),
      view_(view),
      table_(room().game(), room().limits, roomSession().balance()),
      round_{.outcome = {.result = view.wheel.spin.NumberToStop()}},
      audioSrc_(engine().device().audio) {
    bindBoard();
    bindButtons();
    // Rooms that settle when near end the round on the wheel's `near` signal, the others once it
    // has stopped.
    listen(room().settlesWhenNear ? view.wheel.spin.near : view.wheel.spin.stopped, [this] { stopRound(); });
}

TableAudit NumberWheelGameManager::audit() const {
    TableAudit audit = auditOf(table_.board().ledger(), table_.status);
    // Before the first spin, and while the wheel turns, no resting number is reported.
    if (hasSpun_ && !table_.status.wheelTurns) audit.restingOn = std::to_string(view_.wheel.spin.numberAtPointer());
    return audit;
}

void NumberWheelGameManager::onReplyOverdue(const std::string&) {
    failNetwork();
}

void NumberWheelGameManager::WaitAndClear() {
    // Scheduled with no delay, so the clearing does not happen inside the caller's own step.
    after(0, [this] { ClearAllBetOnTable(); });
}

void NumberWheelGameManager::onUpdate(double) {
    // Keys are read before the table is shown, so their effect is visible in the same update. An
    // open window keeps them from the table.
    if (!view_.chrome.windows.isOpen()) readTableKeys();
    show();
}

void NumberWheelGameManager::show() {
    const Controls round = roundControls();
    // A scene's setting holds only until the round's own controls differ from what they were when
    // it was made. After that the round decides again.
    if (windowsSet_ && !sameWindows(round, windowsSet_->roundThen)) windowsSet_.reset();
    if (clearAndDoubleSet_ && !sameClearAndDouble(round, clearAndDoubleSet_->roundThen)) clearAndDoubleSet_.reset();
    const Controls now = controlsOver(round);
    view_.show(table_, now);
    showOwnControls(now);
}

void NumberWheelGameManager::onPhysicsStep() {
    stepRound();
}

// The player

void NumberWheelGameManager::bindBoard() {
    WheelBoardView& board = view_.board;
    listen(board.placed, [this](int result, bool held) { PlaceBet(result, held); });
    listen(board.rightClicked, [this](int result) { apply(table_.RemoveBet(result)); });
    listen(board.shortcutClicked, [this](Parity parity) { apply(table_.OddEvenBet(parity)); });
    listen(board.entered, [this](int result) { showStakeTip(result); });
    listen(board.exited, [this] { view_.frame.tooltip.hideToolTip(); });
}

void NumberWheelGameManager::bindButtons() {
    listen(view_.chipRack.picked, [this](double value) { table_.betAmt = value; });
    listen(view_.buttons.clearButton.clicked, [this] { apply(table_.ClearAllBet()); });
    listen(view_.buttons.doubleButton.clicked, [this] { apply(table_.DoubleBet()); });
    listen(view_.buttons.rebetButton.clicked, [this] { apply(table_.Rebet()); });
    listen(view_.frame.refreshButton.clicked, [this] { table_.RefreshChips(); });
    listen(view_.chrome.menu.closebtn.clicked, [this] { LevelSelect(); });
    listen(view_.chrome.menu.historybtn.clicked, [this] { openWindow(view_.chrome.history.window.node); });
    listen(view_.chrome.menu.rulesbtn.clicked, [this] { openWindow(view_.chrome.rules.node); });
}

void NumberWheelGameManager::PlaceBet(int result, bool held) {
    // The tip follows only a chip that was really placed.
    if (!apply(table_.PlaceBet(result, held))) return;
    showStakeTip(result);
}

void NumberWheelGameManager::openWindow(Node& window) {
    const Verdict verdict = table_.admit(Action::OpenWindow);
    // Applied even when refused, since that is how the refusal reaches the player. A window then
    // opens only if none is open yet.
    apply(verdict);
    if (verdict.admitted && !view_.chrome.windows.isOpen()) window.show();
}

void NumberWheelGameManager::showStakeTip(int result) {
    if (!room().furniture.stakeTooltip) return;
    // Hidden first, so a table without visible chips leaves no old tip behind.
    view_.frame.tooltip.hideToolTip();
    if (table_.showsChips())
        view_.frame.tooltip.showStake([this, result] { return table_.showsChips() ? table_.stakeOn(result) : 0; });
}

void NumberWheelGameManager::readTableKeys() {
    const Input& input = engine().input();
    const Controls now = controls();
    // A keyed spot is handled apart from the chain below, so a chip and a command can both be
    // taken in one update.
    if (const auto result = view_.board.keyedSpot(); result && now.spotKeys && !now.boardBlocked)
        apply(table_.PlaceBet(*result, false));
    if (input.keyDown(Key::C)) {
        if (view_.buttons.clearButton.node().isActive()) apply(table_.ClearAllBet());
    } else if (input.keyDown(Key::D)) {
        // Worked out again instead of using `now`, because the chip just placed may have brought
        // Double up.
        if (controls().doubling) apply(table_.DoubleBet());
    } else if (input.keyDown(Key::KeypadPeriod)) {
        if (controls().rebet) apply(table_.Rebet());
    } else {
        // The room's own keys are read only when none of the three command keys was pressed.
        readKeys();
    }
}

bool NumberWheelGameManager::apply(const Verdict& verdict) {
    // Comes before the notices, so a chip clears the old alert and not one raised by its own
    // verdict.
    if (verdict.action == Action::Place && verdict.admitted && room().chipDismissesAlert) alerts().makeWayForChip();
    for (const Notice& notice : verdict.notices) {
        alerts().ShowAlert(refusalWords(notice.step, notice.refusal),
                           isChipLimit(notice.refusal.reason) ? AlertKind::ChipLimit : AlertKind::Prompt);
    }
    // The last result's lights go out as soon as a Rebet is admitted, even if it then cannot be
    // carried out.
    if (verdict.action == Action::Rebet && verdict.admitted) {
        view_.results.dimWheel();
        view_.results.dimBoard();
        view_.results.clearWin();
        view_.results.clearHandId();
        view_.wheel.cursor().StopBlinkEffect();
    }
    // Clear always hides Clear and Double, whatever a scene set of them.
    if (verdict.done && verdict.action == Action::Clear) clearAndDoubleSet_.reset();
    if (verdict.done) showAction(verdict);
    return verdict.done;
}

std::string NumberWheelGameManager::refusalWords(Action action, const Refusal& refusal) const {
    return refusalText(room().refusalTexts, action, refusal);
}

void NumberWheelGameManager::showAction(const Verdict& verdict) {
    const Action action = verdict.action;
    const bool places = action == Action::Place || action == Action::GroupBet;
    if (places || action == Action::Clear) {
        view_.results.dimBoard();
        view_.wheel.highlightBG().hide();
    }
    // For a chip the room decides whether the last win goes. Removing a chip leaves it, and any
    // other action clears it.
    if (action == Action::Place ? room().results.chipClearsWin : action != Action::Remove) view_.results.clearWin();
    if (action == Action::Clear) view_.chrome.closeMenu();
    // After Double the button stops pulsing until another action; Remove leaves it as it was.
    if (action != Action::Remove) doublePulses_ = action != Action::Double;
    if (places || (action == Action::Double && room().furniture.doubleSounds) ||
        (action == Action::Rebet && room().furniture.rebetSounds)) {
        audioSrc_.play(soundClip(Sound::Chip));
    }
}

Controls NumberWheelGameManager::controls() const {
    return controlsOver(roundControls());
}

Controls NumberWheelGameManager::controlsOver(Controls round) const {
    applySceneSettings(round);
    // Comes last, so that while a reply is overdue neither the round nor a scene can keep the
    // player from leaving.
    if (overdue()) round.locked.leave = false;
    return round;
}

void NumberWheelGameManager::applySceneSettings(Controls& round) const {
    // Compared again here because `controls()` can run before `show()` has dropped an outdated
    // setting, as it does when keys are read.
    if (windowsSet_ && sameWindows(round, windowsSet_->roundThen))
        round.locked.history = round.locked.rules = !windowsSet_->on;
    if (clearAndDoubleSet_ && sameClearAndDouble(round, clearAndDoubleSet_->roundThen)) {
        const bool shown = clearAndDoubleSet_->on;
        round.clear = round.doubling = shown;
        round.doublePulses = shown && room().furniture.doublePulses;
    }
}

void NumberWheelGameManager::EnableWindows(bool enabled) {
    // The round's controls are stored with the setting, as the state it is tied to. Setting it
    // again ties it to the controls of that moment.
    windowsSet_ = SceneSetting{enabled, roundControls()};
}

void NumberWheelGameManager::enableClearAndDouble(bool shown) {
    clearAndDoubleSet_ = SceneSetting{shown, roundControls()};
}

void NumberWheelGameManager::showAlertBoxNW(std::string_view msg, int type) {
    // Type 2 shows the message as a lost connection and returns to the login after the room's
    // delay; any other type is just shown aside.
    if (type != kNetworkAlertType) return alerts().showAside(msg);
    // The player reads why until the login screen comes.
    showRoadAlert(msg);
    returnToLoginAfter(room().road.seconds);
}

Controls NumberWheelGameManager::roundControls() const {
    const TableStatus& status = table_.status;
    // Paid stakes can be changed only while betting is open, before they are confirmed and with no
    // window over the table.
    const bool staked =
        table_.paidNotSent() > 0 && status.bettingOpen && !status.betsConfirmed && !view_.chrome.windows.isOpen();
    Controls controls{.staked = staked,
                      .clear = staked,
                      .doubling = staked,
                      .doublePulses = staked && doublePulses_ && room().furniture.doublePulses};
    amendControls(controls);
    // Applied after the room's own changes, so no room can offer Rebet without kept bets waiting
    // or beneath an open window.
    controls.rebet = controls.rebet && status.rebetWaiting && !view_.chrome.windows.isOpen();
    return controls;
}

void NumberWheelGameManager::ClearAllBetOnTable() {
    // Goes straight to the table without a verdict, so no alert, sound or light change follows,
    // unlike the Clear button.
    table_.ClearAllBetOnTable();
    view_.results.clearWin();
}

// The server

void NumberWheelGameManager::SendBetDetails() {
    sendBets(table_.board().send());
}

void NumberWheelGameManager::SendKeptBets() {
    sendBets(table_.board().resend());
}

void NumberWheelGameManager::sendBets(std::span<const Bet> bets) {
    // Both wire formats wait for the same reply, for as long as the room's `resultWait` allows.
    const AwaitedReply result{{"MR"}, resultWait()};
    if (room().wire == BetWire::Packed) return send(std::string(kPackedBetsCommand), encodePackedBets(bets), result);
    send("MD", encodeBetSubmission(bets), result);
}

void NumberWheelGameManager::OnGameMoveResponse(const CommandResponse& reply) {
    if (reply.cmd == "MR") return onRoundReply(reply.params);
    onReply(reply);
}

void NumberWheelGameManager::onRoundReply(const ParamObject& params) {
    // The result of the round before is passed in, so `round_` must not be replaced until the
    // reply has been decoded.
    const RoundReply reply = decodeRoundReply(params, room().format, room().game(), round_.outcome.result);
    // A refusal ends here and leaves a turning wheel alone; only a readable result cuts it short.
    if (const auto* refusal = std::get_if<RoundRefused>(&reply)) return onRefused(*refusal);
    const auto* round = std::get_if<WheelResult>(&reply);
    if (!round) return onUnreadableRound(params);
    // Results pile up while the app is away. The one on the wheel is cut short, but its win still counts.
    stopRound();
    StartWheelRotation(*round);
}

/// The stakes stay with the server, neither handed back nor played here. Where the room's road takes an unreadable
/// result at once it does so; otherwise the table waits on for a readable reply until its limit.
void NumberWheelGameManager::onUnreadableRound(const ParamObject& params) {
    logDebug("a round's reply could not be read");
    // While a wheel still turns, its own settlement will set the balance, so this one is taken
    // only at rest.
    if (const auto balance = findMoneyText(params, "realchips"); balance && !table_.status.wheelTurns)
        takeUnreadableBalance(*balance);
    replyUnreadable();
}

void NumberWheelGameManager::onChipTopUp(const ChipTopUp& push) {
    // Held back during a spin, so that the offer does not come between the stakes and their
    // result.
    if (table_.status.wheelTurns) {
        table_.topUp().hold(push);
    } else {
        table_.topUp().offer(push.refreshAmount);
    }
}

void NumberWheelGameManager::onRefused(const RoundRefused& refusal) {
    logDebug("server res is :" + refusal.comment);
    // The stakes return to the table before the player is told, and the old alert is hidden to
    // make room for the reason.
    table_.board().takeBack();
    alerts().HideAlertBox();
    alerts().ShowAlert("ERROR - Server response: " + refusal.comment);
}

void NumberWheelGameManager::failNetwork() {
    takeNetworkRoad();
}

void NumberWheelGameManager::pastResult(std::size_t skipped) {
    const auto& entries = roomSession().pastResults();
    // Entries are skipped only when the list can fill the strip. With 10 cells and 2 to skip, a
    // list of 12 draws the last 10, while a list of 9 is drawn whole.
    if (entries.size() < view_.strip.cells()) skipped = 0;
    for (const std::string& entry : std::span(entries).subspan(std::min(skipped, entries.size()))) {
        // An entry that cannot be read is logged and passed over, and the rest are still drawn.
        if (const auto outcome = decodePastResult(entry, room().game(), room().format.unknownPastBonus)) {
            view_.strip.UpdateHistoryBar(*outcome);
        } else {
            logDebug("exception came in pastresult");
        }
    }
}

// The round

void NumberWheelGameManager::StartWheelRotation(WheelResult round) {
    // Stakes that never went out had no part in this round.
    if (table_.paidNotSent() > 0) table_.ClearAllBetOnTable();
    BetBoard& board = table_.board();
    // Read before `play()` changes the state of the stakes, and kept for the history row. If
    // nothing was sent from here, the total in the reply counts, or 0 if it has none.
    playedStake_ = board.stakes() == Stakes::Sent ? board.totalBet() : round.totalBet.value_or(0);
    if (board.stakes() == Stakes::Sent) table_.status.hidesKeptChips = false;
    board.play();
    round_ = std::move(round);
    table_.status.wheelTurns = hasSpun_ = true;

    // Stops the last round's win display, which would otherwise hide this round's screen and call
    // `ActivateMainWindow` in the middle of the spin.
    winDisplay_.stop();
    alerts().HideAlertBox();
    if (room().furniture.spinResetsZoom) view_.frame.zoom.ResetZoom();
    view_.results.showSpin(round_.outcome);
    view_.wheel.spin.StartRotating();
    view_.wheel.spin.setNumberToStop(round_.outcome.result);
}

void NumberWheelGameManager::stopRound() {
    // Reached both from the wheel's signal and from a new result, so a wheel already at rest must
    // change nothing.
    if (!table_.status.wheelTurns) return;
    view_.results.showStop(round_.outcome);
    CheckIfWheelHasStop();
}

void NumberWheelGameManager::SetWinAmount() {
    // Cleared first, so that everything called below sees the wheel at rest.
    table_.status.wheelTurns = false;
    view_.results.showWin(round_.winText, round_.win > 0);
    view_.results.showHandId(round_.handId);
    // A result without a hand id gets no row in the history.
    if (round_.handId != kNoHand)
        HistoryContent(round_.handId, resultText(round_.outcome), playedStake_, round_.winText);
    playResultSound();
    // Must come before `onSettled`, where a room may check whether the new balance covers the kept
    // bets.
    takeSettledBalance(round_);
    // Without a `WinDisplay` the routine never starts, and so does not call `ActivateMainWindow`
    // either.
    if (const auto& display = room().results.win) winDisplay_ = startRoutine(ResetWinScreen(*display));
    onSettled(round_);
}

void NumberWheelGameManager::playResultSound() {
    const auto byMultiplier = room().results.winSoundMultipliers;
    if (round_.win <= 0) return audioSrc_.play(soundClip(Sound::Try));
    // Without a list of multipliers every win sounds alike. With one, a win whose bonus is not on
    // the list plays nothing.
    if (byMultiplier.empty()) return audioSrc_.play(soundClip(Sound::Win));
    if (std::ranges::find(byMultiplier, round_.outcome.bonus) != byMultiplier.end())
        audioSrc_.play(multiplierWin(round_.outcome.bonus));
}

std::string NumberWheelGameManager::resultText(Outcome outcome) const {
    return room().game().describe(outcome);
}

void NumberWheelGameManager::takeSettledBalance(const WheelResult& round) {
    table_.settle(round.balance);
}

void NumberWheelGameManager::HistoryContent(const std::string& handId, const std::string& result, double stake,
                                            const std::string& win) {
    view_.chrome.history.addRow(
        {std::to_string(view_.chrome.history.rows().size() + 1), handId, result, formatPlainAmount(stake), win});
}

// `display` is taken by value because the routine goes on after its caller has returned. A new
// spin can stop it at either wait, and then nothing after that wait happens.
TimedRoutine NumberWheelGameManager::ResetWinScreen(WinDisplay display) {
    if (round_.win > 0) alerts().makeWayForWin();
    view_.results.ShowTweenLabel(round_);
    co_await waitSeconds(display.seconds);
    view_.results.hideWinScreen();
    co_await waitSeconds(display.fadeSeconds);
    // The room is handed on only after both waits: 1.5 seconds and a fade of 0.5 make it 2 seconds
    // after the start.
    winShown();
    ActivateMainWindow();
    alerts().release();
}

}  // namespace casino::number_wheels
