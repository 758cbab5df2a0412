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
#include "shared/seat/practice_return.h"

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

/// What a seat's stakes return, themselves included, when its hand beats the dealer's, and when the two are equal.
inline constexpr double kBetterHandReturns = 1.95;
inline constexpr double kEqualHandReturns = 1;
/// Of the 22100 x 18424 ways to deal two hands from one deck, 450528 make them equal: 1083/978775.
inline constexpr double kEqualHandsChance = 1083.0 / 978775;
/// The seat and the dealer are dealt alike, so each is the better as often: a seat's stakes return 1.95 x half of
/// the deals that are not equal, and themselves on those that are, however the seat plays. Packing loses them.
inline constexpr double kPracticeReturnOfAHand =
    kBetterHandReturns * (1 - kEqualHandsChance) / 2 + kEqualHandReturns * kEqualHandsChance;
inline constexpr PracticeReturn kPracticeReturn{kPracticeReturnOfAHand, kPracticeReturnOfAHand};

}  // namespace casino::cards::mini_flush
