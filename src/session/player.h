#pragma once

#include <string>

namespace casino {

/// The player's name, as the login form gave it.
class Player {
public:
    std::string PlayerName;
};

}  // namespace casino
