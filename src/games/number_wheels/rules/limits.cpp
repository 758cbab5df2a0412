#include "games/number_wheels/rules/limits.h"

#include <map>
#include <vector>

namespace casino::number_wheels {

Refusals roundRefusals(const Limits& limits, std::span<const Stake<int>> stakes) {
    std::map<int, double> onResult;
    for (const Stake<int>& stake : stakes) onResult[stake.spot] += stake.amount;
    std::vector<double> onSpots;
    for (const auto& [result, amount] : onResult) onSpots.push_back(amount);
    return roundChecks(onSpots, limits.stakeLimits());
}

}  // namespace casino::number_wheels
