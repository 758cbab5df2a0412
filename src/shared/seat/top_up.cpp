#include "shared/seat/top_up.h"

#include "session/money.h"

namespace casino {

std::optional<ChipTopUp> readChipTopUp(const ParamObject& params) {
    const auto balance = findMoney(params, "realchips");
    const auto amount = findMoney(params, "refreshAmount");
    if (!balance || !amount) return std::nullopt;
    return ChipTopUp{*balance, *amount};
}

}  // namespace casino
