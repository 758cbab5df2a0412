// The groups of numbers behind the racetrack of the neighbours tables.
#pragma once

#include "games/roulette/rules/layout.h"

namespace casino::roulette {

/// The keys of the wheel's sectors. Keys 0 to 36 are that number with its two neighbours on each side.
enum Sector { kTiers = 37, kOrphelins, kVoisins };

/// The numbers of a NEIGHBOUR spot in the order they are staked; none for an unknown key.
Numbers NeighbourbetsList(int key);

}  // namespace casino::roulette
