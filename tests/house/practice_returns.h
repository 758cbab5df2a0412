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

/// A case that stakes all of `stakes` each round, on one draw, paid as the game pays them: the spots of one kind,
/// whose returns are alike, played together, so that fewer rounds tell their return as closely.
inline ReturnCase onSpots(std::string name, TablePlan plan, std::vector<Stake> stakes, PracticeReturn declared,
                          int rounds, std::uint64_t seed = 7) {
    std::shared_ptr<Game> game = std::move(plan.game);
    auto random = std::make_shared<Random>(seed);
    auto play = [game, random, stakes = std::move(stakes)] {
        const Outcome outcome = game->draw(*random);
        RoundMoney money;
        for (const Stake& stake : stakes) {
            money.staked += stake.amount;
            money.returned += game->payout(stake, outcome);
        }
        return money;
    };
    return {std::move(name), declared, rounds, std::move(play)};
}

/// A case that stakes `stake` alone on the game's board each round.
inline ReturnCase onSpot(std::string name, TablePlan plan, Stake stake, PracticeReturn declared, int rounds,
                         std::uint64_t seed = 7) {
    return onSpots(std::move(name), std::move(plan), {std::move(stake)}, declared, rounds, seed);
}

std::vector<ReturnCase> wheelReturnCases();
std::vector<ReturnCase> tableReturnCases();

}  // namespace casino::house
