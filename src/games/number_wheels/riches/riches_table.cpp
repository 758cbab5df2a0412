#include "games/number_wheels/riches/riches_table.h"

#include <algorithm>

namespace casino::number_wheels::riches {
namespace {

using enum Reason;

/// A chip's four checks, in the family's order, of which the first that fails is told. A chip above a spot's maximum
/// is refused whole, and a raise counts its spot's stake twice against the table's maximum, as the house's tables
/// have always done.
const ChipRules kChipRules{.order = {TableFull, ChipAboveBalance, BelowSpotMinimum, AboveSpotMaximum},
                           .raiseCountsSpotTwice = true};

/// Read before the family's: the table closes for the bonus and the free spins without a word, and Clear says nothing
/// while a round runs.
constexpr RefusalText kTexts[] = {{BettingClosed, {}, ""}, {RoundRunning, Action::Clear, ""}};

/// The table's own order of checks. It has no automatic run and no confirmed stakes, and it is closed for the bonus
/// and the free spins before a top-up on offer counts. While the last round's stakes lie kept, they are on offer for
/// Rebet, and only Rebet takes them on.
constexpr Reason kPlaceChecks[] = {RoundRunning, BettingClosed, TopUpWaits, RebetOffered, NoChip};
constexpr Reason kRemoveChecks[] = {RoundRunning, BettingClosed, TopUpWaits, RebetOffered};
constexpr Reason kClearChecks[] = {TopUpWaits, RebetOffered, RoundRunning, BettingClosed};
constexpr Reason kRebetChecks[] = {TopUpWaits, RoundRunning};
constexpr Reason kSpinChecks[] = {TopUpWaits, BettingClosed, RebetOffered};
constexpr Reason kWindowChecks[] = {TopUpWaits};

std::span<const Reason> checksOf(Action action) {
    switch (action) {
        case Action::Place: return kPlaceChecks;
        case Action::Remove:
        case Action::Double: return kRemoveChecks;
        case Action::Clear: return kClearChecks;
        case Action::Rebet: return kRebetChecks;
        case Action::Spin: return kSpinChecks;
        case Action::OpenWindow: return kWindowChecks;
        default: return {};
    }
}

}  // namespace

Refusals roundRefusals(std::span<const Stake<Spot>> stakes, double tableMaximum) {
    return roundChecks(spotTotals(stakes),
                       {.spotMinimum = kSpotMinimum, .spotMaximum = kSpotMaximum, .tableMaximum = tableMaximum});
}

std::string alertOf(const Verdict& verdict) {
    if (verdict.notices.empty()) return "";
    const Notice& first = verdict.notices.front();
    return refusalText(kTexts, first.step, first.refusal);
}

StakeLimits RichesTable::limits() const {
    return {.spotMinimum = kSpotMinimum, .spotMaximum = kSpotMaximum, .tableMaximum = maxTotalBetLimit};
}

Verdict RichesTable::admit(Action action) const {
    const SeatFacts seat{.topUpWaits = topUpWaits(), .noChip = betAmt == 0, .rebetOffered = rebetOffered()};
    if (const auto reason = firstReasonHolding(checksOf(action), status, seat))
        return {.action = action, .notices = {{action, {*reason}}}};
    return {.action = action, .admitted = true};
}

Verdict RichesTable::OnClick(Spot spot, bool held) {
    Verdict verdict = admit(Action::Place);
    if (!verdict.admitted) return verdict;
    if (held) return RemoveBet(std::move(verdict), spot);
    const ChipVerdict chip =
        checkChip(stakeOn(spot), betAmt, totalBet(), ledger_.balance().dBalance, limits(), kChipRules);
    verdict.refuse(chip.refusals);
    verdict.done = chip.refusals.empty() && ledger_.pay(spot, chip.staked);
    return verdict;
}

Verdict RichesTable::OnRightClick(Spot spot) {
    Verdict verdict = admit(Action::Remove);
    return verdict.admitted ? RemoveBet(std::move(verdict), spot) : verdict;
}

Verdict RichesTable::RemoveBet(Verdict verdict, Spot spot) {
    verdict.action = Action::Remove;
    verdict.done = ledger_.remove(spot).has_value();
    return verdict;
}

Verdict RichesTable::ClearAllBet() {
    Verdict verdict = admit(Action::Clear);
    if (!verdict.admitted) return verdict;
    ledger_.clear();
    verdict.done = true;
    return verdict;
}

Verdict RichesTable::DoubleBet() {
    Verdict verdict = admit(Action::Double);
    if (!verdict.admitted) return verdict;
    const double total = totalBet();
    double largest = 0;
    for (const Stake<Spot>& stake : ledger_.records()) largest = std::max(largest, stake.amount);
    for (const Reason reason : {ShortOfBalance, ReachesTableMaximum, PassesSpotMaximum}) {
        if (doubleRunsInto(reason, total, largest, ledger_.balance().dBalance, limits())) {
            verdict.refuse({{reason}});
            return verdict;
        }
    }
    verdict.done = !ledger_.empty() && ledger_.doubleAll(total) > 0;
    return verdict;
}

Verdict RichesTable::Rebet() {
    Verdict verdict = admit(Action::Rebet);
    if (!verdict.admitted || !rebetOffered()) return verdict;
    // Short of balance, the stakes belong to the round that was played: they leave the table with nothing to refund.
    if (!ledger_.rebet()) {
        ledger_.clear();
        verdict.refuse({{ShortOfBalance}});
    }
    verdict.done = true;
    return verdict;
}

Verdict RichesTable::checkSpin() const {
    Verdict verdict = admit(Action::Spin);
    if (!verdict.admitted) return verdict;
    const double total = totalBet();
    if (total < kMinimumToSpin) {
        verdict.refuse({{BelowMinimumTotal, kMinimumToSpin}});
        return verdict;
    }
    verdict.done = !status.wheelTurns && betAmt != 0 && !ledger_.empty() && ledger_.stakes() == Stakes::Paid &&
                   ledger_.balance().dBalance + total >= kMinimumToSpin;
    return verdict;
}

}  // namespace casino::number_wheels::riches
