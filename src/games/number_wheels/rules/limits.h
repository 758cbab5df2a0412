// The chips that the rooms offer, and how much a spot and a table take.
#pragma once

#include <array>
#include <span>

#include "shared/seat/refusals.h"
#include "shared/seat/stake_ledger.h"

namespace casino::number_wheels {

inline constexpr std::array<double, 8> kEightChips{2, 5, 10, 50, 100, 500, 1000, 3000};
inline constexpr std::array<double, 5> kFiveChips{5, 10, 50, 100, 500};
inline constexpr std::array<double, 8> kCricketChips{2, 5, 10, 50, 75, 100, 200, 500};
inline constexpr std::array<double, 6> kSixChips{2, 5, 10, 50, 100, 500};

struct Limits {
    std::span<const double> chipsAmount;  ///< ascending
    int maxBetLimit = 5000;
    double maxTotalBetLimit = 100000;

    /// The least on a spot, and the least that a player can spin for.
    int minBetLimit() const { return static_cast<int>(chipsAmount.front()); }
    StakeLimits stakeLimits() const {
        return {.spotMinimum = static_cast<double>(minBetLimit()),
                .spotMaximum = static_cast<double>(maxBetLimit),
                .tableMaximum = maxTotalBetLimit,
                .tableMinimum = static_cast<double>(minBetLimit())};
    }
};

/// Each room's, which the house holds its tables to as well.
inline constexpr Limits kCardLimits{kEightChips};
inline constexpr Limits kDigitLimits{kFiveChips};
inline constexpr Limits kTargetLimits{kEightChips};
inline constexpr Limits kCricketLimits{kCricketChips};
inline constexpr Limits kCricketTimerLimits{kSixChips};
inline constexpr Limits kZodiacLimits{kSixChips};

/// What a server holds a round's stakes to, all that was sent for it together: `roundChecks` on each result's sum.
Refusals roundRefusals(const Limits& limits, std::span<const Stake<int>> stakes);

}  // namespace casino::number_wheels
