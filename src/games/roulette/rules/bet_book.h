// The stakes on a roulette table and the limits they keep to: the seat's ledger, with what only roulette has, the
// share of every stake that falls on one number. It knows nothing of rounds.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "games/roulette/rules/layout.h"
#include "shared/seat/refusals.h"
#include "shared/seat/stake_book.h"

namespace casino::roulette {

struct BetLimits {
    int minBetLimit = 2;         ///< of one spot
    int maxBetLimit = 10000;     ///< of one spot
    double STRAIGHTMAX = 10000;  ///< of the stakes that fall on one number
    double maxTotalBetLimit = 1'000'000;

    StakeLimits stakeLimits() const {
        return {.spotMinimum = static_cast<double>(minBetLimit),
                .spotMaximum = static_cast<double>(maxBetLimit),
                .tableMaximum = maxTotalBetLimit};
    }
};

/// The rooms whose limits are not the default ones. The house holds its tables to the same.
inline constexpr BetLimits kAmericanLimits{.maxBetLimit = 5000, .STRAIGHTMAX = 5000};
inline constexpr BetLimits kTwelveNumberLimits{.maxBetLimit = 3000, .STRAIGHTMAX = 3000};

using BetRecord = Stake<Spot>;
using RouletteLedger = StakeLedger<Spot>;

struct Placement {
    double staked = 0;
    /// The first limit that the chip ran into; `CutToSpotMaximum` is the only one with which it still went down.
    std::optional<Reason> limit;
};

class BetBook : public StakeBook<Spot> {
public:
    BetBook(const Layout& layout, BetLimits limits, double balance = 0)
        : StakeBook(balance), layout_(&layout), limits_(limits) {}

    using StakeBook::ledger;
    RouletteLedger& ledger() { return ledger_; }

    /// One record a spot, in the order the spots were first played.
    const std::vector<BetRecord>& allBets() const { return ledger_.records(); }
    double getBetAmtOnPos(Spot spot) const { return ledger_.on(spot); }

    /// The part of all stakes that falls on one number.
    double exposure(int number) const;

    /// Pays for what goes down out of the balance.
    Placement AddBetRecord(Spot spot, double chip);

    /// Refunds the spot's stake, and returns it.
    double RemoveBet(Spot spot);
    void clear();

    /// Pays for the double, and returns what was added: less than the total only where the table's maximum cuts in.
    double doubleAll();

    /// A double was cut at the table's maximum, and nothing has been taken off since.
    bool BIsTableMaxBetLimit() const { return bIsTableMaxBetLimit_; }
    /// True while every exposure can still be doubled.
    bool isStriaghtPlayReached() const;
    /// Whether a double of all bets runs into this limit.
    bool doubleRunsInto(Reason reason) const;

private:
    bool checkMaxBetForStraightBets(const Numbers& numbers, double amount) const;

    const Layout* layout_;
    BetLimits limits_;
    bool bIsTableMaxBetLimit_ = false;
};

/// What a server holds a round's stakes to, all that was sent for it together: `roundChecks` on each spot's sum, and
/// `PassesExposure` where a number's share lies above STRAIGHTMAX by more than a chip's check lets by. Every spot must
/// be on the layout.
Refusals roundRefusals(const Layout& layout, const BetLimits& limits, std::span<const BetRecord> stakes);

}  // namespace casino::roulette
