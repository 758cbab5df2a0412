// The practice server's zodiac wheels.
#pragma once

#include "house/table.h"

namespace casino::house {

TablePlan zodiacWheel();
TablePlan zodiacWheelTimer();

}  // namespace casino::house
