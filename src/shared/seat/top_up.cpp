/*
 * Reads a pushed top-up from its parameters, or refuses it whole.
 */
#include "shared/seat/top_up.h"

#include "session/money.h"

namespace casino {

std::optional<ChipTopUp> readChipTopUp(const ParamObject& params, TopUpKeys keys) {
    const auto balance = findMoney(params, "realchips");
    const auto amount = findMoney(params, "refreshAmount");
    // The amount is needed under either setting, the balance only under `Both`.
    if (!amount || (!balance && keys == TopUpKeys::Both)) return std::nullopt;
    return ChipTopUp{balance.value_or(0), *amount};
}

}  // namespace casino
