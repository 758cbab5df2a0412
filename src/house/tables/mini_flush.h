// The practice server's mini flush table: one public table where two house players and the player each play three
// cards against the dealer's.
#pragma once

#include "house/table.h"

namespace casino::house {

TablePlan miniFlush();

}  // namespace casino::house
