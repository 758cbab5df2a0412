// The practice server's blackjack: a shoe of six decks, a dealer who stands on 17, and the hands of each seat played
// one request at a time.
#pragma once

#include "house/table.h"

namespace casino::house {

TablePlan blackjack();

}  // namespace casino::house
