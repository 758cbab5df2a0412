/*
 * Looks up spots and chips and judges a chip or a double before any stake moves. Both checks read
 * this round's stakes through `onSpot`, `staked` and `total`, which count kept stakes as nothing,
 * so a waiting rebet offer never weighs on the limits. They change no state: the caller acts on
 * the answer and moves the stakes through the ledger.
 */
#include "games/dice/board/board_seat.h"

#include <algorithm>

#include "games/dice/board/board_refusals.h"

namespace casino::dice {

BoardSeat::BoardSeat(const BoardRules& rules, double balance)
    : rules_(rules), ledger_(balance), minimum_(rules.minBetLimit), maximum_(rules.maxBetLimit) {}

BetRegion* BoardSeat::region(const BetSpot& spot) {
    const auto found = std::ranges::find(regions_, spot, &BetRegion::spot);
    return found == regions_.end() ? nullptr : &*found;
}

const BetRegion* BoardSeat::region(const BetSpot& spot) const {
    const auto found = std::ranges::find(regions_, spot, &BetRegion::spot);
    return found == regions_.end() ? nullptr : &*found;
}

void BoardSeat::setChips(std::vector<double> values) {
    std::ranges::sort(values);
    chips_ = std::move(values);
    // Sorting gives the indices new meanings, so the choice is dropped: `chip()` is 0 until the
    // next `select`.
    chosen_ = -1;
}

void BoardSeat::select(double value) {
    const auto chip = std::ranges::find(chips_, value);
    // A value that the rack lacks leaves the earlier choice standing.
    if (chip != chips_.end()) chosen_ = static_cast<int>(chip - chips_.begin());
}

double BoardSeat::chip() const {
    return chosen_ >= 0 ? chips_[chosen_] : 0;
}

void BoardSeat::setTableLimits(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

std::span<const Stake<BetSpot>> BoardSeat::staked() const {
    if (kept()) return {};
    return ledger_.records();
}

ChipVerdict BoardSeat::chipVerdict(const BetRegion& region) const {
    const StakeLimits limits{.spotMinimum = region.betInfo.minRegionLimit,
                             .spotMaximum = region.betInfo.maxRegionLimit,
                             .tableMaximum = maximum_};
    return checkChip(onSpot(region.spot), chip(), total(), stakeable(), limits, chipRules(rules_));
}

std::optional<Reason> BoardSeat::doubleRefusal() const {
    const double table = total();
    // One reason is asked at a time, each with just the limit it needs, and the first hit is the
    // answer: 600 on a table with a maximum of 1000 doubles to 1200 and reports the table, even if
    // the balance is short too.
    if (doubleRunsInto(Reason::PassesTableMaximum, table, 0, stakeable(), {.tableMaximum = maximum_}))
        return Reason::PassesTableMaximum;
    // Each spot has a maximum of its own.
    const bool spotOver = std::ranges::any_of(staked(), [&](const Stake<BetSpot>& stake) {
        const BetRegion* doubled = region(stake.spot);
        // A stake on a spot that is not registered has no maximum here and passes.
        return doubled && doubleRunsInto(Reason::PassesSpotMaximum, table, stake.amount, stakeable(),
                                         {.spotMaximum = doubled->betInfo.maxRegionLimit});
    });
    if (spotOver) return Reason::PassesSpotMaximum;
    if (doubleRunsInto(Reason::ShortOfBalance, table, 0, stakeable(), {})) return Reason::ShortOfBalance;
    return std::nullopt;
}

}  // namespace casino::dice
