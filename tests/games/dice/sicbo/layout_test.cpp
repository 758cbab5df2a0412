// The sic bo board's places: every spot on the board, none over another, each big enough for a finger.
#include <gtest/gtest.h>

#include "games/dice/sicbo/art/board_layout.h"

namespace casino::dice::sicbo {
namespace {

/// The cells are fractions of the board's width: a millionth either way is no overlap.
constexpr double kSlack = 1e-6;

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.bottom() <= outer.bottom() + kSlack;
}

bool apart(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.w <= kSlack || both.h <= kSlack;
}

TEST(SicBoLayout, PutsEverySpotOnTheBoardApartAndAtLeastAFingerHigh) {
    const std::vector<Spot>& spots = allSpots();
    double area = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Rect place = spotPlace(spots[i]);
        EXPECT_TRUE(within(place, kBoard)) << betName(spots[i].type) << " " << spots[i].position;
        EXPECT_GE(place.h, 44) << betName(spots[i].type) << " " << spots[i].position;
        EXPECT_GE(place.w, 44) << betName(spots[i].type) << " " << spots[i].position;
        for (std::size_t k = 0; k < i; ++k) {
            EXPECT_TRUE(apart(place, spotPlace(spots[k])))
                << betName(spots[i].type) << " " << spots[i].position << " over " << betName(spots[k].type) << " "
                << spots[k].position;
        }
        area += place.w * place.h;
    }
    // The four rows fill the board's width, with a gap between rows.
    EXPECT_NEAR(area, kBoard.w * (kBoard.h - 3 * 6), 1e-3);
    EXPECT_TRUE(spotPlace({BetType::Sum, 14}).empty());
    for (const Rect& die : kDice) EXPECT_TRUE(within(die, kTray));
}

}  // namespace
}  // namespace casino::dice::sicbo
