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

/// Which of the push's keys a room reads.
enum class TopUpKeys {
    Both,
    /// "refreshAmount" alone, for a room that takes no balance from the push: `realchips` is then the push's where it
    /// is money, and 0 where it is not.
    AmountAlone,
};

/// Nothing unless the keys read are money.
std::optional<ChipTopUp> readChipTopUp(const ParamObject& params, TopUpKeys keys = TopUpKeys::Both);

struct TopUp {
    std::optional<double> offered;  ///< waits for the Refresh button
    std::optional<ChipTopUp> held;  ///< came during the spin, and waits for the stop

    void offer(double amount) { offered = offered.value_or(0) + amount; }
    void hold(const ChipTopUp& push) { held = ChipTopUp{push.realchips, heldAmount() + push.refreshAmount}; }

    bool waits() const { return offered || held; }
    double heldAmount() const { return held ? held->refreshAmount : 0; }
};

}  // namespace casino
