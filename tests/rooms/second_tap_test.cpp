// A button that changes the scene, tapped twice by a hurried player: the second tap reaches nothing in the scene that
// the first brings, whatever lies there under the button.
#include "rooms/every_room.h"
#include "shared/table/slide_menu.h"

namespace casino {
namespace {

using Kind = PointerAction::Kind;

/// Two taps of a finger on the node, this far apart, and a second after them.
void tapTwice(Driver& driver, std::string_view name, double apart = 0.2) {
    const Node* node = usable(driver, name);
    ASSERT_TRUE(node) << name << " cannot be tapped";
    const Vec2 at = *driver.reach(*driver.find(node->path()));
    driver.engine().input().post(PointerAction{Kind::Down, at, 0});
    driver.engine().input().post(PointerAction{Kind::Up, at, 0});
    driver.wait(apart);
    driver.engine().input().post(PointerAction{Kind::Down, at, 0});
    driver.engine().input().post(PointerAction{Kind::Up, at, 0});
    driver.wait(1);
}

int joinsIn(const std::vector<ParamObject>& sent) {
    return static_cast<int>(
        std::ranges::count_if(sent, [](const ParamObject& message) { return message.findString("type") == "join"; }));
}

TEST(ASecondTap, OfLoginOrOfALobbyTileReachesNothingInTheSceneItBrings) {
    Driver driver;
    driver.type("userName", "ann");
    driver.type("password", "secret");
    tapTwice(driver, "loginbutton");
    ASSERT_TRUE(driver.waitUntil([&] { return driver.scene() == "MainMenu"; }, 5));
    driver.wait(1);
    EXPECT_EQ(driver.scene(), "MainMenu");
    EXPECT_EQ(joinsIn(driver.sent()), 0);

    driver.click("categories/ROULETTE");
    driver.wait(1);
    tapTwice(driver, "content/ERoulette");
    ASSERT_TRUE(driver.waitUntil([&] { return driver.scene() == "ERoulette"; }, 5));
    driver.wait(1);
    EXPECT_EQ(joinsIn(driver.sent()), 1);
    ASSERT_TRUE(roomOf(driver));
    EXPECT_EQ(roomOf(driver)->audit().unsentStakes, 0);
}

using ASecondTapOfLeave = RoomTest;

/// Under a room's Leave the lobby may have its Exit, a category or a table's tile.
TEST_P(ASecondTapOfLeave, ReachesNothingInTheLobby) {
    const RoomScene& scene = GetParam();
    Driver driver({.fps = 30});
    driver.login();
    waitForBetting(driver, scene);
    driver.join(scene.room);
    driver.wait(1);
    const auto* menu = driver.engine().root().findComponent<SlideMenu>();
    if (!usable(driver, kLeaveButtons) || (menu && menu->isMenuClosed())) {
        if (usable(driver, "menuButton")) driver.click("menuButton");
        driver.wait(1);
    }
    const Node* leave = usable(driver, kLeaveButtons);
    ASSERT_TRUE(leave) << "no Leave to tap";
    driver.sent();
    tapTwice(driver, leave->name);
    driver.waitUntil([&] { return driver.scene() == "MainMenu"; }, 5);
    driver.wait(1);
    EXPECT_EQ(driver.scene(), "MainMenu");
    EXPECT_TRUE(driver.session().sfxServer->isConnected());
    EXPECT_EQ(joinsIn(driver.sent()), 0);
}

IN_EVERY_ROOM(ASecondTapOfLeave);

}  // namespace
}  // namespace casino
