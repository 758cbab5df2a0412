// The practice server's sic bo: three dice on the board of seven kinds of spot, player-spun and timed.
#pragma once

#include "house/table.h"

namespace casino::house {

/// The timed sic bo: the client sends at second 50, the result comes at 60, the round wraps at 75; "LR" tells 60
/// and 15.
inline constexpr Schedule kSicBoTimed{.cycle = 75, .resultAt = 60, .tellsLengths = true};

TablePlan sicBo();
TablePlan sicBoTimer();

}  // namespace casino::house
