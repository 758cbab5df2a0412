// Both dice twister rooms in the real app against the house: the highlight of the face spots.
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "games/dice/twister/straight_bets.h"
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

}  // namespace
}  // namespace casino::dice::twister
