// The sic bo board's places: every spot on the board, none over another, each big enough for a finger.
#include <gtest/gtest.h>

#include "games/dice/sicbo/art/board_layout.h"

namespace casino::dice::sicbo {
namespace {

TEST(SicBoLayout, PutsEverySpotOnTheBoardApartAndAtLeastAFingerHigh) {
    const std::vector<Spot>& spots = allSpots();
    double area = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Rect place = spotPlace(spots[i]);
        EXPECT_EQ(place.intersection(kBoard), place) << betName(spots[i].type) << " " << spots[i].position;
        EXPECT_GE(place.h, 44) << betName(spots[i].type) << " " << spots[i].position;
        EXPECT_GE(place.w, 44) << betName(spots[i].type) << " " << spots[i].position;
        for (std::size_t k = 0; k < i; ++k) {
            EXPECT_TRUE(place.intersection(spotPlace(spots[k])).empty())
                << betName(spots[i].type) << " " << spots[i].position << " over " << betName(spots[k].type) << " "
                << spots[k].position;
        }
        area += place.w * place.h;
    }
    // The four rows fill the board's width, with a gap between rows.
    EXPECT_NEAR(area, kBoard.w * (kBoard.h - 3 * 6), 1e-6);
    EXPECT_TRUE(spotPlace({BetType::Sum, 14}).empty());
    for (const Rect& die : kDice) EXPECT_EQ(die.intersection(kTray), die);
}

}  // namespace
}  // namespace casino::dice::sicbo
