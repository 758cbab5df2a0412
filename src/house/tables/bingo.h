// The practice server's bingo: a draw of five numbers on six tickets, a win that waits to be taken or doubled up on a
// card, and a jackpot of stars.
#pragma once

#include "house/table.h"

namespace casino::house {

TablePlan bingo();

}  // namespace casino::house
