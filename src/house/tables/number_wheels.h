// The practice server's number-wheel tables.
#pragma once

#include "house/table.h"

namespace casino::house {

TablePlan cardRoulette();
TablePlan cardRouletteTimer();
TablePlan singleChance();
TablePlan singleChanceTimer();
TablePlan singleChanceTakeWin();

}  // namespace casino::house
