// The end of a hand as the house plays it: every seat's three cards against the dealer's. The client never sees the
// cards of a hand, so only the house deals and compares them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/random.h"
#include "shared/cards/card_code.h"

namespace casino::cards::mini_flush {

using Hand = std::array<CardCode, 3>;

/// A hand for every seat, in seat order, from one shuffled deck.
std::vector<Hand> dealHands(Random& random);
/// Each hand's codes joined by ",", the hands by ";".
std::string writeHands(std::span<const Hand> hands);
/// Nothing unless every hand is three faces.
std::optional<std::vector<Hand>> readHands(std::string_view text);

/// Ranks a hand: a straight flush, three of a kind, a straight, a flush, a pair, high cards, then the ranks that break
/// a tie (a pair's first). Aces are high, and A-2-3 is no straight. Of two hands the greater strength wins.
std::vector<int> strength(const Hand& hand);

}  // namespace casino::cards::mini_flush
