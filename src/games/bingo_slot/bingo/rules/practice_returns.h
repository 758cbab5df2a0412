// What the practice house pays at bingo, and its limits: the house pays by these and the rules window quotes them.
#pragma once

#include "shared/seat/practice_return.h"

namespace casino::bingo_slot::bingo {

/// A ticket's stake back this many times for each row or diagonal of it with three, four or five cells marked.
inline constexpr double kThreeInALineReturns = 2;
inline constexpr double kFourInALineReturns = 4;
inline constexpr double kFiveInALineReturns = 20;
/// A column draws no number in one draw of this many (and then marks the free cell).
inline constexpr int kNoNumberOneIn = 6;
/// One draw in this many is a bonus draw, which lights a star and puts its stake into the jackpot.
inline constexpr int kBonusOneIn = 8;
inline constexpr int kStars = 10;
/// What a bonus draw puts into the jackpot, times its stake. A bonus draw that wins also pays the jackpot, and its
/// stars go out: a jackpot grows by the stakes of the draws that lit its stars, so that it gives back the same share
/// of them however the stakes change from draw to draw.
inline constexpr double kJackpotPerBonusStake = 1;
/// A won guess on the double-up card doubles the win.
inline constexpr double kDoubleUpReturns = 2;
/// The most that the six tickets may hold together, as the house judges it: the table's 2000 and the last press's
/// step over it.
inline constexpr double kHouseTotalMaximum = 2001;
inline constexpr double kHouseTicketMinimum = 1;

/// A ticket's lines return 1609/1944 of its stake, summed over every draw of the five columns by its chance, and the
/// jackpot 1/8 of every stake: 463/486, on any ticket and with any stakes. A guess on the double-up card wins on 6 of
/// the 13 ranks: 12/13 of the win, so that Take is the better choice.
inline constexpr PracticeReturn kPracticeReturn{kDoubleUpReturns * 6 / 13, 463.0 / 486};

}  // namespace casino::bingo_slot::bingo
