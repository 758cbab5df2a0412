#include "shared/seat/top_up.h"

namespace casino {

std::optional<ChipTopUp> readChipTopUp(const ParamObject& params) {
    const auto balance = params.findDouble("realchips");
    const auto amount = params.findDouble("refreshAmount");
    if (!balance || !amount) return std::nullopt;
    return ChipTopUp{*balance, *amount};
}

}  // namespace casino
