// The practice server's roulette tables.
#pragma once

#include "house/table.h"

namespace casino::house {

/// Player-spun with a single zero, with or without a racetrack.
TablePlan singleZeroRoulette();
TablePlan europeanTimer();
TablePlan europeanMiniTimer();
TablePlan neighboursTimer();
TablePlan neighboursMiniTimer();
TablePlan americanTimer();
TablePlan americanTakeWin();
TablePlan twelveNumberRoulette();

}  // namespace casino::house
