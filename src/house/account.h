// A player of the practice server. Accounts live in memory and hold play money.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/net/params.h"

namespace casino::house {

/// A sum of money as the house keeps it: whole cents, so that it adds and takes off to the cent in any order. An
/// amount that comes in is taken to its nearest cent; every stake the house takes is whole cents already.
class Money {
public:
    Money() = default;
    Money(double amount) : cents_(centsOf(amount)) {}  // NOLINT(google-explicit-constructor): money is a number here

    operator double() const { return static_cast<double>(cents_) / 100; }  // NOLINT(google-explicit-constructor)
    /// As the wire tells it.
    double amount() const { return *this; }
    std::int64_t cents() const { return cents_; }

    Money& operator+=(double amount) {
        cents_ += centsOf(amount);
        return *this;
    }
    Money& operator-=(double amount) {
        cents_ -= centsOf(amount);
        return *this;
    }

private:
    /// Amounts of play money are far inside what a count of cents holds; anything else is no sum the house keeps.
    static std::int64_t centsOf(double amount) {
        const double cents = std::round(amount * 100);
        return std::abs(cents) < 0x1p62 ? static_cast<std::int64_t>(cents) : 0;
    }

    std::int64_t cents_ = 0;
};

struct Account {
    std::string password;
    Money balance;
    /// Stakes that await their round, and wins that wait to be taken. What else a table still owes the player (free
    /// spins, a hand not yet played out) its table says (`Table::owes`).
    Money inPlay;
    std::string name;  ///< As the player logged in: trimmed and lower-cased.

    /// Set while the player is logged in.
    std::function<void(const ParamObject& message)> line;

    /// Dropped while the player is away.
    void send(std::string_view cmd, ParamObject params) const {
        if (line) line({{"type", "response"}, {"cmd", cmd}, {"params", std::move(params)}});
    }
};

}  // namespace casino::house
