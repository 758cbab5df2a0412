// What a roulette is made of: its pockets in wheel order, their colours, and the numbers each bet spot covers.
#pragma once

#include <string>

#include "shared/board/number_grid.h"

namespace casino::roulette {

using casino::BetType;
using casino::kDoubleZero;
using casino::Numbers;
using casino::Spot;

/// The positions of the OTHER spots.
enum OtherBet { kOnRed = 1, kOnBlack, kOnEven, kOnOdd, kOnLow, kOnHigh };

enum class PocketColour { Red, Black, Green };

struct Layout : NumberGrid {
    Numbers pockets;  ///< clockwise round the wheel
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
