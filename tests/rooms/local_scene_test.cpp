// What every program that runs without a server does: the driver's join opens it, everything clickable in it is on the
// screen and in reach at every shape of screen, and Leave goes back to the lobby.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "drive/any_room.h"

namespace casino {

inline void PrintTo(const LocalScene& scene, std::ostream* out) {
    *out << scene.name;
}

namespace {

using LocalScenes = testing::TestWithParam<LocalScene>;

TEST_P(LocalScenes, OpensByJoinKeepsItsControlsInReachAndLeavesToTheLobby) {
    for (const auto& [width, height] : {std::pair{800, 636}, {1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Driver driver({.width = width, .height = height, .fps = 20});
        driver.login();
        driver.join(GetParam().name);
        driver.wait(1);
        ASSERT_EQ(driver.scene(), GetParam().name);
        const Rect screen = Rect::ofSize(driver.device().screen.size()).inset(-0.5);
        const std::vector<Node*> nodes = clickableNodes(driver.engine().root());
        EXPECT_FALSE(nodes.empty());
        for (Node* node : nodes) {
            const Rect rect = driver.pixelsOf(*node);
            EXPECT_TRUE(screen.contains(rect.origin()) && screen.contains({rect.right(), rect.bottom()}))
                << node->path() << " is off the screen";
            EXPECT_TRUE(driver.reach(*node)) << node->path() << " cannot be hit";
        }
        driver.click("leaveButton");
        driver.wait(2);
        EXPECT_EQ(driver.scene(), kLobbyScene);
    }
}

INSTANTIATE_TEST_SUITE_P(In, LocalScenes, testing::ValuesIn(localScenes().begin(), localScenes().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace casino
