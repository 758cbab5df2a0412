/*
 * Keeps one stake for each spot in a vector ordered by first staking, with a map from bet type and
 * position to the index there, so a repeated spot is summed in place.
 */
#include "house/round_stakes.h"

#include <cmath>

namespace casino::house {

bool isStakeMoney(double amount) {
    const double cents = amount * 100;
    return std::isfinite(cents) && cents >= 1 - 1e-9 && std::abs(cents - std::round(cents)) < 1e-6;
}

double centsDown(double amount) {
    return std::floor(amount * 100 + 1e-6) / 100;
}

void RoundStakes::add(std::span<const Stake> stakes) {
    for (const Stake& stake : stakes) {
        const auto [at, fresh] = index_.try_emplace({stake.type, stake.position}, stakes_.size());
        if (fresh) {
            stakes_.push_back(stake);
        } else {
            // Both are whole cents; so stays their sum, whatever the doubles make of it.
            Stake& spot = stakes_[at->second];
            spot.amount = roundHalfToEven(spot.amount + stake.amount, 2);
        }
        total_ = roundHalfToEven(total_ + stake.amount, 2);
    }
}

std::vector<Stake> RoundStakes::take() {
    // The indices refer to the vector given away, so both must empty together.
    index_.clear();
    total_ = 0;
    return std::exchange(stakes_, {});
}

}  // namespace casino::house
