// What a roulette is made of: its pockets in wheel order, their colours, and the numbers each bet spot covers.
#pragma once

#include <string>

#include "shared/board/number_grid.h"
#include "shared/seat/practice_return.h"

namespace casino::roulette {

using casino::BetType;
using casino::kDoubleZero;
using casino::Numbers;
using casino::Spot;

/// The positions of the OTHER spots.
enum OtherBet { kOnRed = 1, kOnBlack, kOnEven, kOnOdd, kOnLow, kOnHigh };

enum class PocketColour { Red, Black, Green };

/// What the practice house pays back over many rounds. A spot of n numbers wins in n rounds of as many as the wheel
/// has pockets, and returns the grid's numbers over n: 36 of 37 with a single zero; 36 of 38 with a double zero, but
/// 35 of 38 on its top line of five, which returns 7; 12 of 13 on the twelve-number wheel.
inline constexpr PracticeReturn kSingleZeroReturn{36.0 / 37, 36.0 / 37};
inline constexpr PracticeReturn kDoubleZeroReturn{35.0 / 38, 36.0 / 38};
inline constexpr PracticeReturn kTwelveNumberReturn{12.0 / 13, 12.0 / 13};

struct Layout : NumberGrid {
    Numbers pockets;  ///< clockwise round the wheel
    PracticeReturn paysBack;
    /// Its wheel bars the 6 and the 9, which a wheel this small turns upside down large enough to be mistaken.
    bool barsSixAndNine = false;

    PocketColour colourOf(int number) const;

    /// Degrees clockwise from the first pocket to the middle of this one.
    double angleOf(int number) const;
    int pocketAt(double degrees) const;
    double pocketDegrees() const { return 360.0 / static_cast<double>(pockets.size()); }
};

const Layout& SingleZero();
const Layout& DoubleZero();
const Layout& TwelveNumber();

std::string pocketText(int number);

}  // namespace casino::roulette
