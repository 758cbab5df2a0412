#include "games/number_wheels/rules/limits.h"

namespace casino::number_wheels {

Refusals roundRefusals(const Limits& limits, std::span<const Stake<int>> stakes) {
    StakeLedger<int> round;
    for (const Stake<int>& stake : stakes) round.pay(stake.spot, stake.amount);
    return roundChecks(spotTotals(round), limits.stakeLimits());
}

}  // namespace casino::number_wheels
