// What the rules window of a roulette says.
#pragma once

#include "games/roulette/room.h"
#include "session/payout_details.h"
#include "shared/ui/modal_window.h"

namespace casino::roulette {

Rules rulesOf(const RouletteRoom& room);

/// The rows of the payout table, for a room whose server tells the payouts.
std::vector<Rules::Payout> serverPayouts(const Layout& layout, const WheelGamesPayoutDetails& details);

}  // namespace casino::roulette
