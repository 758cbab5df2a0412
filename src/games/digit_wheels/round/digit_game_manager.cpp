/*
 * Runs a digit room between the player, the table's rules, the rings and the server. Clicks and
 * keys are put to table_, whose verdicts go through apply() to become alerts, sound and display.
 * SendBetDetails() sends the stakes as "MD"; the "MR" that answers is decoded and handed to the
 * room's onRoundResult(), and DestFinalWheelPosition() stores it and aims the rings. Rings and
 * result can come in either order, so result_, flickerWaits_ and stoppedEarly_ remember which side
 * is still awaited. settle() then shows and books the round, while show() redraws the table from
 * the current state at each update.
 */
#include "games/digit_wheels/round/digit_game_manager.h"

#include <fmt/format.h>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "session/money.h"
#include "shared/sound/sounds.h"
#include "shared/ui/amount_text.h"

namespace casino::digit_wheels {
namespace {

constexpr double kRefreshBlinkSeconds = 0.8;

}  // namespace

DigitGameManager::DigitGameManager(Node& node, DigitTableView& view)
    : GameRoom(node),
      view_(view),
      table_(view.room.policy, view.room.checks, roomSession().balance()),
      audioSrc_(engine().device().audio) {
    bindBoard();
    bindButtons();
    listen(view.wheels.ringStopped, [this](std::size_t ring) { ringStopped(ring); });
    listen(view.wheels.outerNear, [this] { outerNear(); });
}

TableAudit DigitGameManager::audit() const {
    TableAudit audit = table_.audit();
    audit.awaitsResult = audit.awaitsResult || ringsTurn_;
    // Between rounds the resting number is read from the rings themselves, not from result_, so
    // the audit tells what the player sees.
    if (settled_ && !ringsTurn_) {
        audit.restingOn = std::to_string(numberOf(view_.wheels.digitsAtPointer()));
    }
    return audit;
}

void DigitGameManager::onUpdate(double) {
    show();
}

void DigitGameManager::onPhysicsStep() {
    // An open window keeps the keys from the table, but stepRound() still runs, so a timed round
    // goes on behind it.
    if (!view_.chrome.windows.isOpen()) readTableKeys();
    stepRound();
}

void DigitGameManager::show() {
    const Controls now = controls();
    const SplitBalance& balance = table_.balance();
    // The offer, once made, keeps the chips off the board while the button comes and goes with the windows and the
    // red zone; only Rebet, or the stakes' going, ends it.
    offerMade_ = table_.rebetOffered() && (offerMade_ || table_.status.rebetWaiting);
    const BarShown bar{.balance = balance.total(),
                       .totalBet = table_.book().empty() ? std::nullopt : std::optional(table_.totalBet())};
    // This runs at every update, so the labels are written only when a value has changed. An empty
    // book gives nullopt, which blanks the total instead of showing a zero.
    if (bar != barShown_) {
        view_.frame.balanceLabel.setText(formatBalance(bar.balance, true));
        view_.frame.totalBetLabel.setText(bar.totalBet ? formatPlainAmount(*bar.totalBet) : "");
        barShown_ = bar;
    }
    view_.frame.refreshButton.node().setActive(table_.topUp().offered.has_value());
    // offerMade_ must be up to date before this call, since boardShow() reads it to decide whether
    // the kept chips are drawn.
    view_.board.show(boardShow());
    view_.showControls(now);
    showOwnControls(now);
}

BoardShow DigitGameManager::boardShow() const {
    BoardShow shown{.marks = marks_, .hundred = hundred_};
    // The last round's chips are off the board until Rebet puts them back, from the moment that the room says.
    bool chipsOff = false;
    if (table_.rebetOffered()) {
        switch (room().keptChipsGo) {
            case DigitRoom::KeptChips::GoWithTheResult: chipsOff = true; break;
            case DigitRoom::KeptChips::GoAtTheSettlement: chipsOff = settled_; break;
            case DigitRoom::KeptChips::GoWithTheOffer: chipsOff = offerMade_; break;
        }
    }
    // Only the drawing is left out: the records stay in the book, where Rebet finds them.
    if (!chipsOff) {
        for (const DigitStake& record : table_.book().records()) {
            shown.stakes.push_back(
                {{game().chipCell(record.spot.tableType), parseInt(record.spot.betpos).value_or(0)}, record.amount});
        }
    }
    // hovered_ holds the board cell alone and the hundred is added here, so paging under a resting
    // pointer changes the stake that the tooltip tells.
    if (hovered_ && !table_.rebetOffered() && !table_.status.rebetWaiting) {
        shown.tooltip = table_.book().hoverStake(table_.cell(hovered_->bettype, hovered_->betpos, hundred_));
    }
    return shown;
}

// The player

void DigitGameManager::bindBoard() {
    DigitBoardView& board = view_.board;
    // hundred_ is read when the click comes, not when the board is bound: the same cell stands for
    // another bet once the triples are paged.
    const auto cellOf = [this](DigitCell cell) { return table_.cell(cell.bettype, cell.betpos, hundred_); };
    listen(board.clicked, [this, cellOf](DigitCell cell, bool held) { apply(table_.click(cellOf(cell), held)); });
    listen(board.rightClicked, [this, cellOf](DigitCell cell) { apply(table_.rightClick(cellOf(cell))); });
    listen(board.entered, [this](DigitCell cell) { hovered_ = cell; });
    listen(board.exited, [this] { hovered_.reset(); });
    listen(board.hundredClicked, [this](int hundred) { hundred_ = hundred; });
    listen(board.randomClicked,
           [this](int bettype, int count) { apply(table_.randomSet(bettype, count, hundred_, engine().random())); });
    listen(board.randomRightClicked,
           [this](int bettype, int count) { apply(table_.clearRandomSet(bettype, count, hundred_)); });
    listen(board.randomImageClicked, [this] { RandomImageClick(); });
}

void DigitGameManager::RandomImageClick() {
    if (const auto reason = table_.randomImage()) alerts().ShowAlert(randomImageText(*reason));
}

void DigitGameManager::bindButtons() {
    listen(view_.chipRack.picked, [this](double value) { table_.betAmt = value; });
    listen(view_.buttons.clearButton.clicked, [this] { apply(table_.clear()); });
    listen(view_.buttons.doubleButton.clicked, [this] { apply(table_.doubleBets()); });
    listen(view_.buttons.rebetButton.clicked, [this] { apply(table_.rebet()); });
    listen(view_.frame.refreshButton.clicked, [this] { table_.refreshChips(); });
    listen(view_.chrome.menu.closebtn.clicked, [this] { LevelSelect(); });
    listen(view_.chrome.menu.historybtn.clicked, [this] { openWindow(view_.chrome.history.window.node); });
    listen(view_.chrome.menu.rulesbtn.clicked, [this] { openWindow(view_.chrome.rules.node); });
}

void DigitGameManager::openWindow(Node& window) {
    // The table may refuse a window. apply() runs before the check, so that the refusal's notices
    // are still told.
    const Verdict verdict = table_.openWindow();
    apply(verdict);
    if (!verdict.admitted) return;
    // Closing comes before showing, or the new window would be closed along with the old one.
    view_.chrome.windows.close();
    window.show();
}

void DigitGameManager::readTableKeys() {
    const Input& input = engine().input();
    const Controls now = controls();
    if (const auto cell = view_.board.keyedCell(); cell && now.spotKeys && !now.boardBlocked)
        apply(table_.click(table_.cell(cell->bettype, cell->betpos, hundred_), false));
    // In such a room D is the only key read past this point: C, Delete and the room's readKeys()
    // are not reached.
    if (room().doubleKeyAlone) {
        if (input.keyDown(Key::D)) apply(table_.doubleBets());
        return;
    }
    // With keysWithoutButtons, C and D reach the table even while their buttons are off, and the
    // table's verdict decides. Rebet's keys get no such pass. The chain takes one key a step, C
    // before D, and readKeys() runs only when none of these keys is down.
    const bool always = room().keysWithoutButtons;
    if (input.keyDown(Key::C)) {
        if (always || now.clear) apply(table_.clear());
    } else if (input.keyDown(Key::D)) {
        if (always || now.doubling) apply(table_.doubleBets());
    } else if (input.keyDown(Key::Delete) || input.keyDown(Key::KeypadPeriod)) {
        if (now.rebet) apply(table_.rebet());
    } else {
        readKeys();
    }
}

// Returns whether the action was carried out. Overrides call this first and act on the answer: the
// triple wheel, for one, changes its page only after a Rebet that was done. A verdict can be
// admitted and still not done; it then tells its notices but makes no chip sound.
bool DigitGameManager::apply(const Verdict& verdict) {
    const bool places = verdict.action == Action::Place || verdict.action == Action::GroupBet;
    if (places && verdict.admitted) alerts().makeWayForChip();
    for (const Notice& notice : verdict.notices)
        tell(notice, refusalText(game(), room().refusalTexts, notice.step, notice.refusal));
    // Rebet, or one that the balance could not pay for, takes the last result's display away.
    if (verdict.action == Action::Rebet && verdict.admitted && (verdict.done || !verdict.notices.empty())) HideResult();
    if (verdict.done) showAction(verdict);
    return verdict.done;
}

void DigitGameManager::tell(const Notice& notice, std::string_view text) {
    alerts().ShowAlert(text, isChipLimit(notice.refusal.reason) ? AlertKind::ChipLimit : AlertKind::Prompt);
}

void DigitGameManager::showAction(const Verdict& verdict) {
    const Action action = verdict.action;
    // Double ends the pulse, and Remove and Clear leave it as it was; any other action done starts
    // it again. controls() shows it only while there are stakes to double.
    if (action != Action::Remove && action != Action::Clear) doublePulses_ = action != Action::Double;
    if (action == Action::Place || action == Action::GroupBet || action == Action::Double || action == Action::Rebet)
        audioSrc_.play(soundClip(Sound::Chip));
    if (action == Action::Place || action == Action::GroupBet) view_.showWin("", false);
}

Controls DigitGameManager::controls() const {
    const TableStatus& status = table_.status;
    const bool staked = table_.book().stakes() == Stakes::Paid && !table_.book().empty() && status.bettingOpen &&
                        !status.roundRunning() && !view_.chrome.windows.isOpen();
    Controls controls{.staked = staked, .clear = staked, .doubling = staked, .doublePulses = staked && doublePulses_};
    // The room's changes come in the middle on purpose. An override may assign the whole of
    // controls.locked, so leave has to be set after it, and the room's wish for Rebet is then
    // narrowed to a real offer with no window open.
    amendControls(controls);
    // The menu holds the way out: it is locked only while Leave is.
    controls.locked.leave = !mayLeave();
    controls.rebet = controls.rebet && status.rebetWaiting && table_.rebetOffered() && !view_.chrome.windows.isOpen();
    return controls;
}

// The server

void DigitGameManager::SendBetDetails() {
    const std::vector<WireBet> bets = table_.send();
    // The sum is taken from what is actually sent, and kept for the history row that settle()
    // writes later. With no bets it is 0, and the "MD" still goes out.
    playedStake_ = 0;
    for (const WireBet& bet : bets) playedStake_ += bet.amount;
    resultDue_ = true;
    resultUnreadable_ = false;
    send("MD", encodeBetSubmission(bets), room().result);
}

void DigitGameManager::OnGameMoveResponse(const CommandResponse& reply) {
    if (reply.cmd != "MR") return onReply(reply);
    auto result = decodeRoundResult(reply.params, game());
    if (!result) return takeUnreadableResult(reply.params);
    // Only a result that could be decoded ends the wait; after an unreadable one resultDue_ stays
    // set.
    resultDue_ = false;
    onRoundResult(std::move(*result));
}

/// The room's road takes it at once where the room says so; otherwise the round waits on for a result that it can
/// read, until its limit. Nothing of the stakes moves: they were sent, and only a result settles them. Where the
/// reply's balance can be read, it is the server's, and it stands.
void DigitGameManager::takeUnreadableResult(const ParamObject& params) {
    replyUnreadable();
    logDebug("An MR that cannot be read");
    // With no result awaited, the reply's balance is left alone.
    if (!resultDue_) return;
    // Tells a result that came but could not be read from one that never came; the timed double
    // chance treats the two differently when the reply is overdue.
    resultUnreadable_ = true;
    if (const auto balance = findMoneyText(params, "realchips")) table_.settle(*balance);
}

void DigitGameManager::onReplyOverdue(const std::string& /*awaited*/) {
    // From here on, an unreadable "MR" that comes late no longer touches the balance.
    resultDue_ = false;
    failNetwork();
}

void DigitGameManager::onChipTopUp(const ChipTopUp& push) {
    // A top-up that comes during a round is held back; outside one it is offered at once. The
    // timed rooms override this and route it by the round's second.
    if (ringsTurn_ || table_.status.roundRunning()) {
        table_.topUp().hold(push);
    } else {
        table_.topUp().offer(push.refreshAmount);
    }
}

void DigitGameManager::offerTopUp(double amount) {
    table_.topUp().offer(amount);
    // A further offer during the blink starts no second routine, because the running loop looks at
    // the offer afresh on each pass.
    if (!refreshBlink_.running()) refreshBlink_ = startRoutine(blinkRefresh());
}

TimedRoutine DigitGameManager::blinkRefresh() {
    while (table_.topUp().offered) {
        // The wait comes before the check, so an offer stands for at least 0.8 s before it can
        // take itself in.
        co_await waitSeconds(kRefreshBlinkSeconds);
        if (topUpTakesItselfIn()) table_.refreshChips();
    }
}

void DigitGameManager::failNetwork() {
    takeNetworkRoad();
}

void DigitGameManager::repeatedHand() {
    alerts().ShowAlert("Network Disconnected");
    alerts().ShowAlert(kNetworkAlert);
    returnToLogin();
}

void DigitGameManager::pastResult() {
    std::vector<ResultStrip::Row> rows;
    for (const PastResult& past : decodePastResults(roomSession().pastResults(), game())) {
        // Digits and multiplier are enough here, as stripRow() reads nothing of the hand, the win
        // or the balance.
        rows.push_back(stripRow({.digits = game().digitsOf(past.number), .bonus = past.bonus}));
    }
    if (!rows.empty()) view_.strip.setRows(rows);
}

// The round

void DigitGameManager::beginRound() {
    // With result_ empty, outerNear() and ringStopped() wait for the new result instead of using
    // the last round's. Called after DestFinalWheelPosition(), this would wipe the result just
    // stored.
    result_.reset();
    settled_ = stoppedEarly_ = flickerWaits_ = false;
    stopReports_ = 0;
}

void DigitGameManager::StartWheelRotation() {
    table_.status.wheelTurns = ringsTurn_ = true;
    // The rings can turn a second time in one round, after an early stop, so the reports of the
    // first turn must not count towards the second.
    stopReports_ = 0;
    stoppedEarly_ = false;
    view_.frame.zoom.ResetZoom();
    view_.wheels.StartWheelRotation();
    view_.multiplier.StartBonusUpdating();
}

void DigitGameManager::DestFinalWheelPosition(DigitResult result) {
    result_ = std::move(result);
    view_.wheels.DestFinalWheelPosition(result_->digits);
    // The outer ring came near its stop before the result was known, so the multiplier's stop, put
    // off in outerNear(), is made up for now.
    if (flickerWaits_) {
        flickerWaits_ = false;
        view_.multiplier.StopUpdatingBonus(result_->bonus);
    }
    // The rings had already come to rest without a result. They start again only now that result_
    // and their destination are set.
    if (stoppedEarly_) StartWheelRotation();
}

void DigitGameManager::outerNear() {
    if (!result_) {
        flickerWaits_ = true;
        return;
    }
    view_.multiplier.StopUpdatingBonus(result_->bonus);
}

void DigitGameManager::ringStopped(std::size_t ring) {
    // Where not every ring reports, ring 0 speaks for all and one report is enough. Otherwise each
    // ring's stop counts: with two rings the first report brings the count to 1 and returns, and
    // the second reaches 2 and goes on. Reports that come while no turn is under way are ignored.
    if (!ringsTurn_ || (!room().everyRingReports && ring != 0)) return;
    const std::size_t needed = room().everyRingReports ? view_.wheels.ringCount() : 1;
    if (++stopReports_ < needed) return;
    stopReports_ = 0;
    ringsTurn_ = false;
    // Never settle without this round's result: the rings turn again when it comes.
    if (!result_) {
        stoppedEarly_ = true;
        return onRingsStoppedEarly();
    }
    CheckIfWheelHasStop();
}

// For 537 the triple wheel's row is "7  ", "37 ", the full result and the multiplier; for 7 the
// pair reads "07 ".
std::vector<std::string> DigitGameManager::stripRow(const DigitResult& result) const {
    const int number = result.number();
    const std::string bonus = game().bonusText(result.bonus);
    if (game().game == Game::DoubleChance) {
        return {std::to_string(result.digits[0]), std::to_string(result.digits[1]), game().resultText(number), bonus};
    }
    // The triple wheel pads its shorter entries to the width of three digits, and leaves no multiplier blank.
    return {std::to_string(number % 10) + "  ", fmt::format("{:02} ", number % 100), game().resultText(number),
            bonus == game().bonusText(0) ? "" : bonus};
}

void DigitGameManager::settle() {
    if (!result_) return;
    // A reference into result_, so nothing called before the end of this method may reset the
    // result.
    const DigitResult& round = *result_;
    table_.status.wheelTurns = false;
    settled_ = true;
    const std::string handId =
        round.handId == kNoHand || !playedRound(round) ? std::string(kUnstakedHand) : round.handId;
    const std::string win = formatPlainAmount(roundHalfToEven(round.win, 2));
    const std::string shown = game().resultText(round.number());

    view_.results.AnimationCombineResult(shown, game().bonusText(round.bonus));
    // In rooms that leave unstaked rounds unwritten, a round with kNoHand adds no history row and
    // shows no win. Elsewhere it is written, with kUnstakedHand in place of the hand's id.
    const bool written = !room().unstakedRoundsUnwritten || round.handId != kNoHand;
    view_.showWin(written ? win : "", written && round.win > 0);
    if (written) {
        view_.chrome.history.addRow({std::to_string(view_.chrome.history.rows().size() + 1),
                                     room().historyResult(round.number(), round.bonus), formatPlainAmount(playedStake_),
                                     win, handId});
    }
    table_.settle(round.balance);
    view_.strip.push(stripRow(round));
    // The marks stay until HideResult() clears them; show() passes them to the board at the next
    // update.
    marks_ = room().resultMarks(round.number());
    audioSrc_.play(soundClip(round.win > 0 ? Sound::Win : Sound::Try));
    view_.results.startBlinkLabel(shown);
    view_.results.startBlinkResultFrame();
    view_.frame.handIdLabel.setText(handId);
    if (round.win > 0) view_.coins.CoinInstantition();
    // Last, so that a room's override finds the balance settled and the result still in result().
    onSettled();
}

// Clears the display alone: result_, settled_ and the table's stakes stay, so a new chip can put
// out the last result without changing any account.
void DigitGameManager::HideResult() {
    marks_.clear();
    view_.results.StopAnimationCombineResult();
    view_.results.stopBlinkLabel(true);
    view_.results.stopBlinkResultFrame();
    view_.frame.handIdLabel.setText("");
    view_.showWin("", false);
}

}  // namespace casino::digit_wheels
