// Chips that the server has added and the table has not yet taken in.
#pragma once

#include <optional>

#include "platform/net/params.h"

namespace casino {

/// "refreshChips".
struct ChipTopUp {
    double realchips;
    double refreshAmount;
};

/// Nothing unless both are money.
std::optional<ChipTopUp> readChipTopUp(const ParamObject& params);

struct TopUp {
    std::optional<double> offered;  ///< waits for the Refresh button
    std::optional<ChipTopUp> held;  ///< came during the spin, and waits for the stop

    void offer(double amount) { offered = offered.value_or(0) + amount; }
    void hold(const ChipTopUp& push) { held = ChipTopUp{push.realchips, heldAmount() + push.refreshAmount}; }

    bool waits() const { return offered || held; }
    double heldAmount() const { return held ? held->refreshAmount : 0; }
};

}  // namespace casino
