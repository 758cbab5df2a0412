// How a chip goes down on each game's board: double chance cuts a chip past a number's or an outer digit's cap and
// refuses one past an inner digit's, the triple wheel refuses every chip past a cell's maximum. Each merges into a
// record by its own tests. The rest of a placement, and every other action, is the same for both (`DigitTable`).
#pragma once

#include <optional>

#include "games/digit_wheels/rules/bet_book.h"
#include "games/digit_wheels/rules/limits.h"
#include "shared/seat/refusals.h"

namespace casino::digit_wheels {

/// Where the rooms of one game differ on a chip.
struct PolicyOptions {
    /// Against the table's maximum, a raise counts its record's stake twice.
    bool raiseCountsSpotTwice = false;
    /// A chip on the last record, with every record full, is told that the table is full rather than the cell.
    bool namesFullTable = false;
};

class PlacementPolicy {
public:
    PlacementPolicy(const DigitGame& game, const DigitLimits& limits, PolicyOptions options)
        : game_(game), limits_(limits), options_(options) {}
    virtual ~PlacementPolicy() = default;
    PlacementPolicy(const PlacementPolicy&) = delete;
    PlacementPolicy& operator=(const PlacementPolicy&) = delete;

    const DigitGame& game() const { return game_; }
    const DigitLimits& limits() const { return limits_; }
    double tableMaximum() const { return limits_.tableMaximum; }
    Cell cell(int bettype, int position, int hundred = 0) const {
        return cellOf(game_, limits_, bettype, position, hundred);
    }

    /// The first checks of a chip at `number` of the cell: what of it may go on, and every check that failed. A cut
    /// amount skips the rest of these checks; an amount of 0 or less places nothing.
    virtual ChipVerdict validate(const BetBook& book, const Cell& cell, int number, double chip) const = 0;
    /// The cell's stake that a chip above the balance may be cut to fill.
    virtual double stakeBeforeCut(const BetBook& book, const Cell& cell, int number) const = 0;
    /// Why `amount` may not raise `record`, the one that it merges into.
    virtual std::optional<Refusal> refuseRaise(const BetBook& book, const DigitStake& record, const Cell& cell,
                                               double amount) const = 0;

protected:
    const DigitGame& game_;
    DigitLimits limits_;
    PolicyOptions options_;
};

class DoubleChancePolicy final : public PlacementPolicy {
public:
    explicit DoubleChancePolicy(const DigitLimits& limits, PolicyOptions options = {})
        : PlacementPolicy(kDoubleChance, limits, options) {}

    ChipVerdict validate(const BetBook& book, const Cell& cell, int number, double chip) const override;
    double stakeBeforeCut(const BetBook& book, const Cell& cell, int number) const override;
    std::optional<Refusal> refuseRaise(const BetBook& book, const DigitStake& record, const Cell& cell,
                                       double amount) const override;
};

class TripleWheelPolicy final : public PlacementPolicy {
public:
    explicit TripleWheelPolicy(const DigitLimits& limits, PolicyOptions options = {})
        : PlacementPolicy(kTripleWheel, limits, options) {}

    ChipVerdict validate(const BetBook& book, const Cell& cell, int number, double chip) const override;
    double stakeBeforeCut(const BetBook& book, const Cell& cell, int number) const override;
    std::optional<Refusal> refuseRaise(const BetBook& book, const DigitStake& record, const Cell& cell,
                                       double amount) const override;
};

}  // namespace casino::digit_wheels
