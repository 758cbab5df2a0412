// What the practice house pays at andar bahar, which the rules window quotes, and what that pays back.
#pragma once

#include "shared/seat/practice_return.h"

namespace casino::cards::andar_bahar {

/// What a winning side returns, its stake included. Bahar is dealt first, so it wins a little more often, and pays a
/// little less.
inline constexpr double kAndarReturns = 2;
inline constexpr double kBaharReturns = 1.9;
/// The most cards that a deal lays; one that has found no card of the house card's rank by then is shuffled again.
inline constexpr int kLongestDeal = 26;

/// The share of deals that Bahar wins. Of the 51 cards below the house card, 3 have its rank; the first of them comes
/// k-th with a chance in proportion to (51 - k)(50 - k), and lands on Bahar when k is odd.
constexpr double baharWins() {
    double bahar = 0;
    double all = 0;
    for (int k = 1; k <= kLongestDeal; ++k) {
        const double ways = (51.0 - k) * (50.0 - k);
        all += ways;
        if (k % 2 == 1) bahar += ways;
    }
    return bahar / all;
}

/// Andar 2 x 694/1425 = 1388/1425, Bahar 1.9 x 731/1425 = 731/750.
inline constexpr PracticeReturn kPracticeReturn{kAndarReturns * (1 - baharWins()), kBaharReturns* baharWins()};

}  // namespace casino::cards::andar_bahar
