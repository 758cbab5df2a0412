// A betting board of numbers in rows of three, as the roulettes and the wheel of riches have it: the straight numbers,
// and the splits, streets, corners, lines, dozens and columns between and beside them. A spot is its "bettype" and
// its "betpos"; what lies in the lower row outside the grid is the game's.
#pragma once

#include <compare>
#include <map>
#include <vector>

namespace casino {

/// The values are sent as "bettype". The last two are roulette's: a COLORUP or NEIGHBOUR spot is never sent.
enum class BetType { OTHER, STRAIGHT, SPLIT, STREET, CORNER, ZERO, LINE, DOZEN, COLUMN, COLORUP, NEIGHBOUR };

struct Spot {
    BetType type;
    int pos;

    auto operator<=>(const Spot&) const = default;
};

using Numbers = std::vector<int>;

/// The pocket that is written "00", where a board has it.
inline constexpr int kDoubleZero = 37;

struct NumberGrid {
    int streets = 0;  ///< rows of three numbers
    std::map<Spot, Numbers> coverage;
    /// The OTHER spots of the lower row below the grid, from the left.
    Numbers outsideRow;

    /// The numbers a spot covers; none when the board has no such spot.
    const Numbers& getnos(Spot spot) const;
    bool hasPocket(int number) const;
    /// How many times its stake a winning bet on the spot returns at the practice tables: the numbers of the grid
    /// shared by those it covers. Five numbers do not divide 36, and are paid the whole part.
    int practiceReturn(Spot spot) const;
};

Numbers numberRun(int first, int last, int step = 1);

/// Numbers the spots of one type from 1, in the order they are added.
void appendSpot(NumberGrid& layout, BetType type, Numbers numbers);

/// The straights of `numbers`, and the splits, corners, streets and columns of the grid.
void addGridSpots(NumberGrid& layout, const Numbers& numbers);
/// Two streets each, and the dozens; for a grid of twelve streets.
void addLinesAndDozens(NumberGrid& layout);

}  // namespace casino
