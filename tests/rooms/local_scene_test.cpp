// What every program that runs without a server does: the driver's join opens it, everything clickable in it is on the
// screen and in reach at every shape of screen, every text can be read, and Leave goes back to the lobby.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "rooms/in_reach.h"
#include "rooms/texts_clear.h"

namespace casino {

inline void PrintTo(const LocalScene& scene, std::ostream* out) {
    *out << scene.name;
}

namespace {

using LocalScenes = testing::TestWithParam<LocalScene>;

TEST_P(LocalScenes, OpensByJoinKeepsItsControlsInReachAndLeavesToTheLobby) {
    for (const auto& [width, height] : {std::pair{800, 636}, {1280, 720}, {1920, 1080}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Driver driver({.width = width, .height = height, .fps = 20});
        driver.login();
        driver.join(GetParam().name);
        driver.wait(1);
        ASSERT_EQ(driver.scene(), GetParam().name);
        expectAllInReach(driver, driver.engine().root());
        expectTextsClear(driver, driver.engine().root());
        driver.click("leaveButton");
        driver.wait(2);
        EXPECT_EQ(driver.scene(), kLobbyScene);
    }
}

INSTANTIATE_TEST_SUITE_P(In, LocalScenes, testing::ValuesIn(localScenes().begin(), localScenes().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace casino
