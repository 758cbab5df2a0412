// The practice server's casino war: one card each against the dealer, a tie bet beside the play, and war or fold
// after a tie.
#pragma once

#include "house/table.h"

namespace casino::house {

TablePlan casinoWar();

}  // namespace casino::house
