/*
 * Numbers the board's spots and works out which of them a roll wins. `positionsOf` sets the range
 * of each kind, and the spot list, the win test and the lit spots all check against it. A roll is
 * judged in two ways that must agree: `winnersOf` lists the winning positions for a message, and
 * `wins` answers for one spot. `litSpots` goes from such a list back to spots, and makes no check
 * of it against the dice.
 */
#include "games/dice/sicbo/rules/spots.h"

#include <algorithm>

namespace casino::dice::sicbo {

std::string_view betName(BetType type) {
    switch (type) {
        case BetType::OneDice: return "ONE_DICE";
        case BetType::DoubleDice: return "DOUBLE_DICE";
        case BetType::PairCombination: return "PAIR_COMBINATION";
        case BetType::TripleDice: return "TRIPLE_DICE";
        case BetType::AnyTripleDice: return "ANY_TRIPLE_DICE";
        case BetType::SmallBig: return "SMALL_BIG";
        case BetType::Sum: return "SUM";
        case BetType::None: break;
    }
    return "NONE";
}

Positions positionsOf(BetType type) {
    switch (type) {
        case BetType::OneDice:
        case BetType::DoubleDice:
        case BetType::TripleDice: return {1, 6};  // by face
        case BetType::PairCombination: return {0, kPairs - 1};
        case BetType::AnyTripleDice: return {0, 0};
        case BetType::SmallBig: return {kSmall, kBig};
        case BetType::Sum: return {0, 17 - kSumOffset};
        case BetType::None: break;
    }
    // The default range runs from 0 to -1, so `has` is false for every position and a loop from
    // first to last does nothing.
    return {};
}

const std::vector<Spot>& allSpots() {
    // Built once, on first use, in the order of `kBetTypes`: 6 + 6 + 15 + 6 + 1 + 2 + 14 = 50
    // spots.
    static const std::vector<Spot> spots = [] {
        std::vector<Spot> all;
        for (const BetType type : kBetTypes) {
            const Positions positions = positionsOf(type);
            for (int position = positions.first; position <= positions.last; ++position)
                all.push_back({type, position});
        }
        return all;
    }();
    return spots;
}

// Takes off the runs of 5, 4, 3 and so on until the position falls inside one. Position 7 less 5
// leaves 2 in the run of face 2, so the faces are 2 and 2 + 1 + 2 = 5. The position must be 0 to
// 14: 15 would give 6 and 7.
std::array<int, 2> pairFaces(int position) {
    int first = 1;
    // Position 0 to 4 pair 1 with 2 to 6, 5 to 8 pair 2 with 3 to 6, and so on.
    for (int run = 5; position >= run && run > 0; position -= run--) ++first;
    return {first, first + 1 + position};
}

int pairPosition(int a, int b) {
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    int position = 0;
    for (int face = 1; face < low; ++face) position += 6 - face;
    // For 5 and 2 the run of face 1 adds 5, then 5 - 2 - 1 adds 2, which makes 7. The faces must
    // differ: 3 and 3 would give 8, the position of 2 and 6.
    return position + high - low - 1;
}

bool isFace(int face) {
    return face >= 1 && face <= 6;
}

int totalOf(const Dice& dice) {
    return dice[0] + dice[1] + dice[2];
}

bool isTriple(const Dice& dice) {
    return dice[0] == dice[1] && dice[1] == dice[2];
}

int matches(const Dice& dice, int face) {
    return static_cast<int>(std::ranges::count(dice, face));
}

std::optional<Winners> winnersOf(const Dice& dice) {
    if (!std::ranges::all_of(dice, isFace)) return std::nullopt;
    // Three slots are enough, as three dice show at most three different pairs. A roll of 2, 2, 5
    // gives the double 2, small, position 5 for total 9, and the pairs 7, -1, -1.
    Winners winners{.dice = dice, .pairs = {-1, -1, -1}};
    const int total = totalOf(dice);
    if (!isTriple(dice)) winners.smallBig = total <= 10 ? kSmall : kBig;
    // Totals 3 and 18 come out as -1 and 14, outside the range, so they win no total spot.
    if (positionsOf(BetType::Sum).has(total - kSumOffset)) winners.total = total - kSumOffset;
    std::size_t pairs = 0;
    for (int face = 1; face <= 6; ++face) {
        // A triple also counts as a double of its face, and no second face can reach two with
        // three dice, so nothing is overwritten.
        if (matches(dice, face) >= 2) winners.doubleDice = face;
        if (matches(dice, face) == 3) winners.triple = face;
        for (int other = face + 1; other <= 6; ++other) {
            if (matches(dice, face) > 0 && matches(dice, other) > 0) winners.pairs[pairs++] = pairPosition(face, other);
        }
    }
    return winners;
}

bool wins(const Spot& spot, const Dice& dice) {
    // As `winnersOf` tells the roll, without building it: the house asks this of every stake of every round.
    if (!std::ranges::all_of(dice, isFace) || !positionsOf(spot.type).has(spot.position)) return false;
    switch (spot.type) {
        case BetType::OneDice: return matches(dice, spot.position) > 0;
        case BetType::DoubleDice: return matches(dice, spot.position) >= 2;
        case BetType::PairCombination: {
            const auto [a, b] = pairFaces(spot.position);
            return matches(dice, a) > 0 && matches(dice, b) > 0;
        }
        case BetType::TripleDice: return matches(dice, spot.position) == 3;
        case BetType::AnyTripleDice: return isTriple(dice);
        case BetType::SmallBig: return !isTriple(dice) && (totalOf(dice) <= 10 ? kSmall : kBig) == spot.position;
        case BetType::Sum: return totalOf(dice) - kSumOffset == spot.position;
        case BetType::None: break;
    }
    return false;
}

std::vector<Spot> litSpots(const Winners& winners) {
    std::vector<Spot> lit;
    // False for a position that names no spot, or a spot entered before: after the dice, either ends the list.
    const auto enter = [&lit](Spot spot) {
        if (!positionsOf(spot.type).has(spot.position) || std::ranges::find(lit, spot) != lit.end()) return false;
        lit.push_back(spot);
        return true;
    };
    // The result is ignored here, since a face shown twice is normal: 3, 3, 5 lights 3 once and
    // goes on.
    for (const int face : winners.dice) enter({BetType::OneDice, face});
    if (winners.doubleDice > 0 && !enter({BetType::DoubleDice, winners.doubleDice})) return lit;
    for (const int pair : winners.pairs) {
        // A -1 is passed over, but a repeated or unknown pair stops everything after it as well:
        // the triple, small or big, and the total stay dark.
        if (pair != -1 && !enter({BetType::PairCombination, pair})) return lit;
    }
    if (winners.triple > 0 && (!enter({BetType::TripleDice, winners.triple}) || !enter({BetType::AnyTripleDice, 0})))
        return lit;
    if (winners.smallBig != -1 && !enter({BetType::SmallBig, winners.smallBig})) return lit;
    // The last entry, so whether it was accepted makes no difference to the list that is returned.
    if (winners.total != -1) enter({BetType::Sum, winners.total});
    return lit;
}

}  // namespace casino::dice::sicbo
