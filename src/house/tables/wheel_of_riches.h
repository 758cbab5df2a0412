// The practice server's wheel of riches: a player-spun table with a bonus reel and runs of free spins.
#pragma once

#include "house/table.h"

namespace casino::house {

TablePlan wheelOfRiches();

}  // namespace casino::house
