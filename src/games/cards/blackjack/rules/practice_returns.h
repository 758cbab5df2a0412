// What the practice house pays at blackjack, stake included, which the rules window quotes, and what that pays back.
#pragma once

#include "shared/seat/practice_return.h"

namespace casino::cards::blackjack {

inline constexpr double kWinReturns = 2;
/// A natural pays 6 to 5.
inline constexpr double kBlackjackReturns = 2.2;
inline constexpr double kPushReturns = 1;
/// Of the insurance, when the dealer has a natural.
inline constexpr double kInsuranceReturns = 3;

/// Played by the best choice of each hand against the up card (six decks shuffled for every round, the dealer
/// standing on every 17, doubles on any first two cards, split hands included, one split, insurance declined), a hand
/// stakes about 1.13 on average. Reckoned as if the shoe were endless, and with a surrender on a first hand, it lost
/// 0.0164 of that, a return of 0.9855. A surrender is worth well under 0.001 to the player, and the table offers none:
/// 1.5 million rounds at it returned 0.9859, to within 0.0037. The window says the reckoning, less the surrender.
inline constexpr PracticeReturn kPracticeReturn{0.985, 0.985};

}  // namespace casino::cards::blackjack
