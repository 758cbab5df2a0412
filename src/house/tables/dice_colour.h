// The practice server's dice colour table: three dice of six colours, and stakes on the colours.
#pragma once

#include "house/table.h"

namespace casino::house {

TablePlan diceColour();

}  // namespace casino::house
