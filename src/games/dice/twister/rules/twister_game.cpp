/*
 * Holds the rules of dice twister that need no table: which spots exist, what a roll counts as,
 * and how dice are written and read. `positionsOf` is the one source of valid positions;
 * `allSpots` and `isSpot` both go by it. The readings of a roll are plain functions of the dice
 * and keep nothing between calls.
 */
#include "games/dice/twister/rules/twister_game.h"

#include <algorithm>
#include <numeric>

#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::dice::twister {

std::string_view betName(BetType type) {
    switch (type) {
        case BetType::STRAIGHT: return "STRAIGHT";
        case BetType::HI_MID_LOW: return "HI_MID_LOW";
        case BetType::EVEN_ODD: return "EVEN_ODD";
        case BetType::TOTAL: return "TOTAL";
        case BetType::NONE: break;
    }
    return "NONE";
}

std::vector<int> positionsOf(BetType type) {
    // Takes a first value and a count, not an end: `range(1, 6)` gives 1 to 6, `range(0, 3)` gives
    // 0, 1, 2.
    const auto range = [](int from, int count) {
        std::vector<int> positions(static_cast<std::size_t>(count));
        std::iota(positions.begin(), positions.end(), from);
        return positions;
    };
    switch (type) {
        case BetType::STRAIGHT: return range(1, kFaces);
        case BetType::HI_MID_LOW:
        case BetType::EVEN_ODD: return range(0, 3);
        case BetType::TOTAL: return range(0, kTotals);
        case BetType::NONE: break;
    }
    return {};
}

std::vector<SpotKey> allSpots() {
    std::vector<SpotKey> spots;
    for (const BetType type : {BetType::STRAIGHT, BetType::HI_MID_LOW, BetType::EVEN_ODD, BetType::TOTAL}) {
        for (const int position : positionsOf(type)) spots.push_back({type, position});
    }
    return spots;
}

bool isSpot(SpotKey spot) {
    // `NONE` has no positions, so it is not a spot at any position.
    const std::vector<int> positions = positionsOf(spot.type);
    return std::ranges::find(positions, spot.position) != positions.end();
}

int hiMidLowOf(int total) {
    if (total >= 12) return kHigh;
    return total >= 10 ? kMid : kLow;
}

int evenOddOf(const Dice& dice) {
    // Counting the odd dice settles all three cases: 2-4-6 has none and is even, 1-3-5 has three
    // and is odd, 1-4-6 has one and is a mix.
    const auto odd = std::ranges::count_if(dice, [](int face) { return face % 2 != 0; });
    if (odd == 0) return kEven;
    return odd == static_cast<long>(dice.size()) ? kOdd : kMix;
}

int totalOf(const Dice& dice) {
    return std::accumulate(dice.begin(), dice.end(), 0);
}

int timesShown(int face, const Dice& dice) {
    return static_cast<int>(std::ranges::count(dice, face));
}

bool areFaces(const Dice& dice) {
    return std::ranges::all_of(dice, [](int face) { return face >= 1 && face <= kFaces; });
}

std::string writeDice(const Dice& dice) {
    return join({std::to_string(dice[0]), std::to_string(dice[1]), std::to_string(dice[2])}, "-");
}

std::optional<Dice> readDice(std::string_view text) {
    const std::vector<std::string> parts = split(text, '-');
    // Checked before the loop, which writes one die for each part and has room for three.
    if (parts.size() != 3) return std::nullopt;
    Dice dice{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto face = parseInt(parts[i]);
        if (!face) return std::nullopt;
        dice[i] = *face;
    }
    // Numbers that parse may still be no faces: "6-2-5" is read, while "7-1-1" is turned away
    // here. What `writeDice` makes of a valid roll reads back as the same dice.
    if (!areFaces(dice)) return std::nullopt;
    return dice;
}

}  // namespace casino::dice::twister
