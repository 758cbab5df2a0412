// What the practice house pays at casino war, stake included; its rules window quotes the same. The cards rank by
// their face, ace high, suits aside.
#pragma once

#include "shared/cards/card_code.h"

namespace casino::cards::casino_war {

inline constexpr double kPlayWinReturns = 2;
inline constexpr double kTieBetReturns = 11;
/// Of the play, for folding after a tie.
inline constexpr double kFoldReturns = 0.5;
/// Of the play, for a war won or tied; the raise is staked as well.
inline constexpr double kWarReturns = 3;

/// The table's limits, as the house tells them in "betdetails".
inline constexpr int kPracticeMaxBet = 10000;
inline constexpr int kPracticeMinBet = 10;

/// 2 to 14: the ace above the king.
inline int warRank(const CardCode& card) {
    return card.rank() == Rank::Ace ? 14 : static_cast<int>(card.rank());
}

}  // namespace casino::cards::casino_war
