// A player of the practice server. Accounts live in memory and hold play money.
#pragma once

#include <functional>
#include <string>

#include "platform/net/params.h"

namespace casino::house {

struct Account {
    std::string password;
    double balance = 0;
    double inPlay = 0;  ///< Stakes that await their round, and wins that wait to be taken.
    std::string name;   ///< As the player logged in: trimmed and lower-cased.

    /// Set while the player is logged in.
    std::function<void(const ParamObject& message)> line;

    /// Dropped while the player is away.
    void send(std::string_view cmd, ParamObject params) const {
        if (line) line({{"type", "response"}, {"cmd", cmd}, {"params", std::move(params)}});
    }
};

}  // namespace casino::house
