/*
 * Turns a spot into its rectangle by laying four rows down from the top of `kBoard`. Each row
 * starts below the one before it by that row's height and a gap, and the blocks of the first row
 * follow one another the same way, without gaps. Nothing is stored, so changing one size moves
 * everything after it.
 */
#include "games/dice/sicbo/art/board_layout.h"

namespace casino::dice::sicbo {
namespace {

constexpr double kGap = 6;
constexpr double kTopRow = 132;
constexpr double kTotalsRow = 62;
constexpr double kPairsRow = 90;
// The last row takes the height left over, 372 - 132 - 62 - 90 - 18 = 70, so a taller row above
// makes this one shorter.
constexpr double kFacesRow = kBoard.h - kTopRow - kTotalsRow - kPairsRow - 3 * kGap;

constexpr double kSmallBigWidth = 110;
constexpr double kDoubleWidth = 52;
// What the outer blocks leave, split in three: 784 - 220 - 312 = 252, so 84 each and the row fills
// the board's width.
constexpr double kTripleWidth = (kBoard.w - 2 * kSmallBigWidth - 6 * kDoubleWidth) / 3;

/// Cell `index` of `count` across the board's width, in a row from `y`.
Rect cellAcross(int index, int count, double y, double h) {
    const double w = kBoard.w / count;
    return {kBoard.x + index * w, y, w, h};
}

}  // namespace

Rect spotPlace(const Spot& spot) {
    if (!positionsOf(spot.type).has(spot.position)) return {};
    const double top = kBoard.y;
    const double totals = top + kTopRow + kGap;
    const double pairs = totals + kTotalsRow + kGap;
    const double faces = pairs + kPairsRow + kGap;
    const double doublesLeft = kBoard.x + kSmallBigWidth;
    const double triplesLeft = doublesLeft + 3 * kDoubleWidth;
    const double doublesRight = triplesLeft + 3 * kTripleWidth;
    const double third = kTopRow / 3;
    switch (spot.type) {
        case BetType::SmallBig:
            return {spot.position == kSmall ? kBoard.x : kBoard.right() - kSmallBigWidth, top, kSmallBigWidth, kTopRow};
        case BetType::DoubleDice: {
            const int face = spot.position - 1;
            const double x = face < 3 ? doublesLeft + face * kDoubleWidth : doublesRight + (face - 3) * kDoubleWidth;
            return {x, top, kDoubleWidth, kTopRow};
        }
        case BetType::TripleDice: {
            const int face = spot.position - 1;
            // Faces 1 to 3 take the upper third and 4 to 6 the lower, leaving the middle to any
            // triple. Face 5 is index 4: column 1, so x is 274 + 84 = 358 and y is 184 + 88 = 272.
            return {triplesLeft + face % 3 * kTripleWidth, top + (face < 3 ? 0 : 2 * third), kTripleWidth, third};
        }
        case BetType::AnyTripleDice: return {triplesLeft, top + third, 3 * kTripleWidth, third};
        case BetType::Sum: return cellAcross(spot.position, 14, totals, kTotalsRow);
        case BetType::PairCombination: return cellAcross(spot.position, kPairs, pairs, kPairsRow);
        case BetType::OneDice: return cellAcross(spot.position - 1, 6, faces, kFacesRow);
        case BetType::None: break;
    }
    return {};
}

}  // namespace casino::dice::sicbo
