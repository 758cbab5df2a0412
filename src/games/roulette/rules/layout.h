// What a roulette is made of: its pockets in wheel order, their colours, and the numbers each bet spot covers.
#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

namespace casino::roulette {

/// The values are sent as "bettype". A NEIGHBOUR spot only stands for straight bets and is never sent.
enum class BetType { OTHER, STRAIGHT, SPLIT, STREET, CORNER, ZERO, LINE, DOZEN, COLUMN, COLORUP, NEIGHBOUR };

/// The positions of the OTHER spots.
enum OtherBet { kOnRed = 1, kOnBlack, kOnEven, kOnOdd, kOnLow, kOnHigh };

/// The pocket that is written "00".
inline constexpr int kDoubleZero = 37;

struct Spot {
    BetType type;
    int pos;

    auto operator<=>(const Spot&) const = default;
};

enum class PocketColour { Red, Black, Green };

using Numbers = std::vector<int>;

struct Layout {
    Numbers pockets;  ///< clockwise round the wheel
    int streets;      ///< rows of three numbers
    std::map<Spot, Numbers> coverage;

    /// The numbers a spot covers; none when the table has no such spot.
    const Numbers& getnos(Spot spot) const;

    /// How many times its stake a winning bet on the spot returns at the practice tables.
    int practiceReturn(Spot spot) const;

    bool hasPocket(int number) const;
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
