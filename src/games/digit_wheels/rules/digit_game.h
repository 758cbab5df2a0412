// The two digit games: double chance (two rings, 00 to 99) and the triple wheel (three rings, 000 to 999). Their cells,
// what each covers, and how a cell's bet type travels on the wire. No nodes, no clock.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace casino::digit_wheels {

/// Double chance's bet types. A row or column places a group bet: ten records, one a number, each keeping 3 or 4.
namespace dc {
inline constexpr int kNumber = 1;
inline constexpr int kInner = 2;   ///< the inner ring's digit
inline constexpr int kRow = 3;     ///< r0 to r9
inline constexpr int kColumn = 4;  ///< c, c + 10, ..., c + 90
inline constexpr int kOuter = 5;   ///< the outer ring's digit

/// Table types: they keep the stakes of the three kinds of cell from merging.
inline constexpr int kInnerTable = 0;
inline constexpr int kOuterTable = 1;
inline constexpr int kNumberTable = 2;
}  // namespace dc

/// The triple wheel's bet types. Rows and columns of either grid place group bets.
namespace tw {
inline constexpr int kUnits = 2;  ///< the units digit
inline constexpr int kPair = 3;   ///< the last two digits, 00 to 99
inline constexpr int kPairRow = 4;
inline constexpr int kPairColumn = 5;
inline constexpr int kTriple = 6;  ///< all three digits
inline constexpr int kTripleRow = 7;
inline constexpr int kTripleColumn = 8;

inline constexpr int kSingleTable = 0;
inline constexpr int kDoubleTable = 1;
inline constexpr int kTripleTable = 2;
}  // namespace tw

enum class Game { DoubleChance, TripleWheel };

/// One cell of a board, as the player clicks it.
struct Cell {
    int bettype = 0;
    /// A digit, a number, a row's or a column's index; a three-digit column's name already holds its hundred.
    int position = 0;
    int tableType = 0;
    int minBet = 0;
    int maxBet = 0;
    int hundred = 0;  ///< the hundred that the three-digit grid shows; 0 for every other cell

    std::string betpos() const { return std::to_string(position); }
};

struct DigitGame {
    Game game;
    int rings;                                     ///< digits of a result, outer ring first
    std::span<const std::string_view> bonusNames;  ///< indexed by "bonus"

    int results() const { return rings == 2 ? 100 : 1000; }
    bool hasResult(int number) const { return number >= 0 && number < results(); }
    bool isBonus(int bonus) const { return bonus >= 0 && bonus < std::ssize(bonusNames); }
    std::string bonusText(int bonus) const { return std::string(bonusNames[isBonus(bonus) ? bonus : 0]); }

    /// Whether a bet type places ten records.
    bool isGroup(int bettype) const;
    /// The ten numbers of a group cell, in the order they are placed.
    std::vector<int> groupNumbers(const Cell& cell) const;
    /// The numbers that a chip on the cell stakes: a group cell's ten, else the cell's own.
    std::vector<int> placedOn(const Cell& cell) const;
    /// The numbers whose stakes a cell's hover tells: a group cell's ten (none in double chance), else its own.
    std::vector<int> hovered(const Cell& cell) const;
    /// The "bettype" that a record of this type is sent as.
    int wireType(int bettype) const;
    /// The wire types whose stakes go out one entry a position, summed, after all others, in this order.
    std::span<const int> summedWireTypes() const;
    /// Whether a stake sent as (wireType, position) wins on this result.
    bool wins(int wireType, int position, int result) const;
    /// The cell that shows the chip of a record on this table type: a number's or a digit's, never a header.
    int chipCell(int tableType) const;
    /// Result as the rings show it, with a leading zero: "07", "305".
    std::string resultText(int number) const;
    /// A result's digits, outer ring first.
    std::vector<int> digitsOf(int number) const;
};

/// The number that digits make, the first the highest.
int numberOf(std::span<const int> digits);

inline constexpr std::array<std::string_view, 3> kDoubleChanceBonus{"N", "2X", "3X"};
inline constexpr std::array<std::string_view, 2> kTripleWheelBonus{"N", "2X"};

inline constexpr DigitGame kDoubleChance{Game::DoubleChance, 2, kDoubleChanceBonus};
inline constexpr DigitGame kTripleWheel{Game::TripleWheel, 3, kTripleWheelBonus};

}  // namespace casino::digit_wheels
