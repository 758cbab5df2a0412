// Dice twister's bet spots and what three dice say of them: the client's spot table and the house's verdicts come
// from the same few functions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace casino::dice::twister {

/// The "bettype" of a spot.
enum class BetType { NONE = -1, STRAIGHT = 1, HI_MID_LOW = 2, EVEN_ODD = 3, TOTAL = 4 };

inline constexpr int kFaces = 6;
inline constexpr int kLowestTotal = 3;
inline constexpr int kTotals = 16;  ///< 3 to 18; position 0 is the total 3
/// The most a total spot takes, whatever the limits say.
inline constexpr double kTotalSpotMaximum = 2500;

/// A spot: its bet type and its position, the "betpos" as an integer.
struct SpotKey {
    BetType type = BetType::NONE;
    int position = 0;

    bool operator==(const SpotKey&) const = default;
};

/// "STRAIGHT", "HI_MID_LOW", "EVEN_ODD", "TOTAL": the name the limit texts give a spot.
std::string_view betName(BetType type);
/// The positions of a type: faces 1 to 6; high, mid, low as 0 to 2; even, odd, mix as 0 to 2; totals 0 to 15.
std::vector<int> positionsOf(BetType type);
/// Every spot of the table, by type and then position.
std::vector<SpotKey> allSpots();
bool isSpot(SpotKey spot);

using Dice = std::array<int, 3>;

inline constexpr int kHigh = 0, kMid = 1, kLow = 2;
inline constexpr int kEven = 0, kOdd = 1, kMix = 2;

/// High 12 to 18, mid 10 and 11, low 3 to 9.
int hiMidLowOf(int total);
/// All even, all odd, or a mix.
int evenOddOf(const Dice& dice);
int totalOf(const Dice& dice);
/// The position of the total spot that the dice make.
inline int totalPositionOf(const Dice& dice) {
    return totalOf(dice) - kLowestTotal;
}
/// How many of the dice show the face.
int timesShown(int face, const Dice& dice);
bool areFaces(const Dice& dice);

/// "2-5-6": a past result, and the house's outcome.
std::string writeDice(const Dice& dice);
/// Nothing unless three faces 1 to 6 joined by '-'.
std::optional<Dice> readDice(std::string_view text);

}  // namespace casino::dice::twister
