#include "games/number_wheels/riches/riches_table.h"

#include <fmt/core.h>

namespace casino::number_wheels::riches {
namespace {

constexpr std::string_view kAcceptTopUp = "Please Accept Refresh Amount";
constexpr std::string_view kClickRebet = "Please click on Rebet button";

std::string spotLimitText(std::string_view which, double limit) {
    return fmt::format("{} play amount is {} Board Bet position", which, static_cast<int>(limit));
}

}  // namespace

Refusals roundRefusals(std::span<const Stake<Spot>> stakes, double tableMaximum) {
    return roundChecks(spotTotals(stakes),
                       {.spotMinimum = kSpotMinimum, .spotMaximum = kSpotMaximum, .tableMaximum = tableMaximum});
}

std::optional<RichesVerdict> RichesTable::clickGuard() const {
    if (status.wheelTurns) return RichesVerdict::refused("Please Wait!");
    if (!status.ready) return RichesVerdict{};
    if (topUpWaits()) return RichesVerdict::refused(std::string(kAcceptTopUp));
    if (rebetWaiting()) return RichesVerdict::refused(std::string(kClickRebet));
    return std::nullopt;
}

RichesVerdict RichesTable::OnClick(Spot spot, bool held) {
    if (auto guard = clickGuard()) return *guard;
    if (betAmt == 0) return RichesVerdict::refused("Please select a Chip before placing bets!");
    if (held) return RemoveBet(spot);
    if (tableMaxReached_) return RichesVerdict::refused("Total Max Bet limit reached");
    return AddBetObject(spot);
}

RichesVerdict RichesTable::OnRightClick(Spot spot) {
    if (auto guard = clickGuard()) return *guard;
    return RemoveBet(spot);
}

RichesVerdict RichesTable::AddBetObject(Spot spot) {
    const double chip = betAmt;
    if (auto refusal = checkValidness(spot, chip)) return RichesVerdict::refused(std::move(*refusal));
    if (chip > kSpotMaximum) return RichesVerdict::refused(spotLimitText("Maximum", kSpotMaximum));
    if (const double staked = stakeOn(spot); staked > 0) return CheckForOverrideBet(spot, chip, staked);
    if (totalBet() + chip > maxTotalBetLimit) {
        return RichesVerdict::refused("Will Reach Max Total Bet Limit With This Chip, So Please Choose Another Chip");
    }
    ledger_.pay(spot, chip);
    return {true, {}};
}

/// All four checks run, each with its alert; the first is the one that shows.
std::optional<std::string> RichesTable::checkValidness(Spot spot, double chip) const {
    const double dBalance = ledger_.balance().dBalance;
    const double staked = stakeOn(spot);
    if (totalBet() >= maxTotalBetLimit) return "Total Max Bet Limit Reached!";
    if (chip > dBalance) return "Insufficient Balance To Place Bet";
    if (staked + chip < kSpotMinimum) {
        return kSpotMinimum > dBalance ? "Insufficient Balance To Place Bet" : spotLimitText("Minimum", kSpotMinimum);
    }
    if (staked >= kSpotMaximum) return spotLimitText("Maximum", kSpotMaximum);
    return std::nullopt;
}

/// A chip on a staked spot raises its record. The table's check counts the spot's stake twice, once in the total and
/// once more with the chip, as the house's tables have always done.
RichesVerdict RichesTable::CheckForOverrideBet(Spot spot, double amount, double staked) {
    if (staked == kSpotMaximum || tableMaxReached_) return RichesVerdict::refused("Max Bet Limit Reached!");
    if (totalBet() + (staked + amount) > maxTotalBetLimit) {
        return RichesVerdict::refused("Will Reach Total Max Bet Limit With This Chip, So Try With Another Chip!");
    }
    if (staked + amount > maxTotalBetLimit || staked + amount > kSpotMaximum) {
        return RichesVerdict::refused("Will Reach Max Bet Limit With This Chip, So Try With Another Chip!");
    }
    ledger_.pay(spot, amount);
    return {true, {}};
}

RichesVerdict RichesTable::RemoveBet(Spot spot) {
    if (!ledger_.remove(spot)) return {};
    tableMaxReached_ = false;
    return {true, {}};
}

RichesVerdict RichesTable::ClearAllBet() {
    if (topUpWaits()) return RichesVerdict::refused(std::string(kAcceptTopUp));
    if (rebetWaiting()) return RichesVerdict::refused(std::string(kClickRebet));
    // Sent stakes are the server's until the result.
    if (status.wheelTurns || status.waitsForResponse || !status.ready) return {};
    ClearAllBetOnTable();
    return {true, {}};
}

void RichesTable::ClearAllBetOnTable() {
    ledger_.clear();
    tableMaxReached_ = false;
}

RichesVerdict RichesTable::DoubleBet() {
    if (status.wheelTurns || status.waitsForResponse) return RichesVerdict::refused("Please Wait");
    if (!status.ready) return {};
    if (topUpWaits()) return RichesVerdict::refused(std::string(kAcceptTopUp));
    if (rebetWaiting()) return RichesVerdict::refused(std::string(kClickRebet));
    if (ledger_.balance().dBalance - totalBet() < 0) return RichesVerdict::refused("Insufficient balance to Double");
    if (totalBet() * 2 >= maxTotalBetLimit)
        return RichesVerdict::refused("Double Bet Can't be done, due to Max Bet Limit ");
    if (isAnyBetReachedMaxBet()) return RichesVerdict::refused("Max Bet limit would be exceeded for one or more bets");
    if (ledger_.empty()) return {};
    ledger_.doubleAll(totalBet());
    return {true, {}};
}

bool RichesTable::isAnyBetReachedMaxBet() const {
    return std::ranges::any_of(ledger_.records(),
                               [](const Stake<Spot>& stake) { return stake.amount * 2 > kSpotMaximum; });
}

RichesVerdict RichesTable::Rebet() {
    if (topUpWaits()) return RichesVerdict::refused(std::string(kAcceptTopUp));
    if (!rebetWaiting() || status.wheelTurns) return {};
    if (!ledger_.rebet()) {
        // The stakes belong to the round that was played: nothing to refund.
        ClearAllBetOnTable();
        return {true, "Insufficient Balance"};
    }
    return {true, {}};
}

RichesVerdict RichesTable::checkSpin() const {
    if (topUpWaits()) return RichesVerdict::refused(std::string(kAcceptTopUp));
    if (!status.ready) return {};
    if (rebetWaiting()) return RichesVerdict::refused(std::string(kClickRebet));
    if (totalBet() < kMinimumToSpin)
        return RichesVerdict::refused(fmt::format("Minimum bet amount is: {}", kMinimumToSpin));
    if (status.wheelTurns || betAmt == 0 || ledger_.empty() || ledger_.stakes() != Stakes::Paid) return {};
    if (ledger_.balance().dBalance + totalBet() < kMinimumToSpin) return {};
    return {true, {}};
}

void RichesTable::play() {
    ledger_.keep();
    tableMaxReached_ = false;
}

TableAudit RichesTable::audit() const {
    return auditOf(ledger_, status);
}

}  // namespace casino::number_wheels::riches
