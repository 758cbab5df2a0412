/*
 * Holds a win of a clock-timed round back until the player asks for it. A settled win makes win_
 * wait, which raises the veil with its button and blocks the board; OnWinTaken then asks the
 * server, and the "TAKE" reply reaches UpdateWinAmount, which sets the balance. That reply can
 * find newer stakes on the table or the wheel turning.
 */
#include "games/number_wheels/round/take_win_round.h"

namespace casino::number_wheels {
namespace {

/// A veil over the board.
Node& addOffer(TableView& view) {
    const auto paint = [](Canvas& canvas) {
        canvas.fill(Path::roundRect(Rect::ofSize(kBoardSize), kSpotCorner), theme::kInk.withAlpha(0.55));
    };
    return addArt(view.boardColumn, "winOffer", view.board.node().rect, paint).node();
}

}  // namespace

TakeWinRound::TakeWinRound(Node& node, TableView& view, const RoundClock& schedule)
    : ClockTimedRound(node, view, schedule), offer_(addOffer(view)) {
    table().status.betsConfirmed = win_.isBetSent();
    Button& takeWinButton = addButton(offer_, "takeWinButton", Rect::around(offer_.bounds().center(), {150, 56}),
                                      "Take Win", ButtonLook::Primary);
    takeWinButton.node().attach<tweenButton>(true);
    listen(takeWinButton.clicked, [this] { OnWinTaken(); });
}

std::string_view TakeWinRound::promptText() const {
    return win_.waits() ? kTakeWinPrompt : ClockTimedRound::promptText();
}

void TakeWinRound::OnWinTaken() {
    if (table().status.wheelTurns) return alerts().ShowAlert(kTakeWinLater);
    win_.request(server());
}

void TakeWinRound::onReply(const CommandResponse& reply) {
    if (reply.cmd != "TAKE") return;
    const auto take = decodeWinTake(reply.params);
    if (!take) return failNetwork();
    UpdateWinAmount(*take);
}

void TakeWinRound::UpdateWinAmount(const WinTakeResult& take) {
    // The player may have staked, and even sent, since asking.
    const BetBoard& board = table().board();
    const bool sent = board.stakes() == Stakes::Sent;
    // A reply with betsSent false does not count stakes that have already gone out. With 20 sent,
    // the whole 20 is passed beside the balance; otherwise only what is paid and not yet sent.
    table().SetBalanceAmout(take.balance, sent && !take.betsSent ? board.totalBet() : table().paidNotSent());
    table().status.betsConfirmed = take.betsSent || sent;
    if (!table().status.wheelTurns) checkNclearRebet();

    const std::string win = formatPlain(take.win);
    view().results.showWin(win);
    if (!win_.receive(take)) return;
    view().results.showHandId(take.handId);
    if (take.handId != kNoHand) HistoryContent(take.handId, withBonus(take.result, take.bonus), take.stake, win);
}

void TakeWinRound::onChipTopUp(const ChipTopUp& push) {
    table().topUp().offer(push.refreshAmount);
    // At rest the top-up stays on offer; while the wheel turns it is accepted at once.
    if (!table().status.wheelTurns) return;
    table().RefreshChips();
    table().writeBalanceWith(formatPlain);
    alerts().ShowAlert("Refresh chips accepted");
}

void TakeWinRound::StartWheelRotation(RoundResult round) {
    // Only the outcome survives while an earlier win waits: the wheel still lands on its number,
    // but the round carries kNoHand and a win text of 0.
    if (win_.waits()) round = {.handId = std::string(kNoHand), .outcome = round.outcome, .winText = "0"};
    ClockTimedRound::StartWheelRotation(std::move(round));
}

void TakeWinRound::takeSettledBalance(const RoundResult& round) {
    // Leaves the result's balance unused: a win of 35 starts the wait, a win of 0 changes nothing.
    if (round.win > 0) win_.offer();
}

void TakeWinRound::amendControls(Controls& controls) const {
    ClockTimedRound::amendControls(controls);
    controls.boardBlocked = win_.waits();
    if (win_.waits()) controls.locked.history = true;
    if (win_.waits()) controls.rebet = controls.doubling = false;
}

void TakeWinRound::showOwnControls(const Controls& controls) {
    ClockTimedRound::showOwnControls(controls);
    offer_.setActive(win_.waits());
}

}  // namespace casino::number_wheels
