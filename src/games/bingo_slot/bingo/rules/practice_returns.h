// What the practice house pays at bingo, and its limits: the house pays by these and the rules window quotes them.
#pragma once

namespace casino::bingo_slot::bingo {

/// A ticket's stake back this many times for each row or diagonal of it with three, four or five cells marked.
inline constexpr double kThreeInALineReturns = 3;
inline constexpr double kFourInALineReturns = 8;
inline constexpr double kFiveInALineReturns = 40;
/// A column draws no number in one draw of this many (and then marks the free cell).
inline constexpr int kNoNumberOneIn = 6;
/// One draw in this many is a bonus draw, which lights a star.
inline constexpr int kBonusOneIn = 4;
inline constexpr int kStars = 10;
/// A bonus draw that wins also pays the jackpot: the draw's total stake once for each star lit.
inline constexpr double kJackpotPerStar = 1;
/// A won guess on the double-up card doubles the win.
inline constexpr double kDoubleUpReturns = 2;
/// The most that the six tickets may hold together, as the house judges it: the table's 2000 and the last press's
/// step over it.
inline constexpr double kHouseTotalMaximum = 2001;
inline constexpr double kHouseTicketMinimum = 1;

}  // namespace casino::bingo_slot::bingo
