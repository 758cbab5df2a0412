// The practice server's cricket-wheel tables.
#pragma once

#include "house/table.h"

namespace casino::house {

TablePlan zivraCricket();
TablePlan zivraCricketTimer();

}  // namespace casino::house
