#pragma once

#include <string>

#include "platform/core/signal.h"

namespace casino {

/// The player's name, and a balance for the games that keep theirs here.
class Player {
public:
    std::string PlayerName;
    /// With the amount that was added, taken or set.
    Signal<double> BalanceChanged;

    double GetBalance() const { return balance_; }
    void SetBalance(double balance) {
        balance_ = balance;
        BalanceChanged.emit(balance);
    }
    void SetBalance(double amount, bool add) {
        balance_ += add ? amount : -amount;
        BalanceChanged.emit(amount);
    }

private:
    double balance_ = 0;
};

}  // namespace casino
