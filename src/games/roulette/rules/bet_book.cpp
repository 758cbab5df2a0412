#include "games/roulette/rules/bet_book.h"

#include <algorithm>

#include "shared/utils.h"

namespace casino::roulette {
namespace {

/// Where several limits apply, the player is told the first of this list. A raise counts its spot twice against the
/// table's maximum, and a chip above a spot's maximum goes down cut to it.
const ChipRules kChipRules{
    .order = {Reason::AboveSpotMaximum, Reason::BelowSpotMinimum, Reason::ChipAboveBalance, Reason::TableFull},
    .cutsToSpotMaximum = true,
    .raiseCountsSpotTwice = true};

}  // namespace

double BetBook::exposure(int number) const {
    double sum = 0;
    for (const BetRecord& bet : allBets()) {
        const Numbers& numbers = layout_->getnos(bet.spot);
        if (std::ranges::count(numbers, number) > 0) sum += bet.amount / static_cast<double>(numbers.size());
    }
    return sum;
}

Placement BetBook::AddBetRecord(Spot spot, double chip) {
    const Numbers& numbers = layout_->getnos(spot);
    if (numbers.empty()) return {};
    // The whole chip counts here, even if the spot's maximum then cuts it.
    if (checkMaxBetForStraightBets(numbers, chip)) return {.limit = Reason::Exposure};
    const ChipVerdict verdict = checkChip(getBetAmtOnPos(spot), chip, totalBet(), ledger_.balance().dBalance,
                                          limits_.stakeLimits(), kChipRules);
    const Placement placement{
        .staked = verdict.staked,
        .limit = verdict.refusals.empty() ? std::nullopt : std::optional(verdict.refusals.front().reason)};
    if (placement.staked > 0) ledger_.pay(spot, placement.staked);
    return placement;
}

double BetBook::RemoveBet(Spot spot) {
    const auto stake = ledger_.remove(spot);
    if (stake) bIsTableMaxBetLimit_ = false;
    return stake.value_or(0);
}

void BetBook::clear() {
    ledger_.clear();
    bIsTableMaxBetLimit_ = false;
}

double BetBook::doubleAll() {
    const double before = totalBet();
    const double room = limits_.maxTotalBetLimit - before;
    bIsTableMaxBetLimit_ = before > room;
    return ledger_.doubleAll(room);
}

bool BetBook::isStriaghtPlayReached() const {
    // Shares such as a third do not add up exactly.
    constexpr double kTolerance = 1e-6;
    return std::ranges::none_of(layout_->pockets,
                                [&](int number) { return 2 * exposure(number) > limits_.STRAIGHTMAX + kTolerance; });
}

bool BetBook::doubleRunsInto(Reason reason) const {
    if (reason == Reason::PassesExposure) return !isStriaghtPlayReached();
    double largest = 0;
    for (const BetRecord& bet : allBets()) largest = std::max(largest, bet.amount);
    return casino::doubleRunsInto(reason, totalBet(), largest, ledger_.balance().dBalance, limits_.stakeLimits());
}

bool BetBook::checkMaxBetForStraightBets(const Numbers& numbers, double amount) const {
    const double share = Utils::getCustomRoundedNumber(amount / static_cast<double>(numbers.size()), 2);
    return std::ranges::any_of(numbers, [&](int number) {
        return Utils::getCustomRoundedNumber(exposure(number), 2) + share > limits_.STRAIGHTMAX;
    });
}

Refusals roundRefusals(const Layout& layout, const BetLimits& limits, std::span<const BetRecord> stakes) {
    // A chip's check cuts the number's share and the chip's to cents before it adds them.
    constexpr double kCutCents = 0.02;
    BetBook book(layout, limits);
    for (const BetRecord& stake : stakes) book.ledger().pay(stake.spot, stake.amount);
    Refusals refusals = roundChecks(spotTotals(book.ledger()), limits.stakeLimits());
    if (std::ranges::any_of(layout.pockets,
                            [&](int number) { return book.exposure(number) >= limits.STRAIGHTMAX + kCutCents; }))
        refusals.push_back({Reason::PassesExposure, limits.STRAIGHTMAX});
    return refusals;
}

}  // namespace casino::roulette
