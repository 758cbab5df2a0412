// The practice server's digit-wheel tables: double chance (00-99) and the triple wheel (000-999).
#pragma once

#include "house/table.h"

namespace casino::house {

/// The timed double chance: bets go out at second 54, the result at 60, the round wraps at 69.
inline constexpr Schedule kDoubleChanceTimed{.cycle = 69, .resultAt = 60};
/// The timed triple wheel: 90 seconds of countdown, the result at its end, and the 9 s before the client asks the time.
inline constexpr Schedule kTripleWheelTimed{.cycle = 99, .resultAt = 90};

TablePlan doubleChance();
TablePlan doubleChanceTimer();
TablePlan tripleWheel();
TablePlan tripleWheelTimer();

}  // namespace casino::house
