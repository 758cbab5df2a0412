// The practice server's dice twister tables: player-spun, and timed with the dice at 45 and the result just after.
#pragma once

#include "house/table.h"

namespace casino::house {

/// "MD" comes at 40, "PMR" at 45 and "MR" a second later, while the dice still roll; the round wraps at 60.
inline constexpr Schedule kDiceTwisterTimed{.cycle = 60, .earlyResultAt = 45, .resultAt = 46, .tellsLengths = true};

TablePlan diceTwister();
TablePlan diceTwisterTimer();

}  // namespace casino::house
