// The wheel of riches: 0 to 36 in four colours, the bonus and the free spins on its wheel, and a board of the numbers
// in rows of three with the outside spots of its own.
#pragma once

#include <array>
#include <span>
#include <string>

#include "shared/board/number_grid.h"
#include "shared/seat/practice_return.h"

namespace casino::number_wheels::riches {

inline constexpr int kBonus = 37;
inline constexpr int kFreeSpins = 38;
inline constexpr int kResultCount = 39;

enum class NumberColor { NONE, RED, CYAN, YELLOW, PINK };

/// The "betpos" of the outside spots, whose "bettype" is 0.
enum class OtherType { NONE, RED, CYAN, YELLOW, PINK, EVEN, ODD, ONE_TO_EIGHTEEN, NINETEEN_TO_THIRTYSIX };

inline constexpr double kSpotMinimum = 2;
inline constexpr double kSpotMaximum = 5000;
/// Until the server's "betdetails" says otherwise.
inline constexpr double kFirstTableMaximum = 1000000;
inline constexpr double kMinimumToSpin = 2;
inline constexpr std::array<double, 7> kChips{2, 5, 10, 25, 50, 100, 500};

/// The bonus multipliers, as "bonusvalue" names them; the reel's fillers are the first seven.
inline constexpr std::array<std::string_view, 8> kBonusValues{"2", "3", "5", "10", "15", "20", "25", "50"};
inline constexpr int kFewestFreeSpins = 2;
inline constexpr int kMostFreeSpins = 5;

/// What the practice house pays back over many rounds, on every spot alike. It draws each number 20 times in 742, and
/// the bonus and the free spins once each: a spot of n numbers wins in 20 n rounds of 742 and returns 36 / n; the
/// bonus returns 5.275 on the average of its multipliers' odds; the free spins, 3.5 of them on the average, each a
/// draw of the numbers alone, return 36 / 37 each.
inline constexpr double kRichesShare = (36.0 * 20 + 5.275 + 3.5 * 36 / 37) / 742;
inline constexpr PracticeReturn kRichesReturn{kRichesShare, kRichesShare};

/// The board: every spot, and what it covers.
const NumberGrid& richesBoard();
/// Clockwise round the wheel, from the slot at the top.
std::span<const int> wheelOrder();

NumberColor colorOf(int result);
bool isResult(int result);
/// As the result column and the history write it.
std::string resultText(int result);

}  // namespace casino::number_wheels::riches
