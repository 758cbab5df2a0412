/*
 * Adds up the stakes on each result, then checks those sums.
 */
#include "games/number_wheels/rules/limits.h"

namespace casino::number_wheels {

Refusals roundRefusals(const Limits& limits, std::span<const Stake<int>> stakes) {
    return roundChecks(spotTotals(stakes), limits.stakeLimits());
}

}  // namespace casino::number_wheels
