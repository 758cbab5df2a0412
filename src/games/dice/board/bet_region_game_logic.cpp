/*
 * Runs one player's seat at a dice board, from the first chip to the settled round. A player's
 * action passes the gates, changes the ledger, is drawn again from the ledger's own figures and
 * leaves a signed entry for undo. A round goes from the send to the start of the roll, then one
 * stop call per die, the last of which settles it; the result may arrive while the dice still turn
 * and is only stored until then. The flag for a running round, the open window and the waiting
 * top-up decide between them which buttons may come back, so the order in which they change before
 * the buttons are refreshed matters.
 */
#include "games/dice/board/bet_region_game_logic.h"

#include <algorithm>
#include <utility>

#include "games/dice/board/board_wire.h"
#include "platform/core/numbers.h"
#include "shared/camera/zoom.h"
#include "shared/seat/table_status.h"
#include "shared/table/game_room.h"
#include "shared/ui/amount_text.h"

namespace casino::dice {

// The screen, game, link and rules are kept as references, so they must outlive the board. The
// results take the alerts by reference, which works because alerts_ is declared, and so built,
// before results_. The callbacks hold this, so the board must stay where it was built.
BetRegionGameLogic::BetRegionGameLogic(const BoardParts& parts)
    : screen_(parts.screen),
      game_(parts.game),
      link_(parts.link),
      rules_(parts.rules),
      alerts_(parts.screen.messageBox(), parts.rules.messages.alerts,
              {.toLobby = [this] { link_.LeaveRoom(); }, .seconds = parts.rules.messages.leaveSeconds}),
      seat_(parts.rules, parts.balance),
      undo_(parts.screen),
      results_(
          parts.screen, alerts_, parts.rules, [this] { winEnded(); }, [this] { loserEnded(); }) {}

// Set-up.

void BetRegionGameLogic::Init() {
    canAcceptBet_ = true;
    HideHistory();
    HideGameRules();
    ResetResult();
    ResetHandDetailsLabels();
    // Comes after the windows are hidden: closing a window that stood open can run EnableButtons,
    // and the initial button states must have the last word.
    OnPostInit();
    showBalance();
    ZoomEffect_ = link_.mainCameraZoom();
}

void BetRegionGameLogic::OnPostInit() {
    screen_.enable(BoardButton::Rebet, false);
    screen_.blink(BoardBlink::Rebet, false);
    // Where the rules have Play on from the start, it can be pressed without a stake, and the
    // table minimum in PlayGame is what answers.
    screen_.enable(BoardButton::Play, rules_.playAtStart);
    screen_.enable(BoardButton::Clear, false);
    screen_.enable(BoardButton::Double, false);
    screen_.blink(BoardBlink::Double, false);
    screen_.enable(BoardButton::Undo, false);
    screen_.enable(BoardButton::Redo, false);
    screen_.enable(BoardButton::Refresh, false);
}

// The table.

bool BetRegionGameLogic::IsAbleToPlaceOrder() {
    // The round runs from Play until its win screen has ended; a top-up waits only while Refresh takes it.
    const TableStatus status{.bettingOpen = canAcceptBet_, .waitsForResult = inProgress_};
    const SeatFacts seat{.topUpWaits = RefreshAmt() > 0 && screen_.isInteractable(BoardButton::Refresh),
                         .noChip = !seat_.chipChosen(),
                         .rebetOffered = IsRebet()};
    // The gates are tried in the order of the rules and the first reason that holds ends the
    // check, so the player sees one text even when several reasons hold.
    for (const Gate& gate : orderGates(rules_)) {
        if (!reasonHolds(gate.reason, status, seat)) continue;
        ShowAlert(gate.text);
        return false;
    }
    return true;
}

bool BetRegionGameLogic::IsBetValid(const BetRegion& region) {
    if (const auto text = game_.refuseChip(*this, region)) {
        ShowAlert(*text);
        return false;
    }
    // The verdict is filtered against the table maximum before it counts: a verdict without a
    // refusal to show passes here, and PlaceBet still looks at the amount.
    const auto refusal = shownRefusal(seat_.chipVerdict(region), MaxBetLimit());
    if (!refusal) return true;
    ShowAlert(refusalText(rules_, Action::Place, *refusal, region.betInfo.betName));
    return false;
}

void BetRegionGameLogic::PlaceBet(const BetSpot& spot) {
    const BetRegion* placed = seat_.region(spot);
    // The order matters, since both checks can show an alert: an unknown spot is ignored silently,
    // and a table that takes no orders says so before the spot's limits are looked at.
    if (!placed || !IsAbleToPlaceOrder() || !IsBetValid(*placed)) return;
    // The amount is the verdict's, not BetAmount(), so that what was checked is what is paid.
    const double amount = seat_.chipVerdict(*placed).staked;
    if (amount <= 0) return;
    screen_.play(BoardSound::Click);
    AddBet_Private(spot, amount);
    undo_.push({{spot, amount}});
}

void BetRegionGameLogic::RemoveBet(const BetSpot& spot) {
    const double stake = onSpot(spot);
    if (stake <= 0 || !IsAbleToPlaceOrder()) return;
    // With partial removal one chip's worth comes off, but no more than lies there: a chip of 5
    // takes 5 from a stake of 12, and 3 from a stake of 3.
    const double amount = rules_.removeBetPartially ? std::min(BetAmount(), stake) : stake;
    RemoveBet_Private(spot, amount);
    // A negative amount records a stake taken off. Undo turns the sign round, so an entry of -5
    // pays 5 back onto the spot.
    undo_.push({{spot, -amount}});
}

void BetRegionGameLogic::DoubleBet() {
    if (!IsAbleToPlaceOrder() || !screen_.isInteractable(BoardButton::Double)) return;
    if (const auto reason = seat_.doubleRefusal()) return ShowAlert(refusalText(rules_, Action::Double, {*reason}));
    // Doubling nothing adds nothing, and leaves no step to undo.
    if (seat_.ledger().empty()) return;
    // Copied before the doubling, because betsPlaced() is only a view of the ledger's stakes. The
    // old stakes are exactly what doubling adds: with 10 and 20 on two spots the entry is 10 and
    // 20, and undo takes those off again.
    const UndoEntry added(betsPlaced().begin(), betsPlaced().end());
    seat_.ledger().doubleAll(totalBetPlaced());
    // The table held stakes already, so Clear and Double need no switching on.
    stakesPaid(added, false);
    screen_.play(BoardSound::Click);
    undo_.push(added);
}

// Does not go through IsAbleToPlaceOrder, which is given the rebet offer as a possible reason to
// refuse; only a waiting top-up stops it here.
void BetRegionGameLogic::Rebet() {
    if (RefreshAmt() > 0) return ShowAlert(kAcceptRefresh);
    ResetResult();
    ResetHandDetailsLabels();
    if (IsRebet()) {
        const UndoEntry kept(ledger().records().begin(), ledger().records().end());
        if (seat_.ledger().rebet()) {
            // Kept stakes do not count as lying on the table, so this is a first stake: Play,
            // Clear and Double come on together.
            stakesPaid(kept, true);
            undo_.push(kept);
        } else {
            ShowAlert(refusalText(rules_, Action::Rebet, {Reason::ShortOfRebet}));
            if (rules_.shortRebetDisablesPlay) screen_.enable(BoardButton::Play, false);
            // A rebet that cannot be paid ends the offer; while the stakes were still kept,
            // IsRebet would go on reporting it.
            ClearPreviousBets();
        }
    }
    screen_.blink(BoardBlink::Rebet, false);
    screen_.enable(BoardButton::Rebet, false);
}

void BetRegionGameLogic::ClearBet() {
    if (!IsAbleToPlaceOrder() || !screen_.isInteractable(BoardButton::Clear)) return;
    ClearAllBetsOnTable();
    closeMenu();
}

void BetRegionGameLogic::UndoBet() {
    replay(&UndoStack::undo);
}

void BetRegionGameLogic::RedoBet() {
    replay(&UndoStack::redo);
}

void BetRegionGameLogic::replay(void (UndoStack::*step)(const UndoStack::Apply&)) {
    if (RefreshAmt() > 0) return ShowAlert(kAcceptRefresh);
    // Stakes that are sent or only kept must not be moved by a step, so undo and redo end here
    // without a message.
    if (ledger().stakes() != Stakes::Paid) return;
    (undo_.*step)([this](const UndoEntry& entry, bool backwards) { apply(entry, backwards); });
}

void BetRegionGameLogic::ClearPreviousBets() {
    if (IsRebet()) seat_.ledger().clear();  // kept stakes are unpaid: nothing comes back
}

void BetRegionGameLogic::AddBet_Private(const BetSpot& spot, double amount) {
    // Read before the payment, since afterwards the first stake could no longer be told from a
    // later one.
    const bool wasEmpty = totalBetPlaced() <= 0;
    if (seat_.ledger().pay(spot, amount)) stakesPaid(UndoEntry{{spot, amount}}, wasEmpty);
}

void BetRegionGameLogic::RemoveBet_Private(const BetSpot& spot, double amount) {
    if (seat_.ledger().takeOff(spot, amount)) stakesTakenOff(UndoEntry{{spot, -amount}});
}

// Takes only the spots from the entry and reads each amount from the ledger, so the same entry can
// serve for a first stake, a doubling or a replay.
void BetRegionGameLogic::stakesPaid(std::span<const Stake<BetSpot>> paid, bool wasEmpty) {
    screen_.SetTotalBetLabel(totalBetPlaced());
    showBalance();
    for (const Stake<BetSpot>& stake : paid) drawStake(stake.spot);
    if (wasEmpty) {
        screen_.enable(BoardButton::Play, true);
        screen_.enable(BoardButton::Clear, true);
        screen_.enable(BoardButton::Double, true);
        if (rules_.blinks) screen_.blink(BoardBlink::Double, true);
    }
    if (rules_.resetResultAfterBet) ResetResult();
}

void BetRegionGameLogic::stakesTakenOff(std::span<const Stake<BetSpot>> taken) {
    screen_.SetTotalBetLabel(totalBetPlaced());
    showBalance();
    for (const Stake<BetSpot>& stake : taken) drawStake(stake.spot);
    if (totalBetPlaced() <= 0) tableEmptied();
}

void BetRegionGameLogic::tableEmptied() {
    screen_.enable(BoardButton::Play, false);
    screen_.enable(BoardButton::Clear, false);
    screen_.enable(BoardButton::Double, false);
    screen_.blink(BoardBlink::Double, false);
}

void BetRegionGameLogic::drawStake(const BetSpot& spot) {
    screen_.showStake(spot, onSpot(spot));
}

void BetRegionGameLogic::ClearAllBetsOnTable() {
    // Only paid stakes are the player's to take back.
    if (ledger().empty() || ledger().stakes() != Stakes::Paid) return;
    // All the stakes go into one entry, gathered before the ledger is cleared: 10 and 5 on two
    // spots become -10 and -5, and a single undo pays both back.
    UndoEntry taken;
    for (const Stake<BetSpot>& stake : ledger().records()) taken.push_back({stake.spot, -stake.amount});
    seat_.ledger().clear();
    stakesTakenOff(taken);
    undo_.push(std::move(taken));
}

// The sign and the direction together choose the operation. An entry of 10 is taken off when
// undone and paid when redone; an entry of -5 is paid when undone and taken off when redone. The
// private operations push nothing, so a replay records no new step.
void BetRegionGameLogic::apply(const UndoEntry& entry, bool backwards) {
    for (const Stake<BetSpot>& stake : entry) {
        const double amount = backwards ? -stake.amount : stake.amount;
        if (amount > 0) {
            AddBet_Private(stake.spot, amount);
        } else {
            RemoveBet_Private(stake.spot, -amount);
        }
    }
}

bool BetRegionGameLogic::IsAnyBetReachedMaxLimit() const {
    return std::ranges::any_of(betsPlaced(), [&](const Stake<BetSpot>& stake) {
        const BetRegion* staked = seat_.region(stake.spot);
        // A maximum still at its initial 0 counts as reached by any stake, so the answer means
        // something only once the limits have come.
        return staked && stake.amount >= staked->betInfo.maxRegionLimit;
    });
}

// Limits and payouts.

void BetRegionGameLogic::SetBetDetails(int bettype, double minlimit, double maxlimit) {
    for (BetRegion& each : seat_.spots()) {
        if (each.spot.betType != bettype) continue;
        each.betInfo.minRegionLimit = minlimit;
        each.betInfo.maxRegionLimit = maxlimit;
    }
}

void BetRegionGameLogic::SetBetDetails(int bettype, std::span<const double> minlimits,
                                       std::span<const double> maxlimits) {
    for (BetRegion& each : seat_.spots()) {
        const auto position = static_cast<std::size_t>(each.spot.betPos);
        // Both arrays must reach the position, or the spot keeps both of its limits: with three
        // minimums and two maximums, spot 2 is left as it was. The sign is tested because a
        // negative position becomes a huge index in the cast.
        if (each.spot.betType != bettype || each.spot.betPos < 0 || position >= minlimits.size() ||
            position >= maxlimits.size())
            continue;
        each.betInfo.minRegionLimit = minlimits[position];
        each.betInfo.maxRegionLimit = maxlimits[position];
    }
}

void BetRegionGameLogic::SetPayoutDetails(int bettype, double payout) {
    for (BetRegion& each : seat_.spots()) {
        if (each.spot.betType != bettype) continue;
        each.betInfo.payout = payout;
        // Unlike the limits, a payout is drawn on its spot at once.
        screen_.showSpotPayout(each.spot, payout);
    }
}

void BetRegionGameLogic::SetPayoutDetails(int bettype, std::span<const double> payouts) {
    for (BetRegion& each : seat_.spots()) {
        const auto position = static_cast<std::size_t>(each.spot.betPos);
        if (each.spot.betType != bettype || each.spot.betPos < 0 || position >= payouts.size()) continue;
        each.betInfo.payout = payouts[position];
        screen_.showSpotPayout(each.spot, payouts[position]);
    }
}

// The round.

void BetRegionGameLogic::PlayGame() {
    if (!IsAbleToPlaceOrder()) return;
    // A total equal to the minimum plays: with a minimum of 10, a total of 10 goes out and 9 is
    // refused.
    if (MinBetLimit() > totalBetPlaced()) {
        return ShowAlert(refusalText(rules_, Action::Spin, {Reason::BelowMinimumTotal, MinBetLimit()}));
    }
    // Set before the send, so that from here a top-up is held back and closing a window no longer
    // brings the buttons back.
    inProgress_ = true;
    if (alerts_.isDirty()) alerts_.HideAlertBox();
    if (rules_.sendLocks == SendLocks::MenuButtonOnly) closeMenu();
    SendBetDetails(false);
    closeMenu();
    DisableButtons();
}

void BetRegionGameLogic::SendBetDetails(bool bEmpty) {
    // An empty send never calls handOver, so the ledger does not change state and stakes still
    // paid remain the player's.
    const std::span<const Stake<BetSpot>> records =
        bEmpty ? std::span<const Stake<BetSpot>>{} : seat_.ledger().handOver();
    link_.sendBets(encodeBetSubmission(records), resultWait());
    // A send that locks only the menu button leaves an open menu open; its Leave tab is off while the round holds
    // the player, as every frame shows.
    if (rules_.sendLocks == SendLocks::MenuAndTabs) closeMenu();
    screen_.lockMenu(true, rules_.sendLocks == SendLocks::MenuAndTabs);
    leaveLocked_ = true;
}

// Only the menu is freed. The round still counts as running and the stakes stay sent, so
// TakeResult still accepts a result that comes late.
void BetRegionGameLogic::replyOverdue() {
    screen_.lockMenu(false, true);
    leaveLocked_ = false;
}

void BetRegionGameLogic::RoundRefused(std::string_view text) {
    ShowAlert(text);
    inProgress_ = false;
    // The flag and the stakes are put right before EnableButtons, which reads both to choose the
    // buttons. The leave lock is freed separately, because EnableButtons stops early while a
    // window is open or bets are closed.
    seat_.ledger().takeBack();
    freeLeave();
    EnableButtons();
}

void BetRegionGameLogic::StartDice(const std::array<int, 3>& faces) {
    // Must come before the screen starts the dice: a die's stop is ignored until rolling_ is set,
    // and the count has to begin at 0.
    beginRoll(faces);
    screen_.startDice(faces);
}

void BetRegionGameLogic::StartDiceOnShownFaces() {
    beginRoll({-1, -1, -1});
    screen_.rollOnShownFaces();
}

void BetRegionGameLogic::beginRoll(const std::array<int, 3>& faces) {
    results_.roll(faces);
    nStopped_ = 0;
    rolling_ = true;
    unstableShown_ = false;
    screen_.play(BoardSound::Spin);
}

void BetRegionGameLogic::TakeResult(RoundOutcome outcome) {
    // A result that comes once its round is settled belongs to no round here.
    if (!inProgress_) return;
    // Stored, not shown: the settlement reads it when the last die rests, and isMRCame tells it
    // that a result is there.
    results_.take(std::move(outcome));
    isMRCame = true;
}

// Called once for each die. The last call shows the result, credits the win, turns sent stakes
// into the rebet offer and then frees the menu and buttons, unless a win screen still holds the
// round.
void BetRegionGameLogic::CheckOnStopRotation() {
    if (!rolling_) return;
    // Without its result the round is told once, whatever the number of dice, and written once, below.
    if (IsTimerGame() && !isMRCame && rules_.unstableWithoutResult && !unstableShown_) {
        unstableShown_ = true;
        showAlertBox(kUnstableResult, AlertKind::Leave);
    }
    // There are three dice, so the first and second stops return here and the third goes on to
    // settle.
    if (++nStopped_ < static_cast<int>(Results().size())) return;
    screen_.stopSound();
    nStopped_ = 0;
    // Cleared before the settlement, so a further stop call is dropped at the top instead of
    // settling the round twice.
    rolling_ = false;

    // Only stakes that went out were played. Stakes still paid on a timed table (its round came round while the app
    // was away) are the player's for the next send, and stay.
    StakeLedger<BetSpot>& ledger = seat_.ledger();
    const bool played = ledger.stakes() == Stakes::Sent;
    // Taken while the stakes are still marked as sent; the history and the choice of a loss screen
    // need this figure, and keep() below ends that state.
    playedTotal_ = played ? ledger.total() : 0;
    const double win = WinningAmount();
    const bool unstaked = HandId() == "0";
    screen_.SetHandId(unstaked ? kUnstakedHand : std::string_view(HandId()));
    if (!(unstaked && rules_.history.skipsUnstakedHand)) results_.writeHistory(playedTotal_);
    results_.show();
    screen_.SetWinningAmount(win);
    // The menu is marked closed without a slide. As the leave lock goes too, a later freeLeave for
    // this round finds nothing to do.
    if (rules_.unlocksMenuAtStop) {
        menuClosed_ = true;
        screen_.lockMenu(false, true);
        leaveLocked_ = false;
    }

    const std::string winText = formatAmount(win);
    // A win leaves inProgress_ set until winEnded, so the menu and buttons wait for the win
    // screen. Without a win the round is over here: a total of 20 that wins 0 shows the loss, is
    // kept, and on an untimed table the buttons return at once with the rebet offer.
    if (win > 0) {
        results_.showWin(winText);
        screen_.play(BoardSound::Win);
    } else {
        inProgress_ = false;
        if (playedTotal_ > 0) results_.showLoss(winText);
        if (rules_.tryAgainAlways || playedTotal_ > 0) screen_.play(BoardSound::TryAgain);
    }

    if (win > 0) ledger.credit(win);
    if (RefreshAmt() > 0) AddRefreshAmount();

    if (played) {
        // The round's stakes stay, unpaid, for the rebet offer; the table shows none of them, and the total its own.
        const UndoEntry stakes(ledger.records().begin(), ledger.records().end());
        ledger.keep();
        for (const Stake<BetSpot>& stake : stakes) screen_.showStake(stake.spot, 0);
        tableEmptied();
        // A rebet makes the stakes paid again, and steps left from the old round would then apply
        // to the new one.
        undo_.clear();
    }
    showBalance();
    results_.settled();
    playedTotal_ = 0;
    // The counterpart of ResetZoomPositions, which clears this flag.
    if (ZoomEffect_ && rules_.zoomInputSwitch) ZoomEffect_->iswheelstopped = true;

    if (!inProgress_) freeLeave();
    if (!inProgress_ && !IsTimerGame()) EnableButtons();
    isMRCame = false;
}

void BetRegionGameLogic::EnableButtons() {
    // Handled before the early return below, so a waiting top-up can be accepted even while bets
    // are closed or a window is open.
    if (RefreshAmt() > 0 && !inProgress_) {
        screen_.blink(BoardBlink::Refresh, true);
        screen_.enable(BoardButton::Refresh, true);
    }
    if (!canAcceptBet_ || windowOpened_) return;
    // The menu and its tabs: a round refused after the send must not keep the player from leaving.
    screen_.lockMenu(false, true);
    leaveLocked_ = false;
    undo_.showButtons();
    // Asked before the total is read, because an override may drop the kept stakes. When the offer
    // stands, the return leaves Clear and Double off, as there is nothing paid for them to act on.
    if (CheckRebet()) {
        screen_.enable(BoardButton::Rebet, true);
        if (rules_.blinks) {
            screen_.blink(BoardBlink::Rebet, true);
            screen_.enable(BoardButton::Play, false);
        }
        return;
    }
    if (totalBetPlaced() > 0) {
        screen_.enable(BoardButton::Play, true);
        screen_.enable(BoardButton::Clear, true);
        screen_.enable(BoardButton::Double, true);
        if (rules_.blinks) screen_.blink(BoardBlink::Double, true);
    }
}

void BetRegionGameLogic::DisableButtons() {
    if (IsRebet()) {
        screen_.enable(BoardButton::Rebet, false);
        screen_.blink(BoardBlink::Rebet, false);
    }
    screen_.enable(BoardButton::Play, false);
    screen_.enable(BoardButton::Clear, false);
    screen_.enable(BoardButton::Double, false);
    screen_.blink(BoardBlink::Double, false);
    screen_.enable(BoardButton::Undo, false);
    screen_.enable(BoardButton::Redo, false);
}

void BetRegionGameLogic::OnReceivedRefreshChips(double realchips, double refreshamt) {
    // Written as a negation so that an amount that is not a number is turned away together with
    // zero and negative ones.
    if (!(refreshamt > 0)) return;
    TopUp& topUp = seat_.ledger().topUp;
    if (inProgress_) {
        // Silent until the settlement, which credits it with the win.
        topUp.hold({realchips, refreshamt});
        return;
    }
    // Tested before the offer is made, which itself raises the waiting amount; a top-up that
    // already waits has its button on.
    if (RefreshAmt() <= 0) {
        screen_.blink(BoardBlink::Refresh, true);
        screen_.enable(BoardButton::Refresh, true);
    }
    topUp.offer(refreshamt);
}

void BetRegionGameLogic::RefreshButtonClicked() {
    if (!windowOpened_) AddRefreshAmount();
}

void BetRegionGameLogic::AddRefreshAmount() {
    creditTopUp();
    screen_.blink(BoardBlink::Refresh, false);
    screen_.enable(BoardButton::Refresh, false);
}

void BetRegionGameLogic::StartBlinkReplay() {
    screen_.enable(BoardButton::Play, true);
    screen_.blink(BoardBlink::Replay, true);
}

void BetRegionGameLogic::StopBlinkReplay() {
    screen_.blink(BoardBlink::Replay, false);
    screen_.enable(BoardButton::Play, false);
}

void BetRegionGameLogic::ResetZoomPositions() {
    if (!ZoomEffect_) return;
    if (rules_.zoomInputSwitch) ZoomEffect_->iswheelstopped = false;
    ZoomEffect_->ResetZoom();
}

void BetRegionGameLogic::creditTopUp() {
    // Both calls are made because the waiting amount may have been offered at the button or held
    // during a round.
    seat_.ledger().acceptTopUp();
    seat_.ledger().releaseHeldTopUp();
    showBalance();
}

// The messages.

void BetRegionGameLogic::ShowAlert(std::string_view text, bool permanent) {
    if (!permanent) return alerts_.ShowAlert(text);
    alerts_.showLasting(text);
    if (rules_.messages.lastingAlertsLeave) alerts_.showLeaving(text);
}

void BetRegionGameLogic::showAlertBox(std::string_view text, AlertKind kind) {
    // Where the rules have no such alerts the call does nothing at all: no text, and no way to the
    // lobby or the login screen either.
    if (!rules_.messages.typedAlerts) return;
    if (kind == AlertKind::Leave) return alerts_.showLeaving(text);
    alerts_.box().show(text);
    if (kind == AlertKind::Network) link_.returnToLogin(rules_.messages.leaveSeconds);
}

void BetRegionGameLogic::clearMessages() {
    alerts_.HideAlertBox();
    screen_.hideWinScreen();
    screen_.hideLoserScreen();
}

void BetRegionGameLogic::showNetworkAlert(std::string_view text) {
    const NetworkRoad& road = rules_.road;
    if (road.end == NetworkRoad::End::Stays) {
        alerts_.box().show(text);
        // A countdown that already runs is not restarted: with 5 seconds on the road, a second
        // alert after 3 seconds is still hidden 2 seconds later.
        if (!networkLeft_) networkLeft_ = road.seconds;
    } else if (road.seconds == 0) {
        ShowAlert(text, true);
    } else {
        alerts_.box().show(text);
    }
}

// The menu, the windows and the tooltip.

void BetRegionGameLogic::OpenButtonTabsInMenu() {
    // The flag's value before the flip is the direction: closed means the tabs slide out.
    screen_.slideMenu(menuClosed_);
    menuClosed_ = !menuClosed_;
}

void BetRegionGameLogic::closeMenu() {
    // Marking the menu as open first makes the toggle slide it in, whatever state it was in, and
    // leaves the flag at closed.
    menuClosed_ = false;
    OpenButtonTabsInMenu();
}

void BetRegionGameLogic::ShowHistory() {
    showWindow(&BoardScreen::showHistory, true);
}

void BetRegionGameLogic::HideHistory() {
    showWindow(&BoardScreen::showHistory, false);
}

void BetRegionGameLogic::ShowGameRules() {
    showWindow(&BoardScreen::showRules, true);
}

void BetRegionGameLogic::HideGameRules() {
    showWindow(&BoardScreen::showRules, false);
}

// History and rules share one open flag. Showing is refused while a top-up waits, hiding never is.
void BetRegionGameLogic::showWindow(void (BoardScreen::*show)(bool), bool shown) {
    if (shown && RefreshAmt() > 0) return ShowAlert(kAcceptRefresh);
    (screen_.*show)(shown);
    // Read before the flag is overwritten, so hiding a window that was not open does not bring the
    // buttons back.
    const bool closed = windowOpened_ && !shown;
    windowOpened_ = shown;
    // A round that ended while the window was open left its buttons to this moment: without them the table could
    // take no stake, nor the rebet that it demands.
    if (closed && !inProgress_) EnableButtons();
}

void BetRegionGameLogic::showToolTip(const BetSpot& spot) {
    if (!rules_.stakeTooltip) return;
    const double stake = onSpot(spot);
    if (stake <= 1) return;
    screen_.showStakeTooltip(spot, formatPlainAmount(stake));
    tooltipShown_ = true;
}

void BetRegionGameLogic::hideToolTip() {
    if (!tooltipShown_) return;
    screen_.showStakeTooltip(std::nullopt, "");
    tooltipShown_ = false;
}

void BetRegionGameLogic::LeaveRoom() {
    link_.LeaveRoom();
}

// The rest.

void BetRegionGameLogic::SetBalance(double amt, bool bAdd) {
    // The amount is a change, not a new balance: 50 without bAdd credits -50.
    seat_.ledger().credit(bAdd ? amt : -amt);
    showBalance();
}

void BetRegionGameLogic::showBalance() {
    screen_.SetBalanceText(formatAmount(GetBalance()));
}

void BetRegionGameLogic::step(double frameTime) {
    if (runsOut(networkLeft_, frameTime)) alerts_.HideAlertBox();
    results_.step(frameTime);
}

void BetRegionGameLogic::winEnded() {
    // Cleared first, since EnableButtons brings Refresh back only when no round is running.
    inProgress_ = false;
    freeLeave();
    EnableButtons();
}

void BetRegionGameLogic::freeLeave() {
    // A timed table's buttons come back only as the next round opens; its menu, and Leave, once this one is over.
    if (!std::exchange(leaveLocked_, false)) return;
    screen_.lockMenu(false, true);
}

void BetRegionGameLogic::loserEnded() {
    // The settlement has already ended the round by the time a loss screen shows, so only the
    // buttons are left to refresh.
    EnableButtons();
}

TableAudit BetRegionGameLogic::audit() const {
    return auditOf(ledger(), TableStatus{.wheelTurns = rolling_});
}

}  // namespace casino::dice
