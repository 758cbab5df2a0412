// What a table's weighted draw comes to over many rounds: the tables check at build time that their odds give the
// multipliers, and so the returns, that their rules windows state.
#pragma once

#include <span>

#include "house/game.h"

namespace casino::house {

/// The mean of `valueOf` over the draws of `drawWeighted(random, values, otherwise)`.
template <class ValueOf>
constexpr double meanOf(std::span<const Weighted> values, int otherwise, ValueOf valueOf) {
    double sum = 0;
    int left = 100;
    for (const Weighted& value : values) {
        sum += value.weight * valueOf(value.value);
        left -= value.weight;
    }
    return (sum + left * valueOf(otherwise)) / 100;
}

/// Two figures that differ only by the rounding of the sums that give them.
constexpr bool agrees(double one, double other) {
    return (one - other) * (one - other) < 1e-18;
}

}  // namespace casino::house
