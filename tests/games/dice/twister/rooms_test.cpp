// Both dice twister rooms in the real app against the house: the highlight of the face spots, and the board on a wide
// screen.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>

#include "drive/driver.h"
#include "games/dice/twister/straight_bets.h"
#include "games/dice/view/bet_spot_view.h"
#include "platform/input/input.h"

namespace casino::dice::twister {
namespace {

TEST(TwisterRooms, TheFacesLightUpOnceThePointerIsOverTheTableAndStaySo) {
    for (const char* room : {"DiceTwister", "DiceTwisterTimer"}) {
        Driver driver;
        driver.login();
        driver.wait(2);
        // The pointer waits in the corner, off any table.
        driver.engine().input().post(PointerAction{PointerAction::Kind::Move, {2, 2}});
        driver.join(room);
        Node* light = driver.engine().findWithTag(kStraightBetsTag);
        auto* controller = driver.engine().root().findComponent<StraightBetsHighlight>();
        ASSERT_TRUE(light && controller) << room;
        EXPECT_FALSE(light->isShown()) << room;
        driver.hover("chips/10");  // the rack lies beside the table
        EXPECT_FALSE(light->isShown()) << room;
        EXPECT_EQ(controller->hilightImg(), nullptr) << room;

        driver.hover("spots/4/3");
        EXPECT_TRUE(light->isShown()) << room;
        EXPECT_EQ(controller->hilightImg(), light) << room;
        driver.hover("chips/10");
        EXPECT_TRUE(light->isShown()) << room << ": nothing hides it";
    }
}

/// The left and right of all the spots of the room, in shares of the screen's width from its left edge.
std::pair<double, double> spotsAcross(Driver& driver) {
    const Rect screen = driver.engine().visibleArea();
    double left = 1;
    double right = 0;
    driver.engine().root().visit([&](Node& node) {
        if (!node.component<BetSpotView>()) return;
        const Rect spot = node.toStage().bounds(node.bounds());
        left = std::min(left, (spot.x - screen.x) / screen.w);
        right = std::max(right, (spot.right() - screen.x) / screen.w);
    });
    return {left, right};
}

TEST(TwisterRooms, TheBoardWidensOnAWideScreenAsSicBosDoes) {
    for (const auto& [width, height] : {std::pair{800, 636}, std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        std::map<std::string, std::pair<double, double>> across;
        for (const char* room : {"SicBo", "DiceTwister", "DiceTwisterTimer"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", room, width, height));
            Driver driver({.width = width, .height = height});
            driver.login();
            driver.join(room);
            across[room] = spotsAcross(driver);
            // Its outer spots keep a margin from the screen's edges, the same either side.
            EXPECT_GT(across[room].first, 0.008);
            EXPECT_NEAR(across[room].first, 1 - across[room].second, 0.01);
        }
        for (const char* room : {"DiceTwister", "DiceTwisterTimer"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", room, width, height));
            EXPECT_NEAR(across[room].second - across[room].first, across["SicBo"].second - across["SicBo"].first,
                        0.025);
        }
        if (width > 800) {
            // The stage's own shape shows 800 units; the board takes 1.3 times its own width of a wider screen's.
            const double shown = 636.0 * width / height;
            EXPECT_NEAR(across["DiceTwister"].second - across["DiceTwister"].first,
                        std::min(768 * 1.3, shown - 24) / shown, 0.01);
        }
    }
}

}  // namespace
}  // namespace casino::dice::twister
