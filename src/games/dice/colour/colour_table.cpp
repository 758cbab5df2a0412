#include "games/dice/colour/colour_table.h"

#include <algorithm>
#include <utility>

#include "games/dice/colour/colour_faces.h"
#include "games/dice/colour/practice_returns.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::dice::colour {
namespace {

constexpr std::string_view kAcceptRefresh = "Accept Refresh Amount";
constexpr std::string_view kPreviousPlay = "Insufficient Balance to proceed with previous play";
constexpr std::string_view kMaxBetReached = "Max Bet Limit Reached!";
constexpr std::string_view kTotalLimit = "Will Reach Max Total Bet Limit With This Chip, So Please Choose Another Chip";
constexpr std::string_view kNoDouble = "Insufficient balance to Double";

}  // namespace

DiceColorManager::DiceColorManager(ColourEvents& events, std::vector<ColourSpot> spots, double balance)
    : events_(events), spots_(std::move(spots)), ledger_(balance), balanceText_(" " + formatPlain(balance)) {}

TableAudit DiceColorManager::audit() const {
    TableAudit audit = auditOf(ledger_, TableStatus{.wheelTurns = BIsDiceRotating()});
    audit.restingOn = restingOn_;
    return audit;
}

void DiceColorManager::OnClick(const ColourSpot& spot, bool connected, bool removeMode) {
    if (!connected) return;
    if (betAmt_ == 0) return alert("Please select a Chip before placing bets!");
    if (removeMode) {
        if (BIsDiceRotating()) return alert("Please wait");
        return RemoveBet(spot);
    }
    if (!BIsDiceRotating()) AddBetRecord(spot);
}

void DiceColorManager::RCRemoveBet(const ColourSpot& spot) {
    if (BIsDiceRotating()) return alert("Please wait");
    if (betAmt_ == 0) return alert("Please select a Chip before placing bets!");
    RemoveBet(spot);
}

void DiceColorManager::AddBetRecord(const ColourSpot& spot) {
    if (isRefreshChips()) return alert(kAcceptRefresh);
    if (!checkValidness(spot)) return;
    resetHighlightsIfUp();
    if (carriedOver() && !payCarriedOver()) return;
    // The whole chip is tried against the balance, before it is cut to the spot's maximum.
    double amt = betAmt_;
    if (amt > ledger_.balance().dBalance) return alert("Insufficient Balance To Place Bet!");
    if (amt > spot.maxBetLimit) {
        alert(kMaxBetReached);
        amt = spot.maxBetLimit;
    }
    if (CheckForOverrideBet(spot, amt)) return;
    if (totalBet() + amt > kMaxTotalBetLimit) return alert(kTotalLimit);
    if (amt == 0) return;
    events_.playChip();
    ledger_.pay(spot, amt);
    showTotal();
    showBalance();
    if (!buttons_.spin) showButtons(true);
}

bool DiceColorManager::checkValidness(const ColourSpot& spot) {
    // All three are tried, and the last alert is the one that stays up.
    bool valid = true;
    if (totalBet() >= kMaxTotalBetLimit) {
        alert("MaxBet Limit Reached");
        valid = false;
    }
    if (ledger_.balance().dBalance <= 0) {
        alert("Insufficient Funds To Place Bet");
        valid = false;
    }
    if (isStraightMaxCountReached(spot)) {
        alert("MaxBet Limit Reached For This Position");
        valid = false;
    }
    return valid;
}

bool DiceColorManager::isStraightMaxCountReached(const ColourSpot& spot) const {
    const auto others = std::ranges::count_if(
        ledger_.records(), [&](const ColourStake& record) { return record.spot.betPos != spot.betPos; });
    return others == kMaxStraightBets;
}

bool DiceColorManager::CheckForOverrideBet(const ColourSpot& spot, double amt) {
    const auto& records = ledger_.records();
    const auto record = std::ranges::find(records, spot, &ColourStake::spot);
    if (record == records.end()) return false;
    const double amount = record->amount;
    if (amount == spot.maxBetLimit) {
        alert(kMaxBetReached);
        return true;
    }
    if (totalBet() + amt > kMaxTotalBetLimit) {
        alert(kTotalLimit);
        return true;
    }
    if (amount + amt > spot.maxBetLimit) {
        amt = spot.maxBetLimit - amount;
        alert(kMaxBetReached);
    }
    ledger_.pay(spot, amt);
    events_.playChip();
    showBalance();
    showTotal();
    return true;
}

bool DiceColorManager::payCarriedOver() {
    if (!ledger_.coversRebet()) {
        alert(kPreviousPlay);
        ClearAllBet();
        return false;
    }
    ledger_.rebet();
    // Shown at once: an operation may still be refused after it has paid for them.
    showBalance();
    return true;
}

void DiceColorManager::RemoveBet(const ColourSpot& spot) {
    if (isRefreshChips()) return alert(kAcceptRefresh);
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
            alert(kPreviousPlay);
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
    if (isRefreshChips()) return alert(kAcceptRefresh);
    const auto& records = ledger_.records();
    if (std::ranges::any_of(records, [](const ColourStake& r) { return r.amount >= r.spot.maxBetLimit; })) {
        return alert("Splot play Reached MaxBet ");
    }
    if (2 * totalBet() > kMaxTotalBetLimit) return alert("Bets Will Reach Max limits when doubleup.");
    const double left = ledger_.balance().dBalance - totalBet();
    if (BIsDiceRotating()) {
        if (left <= 0) alert(kNoDouble);
        return;
    }
    if (left < 0) return alert(kNoDouble);
    if (carriedOver()) payCarriedOver();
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
    if (isRefreshChips()) return alert(kAcceptRefresh);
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

void DiceColorManager::StartDiceRotation() {
    if (isRefreshChips()) return alert(kAcceptRefresh);
    resetHighlightsIfUp();
    if (betAmt_ == 0) return;
    if (carriedOver() && !payCarriedOver()) return;
    const auto bets = ledger_.handOver();
    if (bets.empty()) return;
    events_.sendBets(encodeBets(bets));
    phase_ = Phase::Waiting;
    showButtons(false);
    handIdText_ = "---";
    restingOn_.reset();
    events_.resetZoom();
}

bool DiceColorManager::OnGameMoveResponse(const ColourResult& result) {
    if (phase_ != Phase::Waiting) return false;
    result_ = result;
    phase_ = Phase::Rolling;
    // The result's balance is newer than a top-up that came before it, and holds it.
    ledger_.topUp.held.reset();
    if (result.handId) handId_ = result.handId->empty() ? "-----" : *result.handId;
    return true;
}

void DiceColorManager::takeServerBalance(double balance) {
    if (phase_ != Phase::Waiting) return;
    // As for a result: a top-up that came before it is in its balance.
    ledger_.topUp.held.reset();
    ledger_.takeBalance(balance);
    showBalance();
}

ColourHistoryRow DiceColorManager::showDicesResult() {
    if (phase_ != Phase::Rolling) return {};
    paidText_ = result_.winText;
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
                         .won = result_.winText,
                         .number = std::to_string(++countNo_),
                         .handId = handId_};
    restingOn_ = d1 + "-" + d2 + "-" + d3;

    ledger_.keep();
    // A top-up held since the result is newer than the result's balance.
    ledger_.settle(result_.balance);
    handIdText_ = handId_;
    showBalance();
    phase_ = Phase::Betting;
    return row;
}

void DiceColorManager::onChipTopUp(const ChipTopUp& push) {
    if (BIsDiceRotating()) return ledger_.topUp.hold(push);
    ledger_.topUp.offer(push.refreshAmount);
}

void DiceColorManager::RefreshChips() {
    if (!isRefreshTaken()) return;
    ledger_.acceptTopUp();
    balanceText_ = formatPlain(ledger_.balance().total());
}

std::optional<std::string_view> DiceColorManager::windowRefusal() const {
    if (BIsDiceRotating()) return "Dice Rotating";
    if (isRefreshChips()) return kAcceptRefresh;
    return std::nullopt;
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
    balanceText_ = formatPaddedMoney(ledger_.balance().total());
}

void DiceColorManager::showTotal() {
    totalText_ = formatPlain(totalBet());
}

}  // namespace casino::dice::colour
