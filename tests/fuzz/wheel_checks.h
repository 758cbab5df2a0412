// What every number wheel's round promises, whichever room read it: one of its game's results with one of its
// game's multipliers, and amounts that are finite and not negative.
#pragma once

#include "fuzz/fuzz.h"
#include "games/number_wheels/room.h"

namespace casino::fuzz {

inline void checkRound(const number_wheels::WheelResult& round, const number_wheels::WheelRoom& room) {
    FUZZ_CHECK(room.game().hasResult(round.outcome.result) && room.game().isBonus(round.outcome.bonus));
    FUZZ_CHECK(isAmount(round.win) && isAmount(round.balance) && round.bonusWin >= 0);
    FUZZ_CHECK(!round.totalBet || isAmount(*round.totalBet));
}

}  // namespace casino::fuzz
