// The practice server's number-wheel tables.
#pragma once

#include "games/number_wheels/rules/limits.h"
#include "games/number_wheels/rules/wheel_game.h"
#include "house/table.h"

namespace casino::house {

/// A number wheel as the house plays it: one of the family's games within its limits, its result under `resultKey`.
struct NumberWheelTable {
    const number_wheels::WheelGame& game;
    number_wheels::Limits limits;
    std::string_view resultKey;
    bool tellsTotalBet = false;
};

/// The timed wheels' round: the result at second 40 of 49.
inline constexpr Schedule kNumberWheelTimed{.cycle = 49, .resultAt = 40};

TablePlan numberWheelTable(const NumberWheelTable& options, std::optional<Schedule> schedule = std::nullopt);

TablePlan cardRoulette();
TablePlan cardRouletteTimer();
TablePlan singleChance();
TablePlan singleChanceTimer();
TablePlan singleChanceTakeWin();

}  // namespace casino::house
