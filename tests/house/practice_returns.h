// The rounds by which the test of the practice returns plays each house game: one case for each bet, or for each way
// of playing a game of choices, with the return that its rules window states.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "house/table.h"
#include "shared/seat/practice_return.h"

namespace casino::house {

/// One round's money: what was staked, and what came back, stakes included.
struct RoundMoney {
    double staked = 0;
    double returned = 0;
};

struct ReturnCase {
    std::string name;
    PracticeReturn declared;
    int rounds = 0;
    /// Plays one round; it keeps its own table and random numbers.
    std::function<RoundMoney()> play;
};

/// A case that stakes `stake` alone on the game's board each round, drawn and paid as its table does.
inline ReturnCase onSpot(std::string name, TablePlan plan, Stake stake, PracticeReturn declared, int rounds,
                         std::uint64_t seed = 7) {
    std::shared_ptr<Game> game = std::move(plan.game);
    auto random = std::make_shared<Random>(seed);
    auto play = [game, random, stake] { return RoundMoney{stake.amount, game->payout(stake, game->draw(*random))}; };
    return {std::move(name), declared, rounds, std::move(play)};
}

std::vector<ReturnCase> wheelReturnCases();
std::vector<ReturnCase> tableReturnCases();

}  // namespace casino::house
