/*
 * Checks the rules of the three wheels without starting a table: which numbers a spot covers, how
 * much it pays back, and how the pockets lie. The coverage table of a layout is the common ground:
 * the payback test walks it to find the extremes, and the board test walks it to compare the drawn
 * areas with the numbers. The racetrack and screen checks stand by themselves and compare single
 * inputs with fixed answers.
 */
#include "games/roulette/rules/layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/roulette/rules/racetrack.h"
#include "games/roulette/scene/screen_fit.h"
#include "shared/board/board_geometry.h"

namespace casino::roulette {
namespace {

using enum BetType;

// Positions run along one row of the board before the next begins. On the large board splits 1 to
// 11 join 1 and 4 up to 31 and 34, so 12 starts the middle row with 2 and 5. The order within a
// list counts too, and a position that the layout lacks gives an empty list.
TEST(Layout, CoversTheNumbersThatTheServerPaysOn) {
    const struct {
        const Layout& layout;
        Spot spot;
        Numbers numbers;
    } cases[] = {
        {SingleZero(), {SPLIT, 11}, {31, 34}},
        {SingleZero(), {SPLIT, 12}, {2, 5}},
        {SingleZero(), {SPLIT, 33}, {33, 36}},
        {SingleZero(), {SPLIT, 45}, {34, 35}},
        {SingleZero(), {SPLIT, 46}, {2, 3}},
        {SingleZero(), {CORNER, 11}, {31, 32, 34, 35}},
        {SingleZero(), {CORNER, 12}, {2, 3, 5, 6}},
        {SingleZero(), {STREET, 12}, {34, 35, 36}},
        {SingleZero(), {LINE, 11}, {31, 32, 33, 34, 35, 36}},
        {SingleZero(), {COLUMN, 2}, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}},
        {SingleZero(), {OTHER, kOnBlack}, {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}},
        {SingleZero(), {ZERO, 5}, {3, 0}},
        {SingleZero(), {ZERO, 4}, {}},
        {SingleZero(), {STRAIGHT, 37}, {}},
        {DoubleZero(), {ZERO, 5}, {3, 37}},
        {DoubleZero(), {ZERO, 8}, {2, 37, 3}},
        {DoubleZero(), {ZERO, 9}, {0, 37, 1, 2, 3}},
        {TwelveNumber(), {SPLIT, 7}, {3, 6}},
        {TwelveNumber(), {SPLIT, 14}, {2, 3}},
        {TwelveNumber(), {CORNER, 4}, {2, 3, 5, 6}},
        {TwelveNumber(), {DOZEN, 2}, {4, 5, 6, 7, 8, 9}},
        {TwelveNumber(), {OTHER, kOnRed}, {1, 3, 5, 7, 9, 11}},
        {TwelveNumber(), {LINE, 1}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.layout.getnos(c.spot), c.numbers) << static_cast<int>(c.spot.type) << "/" << c.spot.pos;
    }
    EXPECT_EQ(SingleZero().coverage.size(), 157u);
}

TEST(Layout, EverySpotPaysBackWithinWhatTheRulesWindowSays) {
    for (const Layout* layout : {&SingleZero(), &DoubleZero(), &TwelveNumber()}) {
        const double pockets = static_cast<double>(layout->pockets.size());
        double least = 1;
        double most = 0;
        for (const auto& [spot, numbers] : layout->coverage) {
            // The expected share of the stake that comes back. A spot of one number that returned
            // 36 times its stake on 37 pockets would give 36 × 1 / 37, about 0.973.
            const double returns = layout->practiceReturn(spot) * static_cast<double>(numbers.size()) / pockets;
            least = std::min(least, returns);
            most = std::max(most, returns);
        }
        EXPECT_DOUBLE_EQ(least, layout->paysBack.least) << pockets;
        EXPECT_DOUBLE_EQ(most, layout->paysBack.most) << pockets;
        EXPECT_TRUE(keepsAnEdge(layout->paysBack)) << pockets;
    }
}

TEST(Layout, WheelsHoldEachNumberOnceAndAlternateTheirColours) {
    for (const Layout* layout : {&SingleZero(), &DoubleZero(), &TwelveNumber()}) {
        const Numbers& pockets = layout->pockets;
        for (std::size_t i = 0; i < pockets.size(); ++i) {
            // With 37 pockets, i runs from 0 to 36, so a missing or doubled number shows up here.
            EXPECT_EQ(std::ranges::count(pockets, static_cast<int>(i)), 1);
            // The remainder compares the last pocket with the first, as the wheel is a ring.
            EXPECT_NE(layout->colourOf(pockets[i]), layout->colourOf(pockets[(i + 1) % pockets.size()])) << pockets[i];
        }
    }
}

TEST(Racetrack, ListsNeighboursAcrossTheZeroAndSectorsInTheirOwnOrder) {
    // The number and two pockets on either side, sorted by value and not by their place on the
    // wheel. The sector further down keeps an unsorted order, and an unknown number gives an empty
    // list.
    EXPECT_EQ(NeighbourbetsList(0), (Numbers{0, 3, 15, 26, 32}));
    EXPECT_EQ(NeighbourbetsList(26), (Numbers{0, 3, 26, 32, 35}));
    EXPECT_EQ(NeighbourbetsList(31), (Numbers{9, 14, 20, 22, 31}));
    EXPECT_EQ(NeighbourbetsList(kTiers), (Numbers{5, 10, 8, 11, 13, 16, 23, 24, 27, 30, 33, 36}));
    EXPECT_EQ(NeighbourbetsList(40), Numbers{});
}

TEST(BoardGeometry, AnInsideSpotTouchesExactlyTheCellsItCovers) {
    for (const Layout* layout : {&SingleZero(), &DoubleZero(), &TwelveNumber()}) {
        const BoardGeometry board(*layout, {768, 198});
        for (const auto& [spot, numbers] : layout->coverage) {
            // The remaining kinds are skipped, as is position 9 of the zero spots, which covers
            // five numbers.
            if (spot.type != SPLIT && spot.type != CORNER && (spot.type != ZERO || spot.pos == 9)) continue;
            for (int number : layout->pockets) {
                // Shrinking the spot by one unit keeps a cell that merely shares its edge from
                // counting as touched.
                const bool touches = !board.areaOf(spot).inset(1).intersection(board.cellOf(number)).empty();
                EXPECT_EQ(touches, std::ranges::count(numbers, number) > 0) << spot.pos << " and " << number;
            }
        }
    }
}

TEST(ScreenFit, ClassesIncludeTheirLowerBound) {
    for (const auto& [aspect, name] : {std::pair{1.7, "16:9"}, {1.699, "16:10"}, {1.33, "4:3"}, {1.249, "Other"}}) {
        EXPECT_EQ(GetResolutionRatio(aspect).name, name);
    }
    // 800 / 636 is about 1.258, just above the 1.249 that already falls into "Other".
    EXPECT_EQ(GetResolutionRatio(800.0 / 636), (ScreenFit{"5:4", 1, 1, 0}));
}

}  // namespace
}  // namespace casino::roulette
