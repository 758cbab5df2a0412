// The practice server's three-reel card slot: three cards dealt, one from a full deck for each reel, and the best
// hand that they make paid by the slot's table.
#pragma once

#include "house/table.h"

namespace casino::house {

TablePlan cardSlot();

}  // namespace casino::house
