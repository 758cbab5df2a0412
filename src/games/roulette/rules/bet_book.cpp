#include "games/roulette/rules/bet_book.h"

#include <algorithm>

#include "shared/utils.h"

namespace casino::roulette {

double BetBook::totalBet() const {
    double total = 0;
    for (const BetRecord& bet : allBets_) total += bet.amount;
    return total;
}

double BetBook::getBetAmtOnPos(Spot spot) const {
    const auto bet = std::ranges::find(allBets_, spot, &BetRecord::spot);
    return bet == allBets_.end() ? 0 : bet->amount;
}

double BetBook::exposure(int number) const {
    double sum = 0;
    for (const BetRecord& bet : allBets_) {
        const Numbers& numbers = layout_->getnos(bet.spot);
        if (std::ranges::count(numbers, number) > 0) sum += bet.amount / static_cast<double>(numbers.size());
    }
    return sum;
}

Placement BetBook::AddBetRecord(Spot spot, double chip, double balance) {
    const Numbers& numbers = layout_->getnos(spot);
    if (numbers.empty()) return {};
    // The whole chip counts here, even if the spot's maximum then cuts it.
    if (checkMaxBetForStraightBets(numbers, chip)) return {.limit = Limit::Exposure};
    if (const auto limit = checkValidness(getBetAmtOnPos(spot), chip, balance)) return {.limit = limit};

    Placement placement{.staked = chip};
    if (chip > limits_.maxBetLimit) placement = {static_cast<double>(limits_.maxBetLimit), Limit::CutToSpotMaximum};

    if (const auto bet = std::ranges::find(allBets_, spot, &BetRecord::spot); bet != allBets_.end()) {
        if (const auto limit = CheckForOverrideBet(bet->amount + placement.staked)) return {.limit = limit};
        bet->amount += placement.staked;
    } else {
        if (totalBet() + placement.staked > limits_.maxTotalBetLimit) return {.limit = Limit::NewSpotPassesTable};
        allBets_.push_back({spot, placement.staked});
    }
    return placement;
}

double BetBook::RemoveBet(Spot spot) {
    const double stake = getBetAmtOnPos(spot);
    if (std::erase_if(allBets_, [&](const BetRecord& bet) { return bet.spot == spot; }) > 0) {
        bIsTableMaxBetLimit_ = false;
    }
    return stake;
}

void BetBook::clear() {
    allBets_.clear();
    bIsTableMaxBetLimit_ = false;
}

double BetBook::doubleAll() {
    const double before = totalBet();
    double room = limits_.maxTotalBetLimit - before;
    bIsTableMaxBetLimit_ = before > room;
    for (BetRecord& bet : allBets_) {
        const double added = std::min(bet.amount, room);
        bet.amount += added;
        room -= added;
    }
    return totalBet() - before;
}

bool BetBook::isStriaghtPlayReached() const {
    // Shares such as a third do not add up exactly.
    constexpr double kTolerance = 1e-6;
    return std::ranges::none_of(layout_->pockets,
                                [&](int number) { return 2 * exposure(number) > limits_.STRAIGHTMAX + kTolerance; });
}

bool BetBook::isAnyBetReachedMaxBet() const {
    return std::ranges::any_of(allBets_, [&](const BetRecord& bet) { return 2 * bet.amount > limits_.maxBetLimit; });
}

bool BetBook::checkMaxBetForStraightBets(const Numbers& numbers, double amount) const {
    const double share = Utils::getCustomRoundedNumber(amount / static_cast<double>(numbers.size()), 2);
    return std::ranges::any_of(numbers, [&](int number) {
        return Utils::getCustomRoundedNumber(exposure(number), 2) + share > limits_.STRAIGHTMAX;
    });
}

/// Where several limits apply, the player is told the first of this list.
std::optional<Limit> BetBook::checkValidness(double onSpot, double chip, double balance) const {
    if (onSpot >= limits_.maxBetLimit) return Limit::SpotFull;
    if (onSpot + chip < limits_.minBetLimit) return balance < limits_.minBetLimit ? Limit::Balance : Limit::SpotMinimum;
    if (balance <= 0 || chip > balance) return Limit::Balance;
    if (totalBet() >= limits_.maxTotalBetLimit) return Limit::TableFull;
    return std::nullopt;
}

std::optional<Limit> BetBook::CheckForOverrideBet(double raisedTo) const {
    // The spot's present stake counts twice against the table's maximum.
    if (totalBet() + raisedTo > limits_.maxTotalBetLimit) return Limit::RaisePassesTable;
    if (raisedTo > limits_.maxBetLimit) return Limit::RaisePassesSpot;
    return std::nullopt;
}

}  // namespace casino::roulette
