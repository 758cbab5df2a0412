#pragma once

#include <cmath>

namespace casino {

/// A table's copy of the balance: a whole part that stakes come from, and a fraction that is only shown.
struct SplitBalance {
    double dBalance = 0;
    double fractdBalance = 0;

    static SplitBalance of(double balance) { return {std::trunc(balance), balance - std::trunc(balance)}; }
    double total() const { return dBalance + fractdBalance; }
};

}  // namespace casino
