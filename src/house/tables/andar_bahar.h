// The practice server's andar bahar table: 40 s of betting, the deal at its end, and the next round after the deal.
#pragma once

#include "house/table.h"

namespace casino::house {

/// 40 s of betting, "PMR" and "MR" at 40, and a wait that outlasts the longest deal the house makes.
inline constexpr Schedule kAndarBaharTimed{.cycle = 56, .earlyResultAt = 40, .resultAt = 40};

TablePlan andarBaharTimer();

}  // namespace casino::house
