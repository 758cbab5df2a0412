// What the practice house pays at casino war, stake included; its rules window quotes the same. The cards rank by
// their face, ace high, suits aside.
#pragma once

#include "shared/cards/card_code.h"
#include "shared/seat/practice_return.h"

namespace casino::cards::casino_war {

inline constexpr double kPlayWinReturns = 2;
inline constexpr double kTieBetReturns = 12;
/// Of the play, for folding after a tie.
inline constexpr double kFoldReturns = 0.5;
/// Of the play, for a war won or tied; the raise is staked as well.
inline constexpr double kWarReturns = 3;

/// Each card is dealt from a full deck of its own, so the cards tie in 1 deal of 13 and the player's is the higher in
/// 6. The tie bet returns 12/13. A play returns 2 in the 6 deals that it wins; in the one that ties, war stakes it
/// again and returns 3 in 7 of 13: 12/13 + 21/169 = 177/169 back for 1 + 1/13 = 182/169 staked. A fold there returns
/// a half instead, 25/26 in all, so war is the better choice.
inline constexpr PracticeReturn kPracticeReturn{kTieBetReturns / 13, 177.0 / 182};

/// The table's limits, as the house tells them in "betdetails".
inline constexpr int kPracticeMaxBet = 10000;
inline constexpr int kPracticeMinBet = 10;

/// 2 to 14: the ace above the king.
inline int warRank(const CardCode& card) {
    return card.rank() == Rank::Ace ? 14 : static_cast<int>(card.rank());
}

}  // namespace casino::cards::casino_war
