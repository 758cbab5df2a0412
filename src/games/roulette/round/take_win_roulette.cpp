#include "games/roulette/round/take_win_roulette.h"

#include "platform/core/numbers.h"
#include "shared/ui/amount_text.h"

namespace casino::roulette {

TakeWinRoulette::TakeWinRoulette(Node& node, RouletteTableView& view, const TimedRules& rules)
    : ClockTimedRoulette(node, view, rules) {
    table().status.betsConfirmed = win_.isBetSent();
    table().status.clicksAllowed = false;
    listen(view.buttons.lead("betOkButton").clicked, [this] { OnClickBet(); });
    listen(view.buttons.lead("takeWinButton").clicked, [this] { OnWinTaken(); });
    listen(view.spots.clicked, [this] { clickedWhileTurning_ = clickedWhileTurning_ || table().status.wheelTurns; });
    listen(view.menu.rulesCloseButton().clicked, [this] { clearHiddenAt_ = table().bets().allBets().size(); });
}

void TakeWinRoulette::OnClickBet() {
    if (table().status.bettingOpen && table().paidNotSent() > 0) sendBets();
}

void TakeWinRoulette::OnWinTaken() {
    if (table().status.wheelTurns) return showAlertBox(kTakeWinLater);
    win_.requested();
    // The house answers at once, so the margin is the whole wait.
    send("REQ_TAKE", {}, {{"TAKE"}, replyMargin()});
    table().offerReplay(Replay::Shown);
}

void TakeWinRoulette::beforeSend() {
    if (tot() >= 1) table().status.clicksAllowed = true;
    if (tot() < schedule().window && !table().status.wheelTurns) clickedWhileTurning_ = false;
    if (schedule().zoneAt(tot()) == Zone::Red && table().replay() == Replay::Shown)
        table().offerReplay(Replay::Offered);
    if (clearHiddenAt_) {
        const std::size_t spots = table().bets().allBets().size();
        clearHiddenAt_ = table().paidNotSent() > 0 && spots <= *clearHiddenAt_ ? std::optional(spots) : std::nullopt;
    }
}

void TakeWinRoulette::sendBets() {
    table().status.betsConfirmed = true;
    if (!win_.isBetSent() || !table().bets().empty()) return ClockTimedRoulette::sendBets();
    skipSend();
}

void TakeWinRoulette::beginCycle() {
    ClockTimedRoulette::beginCycle();
    table().status.betsConfirmed = false;
}

void TakeWinRoulette::offerRebet() {
    if (table().replay() == Replay::None) table().offerReplay(Replay::Offered);
}

void TakeWinRoulette::prompt() {
    if (win_.waits()) return showAlertBox(kTakeWinPrompt);
    table().offerReplay(Replay::Shown);
    const bool prev = table().replay() == Replay::Shown;
    showAlertBox(prev ? kPrevPrompt : "Please Place The Bet");
}

void TakeWinRoulette::onReply(const CommandResponse& reply) {
    if (reply.cmd != "TAKE") return ClockTimedRoulette::onReply(reply);
    // Without a readable answer the win would never reach the balance on this visit.
    const auto take = readWinTakeResult(reply.params);
    if (!take) {
        replyUnreadable();
        return failNetwork();
    }
    onWinTakeResult(*take);
}

void TakeWinRoulette::onRoundResult(RouletteResult result) {
    betInHand_ = result.totalBet.value_or(0);
    // While a win waits the board is blocked, so this round was not played.
    if (win_.waits()) result = {.winText = "0", .handid = "0"};
    table().status.betsConfirmed = false;
    takenInSpin_ = false;
    holdResult(std::move(result));
}

void TakeWinRoulette::CheckIfWheelHasStop() {
    // The bets may have gone out on an earlier visit.
    if (played().amount == 0) played().amount = betInHand_;
    ClockTimedRoulette::CheckIfWheelHasStop();
}

/// The result's balance is never shown here: only "TAKE" brings a win in.
void TakeWinRoulette::takeSettledBalance(const RouletteResult& result) {
    if (result.won && !takenInSpin_) win_.offer();
    if (!win_.waits()) releaseHeldTopUp();
}

void TakeWinRoulette::onWinTakeResult(const WinTakeResult& take) {
    table().status.betsConfirmed = take.betsSent || (hasSent() && tot() < schedule().window);
    if (win_.receive(take)) {
        const RouletteResult result{.winText = formatPlainAmount(take.win), .handid = take.handId};
        showResult(result);
        if (result.played())
            HistoryContent(result, {.pocket = readPocket(take.result, *room().layout), .amount = take.stake});
    }
    takenInSpin_ = table().status.wheelTurns;
    // Bets that went out after the request are not in the answer's balance yet.
    const bool crossed = table().stakes() == Stakes::Sent && !take.betsSent;
    table().takeBalance(take.balance - (crossed ? table().bets().totalBet() : 0));
}

/// No result would bring this push in, so it cannot be dropped.
void TakeWinRoulette::onTopUpWhileClosed(const ChipTopUp& push) {
    if (tot() >= schedule().window) return table().topUp().offer(push.refreshAmount);
    table().credit(push.refreshAmount);
    releaseHeldTopUp();
    table().RefreshChips();
    view().showBalanceAs(formatPlainAmount(push.realchips), table());
    showAlertBox("Refresh chips accepted");
}

void TakeWinRoulette::onRefreshBlinked() {
    if (tot() >= schedule().window) table().RefreshChips();
}

void TakeWinRoulette::releaseHeldTopUp() {
    table().releaseHeldTopUp();
}

void TakeWinRoulette::amendControls(Controls& controls) const {
    ClockTimedRoulette::amendControls(controls);
    controls.clear = controls.staked && !clearHiddenAt_;
    // A window hides Prev, or Clear and Double, and leaves OK to send the bets.
    controls.ok = betsOpen();
    controls.takeWin = win_.waits();
    controls.boardBlocked = win_.waits() || clickedWhileTurning_;
    if (table().status.wheelTurns) controls.locked = kLockAll;
}

}  // namespace casino::roulette
