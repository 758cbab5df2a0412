#include "games/dice/board/bet_region_game_logic.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "games/dice/board/board_wire.h"
#include "platform/core/numbers.h"
#include "shared/camera/zoom.h"
#include "shared/seat/table_status.h"

namespace casino::dice {
namespace {

bool isFace(int die) {
    return die >= 1 && die <= 6;
}

constexpr std::size_t kPastDepth = 8;

}  // namespace

BetRegionGameLogic::BetRegionGameLogic(const BoardParts& parts)
    : screen_(parts.screen),
      game_(parts.game),
      link_(parts.link),
      rules_(parts.rules),
      session_(parts.session),
      messages_(
          parts.screen, parts.link, parts.rules.messages, [this] { winEnded(); }, [this] { loserEnded(); }),
      ledger_(parts.balance),
      minBetLimit_(parts.rules.minBetLimit),
      maxBetLimit_(parts.rules.maxBetLimit) {}

// Set-up.

void BetRegionGameLogic::OnBetRegionCreated(BetRegion region) {
    regions_.push_back(std::move(region));
}

void BetRegionGameLogic::setChips(std::vector<double> values) {
    std::ranges::sort(values);
    betChips_ = std::move(values);
    iChipSelected_ = -1;
}

void BetRegionGameLogic::Init() {
    canAcceptBet_ = true;
    HideHistory();
    HideGameRules();
    ResetResult();
    ResetHandDetailsLabels();
    OnPostInit();
    showBalance();
    ZoomEffect_ = link_.mainCameraZoom();
}

void BetRegionGameLogic::OnPostInit() {
    screen_.enable(BoardButton::Rebet, false);
    screen_.blink(BoardBlink::Rebet, false);
    screen_.enable(BoardButton::Play, rules_.playAtStart);
    screen_.enable(BoardButton::Clear, false);
    screen_.enable(BoardButton::Double, false);
    screen_.blink(BoardBlink::Double, false);
    screen_.enable(BoardButton::Undo, false);
    screen_.enable(BoardButton::Redo, false);
    screen_.enable(BoardButton::Refresh, false);
}

// The table.

void BetRegionGameLogic::SelectChip(double chipvalue) {
    const auto chip = std::ranges::find(betChips_, chipvalue);
    if (chip != betChips_.end()) iChipSelected_ = static_cast<int>(chip - betChips_.begin());
}

double BetRegionGameLogic::BetAmount() const {
    return iChipSelected_ >= 0 ? betChips_[iChipSelected_] : 0;
}

bool BetRegionGameLogic::IsAbleToPlaceOrder() {
    const auto holds = [&](Reason reason) {
        switch (reason) {
            case Reason::RoundRunning: return inProgress_;
            case Reason::TopUpWaits: return RefreshAmt() > 0 && screen_.isInteractable(BoardButton::Refresh);
            case Reason::BettingClosed: return !canAcceptBet_;
            case Reason::RebetOffered: return IsRebet();
            case Reason::NoChip: return iChipSelected_ < 0;
            default: return false;
        }
    };
    for (const Gate& gate : orderGates(rules_)) {
        if (!holds(gate.reason)) continue;
        ShowAlert(gate.text);
        return false;
    }
    return true;
}

ChipVerdict BetRegionGameLogic::chipVerdict(const BetRegion& region) const {
    const StakeLimits limits{.spotMinimum = region.betInfo.minRegionLimit,
                             .spotMaximum = region.betInfo.maxRegionLimit,
                             .tableMaximum = maxBetLimit_};
    return checkChip(onSpot(region.spot), BetAmount(), totalBetPlaced(), ledger_.balance().dBalance, limits,
                     chipRules(rules_));
}

bool BetRegionGameLogic::IsBetValid(const BetRegion& region) {
    if (const auto text = game_.refuseChip(*this, region)) {
        ShowAlert(*text);
        return false;
    }
    const auto refusal = shownRefusal(chipVerdict(region), maxBetLimit_);
    if (!refusal) return true;
    ShowAlert(refusalText(rules_, Action::Place, *refusal, region.betInfo.betName));
    return false;
}

void BetRegionGameLogic::PlaceBet(const BetSpot& spot) {
    const BetRegion* placed = region(spot);
    if (!placed || !IsAbleToPlaceOrder() || !IsBetValid(*placed)) return;
    const double amount = chipVerdict(*placed).staked;
    if (amount <= 0) return;
    screen_.play(BoardSound::Click);
    AddBet_Private(spot, amount);
    pushUndo({{spot, amount}});
}

void BetRegionGameLogic::RemoveBet(const BetSpot& spot) {
    const double stake = onSpot(spot);
    if (stake <= 0 || !IsAbleToPlaceOrder()) return;
    const double amount = rules_.removeBetPartially ? std::min(BetAmount(), stake) : stake;
    RemoveBet_Private(spot, amount);
    pushUndo({{spot, -amount}});
}

void BetRegionGameLogic::DoubleBet() {
    if (!IsAbleToPlaceOrder() || !screen_.isInteractable(BoardButton::Double)) return;
    const double table = totalBetPlaced();
    const double balance = ledger_.balance().dBalance;
    const auto runsInto = [&](Reason reason) {
        if (reason != Reason::PassesSpotMaximum)
            return doubleRunsInto(reason, table, 0, balance, {.tableMaximum = maxBetLimit_});
        // Each spot has a maximum of its own.
        return std::ranges::any_of(betsPlaced(), [&](const Stake<BetSpot>& stake) {
            const BetRegion* doubled = region(stake.spot);
            return doubled && doubleRunsInto(reason, table, stake.amount, balance,
                                             {.spotMaximum = doubled->betInfo.maxRegionLimit});
        });
    };
    for (const Reason reason : {Reason::PassesTableMaximum, Reason::PassesSpotMaximum, Reason::ShortOfBalance}) {
        if (runsInto(reason)) return ShowAlert(refusalText(rules_, Action::Double, {reason}));
    }
    // Doubling nothing adds nothing, and leaves no step to undo.
    if (ledger_.empty()) return;
    const UndoEntry added(betsPlaced().begin(), betsPlaced().end());
    ledger_.doubleAll(table);
    stakesPaid(added, false);
    screen_.play(BoardSound::Click);
    pushUndo(added);
}

void BetRegionGameLogic::Rebet() {
    if (RefreshAmt() > 0) return ShowAlert(kAcceptRefresh);
    ResetResult();
    ResetHandDetailsLabels();
    if (IsRebet()) {
        const UndoEntry kept(ledger_.records().begin(), ledger_.records().end());
        if (ledger_.rebet()) {
            stakesPaid(kept, true);
            pushUndo(kept);
        } else {
            ShowAlert(refusalText(rules_, Action::Rebet, {Reason::ShortOfRebet}));
            if (rules_.shortRebetDisablesPlay) screen_.enable(BoardButton::Play, false);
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
    replay(undoList_, BoardButton::Undo, redoList_, BoardButton::Redo, true);
}

void BetRegionGameLogic::RedoBet() {
    replay(redoList_, BoardButton::Redo, undoList_, BoardButton::Undo, false);
}

void BetRegionGameLogic::replay(std::vector<UndoEntry>& from, BoardButton fromButton, std::vector<UndoEntry>& to,
                                BoardButton toButton, bool backwards) {
    if (RefreshAmt() > 0) return ShowAlert(kAcceptRefresh);
    if (from.empty() || bUndoRedo_ || ledger_.stakes() != Stakes::Paid) return;
    bUndoRedo_ = true;
    const UndoEntry entry = std::move(from.back());
    from.pop_back();
    if (from.empty()) screen_.enable(fromButton, false);
    apply(entry, backwards);
    if (to.empty()) screen_.enable(toButton, true);
    to.push_back(entry);
    bUndoRedo_ = false;
}

void BetRegionGameLogic::ClearPreviousBets() {
    if (IsRebet()) ledger_.clear();  // kept stakes are unpaid: nothing comes back
}

void BetRegionGameLogic::AddBet_Private(const BetSpot& spot, double amount) {
    const bool wasEmpty = totalBetPlaced() <= 0;
    if (ledger_.pay(spot, amount)) stakesPaid(UndoEntry{{spot, amount}}, wasEmpty);
}

void BetRegionGameLogic::RemoveBet_Private(const BetSpot& spot, double amount) {
    if (ledger_.takeOff(spot, amount)) stakesTakenOff(UndoEntry{{spot, -amount}});
}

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

void BetRegionGameLogic::pushUndo(UndoEntry entry) {
    if (undoList_.empty()) screen_.enable(BoardButton::Undo, true);
    undoList_.push_back(std::move(entry));
    ClearRedo();
}

void BetRegionGameLogic::ClearUndo() {
    clearStack(undoList_, BoardButton::Undo);
}

void BetRegionGameLogic::ClearRedo() {
    clearStack(redoList_, BoardButton::Redo);
}

void BetRegionGameLogic::clearStack(std::vector<UndoEntry>& stack, BoardButton button) {
    if (stack.empty()) return;
    stack.clear();
    screen_.enable(button, false);
}

void BetRegionGameLogic::ClearAllBetsOnTable() {
    // Only paid stakes are the player's to take back.
    if (ledger_.empty() || ledger_.stakes() != Stakes::Paid) return;
    UndoEntry taken;
    for (const Stake<BetSpot>& stake : ledger_.records()) taken.push_back({stake.spot, -stake.amount});
    ledger_.clear();
    stakesTakenOff(taken);
    pushUndo(std::move(taken));
}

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

// Limits and payouts.

void BetRegionGameLogic::setTableLimits(double minBetLimit, double maxBetLimit) {
    minBetLimit_ = minBetLimit;
    maxBetLimit_ = maxBetLimit;
}

void BetRegionGameLogic::SetBetDetails(int bettype, double minlimit, double maxlimit) {
    for (BetRegion& each : regions_) {
        if (each.spot.betType != bettype) continue;
        each.betInfo.minRegionLimit = minlimit;
        each.betInfo.maxRegionLimit = maxlimit;
    }
}

void BetRegionGameLogic::SetBetDetails(int bettype, std::span<const double> minlimits,
                                       std::span<const double> maxlimits) {
    for (BetRegion& each : regions_) {
        const auto position = static_cast<std::size_t>(each.spot.betPos);
        if (each.spot.betType != bettype || each.spot.betPos < 0 || position >= minlimits.size() ||
            position >= maxlimits.size())
            continue;
        each.betInfo.minRegionLimit = minlimits[position];
        each.betInfo.maxRegionLimit = maxlimits[position];
    }
}

void BetRegionGameLogic::SetPayoutDetails(int bettype, double payout) {
    for (BetRegion& each : regions_) {
        if (each.spot.betType != bettype) continue;
        each.betInfo.payout = payout;
        screen_.showSpotPayout(each.spot, payout);
    }
}

void BetRegionGameLogic::SetPayoutDetails(int bettype, std::span<const double> payouts) {
    for (BetRegion& each : regions_) {
        const auto position = static_cast<std::size_t>(each.spot.betPos);
        if (each.spot.betType != bettype || each.spot.betPos < 0 || position >= payouts.size()) continue;
        each.betInfo.payout = payouts[position];
        screen_.showSpotPayout(each.spot, payouts[position]);
    }
}

const BetRegion* BetRegionGameLogic::GetBetRegion(int bettype, int betpos) const {
    return region({bettype, betpos});
}

BetRegion* BetRegionGameLogic::region(const BetSpot& spot) {
    const auto found = std::ranges::find(regions_, spot, &BetRegion::spot);
    return found == regions_.end() ? nullptr : &*found;
}

const BetRegion* BetRegionGameLogic::region(const BetSpot& spot) const {
    const auto found = std::ranges::find(regions_, spot, &BetRegion::spot);
    return found == regions_.end() ? nullptr : &*found;
}

// What the table holds.

double BetRegionGameLogic::onSpot(const BetSpot& spot) const {
    return IsRebet() ? 0 : ledger_.on(spot);
}

std::span<const Stake<BetSpot>> BetRegionGameLogic::betsPlaced() const {
    if (IsRebet()) return {};
    return ledger_.records();
}

double BetRegionGameLogic::totalBetPlaced() const {
    return IsRebet() ? 0 : ledger_.total();
}

double BetRegionGameLogic::PrevBetsPlaced() const {
    return IsRebet() ? ledger_.total() : 0;
}

bool BetRegionGameLogic::IsAnyBetReachedMaxLimit() const {
    return std::ranges::any_of(betsPlaced(), [&](const Stake<BetSpot>& stake) {
        const BetRegion* staked = region(stake.spot);
        return staked && stake.amount >= staked->betInfo.maxRegionLimit;
    });
}

double BetRegionGameLogic::RefreshAmt() const {
    return ledger_.topUp.offered.value_or(0) + ledger_.topUp.heldAmount();
}

// The round.

void BetRegionGameLogic::PlayGame() {
    if (!IsAbleToPlaceOrder()) return;
    if (minBetLimit_ > totalBetPlaced()) {
        return ShowAlert(refusalText(rules_, Action::Spin, {Reason::BelowMinimumTotal, minBetLimit_}));
    }
    inProgress_ = true;
    if (messages_.isDirty()) messages_.stopAlertForPlay();
    if (rules_.sendLocks == SendLocks::MenuButtonOnly) closeMenu();
    SendBetDetails(false);
    closeMenu();
    DisableButtons();
}

void BetRegionGameLogic::SendBetDetails(bool bEmpty) {
    const std::span<const Stake<BetSpot>> records = bEmpty ? std::span<const Stake<BetSpot>>{} : ledger_.handOver();
    link_.sendBets(encodeBetSubmission(records), resultWait());
    // Also at a timed send that locks only the menu button: an open menu would show a lit leave tab that the round
    // holds until it ends.
    closeMenu();
    screen_.lockMenu(true, rules_.sendLocks == SendLocks::MenuAndTabs);
    leaveLocked_ = true;
}

void BetRegionGameLogic::replyOverdue() {
    messages_.networkLost();
    screen_.lockMenu(false, true);
    leaveLocked_ = false;
}

void BetRegionGameLogic::RoundRefused(std::string_view text) {
    ShowAlert(text);
    inProgress_ = false;
    ledger_.takeBack();
    freeLeave();
    EnableButtons();
}

void BetRegionGameLogic::StartDice(const std::array<int, 3>& faces) {
    if (!lit_.empty()) screen_.clearLights();
    lit_.clear();
    results_ = faces;
    nStopped_ = 0;
    rolling_ = true;
    unstableShown_ = false;
    screen_.play(BoardSound::Spin);
    screen_.startDice(faces);
}

void BetRegionGameLogic::TakeResult(RoundOutcome outcome) {
    // A result that comes once its round is settled belongs to no round here.
    if (!inProgress_) return;
    lit_ = std::move(outcome.lit);
    handId_ = std::move(outcome.handId);
    winningAmount_ = outcome.win;
    isMRCame = true;
}

void BetRegionGameLogic::CheckOnStopRotation() {
    if (!rolling_) return;
    // Without its result the round is told once, whatever the number of dice, and written once, below.
    if (IsTimerGame() && !isMRCame && rules_.unstableWithoutResult && !unstableShown_) {
        unstableShown_ = true;
        messages_.showAlertBox(kUnstableResult, static_cast<int>(AlertType::Leave));
    }
    if (++nStopped_ < static_cast<int>(results_.size())) return;
    screen_.stopSound();
    nStopped_ = 0;
    rolling_ = false;

    // Only stakes that went out were played. Stakes still paid on a timed table (its round came round while the app
    // was away) are the player's for the next send, and stay.
    const bool played = ledger_.stakes() == Stakes::Sent;
    playedTotal_ = played ? ledger_.total() : 0;
    const bool unstaked = handId_ == "0";
    screen_.SetHandId(unstaked ? kUnstakedHand : std::string_view(handId_));
    if (!(unstaked && rules_.history.skipsUnstakedHand)) UpdateHistory();
    ShowResult();
    screen_.SetWinningAmount(winningAmount_);
    if (rules_.unlocksMenuAtStop) {
        menuClosed_ = true;
        screen_.lockMenu(false, true);
        leaveLocked_ = false;
    }

    const std::string winText = formatAmount(winningAmount_);
    if (winningAmount_ > 0) {
        messages_.ShowWinningScreen(winText);
        screen_.play(BoardSound::Win);
    } else {
        inProgress_ = false;
        if (playedTotal_ > 0) messages_.ShowLoosingScreen(winText);
        if (rules_.tryAgainAlways || playedTotal_ > 0) screen_.play(BoardSound::TryAgain);
    }

    if (winningAmount_ > 0) ledger_.credit(winningAmount_);
    if (RefreshAmt() > 0) AddRefreshAmount();

    if (played) {
        // The round's stakes stay, unpaid, for the rebet offer; the table shows none of them, and the total its own.
        const UndoEntry stakes(ledger_.records().begin(), ledger_.records().end());
        ledger_.keep();
        for (const Stake<BetSpot>& stake : stakes) screen_.showStake(stake.spot, 0);
        tableEmptied();
        ClearUndo();
        ClearRedo();
    }
    showBalance();
    handId_ = "0";
    winningAmount_ = 0;
    playedTotal_ = 0;
    if (ZoomEffect_ && rules_.zoomInputSwitch) ZoomEffect_->iswheelstopped = true;

    if (!inProgress_) freeLeave();
    if (!inProgress_ && !IsTimerGame()) EnableButtons();
    isMRCame = false;
}

void BetRegionGameLogic::EnableButtons() {
    if (RefreshAmt() > 0 && !inProgress_) {
        screen_.blink(BoardBlink::Refresh, true);
        screen_.enable(BoardButton::Refresh, true);
    }
    if (!canAcceptBet_ || windowOpened_) return;
    // The menu and its tabs: a round refused after the send must not keep the player from leaving.
    screen_.lockMenu(false, true);
    leaveLocked_ = false;
    if (!undoList_.empty()) screen_.enable(BoardButton::Undo, true);
    if (!redoList_.empty()) screen_.enable(BoardButton::Redo, true);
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
    if (!(refreshamt > 0)) return;
    if (inProgress_) {
        // Silent until the settlement, which credits it with the win.
        ledger_.topUp.hold({realchips, refreshamt});
        return;
    }
    if (RefreshAmt() <= 0) {
        screen_.blink(BoardBlink::Refresh, true);
        screen_.enable(BoardButton::Refresh, true);
    }
    ledger_.topUp.offer(refreshamt);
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
    ledger_.acceptTopUp();
    ledger_.releaseHeldTopUp();
    showBalance();
}

// The menu, the windows and the tooltip.

void BetRegionGameLogic::OpenButtonTabsInMenu() {
    screen_.slideMenu(menuClosed_);
    menuClosed_ = !menuClosed_;
}

void BetRegionGameLogic::closeMenu() {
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

void BetRegionGameLogic::showWindow(void (BoardScreen::*show)(bool), bool shown) {
    if (shown && RefreshAmt() > 0) return ShowAlert(kAcceptRefresh);
    (screen_.*show)(shown);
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
    screen_.showStakeTooltip(spot, formatPlain(stake));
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

// The result's display, history and past results.

void BetRegionGameLogic::ResetResult() {
    results_ = {-1, -1, -1};
    if (!lit_.empty()) screen_.clearLights();
    lit_.clear();
    if (rules_.showsScore) screen_.SetTotalScore("");
}

void BetRegionGameLogic::ResetHandDetailsLabels() {
    screen_.SetHandId("");
    screen_.SetTotalBetLabel(-1);
    screen_.SetWinningAmount(-1);
}

void BetRegionGameLogic::ShowResult() {
    if (!lit_.empty()) screen_.lightSpots(lit_);
    if (rules_.showsScore && std::ranges::all_of(results_, isFace)) {
        screen_.SetTotalScore(std::to_string(results_[0] + results_[1] + results_[2]));
    }
}

void BetRegionGameLogic::UpdateHistory() {
    if (rules_.history.pastColumns && AppendPrevResult(results_)) screen_.showPastResults(prevResults_);
    if (handId_ == "0" && !rules_.history.rowForUnstakedHand) return;
    ++historyCount_;
    std::vector<std::string> row{std::to_string(historyCount_), handId_,
                                 fmt::format("{}     {}     {}", results_[0], results_[1], results_[2]),
                                 formatPlain(playedTotal_), formatPlain(winningAmount_)};
    if (rules_.history.gapBetweenRows && historyCount_ > 1) {
        for (std::string& item : row) item.insert(0, "\n");
    }
    screen_.addHistoryRow(row);
}

bool BetRegionGameLogic::AppendPrevResult(const std::array<int, 3>& dice) {
    // Only dice that show a face are a result to keep.
    if (!std::ranges::all_of(dice, isFace)) return false;
    for (std::size_t die = 0; die < dice.size(); ++die) prevResults_[die].push_back(std::to_string(dice[die]));
    prevResults_[3].push_back(std::to_string(dice[0] + dice[1] + dice[2]));
    for (std::vector<std::string>& column : prevResults_) {
        if (column.size() > kPastDepth) column.erase(column.begin(), column.end() - kPastDepth);
    }
    return true;
}

void BetRegionGameLogic::pastResult(std::span<const std::string> entries) {
    bool appended = false;
    for (const std::string& entry : entries) {
        std::array<int, 3> dice{-1, -1, -1};
        std::size_t from = 0;
        std::size_t part = 0;
        for (; part < dice.size() && from <= entry.size(); ++part) {
            const std::size_t to = std::min(entry.find('-', from), entry.size());
            dice[part] = parseInt(std::string_view(entry).substr(from, to - from)).value_or(-1);
            from = to + 1;
        }
        appended = AppendPrevResult(dice) || appended;
    }
    if (appended) screen_.showPastResults(prevResults_);
}

// The rest.

void BetRegionGameLogic::ShowAlert(std::string_view text, bool permanent) {
    messages_.ShowAlert(text, permanent);
}

void BetRegionGameLogic::SetBalance(double amt, bool bAdd) {
    ledger_.credit(bAdd ? amt : -amt);
    showBalance();
}

void BetRegionGameLogic::showBalance() {
    screen_.SetBalanceText(formatAmount(ledger_.balance().total()));
}

void BetRegionGameLogic::step(double frameTime) {
    messages_.advance(frameTime);
}

void BetRegionGameLogic::winEnded() {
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
    EnableButtons();
}

TableAudit BetRegionGameLogic::audit() const {
    return auditOf(ledger_, TableStatus{.wheelTurns = rolling_});
}

}  // namespace casino::dice
