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
inline constexpr double kSurrenderReturns = 0.5;

/// Played by the best choice of each hand against the up card (six decks shuffled for every round, the dealer
/// standing on every 17, doubles on any first two cards, split hands included, one split, surrender on a first hand,
/// insurance declined), a hand stakes 1.128 on average. Reckoned as if the shoe were endless, it loses 0.0164 of
/// that, a return of 0.9855; six real decks give the player a little more, 0.987 over six million rounds at the
/// table, to within 0.001. The window says the less.
inline constexpr PracticeReturn kPracticeReturn{0.986, 0.986};

}  // namespace casino::cards::blackjack
