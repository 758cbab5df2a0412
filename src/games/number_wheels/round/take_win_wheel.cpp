/*
 * Plays clock-timed wheel rounds in which a take, not a result, brings the win into the balance.
 * takeSettledBalance only puts a win on offer; from then on win_.waits() decides the prompt, the
 * veil, the button's panel and the locked controls. OnWinTaken sends the request, and onReply
 * hands the decoded "TAKE" to UpdateWinAmount. Play can go on in between, so that method reads the
 * board's present stakes and whether the wheel turns.
 */
#include "games/number_wheels/round/take_win_wheel.h"

#include "shared/ui/amount_text.h"

namespace casino::number_wheels {
namespace {

/// A veil over the board.
Node& addOffer(WheelTableView& view) {
    const auto paint = [](Canvas& canvas) {
        canvas.fill(Path::roundRect(Rect::ofSize(kBoardSize), kSpotCorner), theme::kInk.withAlpha(0.55));
    };
    return addArt(view.boardColumn, "winOffer", view.board.node().rect, paint).node();
}

/// Take Win's own panel, in the bottom bar where Double and OK stand: they are never needed while a win waits, and the
/// board stays in sight beneath its veil.
Node& addOfferPanel(WheelTableView& view) {
    // A negative inset enlarges the union of the two slots, here by 8 at each side and 6 above and
    // below, so the panel reaches past the buttons it covers.
    const Rect place = ButtonRow::slot(1).united(ButtonRow::slot(0)).inset(-8, -6);
    return addPanel(view.frame.bottomBar, "winOfferPanel", place);
}

}  // namespace

TakeWinWheel::TakeWinWheel(Node& node, WheelTableView& view, const RoundClock& schedule)
    : ClockTimedWheel(node, view, schedule), offer_(addOffer(view)), offerPanel_(addOfferPanel(view)) {
    // win_ is built from the room's session, so it can already know of sent bets when the table
    // starts.
    table().status.betsConfirmed = win_.isBetSent();
    Button& takeWinButton =
        addButton(offerPanel_, "takeWinButton", Rect::around(offerPanel_.bounds().center(), {172, 46}), "Take Win",
                  ButtonLook::Primary);
    takeWinButton.node().attach<tweenButton>(true);
    listen(takeWinButton.clicked, [this] { OnWinTaken(); });
}

std::string_view TakeWinWheel::promptText() const {
    return win_.waits() ? kTakeWinPrompt : ClockTimedWheel::promptText();
}

void TakeWinWheel::OnWinTaken() {
    if (table().status.wheelTurns) return alerts().ShowAlert(kTakeWinLater);
    win_.requested();
    // Names "TAKE" as the reply to await, due within replyMargin.
    send("REQ_TAKE", {}, {{"TAKE"}, room().connection.replyMargin});
}

void TakeWinWheel::onReply(const CommandResponse& reply) {
    if (reply.cmd != "TAKE") return;
    const auto take = decodeWinTake(reply.params);
    if (!take) return replyUnreadable();
    UpdateWinAmount(*take);
}

void TakeWinWheel::UpdateWinAmount(const WinTakeResult& take) {
    // The player may have staked, and even sent, since asking.
    const BetBoard& board = table().board();
    const bool sent = board.stakes() == Stakes::Sent;
    table().SetBalanceAmout(take.balance, sent && !take.betsSent ? board.totalBet() : table().paidNotSent());
    // Stakes that have gone out stay confirmed even when the reply does not count them yet.
    table().status.betsConfirmed = take.betsSent || sent;
    if (!table().status.wheelTurns) checkNclearRebet();

    const std::string win = formatPlainAmount(take.win);
    view().results.showWin(win, take.win > 0);
    // Balance and win are on show by now; a take that win_ does not accept adds no hand id or
    // history line.
    if (!win_.receive(take)) return;
    view().results.showHandId(take.handId);
    if (take.handId != kNoHand)
        HistoryContent(take.handId, withBonus(room().game(), take.result, take.bonus), take.stake, win);
}

void TakeWinWheel::onChipTopUp(const ChipTopUp& push) {
    table().topUp().offer(push.refreshAmount);
    if (!table().status.wheelTurns) return;
    table().RefreshChips();
    table().writeBalanceWith(formatPlainAmount);
    alerts().ShowAlert("Refresh chips accepted");
}

void TakeWinWheel::StartWheelRotation(WheelResult round) {
    if (win_.waits()) round = {.handId = std::string(kNoHand), .outcome = round.outcome, .winText = "0"};
    ClockTimedWheel::StartWheelRotation(std::move(round));
}

void TakeWinWheel::takeSettledBalance(const WheelResult& round) {
    if (round.win > 0) win_.offer();
}

void TakeWinWheel::amendControls(Controls& controls) const {
    // The base sets its controls first, so that a waiting win has the last word on rebet, doubling
    // and the history lock.
    ClockTimedWheel::amendControls(controls);
    controls.boardBlocked = win_.waits();
    if (!win_.waits()) return;
    controls.locked.history = true;
    controls.rebet = controls.doubling = false;
}

void TakeWinWheel::showOwnControls(const Controls& controls) {
    ClockTimedWheel::showOwnControls(controls);
    offer_.setActive(win_.waits());
    offerPanel_.setActive(win_.waits());
}

}  // namespace casino::number_wheels
