// How the bingo table words each reason to refuse the player. The codes are the seat's; the order in which the table
// looks for them is its own, action by action (`BingoTable`).
#pragma once

#include <string>

#include "shared/seat/refusals.h"

namespace casino::bingo_slot::bingo {

/// The actions as the table names them: a press of a ticket is `Click`, a typed amount above 0 `Place` and one of 0 or
/// below `Remove`; Start, Take, a guess and the jackpot are `Spin`.
std::string refusalText(Action action, Refusal refusal);

}  // namespace casino::bingo_slot::bingo
