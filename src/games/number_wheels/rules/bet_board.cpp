#include "games/number_wheels/rules/bet_board.h"

#include <algorithm>
#include <numeric>

namespace casino::number_wheels {
namespace {

/// The shortcut reckons with this many chips, however many spots it covers.
constexpr int kOddEvenChips = 5;

Refusals refuse(Reason reason, double limit = 0) {
    return {Refusal{reason, limit}};
}

}  // namespace

BetBoard::BetBoard(SplitBalance& balance, double maxTotalBetLimit)
    : balance_(balance), maxTotalBetLimit_(maxTotalBetLimit) {}

double BetBoard::totalBet() const {
    return std::accumulate(bets_.begin(), bets_.end(), 0.0,
                           [](double sum, const Bet& bet) { return sum + bet.amount; });
}

double BetBoard::getBetAmtOnPos(const Spot& spot) const {
    const auto bet = std::ranges::find(bets_, spot, &Bet::spot);
    return bet == bets_.end() ? 0 : bet->amount;
}

Refusals BetBoard::checkValidness(const Spot& spot, double chip) const {
    const double onSpot = getBetAmtOnPos(spot);
    const double minimum = spot.minBetLimit;
    const double maximum = spot.maxBetLimit;
    Refusals refusals;
    if (totalBet() >= maxTotalBetLimit_) refusals.push_back({Reason::TableFull});
    if (chip > balance_.dBalance) refusals.push_back({Reason::ChipAboveBalance});
    if (onSpot + chip < minimum) {
        refusals.push_back(minimum > balance_.dBalance ? Refusal{Reason::ChipAboveBalance}
                                                       : Refusal{Reason::BelowSpotMinimum, minimum});
    }
    if (onSpot >= maximum) refusals.push_back({Reason::AboveSpotMaximum, maximum});
    return refusals;
}

Refusals BetBoard::AddBetRecord(const Spot& spot, double chip) {
    if (stakes_ != Stakes::Paid) return refuse(Reason::RoundRunning);
    if (Refusals refusals = checkValidness(spot, chip); !refusals.empty()) return refusals;
    if (chip > spot.maxBetLimit) return refuse(Reason::AboveSpotMaximum, spot.maxBetLimit);

    const bool passesTableMaximum = totalBet() + chip > maxTotalBetLimit_;
    const auto bet = std::ranges::find(bets_, spot, &Bet::spot);
    if (bet == bets_.end()) {
        if (passesTableMaximum) return refuse(Reason::NewBetPassesTableMaximum);
        pay(bets_.emplace_back(Bet{.spot = spot}), chip);
        return {};
    }
    if (passesTableMaximum) return refuse(Reason::RaisePassesTableMaximum);
    if (bet->amount + chip > spot.maxBetLimit) return refuse(Reason::RaisePassesSpotMaximum);
    pay(*bet, chip);
    return {};
}

bool BetBoard::RemoveBet(const Spot& spot) {
    const auto bet = std::ranges::find(bets_, spot, &Bet::spot);
    if (stakes_ != Stakes::Paid || bet == bets_.end()) return false;
    balance_.dBalance += bet->amount;
    bets_.erase(bet);
    return true;
}

Refusals BetBoard::DoubleBet() {
    if (stakes_ != Stakes::Paid) return refuse(Reason::RoundRunning);
    if (totalBet() > balance_.dBalance) return refuse(Reason::ShortOfBalance);
    if (2 * totalBet() > maxTotalBetLimit_) return refuse(Reason::PassesTableMaximum);
    if (std::ranges::any_of(bets_, [](const Bet& bet) { return 2 * bet.amount > bet.spot.maxBetLimit; })) {
        return refuse(Reason::PassesSpotMaximum);
    }
    for (Bet& bet : bets_) pay(bet, bet.amount);
    return {};
}

Refusals BetBoard::checkOddEvenBet(std::span<const Spot> spots, double chip) const {
    if (kOddEvenChips * chip > balance_.dBalance) return refuse(Reason::ShortOfBalance);
    if (totalBet() + kOddEvenChips * chip > maxTotalBetLimit_) return refuse(Reason::PassesTableMaximum);
    for (const Spot& spot : spots) {
        Refusals refusals = checkValidness(spot, chip);
        if (refusals.empty()) continue;
        refusals.push_back({Reason::PassesSpotMaximum});
        return refusals;
    }
    return {};
}

bool BetBoard::Rebet() {
    if (stakes_ != Stakes::Kept) return true;
    if (totalBet() > balance_.dBalance) return false;
    balance_.dBalance -= totalBet();
    stakes_ = Stakes::Paid;
    return true;
}

void BetBoard::ClearAllBetOnTable() {
    if (stakes_ == Stakes::Paid) balance_.dBalance += totalBet();
    bets_.clear();
    stakes_ = Stakes::Paid;
}

std::span<const Bet> BetBoard::send() {
    if (stakes_ != Stakes::Paid || bets_.empty()) return {};
    stakes_ = Stakes::Sent;
    return bets_;
}

void BetBoard::takeBack() {
    if (stakes_ == Stakes::Sent) stakes_ = Stakes::Paid;
}

void BetBoard::play() {
    if (!bets_.empty()) stakes_ = Stakes::Kept;
}

void BetBoard::pay(Bet& bet, double amount) {
    bet.amount += amount;
    balance_.dBalance -= amount;
}

}  // namespace casino::number_wheels
