#include "games/dice/colour/colour_table.h"

#include <algorithm>
#include <utility>

#include "games/dice/colour/colour_faces.h"
#include "games/dice/colour/colour_refusals.h"
#include "games/dice/colour/practice_returns.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "shared/ui/amount_text.h"

namespace casino::dice::colour {
namespace {

/// The checks of a chip come in two steps, about the payment for the carried-over stakes: the table's maximum against
/// the stakes as they lie, then the whole chip against the balance that is left.
const ChipRules kLyingStakes{.order = {Reason::TableFull}};
const ChipRules kBalanceLeft{.order = {Reason::ChipAboveBalance}};

StakeLimits limitsOf(const ColourSpot& spot) {
    return {.spotMaximum = static_cast<double>(spot.maxBetLimit), .tableMaximum = kMaxTotalBetLimit};
}

}  // namespace

DiceColorManager::DiceColorManager(ColourEvents& events, std::vector<ColourSpot> spots, double balance)
    : events_(events),
      spots_(std::move(spots)),
      ledger_(balance),
      // Until the balance first changes, it reads as the room found it: a blank, then the plain number.
      balanceText_(" " + formatPlainAmount(balance)) {}

TableAudit DiceColorManager::audit() const {
    TableAudit audit = auditOf(ledger_, status);
    audit.restingOn = restingOn_;
    return audit;
}

std::optional<Reason> DiceColorManager::firstHolding(Action action) const {
    return firstReasonHolding(checksOf(action), status,
                              SeatFacts{.topUpWaits = ledger_.topUp.waits(), .noChip = betAmt_ == 0});
}

bool DiceColorManager::admits(Action action) {
    const auto reason = firstHolding(action);
    if (reason) refuse(action, {*reason});
    return !reason;
}

void DiceColorManager::OnClick(const ColourSpot& spot, bool connected, bool removeMode) {
    if (!connected || !admits(Action::Click)) return;
    if (removeMode) return RemoveBet(spot);
    AddBetRecord(spot);
}

void DiceColorManager::RCRemoveBet(const ColourSpot& spot) {
    if (admits(Action::RightClick)) RemoveBet(spot);
}

void DiceColorManager::AddBetRecord(const ColourSpot& spot) {
    if (!admits(Action::Place) || !checkValidness(spot)) return;
    resetHighlightsIfUp();
    if (carriedOver() && !payCarriedOver(Action::Place)) return;
    const bool newSpot = std::ranges::find(ledger_.records(), spot, &ColourStake::spot) == ledger_.records().end();
    const ChipVerdict chip = fitChip(spot, betAmt_);
    for (const Refusal& refusal : chip.refusals) refuse(Action::Place, refusal);
    if (chip.staked == 0) return;
    events_.playChip();
    ledger_.pay(spot, chip.staked);
    showTotal();
    showBalance();
    // A raise leaves the buttons as they are.
    if (newSpot && !buttons_.spin) showButtons(true);
}

bool DiceColorManager::checkValidness(const ColourSpot& spot) {
    // All three are tried, and the last refusal is the one that stays up.
    const double balance = ledger_.balance().dBalance;
    Refusals refusals = chipChecks(ledger_.on(spot), betAmt_, totalBet(), balance, limitsOf(spot), kLyingStakes);
    if (balance <= 0) refusals.push_back({Reason::ShortOfBalance});
    if (isStraightMaxCountReached(spot)) refusals.push_back({Reason::SpotsTaken});
    for (const Refusal& refusal : refusals) refuse(Action::Place, refusal);
    return refusals.empty();
}

bool DiceColorManager::isStraightMaxCountReached(const ColourSpot& spot) const {
    const auto others = std::ranges::count_if(
        ledger_.records(), [&](const ColourStake& record) { return record.spot.betPos != spot.betPos; });
    return others == kMaxStraightBets;
}

ChipVerdict DiceColorManager::fitChip(const ColourSpot& spot, double chip) const {
    const StakeLimits limits = limitsOf(spot);
    const double total = totalBet();
    ChipVerdict verdict{
        .refusals = chipChecks(ledger_.on(spot), chip, total, ledger_.balance().dBalance, limits, kBalanceLeft)};
    if (!verdict.refusals.empty()) return verdict;
    const auto told = [&](Reason reason) {
        verdict.refusals.push_back({reason, limits.spotMaximum});
        return verdict;
    };
    // The whole chip is cut to the spot's maximum, and a raise is then cut again to what the spot has left; each cut
    // is told, and so is the limit that refuses the chip after it.
    double amount = chip;
    if (amount > limits.spotMaximum) {
        told(Reason::CutToSpotMaximum);
        amount = limits.spotMaximum;
    }
    const auto& records = ledger_.records();
    if (const auto record = std::ranges::find(records, spot, &ColourStake::spot); record != records.end()) {
        if (record->amount == limits.spotMaximum) return told(Reason::SpotFull);
        if (total + amount > limits.tableMaximum) return told(Reason::RaisePassesTableMaximum);
        if (record->amount + amount > limits.spotMaximum) {
            amount = limits.spotMaximum - record->amount;
            told(Reason::CutToSpotMaximum);
        }
    } else if (total + amount > limits.tableMaximum) {
        return told(Reason::NewBetPassesTableMaximum);
    }
    verdict.staked = amount;
    return verdict;
}

bool DiceColorManager::payCarriedOver(Action action) {
    if (!ledger_.coversRebet()) {
        refuse(action, {Reason::ShortOfRebet});
        ClearAllBet();
        return false;
    }
    ledger_.rebet();
    // Shown at once: an operation may still be refused after it has paid for them.
    showBalance();
    return true;
}

void DiceColorManager::RemoveBet(const ColourSpot& spot) {
    if (!admits(Action::Remove)) return;
    resetHighlightsIfUp();
    paidText_.clear();
    const auto& records = ledger_.records();
    const auto record = std::ranges::find(records, spot, &ColourStake::spot);
    if (record == records.end()) return;
    if (carriedOver()) {
        // The others are paid for now, and this one is dropped unpaid.
        std::vector<ColourStake> others;
        std::ranges::copy_if(records, std::back_inserter(others),
                             [&](const ColourStake& stake) { return !(stake.spot == spot); });
        double remaining = 0;
        for (const ColourStake& stake : others) remaining += stake.amount;
        if (ledger_.balance().dBalance < remaining) {
            refuse(Action::Remove, {Reason::ShortOfRebet});
            return ClearAllBet();
        }
        ledger_.clear();
        for (const ColourStake& stake : others) ledger_.pay(stake.spot, stake.amount);
    } else {
        ledger_.remove(spot);
    }
    showTotal();
    showBalance();
    if (totalBet() < 1) showButtons(false);
}

void DiceColorManager::DoubleBet() {
    if (!admits(Action::Double)) return;
    const auto& records = ledger_.records();
    if (std::ranges::any_of(records, [](const ColourStake& r) { return r.amount >= r.spot.maxBetLimit; }))
        return refuse(Action::Double, {Reason::SpotFull});
    const double total = totalBet();
    const double balance = ledger_.balance().dBalance;
    const StakeLimits limits{.tableMaximum = kMaxTotalBetLimit};
    if (doubleRunsInto(Reason::PassesTableMaximum, total, 0, balance, limits))
        return refuse(Action::Double, {Reason::PassesTableMaximum});
    if (BIsDiceRotating()) {
        // Nothing is doubled while the stakes are out, and a balance that they would use up is told.
        if (balance - total <= 0) refuse(Action::Double, {Reason::ShortOfBalance});
        return;
    }
    if (doubleRunsInto(Reason::ShortOfBalance, total, 0, balance, limits))
        return refuse(Action::Double, {Reason::ShortOfBalance});
    if (carriedOver()) payCarriedOver(Action::Double);
    const std::vector<ColourStake> before = records;
    bool first = true;
    for (const ColourStake& stake : before) {
        const double max = stake.spot.maxBetLimit;
        const double increment = 2 * stake.amount < max ? stake.amount : max - stake.amount;
        // A spot that the balance cannot double stops the double there.
        if (increment > ledger_.balance().dBalance) break;
        ledger_.pay(stake.spot, increment);
        showBalance();
        if (std::exchange(first, false)) resetHighlightsIfUp();
        showTotal();
    }
}

void DiceColorManager::ClearAllBet() {
    if (!admits(Action::Clear)) return;
    resetHighlightsIfUp();
    // Stakes with the server are not the player's to clear.
    if (ledger_.stakes() == Stakes::Sent) return;
    // Carried-over stakes were never paid, so they go without a refund.
    const bool paid = !carriedOver();
    ledger_.clear();
    if (paid) showBalance();
    totalText_.clear();
    paidText_.clear();
    handIdText_.clear();
    showButtons(false);
}

void DiceColorManager::Replay() {
    buttons_.clear = true;
    buttons_.spin = true;
}

bool DiceColorManager::StartDiceRotation() {
    if (!admits(Action::Spin)) return false;
    resetHighlightsIfUp();
    // Without a chip chosen, Spin does nothing and says nothing.
    if (betAmt_ == 0) return false;
    if (carriedOver() && !payCarriedOver(Action::Spin)) return false;
    const auto bets = ledger_.handOver();
    if (bets.empty()) return false;
    events_.sendBets(encodeBets(bets));
    status.waitsForResult = true;
    showButtons(false);
    handIdText_ = "---";
    restingOn_.reset();
    events_.resetZoom();
    return true;
}

bool DiceColorManager::OnGameMoveResponse(const ColourResult& result) {
    if (!status.waitsForResult) return false;
    result_ = result;
    status.waitsForResult = false;
    status.wheelTurns = true;
    // The result's balance is newer than a top-up that came before it, and holds it.
    ledger_.topUp.held.reset();
    if (result.handId) handId_ = result.handId->empty() ? "-----" : *result.handId;
    return true;
}

void DiceColorManager::takeServerBalance(double balance) {
    if (!status.waitsForResult) return;
    // As for a result: a top-up that came before it is in its balance.
    ledger_.topUp.held.reset();
    ledger_.takeBalance(balance);
    showBalance();
}

ColourHistoryRow DiceColorManager::showDicesResult() {
    if (!status.wheelTurns) return {};
    paidText_ = formatAmountText(result_.winText);
    showButtons(true);
    highlights_.objects.clear();
    for (std::string& name : split(result_.facesFlag, ',')) {
        if (name != kNoFaces) highlights_.objects.push_back(std::move(name));
    }
    // The number counts: "0" wins nothing, as "0.0" does. The label still shows the text as it came.
    highlights_.image = result_.win > 0 ? OutcomeImage::YouWin : OutcomeImage::TryAgain;
    highlightClear_ = true;

    const auto& [d1, d2, d3] = result_.faces;
    ColourHistoryRow row{.result = faceName(d1) + " " + faceName(d2) + " " + faceName(d3),
                         .play = formatPlain(totalBet()),
                         .won = formatAmountText(result_.winText),
                         .number = std::to_string(++countNo_),
                         .handId = handId_};
    restingOn_ = d1 + "-" + d2 + "-" + d3;

    ledger_.keep();
    // A top-up held since the result is newer than the result's balance.
    ledger_.settle(result_.balance);
    handIdText_ = handId_;
    showBalance();
    status.wheelTurns = false;
    return row;
}

void DiceColorManager::onChipTopUp(const ChipTopUp& push) {
    if (BIsDiceRotating()) return ledger_.topUp.hold(push);
    ledger_.topUp.offer(push.refreshAmount);
}

void DiceColorManager::RefreshChips() {
    if (!isRefreshTaken()) return;
    ledger_.acceptTopUp();
    balanceText_ = formatPlainAmount(ledger_.balance().total());
}

void DiceColorManager::ResetTotalResult() {
    highlights_ = {};
    highlightClear_ = false;
    paidText_.clear();
}

void DiceColorManager::resetHighlightsIfUp() {
    if (highlightClear_) ResetTotalResult();
}

void DiceColorManager::showBalance() {
    balanceText_ = formatBalance(ledger_.balance().total(), true);
}

void DiceColorManager::showTotal() {
    totalText_ = formatPlain(totalBet());
}

}  // namespace casino::dice::colour
