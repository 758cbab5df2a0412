// A round's stakes at a table, one for each spot: as large as the board, however many messages brought them.
#pragma once

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "house/game.h"

namespace casino::house {

/// Money as a stake must be: a whole number of cents, and at least one. A stake of less, or of a part of a cent,
/// would win on the rounding of what it returns.
bool isStakeMoney(double amount);

/// A win as it is paid: in whole cents, down, the part of a cent staying with the house. A hair under a whole cent
/// (0.29999999999999998 for 0.3) counts as that cent.
double centsDown(double amount);

class RoundStakes {
public:
    /// Adds each stake to its spot's. Each is a spot of the board, as the game writes it (`Game::onSpot`).
    void add(std::span<const Stake> stakes);

    /// In the order the spots were first staked.
    std::span<const Stake> bySpot() const { return stakes_; }
    bool empty() const { return stakes_.empty(); }
    double total() const { return total_; }
    /// The stakes, leaving none.
    std::vector<Stake> take();

private:
    std::vector<Stake> stakes_;
    std::map<std::pair<int, std::string>, std::size_t> index_;
    double total_ = 0;
};

}  // namespace casino::house
