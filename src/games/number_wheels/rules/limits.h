// The chips that the rooms offer, and how much a spot and a table take.
#pragma once

#include <array>
#include <span>

namespace casino::number_wheels {

inline constexpr std::array<double, 8> kEightChips{2, 5, 10, 50, 100, 500, 1000, 3000};
inline constexpr std::array<double, 5> kFiveChips{5, 10, 50, 100, 500};

struct Limits {
    std::span<const double> chipsAmount;  ///< ascending
    int maxBetLimit = 5000;
    double maxTotalBetLimit = 100000;

    /// The least on a spot, and the least that a player can spin for.
    int minBetLimit() const { return static_cast<int>(chipsAmount.front()); }
};

}  // namespace casino::number_wheels
